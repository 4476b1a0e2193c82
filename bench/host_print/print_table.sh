#!/usr/bin/env bash
# The reference host's real print of outgoing invoices (fendris, --answer ok, --cells) on the demo database
# grown by copies of invoice 1001, at 100, 1,000 and 10,000 invoices: CPU (user + sys), CPU per invoice and
# peak memory of the whole process, for one or more builds side by side in paired runs (each build's own
# database, made by its own host; a fresh copy for every run).
# usage: bench/host_print/print_table.sh BUILD_DIR...      e.g. a build of main and build/
#   ROUNDS=3          runs of each build at each size, taken in turns; the medians are shown
#   SIZES="100 1000 10000"
# Goals: 10,000 invoices at most 11 times the CPU of 1,000; peak memory at 10,000 at most that at 1,000
# plus 10 MB. Exits non-zero when the last build misses one.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
rounds=${ROUNDS:-3}
sizes=${SIZES:-100 1000 10000}
work=$(mktemp -d /tmp/talvo-print-table.XXXXXX)
export QT_QPA_PLATFORM=offscreen
declare -A runs
builds=("$@")
for i in "${!builds[@]}"; do
  for n in $sizes; do "$here/grow_demo.sh" "${builds[$i]}/host/talvoprint" "$work/db$i-$n" "$n"; done
done
for round in $(seq "$rounds"); do
  for n in $sizes; do
    for i in "${!builds[@]}"; do
      run=$work/run$i-$n
      rm -rf "$run"
      cp -r "$work/db$i-$n" "$run"
      /usr/bin/time -f '%U %S %M' -o "$work/time" "${builds[$i]}/host/talvoprint" print ex_ImpressaoNotaSaidaFendris \
        --db "$run" --keys "$(cat "$run/keys.txt")" --answer ok --cells "$work/cells$i-$n.txt" >/dev/null 2>"$work/err" ||
        { echo "the print of ${builds[$i]} failed at $n invoices:" >&2; cat "$work/err" >&2; exit 1; }
      file=$run/TALVOPRINT.db
      [ -f "$file" ] || file=$run/TALVO_MAT.db  # an earlier build's layout
      printed=$(sqlite3 "$file" "SELECT COUNT(*) FROM NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA > 100000 AND SITUACAO = 'I'")
      [ "$printed" = "$n" ] || { echo "${builds[$i]} printed $printed of $n invoices" >&2; exit 1; }
      runs[$i,$n]+="$(awk '{printf "%.3f %.0f", $1 + $2, $3 / 1024}' "$work/time")"$'\n'
      echo "   round $round, $n invoices, ${builds[$i]}: $(tail -1 <<<"${runs[$i,$n]%$'\n'}")" >&2
    done
  done
done
median() { cut -d' ' -f"$1" | sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
printf '| build | invoices | CPU | per invoice | peak memory |\n|---|---|---|---|---|\n'
for i in "${!builds[@]}"; do
  for n in $sizes; do
    cpu=$(printf '%s' "${runs[$i,$n]}" | median 1)
    mem=$(printf '%s' "${runs[$i,$n]}" | median 2)
    printf '| %s | %s | %.2f s | %.2f ms | %s MB |\n' "${builds[$i]}" "$n" "$cpu" "$(awk -v c="$cpu" -v n="$n" 'BEGIN{print c / n * 1000}')" "$mem"
  done
done
last=$(($# - 1))
if [[ " $sizes " == *" 1000 "* && " $sizes " == *" 10000 "* ]]; then
  c1=$(printf '%s' "${runs[$last,1000]}" | median 1) c10=$(printf '%s' "${runs[$last,10000]}" | median 1)
  m1=$(printf '%s' "${runs[$last,1000]}" | median 2) m10=$(printf '%s' "${runs[$last,10000]}" | median 2)
  awk -v a="$c1" -v b="$c10" -v m="$m1" -v M="$m10" 'BEGIN{
    printf "10,000 against 1,000: CPU %.2fx (goal at most 11x), peak memory +%d MB (goal at most +10 MB)\n", b / a, M - m
    exit !(b / a <= 11 && M - m <= 10)}' || { rm -rf "$work"; exit 1; }
fi
rm -rf "$work"
