// 1,000 invoices of 20 items through the frame (edition fendris, previewed into the cells) against reading
// the same rows with plain SQLite, in paired runs; prints the CPU medians and the ratio. Goal: the frame
// at most 3 times the plain reading.
// The frame's reports are kept in memory as they close, as the reference host keeps them, and their cells
// are written out after the timed print; the frame that writes each report's cells to a file as it closes
// is timed too. TALVO_BENCH_CELLS names the file the kept cells go to, so that the output of two builds
// can be compared byte for byte.
#include "host/forms/TF_Nota_Faturada.h"
#include "platform/db/Query.h"
#include "platform/rdprint/CellDump.h"
#include "platform/rdprint/Output.h"
#include "platform/rdprint/RDprint.h"
#include "platform/ui/Responder.h"
#include "print/outgoing_invoice/Fendris.h"
#include "standin/DbFixture.h"

#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <sqlite3.h>
#include <vector>

namespace {

constexpr int Notas = 1000;
constexpr int Itens = 20;

void Preenche(standin::DbFixture& db) {
  db.RunScript("BEGIN;"
         "SELECT TALVO__PKG_TALVO__SET_EMPRESA(1);"
         "INSERT INTO TALVO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'FRIGORIFICO');"
         "INSERT INTO TALVO_MAT.NOTA_SAIDA_SEQUENCIA VALUES (1, 0);"
         "INSERT INTO TALVO_VEN.PARAMETROS (CODIGO_EMPRESA) VALUES (1);"
         "INSERT INTO TALVO.CONFIG_TALVO (TABELA_PAUTA) VALUES (1);"
         "INSERT INTO TALVO_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, TIPO_PESSOA, CGC, UF)"
         "  VALUES (1, 'CLIENTE', 'J', '12345678000195', 'SP');"
         "INSERT INTO TALVO_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (1, 100, 'CARNE');");
  for (int n = 1; n <= Notas; ++n) {
    db.RunScript(QString("INSERT INTO TALVO_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA) VALUES (%1, 1);"
                   "INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA,"
                   " SEQUENCIAL_PEDIDO, CODIGO_CLIENTE, SITUACAO, DATA_EMISSAO, VALOR_TOTAL)"
                   " VALUES (%1, %1, 1, %1, 1, 'A', 46371, 1000);"
                   "INSERT INTO temp.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, %1);")
               .arg(n));
    for (int i = 1; i <= Itens; ++i)
      db.RunScript(QString("INSERT INTO TALVO_VEN.ITEM_SAIDA_PRODUTO (SEQUENCIAL_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA,"
                     " SEQUENCIAL_PRODUTO, DESCRICAO, QUANTIDADE, PESO_LIQUIDO, VALOR_UNITARIO, TOTAL_ITEM)"
                     " VALUES (%1, %2, 1, 'CARNE BOVINA', 1, 10, 5, 50);")
                 .arg(n * 100 + i)
                 .arg(n));
  }
  db.RunScript("COMMIT;");
}

// The file the frame's cells go to: TALVO_BENCH_CELLS, or one in a folder of the run's own.
QString ArquivoCelulas(const QTemporaryDir& pasta) {
  const char* pedido = std::getenv("TALVO_BENCH_CELLS");
  return pedido ? QString::fromLocal8Bit(pedido) : pasta.filePath("cells.txt");
}

// The frame's print of every invoice, its form set up once; the reports go to the sink of each run.
class Frame {
 public:
  Frame() : form_(new host::TF_Nota_Faturada) {
    db_.LendAs("Data_Base");
    Preenche(db_);
    for (db::TQuery* conta : {form_->Q_VerificaMarchant, form_->Q_VerificaMarchantNota}) {
      conta->ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(0);
      conta->Open();
    }
    form_->RDprint->OpcoesPreview.Preview = true;
  }
  ~Frame() { delete form_; }
  void Run(rdprint::Sink& sink) {
    const rdprint::OutputRedirect redirect(sink);
    talvo::ImprimeNotaSaidaFendris(form_);
  }
  sqlite3* Native() { return db_.Connection().Native(); }

 private:
  standin::DbFixture db_;
  ui::ScriptedResponder responder_;
  host::TF_Nota_Faturada* form_;
};

// The rows the frame reads, read with prepared statements: per invoice its header, its state and the
// company's sequence, its titles, items, observations, parameters, freight, ICMS summary, the tax price
// list price of each item and its NCM codes.
class Leitura {
 public:
  Leitura(sqlite3* db, const char* sql) : db_(db) { sqlite3_prepare_v2(db, sql, -1, &s_, nullptr); }
  ~Leitura() { sqlite3_finalize(s_); }
  // Reads every column of every row for one key; the first column of the last row.
  sqlite3_int64 Le(sqlite3_int64 chave = 0) {
    if (sqlite3_bind_parameter_count(s_) > 0) sqlite3_bind_int64(s_, 1, chave);
    sqlite3_int64 primeira = 0;
    while (sqlite3_step(s_) == SQLITE_ROW) {
      for (int c = 0; c < sqlite3_column_count(s_); ++c) benchmark::DoNotOptimize(sqlite3_column_text(s_, c));
      primeira = sqlite3_column_int64(s_, 0);
    }
    sqlite3_reset(s_);
    return primeira;
  }

 private:
  sqlite3* db_;
  sqlite3_stmt* s_ = nullptr;
};

// The same rows read with prepared statements.
class PlainSqlite {
 public:
  PlainSqlite() { Preenche(db_); }
  void Run() {
    sqlite3* native = db_.Connection().Native();
    Leitura chaves(native, "SELECT N.SEQUENCIAL_NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA N"
                           " WHERE N.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM temp.CLAUSULA_IN WHERE CHAVE = 0)"
                           " ORDER BY N.NOTA_SAIDA");
    Leitura cabecalho(native, "SELECT N.*, C.*, P.NUMERO_PEDIDO FROM TALVO_MAT.NOTA_SAIDA N"
                              " JOIN TALVO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE"
                              " LEFT JOIN TALVO_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO"
                              " WHERE N.SEQUENCIAL_NOTA_SAIDA = ?1");
    Leitura situacao(native, "SELECT SITUACAO, NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = ?1");
    Leitura sequencia(native, "SELECT MAX(SEQUENCIA_NOTA) + 1 FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1");
    Leitura titulos(native, "SELECT T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR FROM TALVO_FIN.TITULO_RECEBER T"
                            " JOIN TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R ON R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"
                            " WHERE R.SEQUENCIAL_NOTA_SAIDA = ?1");
    Leitura itens(native, "SELECT I.*, P.CODIGO_PRODUTO, P.TIPO_FRETE FROM TALVO_VEN.ITEM_SAIDA_PRODUTO I"
                          " LEFT JOIN TALVO_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
                          " WHERE I.SEQUENCIAL_NOTA_SAIDA = ?1");
    Leitura observacoes(native, "SELECT DISTINCT G.OBSERVACAO FROM TALVO_VEN.ITEM_SAIDA_PRODUTO I"
                                " JOIN TALVO_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
                                " JOIN TALVO_VEN.ITEM_GRUPO_ICMS G ON G.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS"
                                " WHERE I.SEQUENCIAL_NOTA_SAIDA = ?1");
    Leitura parametros(native, "SELECT * FROM TALVO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1");
    Leitura frete(native, "SELECT N.FRETE, F.TIPO_FRETE FROM TALVO_MAT.NOTA_SAIDA N"
                          " LEFT JOIN TALVO_VEN.TABELA_FRETE F ON F.CODIGO_EMPRESA = N.CODIGO_EMPRESA"
                          " WHERE N.SEQUENCIAL_NOTA_SAIDA = ?1");
    Leitura resumo(native, "SELECT * FROM TALVO_FIS.TRIBUTACAO_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = ?1");
    Leitura pauta(native, "SELECT TABELA_PAUTA FROM TALVO.CONFIG_TALVO");
    Leitura preco(native, "SELECT PRECO FROM TALVO_VEN.ITEM_PRECO WHERE SEQUENCIAL_PRODUTO = ?1 AND PRECO > 0");
    Leitura ncm(native, "SELECT DISTINCT CF.CODIGO_CLASSIFICACAO, CF.CODIGO_NCM FROM TALVO_FIS.CLASSIFICACAO_FISCAL CF"
                        " JOIN TALVO_VEN.PRODUTO P ON P.ID_CLASSIFICACAO_FISCAL = CF.ID_CLASSIFICACAO_FISCAL"
                        " JOIN TALVO_VEN.ITEM_SAIDA_PRODUTO I ON I.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO"
                        " WHERE I.SEQUENCIAL_NOTA_SAIDA = ?1");
    sqlite3_stmt* lista = nullptr;
    sqlite3_prepare_v2(native, "SELECT NUMERO FROM temp.CLAUSULA_IN WHERE CHAVE = 0 ORDER BY NUMERO", -1, &lista, nullptr);
    chaves.Le();
    while (sqlite3_step(lista) == SQLITE_ROW) {
      const sqlite3_int64 nota = sqlite3_column_int64(lista, 0);
      for (Leitura* l : {&cabecalho, &situacao, &sequencia, &titulos, &itens, &observacoes, &parametros, &frete,
                         &resumo, &pauta, &ncm})
        l->Le(nota);
      for (int i = 0; i < Itens; ++i) preco.Le(1);
    }
    sqlite3_reset(lista);
    sqlite3_finalize(lista);
  }

 private:
  standin::DbFixture db_;
};

struct Figures {
  std::vector<double> frame, frameToFile, plain;
};

Figures& Measured() {
  static Figures figures;
  return figures;
}

double CpuSeconds(const std::function<void()>& run) {
  timespec before{}, after{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &before);
  run();
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &after);
  return double(after.tv_sec - before.tv_sec) + double(after.tv_nsec - before.tv_nsec) * 1e-9;
}

// One of each per iteration, so that a change of the machine's load weighs on all alike.
void FrameAgainstPlainSqlite(benchmark::State& state) {
  QTemporaryDir pasta;
  Frame frame;
  PlainSqlite plain;
  rdprint::RecordingSink kept;
  rdprint::CellDumpSink cells(ArquivoCelulas(pasta)), file(pasta.filePath("each.txt"));
  for (auto _ : state) {
    const double f = CpuSeconds([&] { frame.Run(kept); });
    for (const rdprint::Document& report : kept.documents) cells.Write(report);
    kept.documents.clear();
    const double d = CpuSeconds([&] { frame.Run(file); });
    const double p = CpuSeconds([&] { plain.Run(); });
    Measured().frame.push_back(f);
    Measured().frameToFile.push_back(d);
    Measured().plain.push_back(p);
    state.SetIterationTime(f);
  }
  state.SetItemsProcessed(state.iterations() * Notas);
}
BENCHMARK(FrameAgainstPlainSqlite)->UseManualTime()->Iterations(9)->Unit(benchmark::kMillisecond);

// The statements of one print, heaviest first: for each text the time from its first step to its end,
// summed (a routine's statements count inside the statement that calls them too), and its runs.
struct Statement {
  double ms = 0;
  int runs = 0;
};

struct Profile {
  std::map<std::string, Statement> statements;
  std::map<void*, timespec> started;
};

int Profiled(unsigned event, void* context, void* statement, void*) {
  Profile& profile = *static_cast<Profile*>(context);
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  if (event == SQLITE_TRACE_STMT) {
    profile.started.emplace(statement, now);
    return 0;
  }
  const auto started = profile.started.find(statement);
  if (started == profile.started.end()) return 0;
  Statement& s = profile.statements[sqlite3_sql(static_cast<sqlite3_stmt*>(statement))];
  s.ms += double(now.tv_sec - started->second.tv_sec) * 1e3 + double(now.tv_nsec - started->second.tv_nsec) * 1e-6;
  ++s.runs;
  profile.started.erase(started);
  return 0;
}

// The trace takes the place of the stand-in's own (which finalizes its routines' statements at close), so
// the connection is left open at the end.
void PrintStatements() {
  Frame& frame = *new Frame;
  rdprint::RecordingSink kept;
  frame.Run(kept);
  Profile profile;
  sqlite3_trace_v2(frame.Native(), SQLITE_TRACE_STMT | SQLITE_TRACE_PROFILE, Profiled, &profile);
  frame.Run(kept);
  sqlite3_trace_v2(frame.Native(), 0, nullptr, nullptr);
  std::vector<std::pair<std::string, Statement>> heaviest(profile.statements.begin(), profile.statements.end());
  std::sort(heaviest.begin(), heaviest.end(), [](const auto& a, const auto& b) { return a.second.ms > b.second.ms; });
  for (const auto& [sql, s] : heaviest) {
    std::printf("%8.2f ms %6d x  %s\n", s.ms, s.runs, sql.c_str());
    sqlite3_stmt* plan = nullptr;
    if (sqlite3_prepare_v2(frame.Native(), ("EXPLAIN QUERY PLAN " + sql).c_str(), -1, &plan, nullptr) == SQLITE_OK)
      while (sqlite3_step(plan) == SQLITE_ROW)
        std::printf("%24s%s\n", "", reinterpret_cast<const char*>(sqlite3_column_text(plan, 3)));
    sqlite3_finalize(plan);
  }
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  // TALVO_BENCH_STATEMENTS: the time of each statement of one print, in place of the comparison.
  if (std::getenv("TALVO_BENCH_STATEMENTS")) {
    PrintStatements();
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  const double frame = Median(Measured().frame) * 1e3, toFile = Median(Measured().frameToFile) * 1e3,
               plain = Median(Measured().plain) * 1e3;
  const auto ratio = [plain](double ms) { return plain > 0 ? ms / plain : 0.0; };
  std::printf("CPU medians: the frame %.1f ms, plain SQLite %.1f ms: %.2fx (goal at most 3x)\n", frame, plain,
              ratio(frame));
  std::printf("             the frame writing each report's cells to a file %.1f ms: %.2fx\n", toFile, ratio(toFile));
  return 0;
}
