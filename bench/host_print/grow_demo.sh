#!/usr/bin/env bash
# A demo database grown by copies of invoice 1001: grow_demo.sh HOST FOLDER COPIES (HOST the reference
# host, talvoprint; FOLDER must not hold a database yet). Each copy has an order, items, tax row, titles
# and stock movements of its own: every table's rows of invoice 1001 copied whole, then given the copy's
# keys (invoice 100000 + k, order 200000 + k). keys.txt in FOLDER lists the copies' keys for --keys.
# The copies are the application's statements, run by the host's sql command on whatever database it
# makes: each build grows its own.
set -euo pipefail
host=$1 folder=$2 copies=$3
"$host" demo-db "$folder" >/dev/null

# The copy numbers 1 to COPIES, as the FROM clause's `c`.
copia="(WITH RECURSIVE n(k) AS (SELECT 1 FROM DUAL UNION ALL SELECT k + 1 FROM n WHERE k < $copies) SELECT k FROM n) c"
# copy TABLE WHERE [COLUMN EXPRESSION]...: the rows of TABLE that WHERE finds (the row is `t`), once per
# copy c.k, each COLUMN given its EXPRESSION and every other column its own value.
copy() {
  local table=$1 where=$2 column
  shift 2
  local -A set=()
  while [ $# -gt 0 ]; do set[$1]=$2; shift 2; done
  local columns values=()
  IFS=$'\t' read -r -a columns < <("$host" sql --db "$folder" "SELECT * FROM $table WHERE 1 = 0")
  for column in "${columns[@]}"; do values+=("${set[$column]:-t.$column}"); done
  echo "INSERT INTO $table ($(IFS=,; echo "${columns[*]}")) SELECT $(IFS=,; echo "${values[*]}") FROM $table t, $copia WHERE $where;"
}
# The copy's key of a row numbered under invoice 1001 or order 3001: the copy's invoice times `by`, plus
# what the row's key adds to the original's.
under() { echo "(100000 + c.k) * $2 + t.$1 - TRUNC(t.$1 / $2) * $2"; }
nota='100000 + c.k' pedido='200000 + c.k'
script=$(mktemp)
trap 'rm -f "$script"' EXIT
{
  copy TALVO_MAT.NOTA_SAIDA "t.SEQUENCIAL_NOTA_SAIDA = 1001" SEQUENCIAL_NOTA_SAIDA "$nota" SEQUENCIAL_PEDIDO "$pedido"
  copy TALVO_VEN.PEDIDO "t.SEQUENCIAL_PEDIDO = 3001" SEQUENCIAL_PEDIDO "$pedido" NUMERO_PEDIDO "$nota"
  copy TALVO_VEN.ITEM_SAIDA_PRODUTO "t.SEQUENCIAL_NOTA_SAIDA = 1001" \
    SEQUENCIAL_ITEM_SAIDA_PRODUTO "$(under SEQUENCIAL_ITEM_SAIDA_PRODUTO 100)" SEQUENCIAL_NOTA_SAIDA "$nota"
  copy TALVO_VEN.ITEM_PEDIDO "t.SEQUENCIAL_PEDIDO = 3001" \
    SEQUENCIAL_ITEM_PEDIDO "$(under SEQUENCIAL_ITEM_PEDIDO 100)" SEQUENCIAL_PEDIDO "$pedido"
  copy TALVO_VEN.CONTA_CORRENTE_PRODUTO "t.SEQUENCIAL_NOTA_SAIDA = 1001" \
    SEQUENCIAL_CONTA_CORRENTE "$(under SEQUENCIAL_CONTA_CORRENTE 100)" SEQUENCIAL_NOTA_SAIDA "$nota"
  copy TALVO_FIS.TRIBUTACAO_SAIDA "t.SEQUENCIAL_NOTA_SAIDA = 1001" SEQUENCIAL_NOTA_SAIDA "$nota"
  copy TALVO_FIN.TITULO_RECEBER "TRUNC(t.SEQUENCIAL_TITULO_RECEBER / 10) = 1001" \
    SEQUENCIAL_TITULO_RECEBER "$(under SEQUENCIAL_TITULO_RECEBER 10)" \
    NUMERO_TITULO "TO_CHAR($nota) || SUBSTR(t.NUMERO_TITULO, INSTR(t.NUMERO_TITULO, '-'))"
  copy TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER "t.SEQUENCIAL_NOTA_SAIDA = 1001" \
    SEQUENCIAL_TITULO_RECEBER "$(under SEQUENCIAL_TITULO_RECEBER 10)" SEQUENCIAL_PEDIDO "$pedido" \
    SEQUENCIAL_NOTA_SAIDA "$nota"
} > "$script"
"$host" sql --db "$folder" --file "$script" >/dev/null
seq -s, 100001 $((100000 + copies)) > "$folder/keys.txt"
