#!/usr/bin/env bash
# The tests' run time against their share of the goal "a clean build plus the tests under 15 minutes on
# 2 cores", for one or more build folders side by side (e.g. a copy of the starting point and build/).
# usage: bench/test_times.sh [BUILD_DIR...]        (default: build)
#   JOBS=2    ctest -j
#   ROUNDS=1  runs per folder, taken in turns; the medians are shown
#   SHARE=5   minutes on 2 cores left to the tests by the clean build
# CPU is user+sys of ctest and every process under it; on a loaded machine CPU / 2 is the better
# estimate of the wall time on 2 cores of their own.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
[ $# -gt 0 ] || set -- "$here/build"
jobs=${JOBS:-2}
rounds=${ROUNDS:-1}
share=${SHARE:-5}
logs=$(mktemp -d /tmp/talvo-test-times.XXXXXX)
export QT_QPA_PLATFORM=offscreen
TIMEFORMAT='%R %U %S'

dirs=("$@")
declare -A runs
for round in $(seq "$rounds"); do
  for i in "${!dirs[@]}"; do
    dir=${dirs[$i]}
    log=$logs/$i-$round.log
    t=$( { time ctest --test-dir "$dir" -j "$jobs" >"$log" 2>&1; } 2>&1 | tail -1 ) ||
      { echo "tests failed in $dir (see $log)" >&2; exit 1; }
    [ "$round" != 1 ] || cp "$dir/Testing/Temporary/LastTest.log" "$logs/$i-tests.log"
    runs[$i]+="$(awk '{printf "%.1f %.1f", $1, $2 + $3}' <<<"$t")"$'\n'
    echo "   $dir round $round: $t" >&2
  done
done

median() {  # median FIELD: of the lines on stdin
  cut -d' ' -f"$1" | sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}
row() { printf '%-40s' "$1"; shift; printf ' %16s' "$@"; printf '\n'; }
cells=(); for dir in "$@"; do cells+=("$(basename "$(dirname "$dir")")/$(basename "$dir")"); done
row "measure (median of $rounds, -j$jobs)" "${cells[@]}" "goal"
processes=(); tests=(); wall=(); cpu=(); cores=()
for i in "${!dirs[@]}"; do
  processes+=("$(sed -n 's/.* tests failed out of \([0-9]*\)/\1/p' "$logs/$i-1.log")")
  tests+=("$(grep -ao 'PASSED  \] [0-9]* test' "$logs/$i-tests.log" | awk '{s += $3} END {print s}')")
  w=$(printf '%s' "${runs[$i]}" | median 1)
  c=$(printf '%s' "${runs[$i]}" | median 2)
  wall+=("$w s"); cpu+=("$c s")
  cores+=("$(awk -v c="$c" 'BEGIN{printf "%.1f min", c / 120}')")
done
row "test processes started by ctest" "${processes[@]}" ""
row "GoogleTest tests passed" "${tests[@]}" ""
row "wall" "${wall[@]}" ""
row "CPU" "${cpu[@]}" ""
row "on 2 cores (CPU / 2)" "${cores[@]}" "< $share min"

# Where the last folder's time goes: its slowest tests and the programs that take most.
last=$logs/$((${#dirs[@]} - 1))-1.log
echo
echo "slowest in ${!#} (wall s, -j$jobs):"
passed=$(sed -n 's/.*Test *#[0-9]*: \(.*[^ ]\) \.\.*.* Passed *\([0-9.]*\) sec/\2 \1/p' "$last")
sort -rn <<<"$passed" | sed -n 1,8p
if grep -q '^[0-9.]* [a-z_]*:' <<<"$passed"; then
  echo "programs that take most (wall s, -j$jobs):"
  awk '{split($2, p, ":"); s[p[1]] += $1} END {for (k in s) printf "%7.1f %s\n", s[k], k}' <<<"$passed" | sort -rn | sed -n 1,8p
fi
echo "logs: $logs" >&2
# The goal, on the last folder measured.
awk -v c="$(printf '%s' "${runs[$((${#dirs[@]} - 1))]}" | median 2)" -v s="$share" 'BEGIN{exit !(c / 120 < s)}' ||
  { echo "${!#} missed the goal" >&2; exit 1; }
