#!/usr/bin/env bash
# The reference host's real print of outgoing invoices (fendris, --answer ok) into one PDF file, against the
# same print to --cells, on the demo database grown by copies of invoice 1001: CPU (user + sys) and peak
# memory of the whole process, a fresh copy of the database for every run.
# usage: bench/host_print/pdf_table.sh [BUILD_DIR]      (default: build)
#   ROUNDS=3       runs of each print, taken in turns; the medians are shown
#   INVOICES=1000  the smaller print; the larger one is ten times as many
# Goals: the PDF of INVOICES invoices at most 2 times the CPU of its cells, and the PDF of ten times as many
# at most 11 times the CPU of INVOICES. Exits non-zero when one is missed or a print is not whole.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../../build}
host=$build/host/talvoprint
rounds=${ROUNDS:-3}
small=${INVOICES:-1000}
large=$((small * 10))
work=$(mktemp -d /tmp/talvo-pdf-table.XXXXXX)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
for n in "$small" "$large"; do "$here/grow_demo.sh" "$host" "$work/db$n" "$n"; done
declare -A runs
# print N OUTPUT: one run, its CPU seconds and peak memory in MB appended to runs[N,OUTPUT]
print() {
  local n=$1 output=$2 run=$work/run
  rm -rf "$run" "$work/out"
  cp -r "$work/db$n" "$run"
  /usr/bin/time -f '%U %S %M' -o "$work/time" "$host" print ex_ImpressaoNotaSaidaFendris --db "$run" \
    --keys "$(cat "$run/keys.txt")" --answer ok "--$output" "$work/out" >/dev/null 2>"$work/err" ||
    { echo "the print of $n invoices to --$output failed:" >&2; cat "$work/err" >&2; exit 1; }
  local printed
  printed=$("$host" sql --db "$run" \
    "SELECT COUNT(*) FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA > 100000 AND SITUACAO = 'I'" | tail -1)
  [ "$printed" = "$n" ] || { echo "$printed of $n invoices were marked printed (--$output)" >&2; exit 1; }
  if [ "$output" = pdf ]; then
    local pages
    pages=$(pdfinfo "$work/out" | awk '/^Pages:/ {print $2}')
    [ "$pages" = "$n" ] || { echo "the PDF of $n invoices has $pages pages" >&2; exit 1; }
  fi
  runs[$n,$output]+="$(awk '{printf "%.3f %.0f", $1 + $2, $3 / 1024}' "$work/time")"$'\n'
  echo "   round $round: $n invoices to --$output: $(tail -1 <<<"${runs[$n,$output]%$'\n'}")" >&2
}
for round in $(seq "$rounds"); do
  print "$small" cells
  print "$small" pdf
  print "$large" pdf
done
median() { cut -d' ' -f"$1" | sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
printf '| invoices | output | CPU | peak memory |\n|---|---|---|---|\n'
for key in "$small,cells" "$small,pdf" "$large,pdf"; do
  printf '| %s | --%s | %.2f s | %s MB |\n' "${key%,*}" "${key#*,}" "$(printf '%s' "${runs[$key]}" | median 1)" \
    "$(printf '%s' "${runs[$key]}" | median 2)"
done
cells=$(printf '%s' "${runs[$small,cells]}" | median 1)
pdf=$(printf '%s' "${runs[$small,pdf]}" | median 1)
pdf10=$(printf '%s' "${runs[$large,pdf]}" | median 1)
awk -v c="$cells" -v p="$pdf" -v P="$pdf10" -v n="$small" -v N="$large" 'BEGIN{
  printf "%d invoices to --pdf against --cells: CPU %.2fx (goal at most 2x)\n", n, p / c
  printf "%d invoices to --pdf against %d: CPU %.2fx (goal at most 11x)\n", N, n, P / p
  exit !(p / c <= 2 && P / p <= 11)}'
