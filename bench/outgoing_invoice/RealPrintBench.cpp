// A real print of outgoing invoices (edition fendris) on a file database, at 1,000 and 10,000 invoices,
// against plain SQLite doing the same reads, writes and commits.
//
// The print is a real one: no preview, every invoice numbered under the sequence lock and committed, its
// printed state written and committed once its report was accepted, each report's cells written to a
// file as it closes. The plain twin reads the same rows and columns with prepared statements, makes the
// same writes and the same commits; both are counted (rows and values read, rows written, commits) and
// must agree, or the comparison would not be one.
//
// Each run is a fresh process of this program on a fresh copy of the database, so that its CPU is its
// own and its peak memory is the print's; the runs go in turns (print, twin, at each size) so that a
// change of the machine's load weighs on all alike, and the medians are compared.
// Goals: 10,000 invoices at most 11 times the CPU of 1,000; the print at most 3 times its twin; the peak
// memory of the 10,000-invoice print at most that of 1,000 plus 10 MB.
//
// TALVO_BENCH_STATEMENTS=N: in place of the comparison, the statements of one print of N invoices,
// heaviest first, with their runs and query plans.
#include "bench/Goals.h"
#include "host/forms/TF_Nota_Faturada.h"
#include "platform/db/Query.h"
#include "platform/rdprint/CellDump.h"
#include "platform/rdprint/Output.h"
#include "platform/rdprint/RDprint.h"
#include "platform/ui/Responder.h"
#include "print/outgoing_invoice/Fendris.h"
#include "standin/DbFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <sqlite3.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int Itens = 5;
constexpr int Parcelas = 3;
constexpr int Rodadas = 3;

// The company, its customer and products, then `notas` invoices, each with its order, items, ICMS row
// and titles.
QString Preenchimento(int notas) {
  return QString(R"(
BEGIN;
INSERT INTO TALVO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'FRIGORIFICO');
INSERT INTO TALVO_MAT.NOTA_SAIDA_SEQUENCIA VALUES (1, 0);
INSERT INTO TALVO_VEN.PARAMETROS (CODIGO_EMPRESA) VALUES (1);
INSERT INTO TALVO.CONFIG_TALVO (TABELA_PAUTA) VALUES (1);
INSERT INTO TALVO_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, TIPO_PESSOA, CGC, UF)
  VALUES (1, 'CLIENTE', 'J', '12345678000195', 'SP');
INSERT INTO TALVO_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (1, 100, 'CARNE');
CREATE TEMP TABLE N AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) SELECT i FROM n;
CREATE TEMP TABLE P AS WITH RECURSIVE p(j) AS (SELECT 1 UNION ALL SELECT j + 1 FROM p WHERE j < %2) SELECT j FROM p;
CREATE TEMP TABLE Q AS WITH RECURSIVE q(j) AS (SELECT 1 UNION ALL SELECT j + 1 FROM q WHERE j < %3) SELECT j FROM q;
INSERT INTO TALVO_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE) SELECT i, 1, 1 FROM N;
INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, SEQUENCIAL_PEDIDO, CODIGO_CLIENTE,
    SITUACAO, DATA_EMISSAO, VALOR_TOTAL)
  SELECT i, 1, i, 1, 'A', 46371, 250 FROM N;
INSERT INTO TALVO_VEN.ITEM_SAIDA_PRODUTO (SEQUENCIAL_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA,
    SEQUENCIAL_PRODUTO, DESCRICAO, QUANTIDADE, PESO_LIQUIDO, VALOR_UNITARIO, TOTAL_ITEM)
  SELECT i * 100 + j, i, 1, 'CARNE BOVINA', 1, 10, 5, 50 FROM N, P;
INSERT INTO TALVO_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO,
    BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO)
  SELECT i, 1, 1, 250, 7, 17.5 FROM N;
INSERT INTO TALVO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, CODIGO_CLIENTE, DATA_VENCIMENTO,
    VALOR, SITUACAO_DUPLICATA)
  SELECT i * 10 + j, i || '-' || j, 1, 46371 + 30 * j, 250.0 / %3, 'G' FROM N, Q;
INSERT INTO TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO,
    SEQUENCIAL_NOTA_SAIDA)
  SELECT i * 10 + j, i, i FROM N, Q;
COMMIT;
)")
      .arg(notas)
      .arg(Itens)
      .arg(Parcelas);
}

// What a run read, wrote and committed, counted on its connection.
struct Contagem {
  long long linhas = 0, valores = 0, escritas = 0, commits = 0;
  bool operator==(const Contagem&) const = default;
};

int ContaLinha(unsigned, void* contexto, void* statement, void*) {
  auto& c = *static_cast<Contagem*>(contexto);
  ++c.linhas;
  c.valores += sqlite3_column_count(static_cast<sqlite3_stmt*>(statement));
  return 0;
}

int ContaCommit(void* contexto) {
  ++static_cast<Contagem*>(contexto)->commits;
  return 0;
}

// The trace takes the place of the stand-in's own, which finalizes its routines' statements when the
// connection closes: a routine is called first, which sets the stand-in's up, and the child ends without
// closing the connection.
void Rastreia(sqlite3* db, unsigned eventos, int (*rastro)(unsigned, void*, void*, void*), void* contexto) {
  sqlite3_exec(db, "SELECT TALVO_VEN__CODIGO_NATUREZA(0)", nullptr, nullptr, nullptr);
  sqlite3_trace_v2(db, eventos, rastro, contexto);
}

// Counts from here on.
void Conta(sqlite3* db, Contagem& c) {
  Rastreia(db, SQLITE_TRACE_ROW, ContaLinha, &c);
  sqlite3_commit_hook(db, ContaCommit, &c);
  c.escritas = -sqlite3_total_changes64(db);
}

[[noreturn]] void Encerra(sqlite3* db, Contagem& c, double cpu) {
  c.escritas += sqlite3_total_changes64(db);
  std::printf("%.6f %lld %lld %lld %lld\n", cpu, c.linhas, c.valores, c.escritas, c.commits);
  std::fflush(stdout);
  std::_Exit(0);
}

// The child that makes the database of `notas` invoices in `pasta`.
int Preenche(const QString& pasta, int notas) {
  standin::DbFixture db(QStringLiteral("TALVO"), pasta);
  db.RunScript(Preenchimento(notas));
  return 0;
}

// The host's side of a print on the database in `pasta`: the connection lent, the keys of every invoice
// selected, the form made, the printer dialog answered.
class Impressao {
 public:
  explicit Impressao(const QString& pasta) : db_(QStringLiteral("TALVO"), pasta) {
    db_.LendAs(QStringLiteral("Data_Base"));
    db_.RunScript("INSERT INTO temp.CLAUSULA_IN (CHAVE, NUMERO) SELECT 0, SEQUENCIAL_NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA;"
                  "SELECT TALVO__PKG_TALVO__SET_EMPRESA(1);");
    form_ = new host::TF_Nota_Faturada;
    for (db::TQuery* conta : {form_->Q_VerificaMarchant, form_->Q_VerificaMarchantNota}) {
      conta->ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(0);
      conta->Open();
    }
    form_->RDprint->OpcoesPreview.Preview = false;
  }
  void Imprime() { talvo::ImprimeNotaSaidaFendris(form_); }
  sqlite3* Nativa() { return db_.Connection().Native(); }
  // Every invoice numbered and marked printed, with nothing refused.
  bool Completa() {
    const long long impressas =
        db_.Value("SELECT COUNT(*) FROM TALVO_MAT.NOTA_SAIDA WHERE SITUACAO = 'I' AND NOTA_SAIDA >= 1").toLongLong();
    const long long todas = db_.Value("SELECT COUNT(*) FROM TALVO_MAT.NOTA_SAIDA").toLongLong();
    if (impressas != todas) std::fprintf(stderr, "the print marked %lld of %lld invoices printed\n", impressas, todas);
    bool semMensagem = true;
    for (const ui::DialogRequest& pedido : responder_.Shown())
      if (pedido.kind == ui::DialogKind::Message) {
        std::fprintf(stderr, "the print showed: %s\n", qPrintable(pedido.text));
        semMensagem = false;
      }
    return impressas == todas && semMensagem;
  }

 private:
  standin::DbFixture db_;
  ui::ScriptedResponder responder_;
  host::TF_Nota_Faturada* form_;  // the connection's queries of a form outlive the child, which never closes it
};

// The child that prints every invoice of the database in `pasta`, its cells to `celulas`.
int Imprime(const QString& pasta, const QString& celulas) {
  Impressao impressao(pasta);
  rdprint::CellDumpSink cells(celulas);
  const rdprint::OutputRedirect redirect(cells);
  Contagem contagem;
  Conta(impressao.Nativa(), contagem);
  const double inicio = bench::CpuSeconds();
  impressao.Imprime();
  const double cpu = bench::CpuSeconds() - inicio;
  sqlite3_trace_v2(impressao.Nativa(), 0, nullptr, nullptr);
  sqlite3_commit_hook(impressao.Nativa(), nullptr, nullptr);
  if (!impressao.Completa()) std::_Exit(1);
  Encerra(impressao.Nativa(), contagem, cpu);
}

// The statements of one print, heaviest first: for each text the time from its first step to its end,
// summed (a routine's statements count inside the statement that calls them too), its runs and its plan.
struct Instrucao {
  double ms = 0;
  int vezes = 0;
};

struct Perfil {
  std::map<std::string, Instrucao> instrucoes;
  std::map<void*, timespec> inicios;
};

int Perfila(unsigned evento, void* contexto, void* statement, void*) {
  Perfil& perfil = *static_cast<Perfil*>(contexto);
  timespec agora{};
  clock_gettime(CLOCK_MONOTONIC, &agora);
  if (evento == SQLITE_TRACE_STMT) {
    perfil.inicios.emplace(statement, agora);
    return 0;
  }
  const auto inicio = perfil.inicios.find(statement);
  if (inicio == perfil.inicios.end()) return 0;
  Instrucao& i = perfil.instrucoes[sqlite3_sql(static_cast<sqlite3_stmt*>(statement))];
  i.ms += double(agora.tv_sec - inicio->second.tv_sec) * 1e3 + double(agora.tv_nsec - inicio->second.tv_nsec) * 1e-6;
  ++i.vezes;
  perfil.inicios.erase(inicio);
  return 0;
}

int Instrucoes(const QString& pasta) {
  Impressao impressao(pasta);
  rdprint::RecordingSink guardadas;
  const rdprint::OutputRedirect redirect(guardadas);
  Perfil perfil;
  Rastreia(impressao.Nativa(), SQLITE_TRACE_STMT | SQLITE_TRACE_PROFILE, Perfila, &perfil);
  impressao.Imprime();
  sqlite3_trace_v2(impressao.Nativa(), 0, nullptr, nullptr);
  std::vector<std::pair<std::string, Instrucao>> ordem(perfil.instrucoes.begin(), perfil.instrucoes.end());
  std::sort(ordem.begin(), ordem.end(), [](const auto& a, const auto& b) { return a.second.ms > b.second.ms; });
  for (const auto& [sql, i] : ordem) {
    std::printf("%8.2f ms %6d x  %s\n", i.ms, i.vezes, sql.c_str());
    sqlite3_stmt* plano = nullptr;
    if (sqlite3_prepare_v2(impressao.Nativa(), ("EXPLAIN QUERY PLAN " + sql).c_str(), -1, &plano, nullptr) == SQLITE_OK)
      while (sqlite3_step(plano) == SQLITE_ROW)
        std::printf("%24s%s\n", "", reinterpret_cast<const char*>(sqlite3_column_text(plano, 3)));
    sqlite3_finalize(plano);
  }
  std::fflush(stdout);
  std::_Exit(impressao.Completa() ? 0 : 1);
}

// A statement of the twin, prepared once; Le reads every column of every row.
class Sql {
 public:
  Sql(sqlite3* db, const char* sql) {
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &s_, nullptr) != SQLITE_OK) {
      std::fprintf(stderr, "%s: %s\n", sql, sqlite3_errmsg(db));
      std::_Exit(1);
    }
  }
  ~Sql() { sqlite3_finalize(s_); }
  Sql& Liga(int i, double v) {
    sqlite3_bind_double(s_, i, v);
    return *this;
  }
  Sql& Liga(int i, const char* v) {
    sqlite3_bind_text(s_, i, v, -1, SQLITE_STATIC);
    return *this;
  }
  // The first column of the last row, as a number.
  double Le() {
    double primeira = 0;
    int rc;
    while ((rc = sqlite3_step(s_)) == SQLITE_ROW) {
      for (int c = 0; c < sqlite3_column_count(s_); ++c)
        if (sqlite3_column_type(s_, c) == SQLITE_TEXT) sqlite3_column_text(s_, c);
      primeira = sqlite3_column_double(s_, 0);
    }
    if (rc != SQLITE_DONE) {
      std::fprintf(stderr, "%s: %s\n", sqlite3_sql(s_), sqlite3_errmsg(sqlite3_db_handle(s_)));
      std::_Exit(1);
    }
    sqlite3_reset(s_);
    return primeira;
  }

 private:
  sqlite3_stmt* s_ = nullptr;
};

// The child of the twin on the database in `pasta`.
int Gemeo(const QString& pasta) {
  standin::DbFixture db(QStringLiteral("TALVO"), pasta);
  db.RunScript("INSERT INTO temp.CLAUSULA_IN (CHAVE, NUMERO) SELECT 0, SEQUENCIAL_NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA;");
  sqlite3* n = db.Connection().Native();
  Contagem contagem;
  Conta(n, contagem);
  const double inicio = bench::CpuSeconds();
  Sql notas(n, "SELECT N.*, C.*, P.NUMERO_PEDIDO FROM TALVO_MAT.NOTA_SAIDA N"
               " JOIN TALVO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE"
               " LEFT JOIN TALVO_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO"
               " WHERE N.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM temp.CLAUSULA_IN WHERE CHAVE = 0)"
               " ORDER BY N.NOTA_SAIDA");
  notas.Le();
  Sql parametros(n, "SELECT * FROM TALVO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 1");
  Sql itens(n, "SELECT I.*, P.CODIGO_PRODUTO, N.TIPO_FRETE, N.TOTAL_PRODUTOS FROM TALVO_VEN.ITEM_SAIDA_PRODUTO I"
               " JOIN TALVO_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA"
               " LEFT JOIN TALVO_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
               " WHERE I.SEQUENCIAL_NOTA_SAIDA = ?1 ORDER BY I.SEQUENCIAL_ITEM_SAIDA_PRODUTO");
  Sql tributos(n, "SELECT * FROM TALVO_FIS.TRIBUTACAO_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = ?1");
  Sql titulos(n, "SELECT T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR FROM TALVO_FIN.TITULO_RECEBER T"
                 " JOIN TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R ON R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"
                 " WHERE R.SEQUENCIAL_NOTA_SAIDA = ?1");
  Sql trava(n, "BEGIN IMMEDIATE"), confirma(n, "COMMIT");
  Sql situacao(n, "SELECT SITUACAO, NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = ?1");
  Sql proxima(n, "SELECT MAX(SEQUENCIA_NOTA) + 1 FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1");
  Sql detentor(n, "SELECT SEQUENCIAL_NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA"
                  " WHERE CODIGO_EMPRESA = 1 AND NOTA_SAIDA = ?1 AND SEQUENCIAL_NOTA_SAIDA <> ?2");
  Sql numera(n, "UPDATE TALVO_MAT.NOTA_SAIDA SET NOTA_SAIDA = ?1 WHERE SEQUENCIAL_NOTA_SAIDA = ?2");
  Sql sequencia(n, "UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = MAX(SEQUENCIA_NOTA, ?1) WHERE CODIGO_EMPRESA = 1");
  Sql renumera(n, "UPDATE TALVO_FIN.TITULO_RECEBER SET NUMERO_TITULO = ?1 || substr(NUMERO_TITULO, instr(NUMERO_TITULO, '-'))"
                  " WHERE SEQUENCIAL_TITULO_RECEBER IN (SELECT SEQUENCIAL_TITULO_RECEBER"
                  " FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER WHERE SEQUENCIAL_NOTA_SAIDA = ?2)");
  Sql impressa(n, "UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'I', NOTA_SAIDA = ?1 WHERE SEQUENCIAL_NOTA_SAIDA = ?2");
  Sql pedido(n, "UPDATE TALVO_VEN.PEDIDO SET DATA_IMPRESSAO_NOTA = 46371 WHERE SEQUENCIAL_PEDIDO = ?1");
  std::vector<double> chaves;
  {
    sqlite3_stmt* l = nullptr;
    sqlite3_prepare_v2(n, "SELECT NUMERO FROM temp.CLAUSULA_IN WHERE CHAVE = 0 ORDER BY NUMERO", -1, &l, nullptr);
    while (sqlite3_step(l) == SQLITE_ROW) chaves.push_back(sqlite3_column_double(l, 0));
    sqlite3_finalize(l);
  }
  for (const double nota : chaves) {
    parametros.Le();
    itens.Liga(1, nota).Le();
    tributos.Liga(1, nota).Le();
    // The number, under the lock, committed on its own.
    trava.Le();
    situacao.Liga(1, nota).Le();
    const double numero = proxima.Le();
    detentor.Liga(1, numero).Liga(2, nota).Le();
    numera.Liga(1, numero).Liga(2, nota).Le();
    sequencia.Liga(1, numero).Le();
    renumera.Liga(1, numero).Liga(2, nota).Le();
    confirma.Le();
    titulos.Liga(1, nota).Le();
    parametros.Le();
    // The printed state once the report came out.
    trava.Le();
    impressa.Liga(1, numero).Liga(2, nota).Le();
    pedido.Liga(1, nota).Le();
    renumera.Liga(1, numero).Liga(2, nota).Le();
    sequencia.Liga(1, numero).Le();
    confirma.Le();
    // The state's block ends its work with a commit of its own and then commits again.
    trava.Le();
    confirma.Le();
  }
  const double cpu = bench::CpuSeconds() - inicio;
  Encerra(n, contagem, cpu);
}

// --- The parent. ----------------------------------------------------------------------------------------

struct Medida {
  double cpu = 0, picoMb = 0;
  Contagem contagem;
};

// Runs this program as a child with `argumentos`; its figures, and its peak memory as the system counted it.
bool Filho(const std::vector<std::string>& argumentos, Medida& m) {
  int tubo[2];
  if (pipe(tubo) != 0) return false;
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(tubo[1], STDOUT_FILENO);
    close(tubo[0]);
    close(tubo[1]);
    std::vector<char*> argv{const_cast<char*>("/proc/self/exe")};
    for (const std::string& a : argumentos) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv("/proc/self/exe", argv.data());
    _exit(127);
  }
  close(tubo[1]);
  std::string saida;
  char bloco[256];
  for (ssize_t n; (n = read(tubo[0], bloco, sizeof bloco)) > 0;) saida.append(bloco, std::size_t(n));
  close(tubo[0]);
  int status = 0;
  rusage uso{};
  if (pid < 0 || wait4(pid, &status, 0, &uso) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
  m.picoMb = double(uso.ru_maxrss) / 1024;
  return std::sscanf(saida.c_str(), "%lf %lld %lld %lld %lld", &m.cpu, &m.contagem.linhas, &m.contagem.valores,
                     &m.contagem.escritas, &m.contagem.commits) == 5;
}

bool Copia(const QString& de, const QString& para) {
  QDir().mkpath(para);
  for (const QString& arquivo : QDir(de).entryList(QDir::Files))
    if (!QFile::copy(QDir(de).filePath(arquivo), QDir(para).filePath(arquivo))) return false;
  return true;
}

struct Figuras {
  std::vector<double> impressao, gemeo, razao, pico;
  Contagem contagem[2];
};

int Compara() {
  QTemporaryDir raiz;
  const auto caminho = [&raiz](const QString& nome) { return raiz.filePath(nome).toStdString(); };
  const int tamanhos[] = {1000, 10000};
  std::map<int, Figuras> figuras;
  for (int notas : tamanhos) {
    Medida m;
    if (!Filho({"--preenche", caminho(QStringLiteral("modelo%1").arg(notas)), std::to_string(notas)}, m)) {
      std::fprintf(stderr, "the database of %d invoices was not made\n", notas);
      return 1;
    }
  }
  for (int rodada = 0; rodada < Rodadas; ++rodada)
    for (int notas : tamanhos) {
      const QString modelo = raiz.filePath(QStringLiteral("modelo%1").arg(notas));
      const QString pi = raiz.filePath(QStringLiteral("i%1-%2").arg(notas).arg(rodada));
      const QString pg = raiz.filePath(QStringLiteral("g%1-%2").arg(notas).arg(rodada));
      Medida i, g;
      if (!Copia(modelo, pi) || !Copia(modelo, pg) ||
          !Filho({"--imprime", pi.toStdString(), caminho(QStringLiteral("celulas%1.txt").arg(notas))}, i) ||
          !Filho({"--gemeo", pg.toStdString()}, g)) {
        std::fprintf(stderr, "a run of %d invoices failed\n", notas);
        return 1;
      }
      QDir(pi).removeRecursively();
      QDir(pg).removeRecursively();
      Figuras& f = figuras[notas];
      f.impressao.push_back(i.cpu);
      f.gemeo.push_back(g.cpu);
      f.razao.push_back(i.cpu / g.cpu);
      f.pico.push_back(i.picoMb);
      f.contagem[0] = i.contagem;
      f.contagem[1] = g.contagem;
    }
  for (int notas : tamanhos) {
    const Figuras& f = figuras[notas];
    const std::string n = std::to_string(notas) + " invoices";
    bench::Shown(n + ": the print, CPU", bench::Median(f.impressao), "s");
    bench::Shown(n + ": its plain SQLite twin, CPU", bench::Median(f.gemeo), "s");
    bench::AtMost(n + ": the print against its twin", bench::Median(f.razao), 3, "x");
    bench::Shown(n + ": the print, peak memory", bench::Median(f.pico), "MB");
    const auto& [p, g] = f.contagem;
    std::printf("%d invoices: print and twin read %lld/%lld rows, %lld/%lld values, wrote %lld/%lld rows, "
                "committed %lld/%lld times\n",
                notas, p.linhas, g.linhas, p.valores, g.valores, p.escritas, g.escritas, p.commits, g.commits);
    bench::AtMost(n + ": reads, writes and commits of print and twin differ", p == g ? 0 : 1, 0);
  }
  const Figuras &mil = figuras[1000], &dezMil = figuras[10000];
  bench::AtMost("10,000 invoices against 1,000, CPU of the print",
                bench::Median(dezMil.impressao) / bench::Median(mil.impressao), 11, "x");
  bench::AtMost("10,000 invoices against 1,000, peak memory of the print",
                bench::Median(dezMil.pico) - bench::Median(mil.pico), 10, "MB");
  return bench::Verdict();
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication aplicacao(argc, argv);
  const QStringList a = aplicacao.arguments();
  if (const char* notas = std::getenv("TALVO_BENCH_STATEMENTS")) {
    QTemporaryDir pasta;
    Preenche(pasta.path(), std::max(std::atoi(notas), 1));
    return Instrucoes(pasta.path());
  }
  if (a.size() == 4 && a[1] == "--preenche") {
    Preenche(a[2], a[3].toInt());
    std::printf("0 0 0 0 0\n");  // the figures of a child
    return 0;
  }
  if (a.size() == 4 && a[1] == "--imprime") return Imprime(a[2], a[3]);
  if (a.size() == 3 && a[1] == "--gemeo") return Gemeo(a[2]);
  return Compara();
}
