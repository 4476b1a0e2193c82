#!/usr/bin/env bash
# Set-up, build and the two jobs of the README.
#   ./build.sh          install what is missing, configure and build
#   ./build.sh demo     ... then run the main job on the embedded demo database
#   ./build.sh test     ... then run the tests
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(cmake ninja-build g++ ccache pkg-config
          qt6-base-dev libqt6sql6-sqlite libsqlite3-dev sqlite3
          libgtest-dev libgmock-dev libbenchmark-dev libzxing-dev
          fonts-dejavu-core fonts-liberation poppler-utils)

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

BUILD_DIR=${BUILD_DIR:-build}
JOBS=${JOBS:-$(nproc)}

install_missing
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD_DIR" -j "$JOBS"

export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
case "${1:-}" in
  test)
    cd "$BUILD_DIR"
    ctest --output-on-failure -j "$JOBS" --timeout 300
    ;;
  demo)
    bash tools/demo.sh "$BUILD_DIR"
    ;;
  "") ;;
  *) echo "usage: $0 [demo|test]" >&2; exit 2 ;;
esac
