#!/usr/bin/env bash
# A demo database grown by copies of invoice 1001: grow_demo.sh HOST FOLDER COPIES (HOST the reference
# host, talvoprint; FOLDER must not hold a database yet). Each copy has an order, items, tax row, titles
# and stock movements of its own: every table's rows of invoice 1001 copied whole, then given the copy's
# keys (invoice 100000 + k, order 200000 + k). keys.txt in FOLDER lists the copies' keys for --keys.
set -euo pipefail
host=$1 folder=$2 copies=$3
"$host" demo-db "$folder" >/dev/null

# A folder of one file (TALVOPRINT.db, every table under its bare name, its write-ahead log kept at the
# close as talvoprint keeps it) or of an earlier build's layout (one file per schema).
one=$folder/TALVOPRINT.db
# copy TABLE WHERE SET: the rows of TABLE that WHERE finds, once per copy k (copia_k), with SET applied.
copy() {
  local t=c_${1#*.} table=$1
  [ -f "$one" ] && table=${1#*.}
  cat <<SQL
CREATE TEMP TABLE $t AS SELECT t.*, c.k copia_k FROM $table t, copia c WHERE t.$2;
UPDATE $t SET $3;
ALTER TABLE $t DROP COLUMN copia_k;
INSERT INTO $table SELECT * FROM $t;
SQL
}
nota='100000 + copia_k' pedido='200000 + copia_k'
{
  if [ -f "$one" ]; then
    echo ".open $one"
    echo ".filectrl persist_wal 1"
    # The copies hold what invoice 1001 holds: the checks of the declared lengths, made of the stand-in's
    # own routines, which this shell does not have, can stay out.
    echo "PRAGMA ignore_check_constraints = ON;"
  else
    for f in "$folder"/TALVO*.db; do echo "ATTACH DATABASE '$f' AS $(basename "$f" .db);"; done
  fi
  echo "BEGIN;"
  echo "CREATE TEMP TABLE copia AS WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < $copies) SELECT k FROM n;"
  copy TALVO_MAT.NOTA_SAIDA "SEQUENCIAL_NOTA_SAIDA = 1001" "SEQUENCIAL_NOTA_SAIDA = $nota, SEQUENCIAL_PEDIDO = $pedido"
  copy TALVO_VEN.PEDIDO "SEQUENCIAL_PEDIDO = 3001" "SEQUENCIAL_PEDIDO = $pedido, NUMERO_PEDIDO = $nota"
  copy TALVO_VEN.ITEM_SAIDA_PRODUTO "SEQUENCIAL_NOTA_SAIDA = 1001" \
    "SEQUENCIAL_ITEM_SAIDA_PRODUTO = ($nota) * 100 + SEQUENCIAL_ITEM_SAIDA_PRODUTO % 100, SEQUENCIAL_NOTA_SAIDA = $nota"
  copy TALVO_VEN.ITEM_PEDIDO "SEQUENCIAL_PEDIDO = 3001" \
    "SEQUENCIAL_ITEM_PEDIDO = ($nota) * 100 + SEQUENCIAL_ITEM_PEDIDO % 100, SEQUENCIAL_PEDIDO = $pedido"
  copy TALVO_VEN.CONTA_CORRENTE_PRODUTO "SEQUENCIAL_NOTA_SAIDA = 1001" \
    "SEQUENCIAL_CONTA_CORRENTE = ($nota) * 100 + SEQUENCIAL_CONTA_CORRENTE % 100, SEQUENCIAL_NOTA_SAIDA = $nota"
  copy TALVO_FIS.TRIBUTACAO_SAIDA "SEQUENCIAL_NOTA_SAIDA = 1001" "SEQUENCIAL_NOTA_SAIDA = $nota"
  copy TALVO_FIN.TITULO_RECEBER "SEQUENCIAL_TITULO_RECEBER / 10 = 1001" \
    "SEQUENCIAL_TITULO_RECEBER = ($nota) * 10 + SEQUENCIAL_TITULO_RECEBER % 10,
     NUMERO_TITULO = ($nota) || substr(NUMERO_TITULO, instr(NUMERO_TITULO, '-'))"
  copy TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER "SEQUENCIAL_NOTA_SAIDA = 1001" \
    "SEQUENCIAL_TITULO_RECEBER = ($nota) * 10 + SEQUENCIAL_TITULO_RECEBER % 10, SEQUENCIAL_PEDIDO = $pedido,
     SEQUENCIAL_NOTA_SAIDA = $nota"
  echo "COMMIT;"
} | sqlite3 -bail
seq -s, 100001 $((100000 + copies)) > "$folder/keys.txt"
