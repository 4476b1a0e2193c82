#!/usr/bin/env bash
# Set-up, build and the two jobs of the README.
#   ./build.sh          install what is missing, configure and build
#   ./build.sh packages install what is missing, nothing else (the step that may need root)
#   ./build.sh demo     install what is missing, build the host and the library, then run the main job:
#                       one document of every family printed from the embedded demo database
#   ./build.sh test     ... then run the tests
#   ./build.sh sanitize [FOLDER...]
#                       build with address and undefined-behaviour checks in build-sanitize/ and run the
#                       tests there: all of them, or those of the folders of tests/ named (platform billing)
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(cmake ninja-build g++ ccache pkg-config libcups2-dev cups-daemon cups-client
          qt6-base-dev libsqlite3-dev sqlite3 libpq-dev postgresql-15
          libgtest-dev libgmock-dev libbenchmark-dev libzxing-dev
          fonts-dejavu-core fonts-liberation poppler-utils lld clang-format xvfb)

install_missing() {
  local missing=() p
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

if [ "${1:-}" = packages ]; then
  install_missing
  exit 0
fi

BUILD_TYPE=RelWithDebInfo
TARGETS=()
TEST_DIRS=(.)
if [ "${1:-}" = sanitize ]; then
  BUILD_TYPE=Sanitize
  BUILD_DIR=${BUILD_DIR:-build-sanitize}
  # Given folders, only their tests (each folder of tests/ under them that holds some) and what these
  # need are built.
  if [ $# -gt 1 ]; then
    mapfile -t TEST_DIRS < <(for folder in "${@:2}"; do find "tests/$folder" -name CMakeLists.txt -printf '%h\n'; done | sort -u)
    [ ${#TEST_DIRS[@]} -gt 0 ] || { echo "no tests under: ${*:2}" >&2; exit 2; }
    for dir in "${TEST_DIRS[@]}"; do TARGETS+=(--target "$dir/all"); done
    # The end-to-end tests run the reference host, which loads the library.
    TARGETS+=(--target talvoprint_host)
  fi
fi
# The demo needs the host and what it loads and links (the library, the platform), not the tests.
[ "${1:-}" = demo ] && TARGETS=(--target talvoprint_host)
BUILD_DIR=${BUILD_DIR:-build}
JOBS=${JOBS:-$(nproc)}
# ccache hashes paths under the source root relative to it and leaves the build folder out, so that a
# clone in another folder hits what another clone compiled.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD} CCACHE_NOHASHDIR=1

install_missing
# CI keeps only the debug info that backtraces need.
DEBUG_INFO=full
[ "${CI:-}" = true ] && DEBUG_INFO=lines
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="$BUILD_TYPE" -DTALVO_DEBUG_INFO="$DEBUG_INFO" >/dev/null
cmake --build "$BUILD_DIR" -j "$JOBS" "${TARGETS[@]}"

export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
case "${1:-}" in
  test)
    cd "$BUILD_DIR"
    # A bound that only a hung test reaches: the print killed at each of its writes starts the host
    # some 650 times, which takes minutes on a busy machine.
    ctest --output-on-failure -j "$JOBS" --timeout 900
    ;;
  demo)
    bash tools/demo.sh "$BUILD_DIR"
    ;;
  sanitize)
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
    # Leaks inside system libraries only; a leak of our own code still fails.
    export LSAN_OPTIONS="suppressions=$PWD/tools/lsan-system.supp:print_suppressions=0"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    # The tests that start the host hundreds of times (a print killed at each write, the numbering of
    # every edition) take ten times as long under the checks as without them.
    for dir in "${TEST_DIRS[@]}"; do
      ctest --test-dir "$BUILD_DIR/$dir" --output-on-failure -j "$JOBS" --timeout 3600
    done
    ;;
  "") ;;
  *) echo "usage: $0 [packages|demo|test|sanitize [FOLDER...]]" >&2; exit 2 ;;
esac
