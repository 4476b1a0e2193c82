#!/usr/bin/env bash
# Takes the cell dumps of every case in cases.txt with a given reference host: the fixtures of
# LandedPrintsTest, taken once from the version whose prints they hold.
#   tests/print/common/landed/take_dumps.sh HOST OUTPUT_FOLDER
set -euo pipefail
host=$(realpath "$1")
out=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
"$host" demo-db "$work/pristine.db" >/dev/null
cat >"$work/grava" <<'SH'
#!/bin/sh
for last; do :; done
cat "$last" >>"$TALVO_DUMP_RAW"
SH
chmod +x "$work/grava"
export TALVO_TEXT_PRINTER_COMMAND="$work/grava"
mkdir -p "$out"
while IFS=$'\t' read -r name export args; do
  case "$name" in '#'*|'') continue ;; esac
  rm -rf "$work/db" "$work/cells" "$work/raw"
  cp -r "$work/pristine.db" "$work/db"
  export TALVO_DUMP_RAW="$work/raw"
  # The plain-text cases go through the host's raw output, as the test prints them.
  escp=(); [ -f "$here/golden/$name.raw" ] && escp=(--escp "$work/raw")
  # shellcheck disable=SC2086
  code=0; "$host" print "$export" --db "$work/db" --cells "$work/cells" "${escp[@]}" $args >/dev/null 2>"$work/err" || code=$?
  { echo "exit $code"; [ -f "$work/cells" ] && cat "$work/cells"; } >"$out/$name.cells"
  if [ -s "$work/raw" ]; then cp "$work/raw" "$out/$name.raw"; fi
done <"$here/cases.txt"
