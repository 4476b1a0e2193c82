#!/usr/bin/env bash
# Runs every bench of a build, one after another, and says which met their goals; exits non-zero when one
# missed a goal or failed. Not for CI: this machine's timings are noisy, and each bench compares its
# figures within its own run.
# usage: bench/run_all.sh [BUILD_DIR]        (default: build)
#   WITH_SCRIPTS=1  also the build's and the tests' own times (bench/build_times.sh, bench/test_times.sh),
#                   which build fresh clones and run the whole suite, and the host's prints into one PDF
#                   and their memory by family (bench/host_print/pdf_table.sh, memory_table.sh), which
#                   print thousands of documents
set -uo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
benches=(bench_db bench_slip_barcode bench_slip_cnab bench_slip_pdf bench_library_load
         outgoing_invoice/outgoing_invoice_bench)
missed=()
run() {  # run NAME COMMAND...
  local name=$1
  shift
  echo "== $name"
  "$@" || missed+=("$name")
}
for b in "${benches[@]}"; do
  run "$b" "$build/bench/$b"
done
if [ "${WITH_SCRIPTS:-0}" = 1 ]; then
  run build_times.sh bash "$here/bench/build_times.sh"
  run test_times.sh bash "$here/bench/test_times.sh" "$build"
  run pdf_table.sh bash "$here/bench/host_print/pdf_table.sh" "$build"
  run memory_table.sh bash "$here/bench/host_print/memory_table.sh" "$build"
fi
echo
if [ ${#missed[@]} -eq 0 ]; then
  echo "every bench met its goals"
else
  echo "missed a goal or failed: ${missed[*]}"
  exit 1
fi
