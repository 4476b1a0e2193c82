#!/usr/bin/env bash
# The main job: a fresh demo database, then one document of every family printed by the reference host
# through the library into PDF files, and their list.
set -euo pipefail
build=${1:-build}
out=${DEMO_OUT:-demo-output}
host="$build/host/talvoprint"
mkdir -p "$out"
rm -rf "$out/demo.db"
"$host" demo-db "$out/demo.db"

written=()
# print NAME EXPORT ARGUMENTS...: one print export called as the application calls it, into NAME.pdf.
print() {
  local name=$1 export=$2
  shift 2
  "$host" print "$export" --db "$out/demo.db" --pdf "$out/$name.pdf" --answer ok "$@"
  written+=("$out/$name.pdf")
}

# The outgoing invoice also as plain text, as the form's lines read.
print nota_saida_fendris ex_ImpressaoNotaSaidaFendris --keys 1001 --text "$out/nota_saida_fendris.txt"
print nota_devolucao_sorvane_tossin ex_impressao_nota_devolucao_sorvane_tossin --keys 801
print nota_avulsa_fendris ex_ImpressaoNotaAvulsaFendris --keys 2001
print certificado_sanitario_sorvane ex_impressao_certificado_sanitario_sorvane --keys 7001
print guia_transito_sorvane ex_impressao_guia_transito_sorvane --keys 7001
print duplicata_palquena ex_impressao_duplicata_palquena --keys 1001
# The bank slip of a title moved to bank 341, filled by the slip engine.
"$host" slip --db "$out/demo.db" --keys 10044 --pdf "$out/boleto_341.pdf"
written+=("$out/boleto_341.pdf")

# The maintenance form worked without a person: order 3005 is refused a new billing type by the online
# accounting, which lists its inconsistencies; the list as text, its report as PDF.
"$host" form --db "$out/demo.db" --order 3005 --billing-type 2 \
  --report "$out/inconsistencias_contabeis.pdf" > "$out/inconsistencias_contabeis.txt"
written+=("$out/inconsistencias_contabeis.pdf")

echo "Printed from the demo database $out/demo.db:"
printf '  %s\n' "${written[@]}" "$out/nota_saida_fendris.txt" "$out/inconsistencias_contabeis.txt"
