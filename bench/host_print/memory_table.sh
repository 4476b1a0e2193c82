#!/usr/bin/env bash
# Peak memory of the reference host's real print of 100 and of 1,000 documents of each family that prints
# many in one call, on the demo database grown by copies of one of its documents (grow_document.py): the
# bank slips of the slip engine into one PDF, the slips on the bank's pre-printed paper, standalone
# invoices, returns and service notes to --cells. A fresh copy of the database for every run.
# usage: bench/host_print/memory_table.sh [BUILD_DIR]      (default: build)
#   SIZES="100 1000"   the two prints compared, the smaller first
# Goal: for every family, the larger print's peak memory at most 10 MB above the smaller one's. Exits
# non-zero when one is missed or a print fails.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../../build}
host=$build/host/talvoprint
read -r small large <<<"${SIZES:-100 1000}"
work=$(mktemp -d /tmp/talvo-memory-table.XXXXXX)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
# family NAME COLUMN KEY COMMAND...: the command runs with --db and --keys added, then the output option
families=(
  "slips_engine|SEQUENCIAL_TITULO_RECEBER|10044|slip|--pdf"
  "slips_preprinted|SEQUENCIAL_TITULO_RECEBER|10011|print ex_imprime_boletos_nota_saida_banco_do_brasil --answer ok|--cells"
  "standalone|SEQUENCIAL_NOTA_SAIDA|2001|print ex_ImpressaoNotaAvulsaFendris --answer ok|--cells"
  "returns|ID_DEVOLUCAO_CLIENTE|801|print ex_impressao_nota_devolucao_caldrixnorte --answer ok|--cells"
  "service_notes|SEQUENCIAL_NOTA_SAIDA|2101|print ex_impressao_nota_saida_avulsa_servico_Tulvena --answer ok|--cells"
)
missed=0
mb() { awk -v kb="$1" 'BEGIN {printf "%.1f", kb / 1024}'; }
printf '| family | %s documents | %s documents | growth |\n|---|---|---|---|\n' "$small" "$large"
for family in "${families[@]}"; do
  IFS='|' read -r name column key command output <<<"$family"
  declare -A peak=()
  for n in "$small" "$large"; do
    rm -rf "$work/db"
    "$host" demo-db "$work/db" >/dev/null
    keys=$key,$("$here/grow_document.py" "$work/db" "$column" "$key" $((n - 1)))
    read -ra words <<<"$command"
    /usr/bin/time -f '%M' -o "$work/time" "$host" "${words[0]}" --db "$work/db" --keys "$keys" "${words[@]:1}" \
      "$output" "$work/out" >/dev/null 2>"$work/err" ||
      { echo "the print of $n $name failed:" >&2; cat "$work/err" >&2; exit 1; }
    peak[$n]=$(cat "$work/time")  # KB
  done
  # Compared in KB: MB rounded first would pass a growth of up to 11 MB.
  growth=$((peak[$large] - peak[$small]))
  printf '| %s | %s MB | %s MB | +%s MB (goal at most +10 MB) |\n' "$name" "$(mb "${peak[$small]}")" \
    "$(mb "${peak[$large]}")" "$(mb "$growth")"
  [ "$growth" -le $((10 * 1024)) ] || missed=1
done
exit $missed
