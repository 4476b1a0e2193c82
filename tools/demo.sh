#!/usr/bin/env bash
# The main job: a fresh demo database, then documents printed by the reference host.
set -euo pipefail
build=${1:-build}
out=${DEMO_OUT:-demo-output}
host="$build/host/talvoprint"
mkdir -p "$out"
rm -rf "$out/demo.db"
"$host" demo-db "$out/demo.db"
# An outgoing invoice of the demo data, printed by the fendris edition through the library.
"$host" print ex_ImpressaoNotaSaidaFendris --db "$out/demo.db" --keys 1001 \
  --pdf "$out/nota_saida_fendris.pdf" --text "$out/nota_saida_fendris.txt" --answer ok
echo "Outgoing invoice: $out/nota_saida_fendris.pdf and $out/nota_saida_fendris.txt"
