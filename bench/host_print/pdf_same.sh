#!/usr/bin/env bash
# The demo's PDFs of two builds, byte for byte: every print export's demo documents (the rows of
# tests/print/common/DemoExports.h that print), the bank slip and the accounting report of tools/demo.sh,
# each printed to --pdf by both builds on copies of one demo database, one right after the other. The
# producer and the creation date are masked. The forms print the server's time, to the second: with
# faketime installed every print runs on a clock that stands nearly still at one moment; without it a
# pair that differs is printed again once, which a busy machine may not make equal.
# usage: bench/host_print/pdf_same.sh BUILD_BEFORE BUILD_AFTER
#   (a build folder, or a folder holding host/talvoprint and lib/ copied from one)
# Exits non-zero when a PDF differs or only one build writes it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
[ $# -eq 2 ] || { echo "usage: $0 BUILD_BEFORE BUILD_AFTER" >&2; exit 2; }
before=$1/host/talvoprint after=$2/host/talvoprint
work=$(mktemp -d /tmp/talvo-pdf-same.XXXXXX)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
# The writer lists a file's fonts in the order of a hash table, which Qt seeds anew in every process.
export QT_HASH_SEED=0
clock=()
if command -v faketime >/dev/null; then
  clock=(env FAKETIME_DONT_FAKE_MONOTONIC=1 faketime -f '@2026-01-05 10:00:00 x0.0001')
else
  echo "faketime is not installed: the times the forms print may differ between two prints" >&2
fi
"$before" demo-db "$work/demo" >/dev/null

# masked FILE: the PDF with its producer and creation date blanked, same length.
masked() { sed -E -e 's/(\/CreationDate \(D:)[0-9Z+-]*/\1/' -e 's/(\/Producer \()[^)]*/\1/' "$1"; }

# pdf NAME HOST ARGUMENTS...: one print on a fresh copy of the demo database into NAME.pdf, exit status
# and standard error kept.
pdf() {
  local name=$1 host=$2
  shift 2
  rm -rf "$work/db"
  cp -r "$work/demo" "$work/db"
  "${clock[@]}" "$host" "${@/@PDF@/$work/$name.pdf}" --db "$work/db" >/dev/null 2>"$work/$name.err" && echo 0 >"$work/$name.rc" ||
    echo $? >"$work/$name.rc"
}

# same LABEL ARGUMENTS...: the print by both builds; true when both fail alike or write equal PDFs.
same() {
  local label=$1
  shift
  pdf a "$before" "$@"
  pdf b "$after" "$@"
  if [ "$(cat "$work/a.rc")" != "$(cat "$work/b.rc")" ]; then
    echo "$label: exit $(cat "$work/a.rc") before, $(cat "$work/b.rc") after: $(cat "$work/b.err" "$work/a.err")" >&2
    return 1
  fi
  [ -f "$work/a.pdf" ] || [ -f "$work/b.pdf" ] || { skipped=$((skipped + 1)); return 0; }
  [ -f "$work/a.pdf" ] && [ -f "$work/b.pdf" ] && cmp -s <(masked "$work/a.pdf") <(masked "$work/b.pdf")
}

compared=0 differ=0 skipped=0
# check LABEL ARGUMENTS...: `same`, tried again once on a difference.
check() {
  rm -f "$work/a.pdf" "$work/b.pdf"
  if same "$@" || { rm -f "$work/a.pdf" "$work/b.pdf" && same "$@"; }; then
    compared=$((compared + 1))
  else
    differ=$((differ + 1))
    echo "differs: $1" >&2
  fi
}

while IFS=$'\t' read -r export arguments; do
  # shellcheck disable=SC2086  # the host's arguments, split as the test splits them
  check "$export $arguments" print "$export" $arguments --answer ok --pdf @PDF@
done < <(sed -nE 's/^ *\{"(ex_[^"]*)", "([^"]*)"(, [0-9]+)?\},.*/\1\t\2/p' "$here/../../tests/print/common/DemoExports.h")
check "slip 10044" slip --keys 10044 --pdf @PDF@
check "form report" form --order 3005 --billing-type 2 --report @PDF@

echo "$compared prints compared ($skipped wrote no PDF in either build): $differ differ (goal: none)"
[ "$differ" -eq 0 ]
