// The database layer against raw SQLite: the translation cache, and the outgoing-invoice header
// query through TQuery against SQLite running the same statement translated by hand.
// Goal: the warm TQuery loop costs at most 1.2 times the raw loop.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QTemporaryDir>

#include "bench/Goals.h"

#include "platform/db/dialect/SchemaNames.h"
#include "platform/db/dialect/Translator.h"
#include "tests/platform/db/DbFixture.h"
#include "tests/platform/db/HeaderQuery.h"

namespace {

// CPU seconds an iteration of the header query, through TQuery and raw.
double g_throughTQuery = 0, g_raw = 0;

// The header query as a developer would write it for SQLite by hand, the schemas' names mapped to the
// database file's as every raw statement is (db::dialect::MapNames).
const char* const kHandTranslated =
    "SELECT NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA.NOTA_SAIDA, NOTA_SAIDA.SEQUENCIAL_PEDIDO,"
    " NOTA_SAIDA.CODIGO_EMPRESA, NOTA_SAIDA.SITUACAO, NOTA_SAIDA.DATA_EMISSAO,"
    " ORA_TO_CHAR_DATE(ORA_SYSDATE(), 'HH24:MI:SS') HORA_SAIDA, CLIENTE.RAZAO_SOCIAL,"
    " CASE WHEN CLIENTE.UF IS 'EX' THEN NULL ELSE CLIENTE.CGC END CGC_CLIENTE,"
    " IFNULL(TRANSPORTADORA.RAZAO_SOCIAL, 'O MESMO') TRANSPORTADORA, PR.NOME NOME_PROPRIEDADE,"
    " CIDADE.DESCRICAO CIDADE_PROPRIEDADE, ORA_CONCAT(CLIENTE.ENDERECO, ', ', CLIENTE.NUMERO) ENDERECO_CLIENTE,"
    " C.CALCULO_FATURAMENTO"
    " FROM TALVO_MAT.NOTA_SAIDA, TALVO_VEN.PEDIDO, TALVO_FIN.CLIENTE, TALVO.CONFIG_TALVO C"
    " LEFT JOIN TALVO_VEN.TRANSPORTADORA ON NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA = "
    "TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA"
    " LEFT JOIN TALVO_PEC.PROPRIEDADE_RURAL PR ON NOTA_SAIDA.ID_PROPRIEDADE_RURAL = PR.ID_PROPRIEDADE_RURAL"
    " LEFT JOIN TALVO_FIN.CEP ON PR.CEP = CEP.CEP"
    " LEFT JOIN TALVO_FIN.CIDADE ON CEP.CODIGO_CIDADE = CIDADE.ID_CIDADE"
    " WHERE NOTA_SAIDA.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO"
    " AND PEDIDO.CODIGO_CLIENTE = CLIENTE.CODIGO_CLIENTE"
    " AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM temp.CLAUSULA_IN WHERE CHAVE = 0)"
    " ORDER BY NOTA_SAIDA.NOTA_SAIDA NULLS LAST";

void Translation(benchmark::State& state) {
  const QString sql = HeaderQuery();
  for (auto _ : state) benchmark::DoNotOptimize(db::dialect::Translate(sql, nullptr));
}
BENCHMARK(Translation);

void WarmTranslationCache(benchmark::State& state) {
  DbFixture f;
  const QString sql = HeaderQuery();
  f.connection->ReturnsRows(sql);
  for (auto _ : state) benchmark::DoNotOptimize(f.connection->ReturnsRows(sql));
}
BENCHMARK(WarmTranslationCache);

void HeaderQueryThroughTQuery(benchmark::State& state) {
  DbFixture f;
  f.Script(HeaderRows());
  db::TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL().SetText(HeaderQuery());
  const double start = bench::CpuSeconds();
  for (auto _ : state) {
    q.Open();
    for (; !q.Eof(); q.Next()) benchmark::DoNotOptimize(q.Fields(0).AsInteger());
    q.Close();
  }
  g_throughTQuery = (bench::CpuSeconds() - start) / double(state.iterations());
}
BENCHMARK(HeaderQueryThroughTQuery);

void HeaderQueryRawSqlite(benchmark::State& state) {
  DbFixture f;
  f.Script(HeaderRows());
  sqlite3* db = f.connection->Native();
  const QByteArray hand = db::dialect::MapNames(QString::fromUtf8(kHandTranslated)).toUtf8();
  const double start = bench::CpuSeconds();
  for (auto _ : state) {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, hand.constData(), -1, &s, nullptr);
    const int columns = sqlite3_column_count(s);
    while (sqlite3_step(s) == SQLITE_ROW) {
      for (int i = 0; i < columns; ++i) benchmark::DoNotOptimize(sqlite3_column_text(s, i));
    }
    sqlite3_finalize(s);
  }
  g_raw = (bench::CpuSeconds() - start) / double(state.iterations());
}
BENCHMARK(HeaderQueryRawSqlite);

// A query made anew for one run of a short statement, as the prints make several for every document
// (the company, the numbering's reads), against the same query kept and opened again, and the statement
// kept prepared in raw SQLite.
constexpr const char* kOneRow =
    "SELECT SITUACAO, NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = ?1";

void OneInvoice(DbFixture& f) {
  f.Script(
      "INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, SITUACAO)"
      " VALUES (7, 70, 1, 'A')");
}

void SetOneRowText(db::TQuery& q) {
  q.SetDatabaseName("Data_Base");
  q.SQL().Add(QStringLiteral("select situacao, nota_saida"));
  q.SQL().Add(QStringLiteral("  from talvo_mat.nota_saida"));
  q.SQL().Add(QStringLiteral(" where sequencial_nota_saida = :chave"));
}

void ReadOneRow(db::TQuery& q) {
  q.ParamByName(QStringLiteral("chave")).SetAsFloat(7);
  q.Open();
  benchmark::DoNotOptimize(q.FieldByName(QStringLiteral("nota_saida")).AsFloat());
}

void QueryMadeAnew(benchmark::State& state) {
  DbFixture f;
  OneInvoice(f);
  for (auto _ : state) {
    db::TQuery q;
    SetOneRowText(q);
    ReadOneRow(q);
  }
}
BENCHMARK(QueryMadeAnew);

void QueryKept(benchmark::State& state) {
  DbFixture f;
  OneInvoice(f);
  db::TQuery q;
  SetOneRowText(q);
  for (auto _ : state) {
    q.Close();
    ReadOneRow(q);
  }
}
BENCHMARK(QueryKept);

void OneRowKeptRawSqlite(benchmark::State& state) {
  DbFixture f;
  OneInvoice(f);
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(f.connection->Native(), db::dialect::MapNames(QString::fromUtf8(kOneRow)).toUtf8().constData(), -1,
                     &s, nullptr);
  for (auto _ : state) {
    sqlite3_bind_double(s, 1, 7);
    while (sqlite3_step(s) == SQLITE_ROW) {
      benchmark::DoNotOptimize(sqlite3_column_text(s, 0));
      benchmark::DoNotOptimize(sqlite3_column_double(s, 1));
    }
    sqlite3_reset(s);
  }
  sqlite3_finalize(s);
}
BENCHMARK(OneRowKeptRawSqlite);

// The commit of a print's state in a database folder, where every commit is synced to the disk: the
// invoice and its sequence (one schema), then with its order and title too (three), each under the
// numbering's lock as the prints take it. Reports commits per second;
// the disk's sync time makes most of it.
void StateCommit(benchmark::State& state) {
  QTemporaryDir dir;
  DbFixture f(dir.path());
  standin::CreateSchema(f.connection->Native());
  OneInvoice(f);
  f.Script(
      "INSERT INTO TALVO_MAT.NOTA_SAIDA_SEQUENCIA VALUES (1, 70);"
      "INSERT INTO TALVO_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA) VALUES (3, 1);"
      "INSERT INTO TALVO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO) VALUES (71, '70-1');");
  const bool threeSchemas = state.range(0) == 3;
  for (auto _ : state) {
    f.database.StartTransaction();
    f.Exec("Begin \r\nlock table talvo_mat.nota_saida_sequencia in exclusive mode; \r\nEnd; \r\n");
    f.Exec("update talvo_mat.nota_saida_sequencia set sequencia_nota = sequencia_nota + 1");
    f.Exec(
        "update talvo_mat.nota_saida set nota_saida = (select sequencia_nota from talvo_mat.nota_saida_sequencia)"
        " where sequencial_nota_saida = 7");
    if (threeSchemas) {
      f.Exec("update talvo_ven.pedido set data_impressao_nota = sysdate where sequencial_pedido = 3");
      f.Exec(
          "update talvo_fin.titulo_receber set numero_titulo ="
          " (select sequencia_nota from talvo_mat.nota_saida_sequencia) || '-1'");
    }
    f.database.Commit();
  }
  state.counters["commits/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(StateCommit)->Arg(1)->Arg(3)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (g_throughTQuery > 0 && g_raw > 0) {
    bench::Shown("header query through TQuery, CPU an iteration", g_throughTQuery * 1e6, "us");
    bench::Shown("header query in raw SQLite, CPU an iteration", g_raw * 1e6, "us");
    bench::AtMost("header query: TQuery against raw SQLite", g_throughTQuery / g_raw, 1.2, "x");
  }
  return bench::Verdict();
}
