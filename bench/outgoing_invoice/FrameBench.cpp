// 1,000 invoices of 20 items through the frame (edition fendris, previewed into the cell dump) against
// reading the same rows with plain SQLite. Goal: the frame at most 3 times the plain reading.
#include "StandinDatabase.h"

#include "host/forms/TF_Nota_Faturada.h"
#include "platform/db/Query.h"
#include "platform/rdprint/CellDump.h"
#include "platform/rdprint/Output.h"
#include "platform/rdprint/RDprint.h"
#include "platform/ui/Responder.h"
#include "print/outgoing_invoice/Fendris.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

constexpr int Notas = 1000;
constexpr int Itens = 20;

void Preenche(StandinDatabase& db) {
  db.Run("BEGIN;"
         "SELECT TALVO__PKG_TALVO__SET_EMPRESA(1);"
         "INSERT INTO TALVO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'FRIGORIFICO');"
         "INSERT INTO TALVO_MAT.NOTA_SAIDA_SEQUENCIA VALUES (1, 0);"
         "INSERT INTO TALVO_VEN.PARAMETROS (CODIGO_EMPRESA) VALUES (1);"
         "INSERT INTO TALVO.CONFIG_TALVO (TABELA_PAUTA) VALUES (1);"
         "INSERT INTO TALVO_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, TIPO_PESSOA, CGC, UF)"
         "  VALUES (1, 'CLIENTE', 'J', '12345678000195', 'SP');"
         "INSERT INTO TALVO_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (1, 100, 'CARNE');");
  for (int n = 1; n <= Notas; ++n) {
    db.Run(QString("INSERT INTO TALVO_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA) VALUES (%1, 1);"
                   "INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA,"
                   " SEQUENCIAL_PEDIDO, CODIGO_CLIENTE, SITUACAO, DATA_EMISSAO, VALOR_TOTAL)"
                   " VALUES (%1, %1, 1, %1, 1, 'A', 46371, 1000);"
                   "INSERT INTO temp.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, %1);")
               .arg(n));
    for (int i = 1; i <= Itens; ++i)
      db.Run(QString("INSERT INTO TALVO_VEN.ITEM_SAIDA_PRODUTO (SEQUENCIAL_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA,"
                     " SEQUENCIAL_PRODUTO, DESCRICAO, QUANTIDADE, PESO_LIQUIDO, VALOR_UNITARIO, TOTAL_ITEM)"
                     " VALUES (%1, %2, 1, 'CARNE BOVINA', 1, 10, 5, 50);")
                 .arg(n * 100 + i)
                 .arg(n));
  }
  db.Run("COMMIT;");
}

void Frame(benchmark::State& state) {
  StandinDatabase db;
  Preenche(db);
  QTemporaryDir pasta;
  rdprint::CellDumpSink sink(pasta.filePath("cells.txt"));
  rdprint::OutputRedirect redirect(sink);
  ui::ScriptedResponder responder;
  auto* form = new host::TF_Nota_Faturada;
  for (db::TQuery* conta : {form->Q_VerificaMarchant, form->Q_VerificaMarchantNota}) {
    conta->ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(0);
    conta->Open();
  }
  form->RDprint->OpcoesPreview.Preview = true;
  for (auto _ : state) talvo::ImprimeNotaSaidaFendris(form);
  delete form;
  state.SetItemsProcessed(state.iterations() * Notas);
}

// The same rows read once each: the header, the titles and the items of every invoice.
void PlainSqlite(benchmark::State& state) {
  StandinDatabase db;
  Preenche(db);
  sqlite3* native = db.Connection().Native();
  sqlite3_stmt *cabecalho, *itens;
  sqlite3_prepare_v2(native,
                     "SELECT N.*, C.RAZAO_SOCIAL, C.CGC FROM TALVO_MAT.NOTA_SAIDA N, TALVO_FIN.CLIENTE C"
                     " WHERE C.CODIGO_CLIENTE = N.CODIGO_CLIENTE"
                     "   AND N.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM temp.CLAUSULA_IN WHERE CHAVE = 0)"
                     " ORDER BY N.NOTA_SAIDA",
                     -1, &cabecalho, nullptr);
  sqlite3_prepare_v2(native,
                     "SELECT I.*, P.CODIGO_PRODUTO FROM TALVO_VEN.ITEM_SAIDA_PRODUTO I, TALVO_VEN.PRODUTO P"
                     " WHERE P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO AND I.SEQUENCIAL_NOTA_SAIDA = ?1",
                     -1, &itens, nullptr);
  for (auto _ : state) {
    while (sqlite3_step(cabecalho) == SQLITE_ROW) {
      for (int c = 0; c < sqlite3_column_count(cabecalho); ++c) benchmark::DoNotOptimize(sqlite3_column_text(cabecalho, c));
      sqlite3_bind_int64(itens, 1, sqlite3_column_int64(cabecalho, 0));
      while (sqlite3_step(itens) == SQLITE_ROW)
        for (int c = 0; c < sqlite3_column_count(itens); ++c) benchmark::DoNotOptimize(sqlite3_column_text(itens, c));
      sqlite3_reset(itens);
    }
    sqlite3_reset(cabecalho);
  }
  sqlite3_finalize(cabecalho);
  sqlite3_finalize(itens);
  state.SetItemsProcessed(state.iterations() * Notas);
}

BENCHMARK(Frame)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainSqlite)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
