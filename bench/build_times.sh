#!/usr/bin/env bash
# The build's own speed against its goals, for one or more revisions side by side, each in a fresh clone
# configured as CI configures it:
#   clean build + tests on 2 jobs, ccache off     goal: under 15 minutes on 2 cores
#   rebuild after touching one layout file         goal: under 10 s
#   with --ccache: a second clone in another folder builds from what the first one cached
# usage: bench/build_times.sh [--ccache] [REVISION...]   (default HEAD; e.g. `main HEAD` for before/after)
# Times are wall and CPU (user+sys of every process of the step); on a loaded machine the CPU figure,
# halved, is the better estimate of a build on 2 cores of its own.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
proof_of_cache=0
if [ "${1:-}" = --ccache ]; then proof_of_cache=1; shift; fi
[ $# -gt 0 ] || set -- HEAD
work=${WORK:-$(mktemp -d /tmp/talvo-build-times.XXXXXX)}
jobs=${JOBS:-2}
layout_file=print/outgoing_invoice/Virtonel.cpp
export QT_QPA_PLATFORM=offscreen
TIMEFORMAT='%R %U %S'

# timed LOG CMD...: runs CMD with its output in LOG and prints "wall cpu" in seconds.
timed() {
  local log=$1 t
  shift
  t=$( { time "$@" >"$log" 2>&1; } 2>&1 | tail -1 ) || { echo "failed: $* (see $log)" >&2; exit 1; }
  awk '{printf "%.1f %.1f\n", $1, $2 + $3}' <<<"$t"
}

clone() {  # clone REVISION DIR
  git clone -q "$here" "$2"
  git -C "$2" checkout -q "$(git -C "$here" rev-parse "$1")"
}

build() {  # build SOURCE: configure and build in SOURCE/build as CI does
  (cd "$1" && CI=true BUILD_DIR=build JOBS=$jobs ./build.sh)
}

declare -A result
for rev in "$@"; do
  src=$work/$rev/src
  echo "== $rev: $(git -C "$here" log -1 --format='%h %s' "$rev")" >&2
  clone "$rev" "$src"
  result[$rev,build]=$(CCACHE_DISABLE=1 timed "$work/$rev/build.log" build "$src")
  echo "   clean build: ${result[$rev,build]}" >&2
  result[$rev,tests]=$(timed "$work/$rev/tests.log" ctest --test-dir "$src/build" -j "$jobs" --timeout 300)
  echo "   tests: ${result[$rev,tests]}" >&2
  # The first rebuild puts the touched file in the cache, as a developer's earlier build would have.
  touch "$src/$layout_file"
  cmake --build "$src/build" -j "$jobs" >/dev/null
  touch "$src/$layout_file"
  result[$rev,relink]=$(timed "$work/$rev/relink.log" cmake --build "$src/build" -j "$jobs")
  result[$rev,linked]=$(grep -c 'Linking' "$work/$rev/relink.log" || true)
  echo "   rebuild after touching $layout_file: ${result[$rev,relink]}" >&2
done

row() { printf '%-46s' "$1"; shift; printf ' %14s' "$@"; printf '\n'; }
minutes() { awk -v s="$1" 'BEGIN{printf "%.1f min", s / 60}'; }
heads=(); for rev in "$@"; do heads+=("$rev"); done
row "measure" "${heads[@]}" "goal"
cells() {  # cells KEY FIELD FORMAT: one cell per revision
  local out=() rev
  for rev in "${revs[@]}"; do out+=("$($3 "$(cut -d' ' -f"$2" <<<"${result[$rev,$1]}")")"); done
  printf '%s\n' "${out[@]}"
}
revs=("$@")
seconds() { echo "$1 s"; }
mapfile -t c < <(cells build 1 minutes); row "clean build, $jobs jobs, wall" "${c[@]}" ""
mapfile -t c < <(cells build 2 minutes); row "clean build, CPU" "${c[@]}" ""
mapfile -t c < <(cells tests 1 minutes); row "tests, $jobs jobs, wall" "${c[@]}" ""
mapfile -t c < <(cells tests 2 minutes); row "tests, CPU" "${c[@]}" ""
c=(); for rev in "${revs[@]}"; do
  c+=("$(awk -v b="${result[$rev,build]#* }" -v t="${result[$rev,tests]#* }" 'BEGIN{printf "%.1f min", (b + t) / 120}')")
done
row "clean build + tests on 2 cores (CPU / 2)" "${c[@]}" "< 15 min"
mapfile -t c < <(cells relink 1 seconds); row "rebuild after touching one layout, wall" "${c[@]}" "< 10 s"
mapfile -t c < <(cells relink 2 seconds); row "rebuild after touching one layout, CPU" "${c[@]}" ""
c=(); for rev in "${revs[@]}"; do c+=("${result[$rev,linked]}"); done
row "targets linked by that rebuild" "${c[@]}" ""

if [ $proof_of_cache = 1 ]; then
  # Two clones of the last revision in folders of different names, one cache of their own.
  rev=${revs[-1]}
  export CCACHE_DIR=$work/ccache
  for n in first second; do clone "$rev" "$work/clone-$n"; done
  build "$work/clone-first" >"$work/clone-first.log" 2>&1
  CCACHE_STATSLOG=$work/second.stats build "$work/clone-second" >"$work/clone-second.log" 2>&1
  echo "ccache, second clone ($work/clone-second) after the first:"
  CCACHE_STATSLOG=$work/second.stats ccache --show-log-stats
fi
echo "logs: $work" >&2
# The goals, on the last revision measured.
rev=${revs[-1]}
awk -v b="${result[$rev,build]#* }" -v t="${result[$rev,tests]#* }" -v r="${result[$rev,relink]%% *}" \
  'BEGIN{exit !((b + t) / 120 < 15 && r < 10)}' || { echo "$rev missed a goal" >&2; exit 1; }
