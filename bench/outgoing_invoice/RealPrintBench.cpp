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
// The database folders are made on the disk beside this program, never in a file system in memory: a
// commit's price is its syncs, which each run counts (with a file system shim under SQLite), as it
// counts its commits and its wall time.
// In the same turns the same invoices print on a PostgreSQL server of the bench's own, on a Unix socket,
// each commit synced before it returns (DurableServer): its wall, its CPU and the server's for its session,
// and what it sent the server (statements, round trips, texts prepared, commits), counted in libpq's calls.
// Then workstations at once on one database: 1, 4 and 8 printing 100 invoices each, every one of them
// to its end (none gives up on a lock), in turns, on the file database and on the server.
// Goals: 10,000 invoices at most 11 times the CPU of 1,000; the print at most 3 times its twin's CPU and
// 1.5 times its wall; at most 6 syncs an invoice; the peak memory of the 10,000-invoice print at most that
// of 1,000 plus 10 MB; 4 workstations at least twice the invoices a second of one; on the server, an
// invoice at most twice the wall of the file database's, and 8 workstations at least 3 times the invoices
// a second of one.
//
// TALVO_BENCH_STATEMENTS=N: in place of the comparison, the statements of one print of N invoices,
// heaviest first, with their runs, the rows they returned and their query plans.
#include "bench/Goals.h"
#include "bench/outgoing_invoice/DurableServer.h"
#include "bench/outgoing_invoice/RoundTrips.h"
#include "host/form_classes/TF_Nota_Faturada.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Script.h"
#include "platform/db/dialect/SchemaNames.h"
#include "platform/db/postgres/PgConnection.h"
#include "platform/rdprint/CellDump.h"
#include "platform/rdprint/Output.h"
#include "platform/rdprint/RDprint.h"
#include "platform/ui/Responder.h"
#include "print/outgoing_invoice/Fendris.h"
#include "standin/DbFixture.h"
#include "standin/FileShim.h"

#include <linux/magic.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/vfs.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int Itens = 5;
constexpr int Parcelas = 3;
constexpr int Rodadas = 3;

// The company, its customer and products, then `notas` invoices, each with its order, items, ICMS row
// and titles; the orders are loaded in one load, as a batch is, and each header reads its load.
QString Preenchimento(int notas) {
  // 1 to n, as a table of the FROM clause named `tabela` with the column `coluna`.
  const auto ate = [](int n, const char* tabela, const char* coluna) {
    return QString(
               "(WITH RECURSIVE c(%3) AS (SELECT 1 FROM DUAL UNION ALL SELECT %3 + 1 FROM c WHERE %3 < %1) "
               "SELECT %3 FROM c) %2")
        .arg(n)
        .arg(QLatin1String(tabela), QLatin1String(coluna));
  };
  const QString n = ate(notas, "N", "i"), p = ate(Itens, "P", "j"), q = ate(Parcelas, "Q", "j");
  return QString(R"(
INSERT INTO TALVO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'FRIGORIFICO');
INSERT INTO TALVO_MAT.NOTA_SAIDA_SEQUENCIA VALUES (1, 0);
INSERT INTO TALVO_VEN.PARAMETROS (CODIGO_EMPRESA) VALUES (1);
INSERT INTO TALVO.CONFIG_TALVO (TABELA_PAUTA) VALUES (1);
INSERT INTO TALVO_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, TIPO_PESSOA, CGC, UF)
  VALUES (1, 'CLIENTE', 'J', '12345678000195', 'SP');
INSERT INTO TALVO_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (1, 100, 'CARNE');
INSERT INTO TALVO_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SEQUENCIAL_ROMANEIO, ORDEM_CARREGAMENTO)
  SELECT i, 1, 1, 1, i FROM %1;
INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, SEQUENCIAL_PEDIDO, CODIGO_CLIENTE,
    SEQUENCIAL_ROMANEIO, SITUACAO, DATA_EMISSAO, VALOR_TOTAL)
  SELECT i, 1, i, 1, 1, 'A', TO_DATE('2026-12-15', 'YYYY-MM-DD'), 250 FROM %1;
INSERT INTO TALVO_VEN.ITEM_SAIDA_PRODUTO (SEQUENCIAL_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA,
    SEQUENCIAL_PRODUTO, DESCRICAO, QUANTIDADE, PESO_LIQUIDO, VALOR_UNITARIO, TOTAL_ITEM)
  SELECT i * 100 + j, i, 1, 'CARNE BOVINA', 1, 10, 5, 50 FROM %1, %2;
INSERT INTO TALVO_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO,
    BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO)
  SELECT i, 1, 1, 250, 7, 17.5 FROM %1;
INSERT INTO TALVO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, CODIGO_CLIENTE, DATA_VENCIMENTO,
    VALOR, SITUACAO_DUPLICATA)
  SELECT i * 10 + j, i || '-' || j, 1, TO_DATE('2026-12-15', 'YYYY-MM-DD') + 30 * j, 250 / %4, 'G' FROM %1, %3;
INSERT INTO TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO,
    SEQUENCIAL_NOTA_SAIDA)
  SELECT i * 10 + j, i, i FROM %1, %3;
)")
      .arg(n, p, q)
      .arg(Parcelas);
}

// What a run read, wrote and committed, counted on its connection.
struct Contagem {
  long long linhas = 0, valores = 0, escritas = 0, commits = 0;
  bool operator==(const Contagem&) const = default;
};

// The catalog's rows, which the stand-in's translator reads once for each table a text names, are the
// frame's and not the documents': they are left out.
bool LeOCatalogo(sqlite3_stmt* statement) {
  const char* sql = sqlite3_sql(statement);
  return std::strncmp(sql, "PRAGMA ", 7) == 0 || std::strstr(sql, "pragma_table_info") != nullptr;
}

int ContaLinha(unsigned, void* contexto, void* statement, void*) {
  if (LeOCatalogo(static_cast<sqlite3_stmt*>(statement))) return 0;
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

// The wall clock, in seconds.
double Agora() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// A child's figures on standard output: its CPU and wall, what it read, wrote and committed, and the syncs
// of the database's files since `sincronias`.
[[noreturn]] void Encerra(sqlite3* db, Contagem& c, double cpu, double parede, long sincronias) {
  c.escritas += sqlite3_total_changes64(db);
  std::printf("%.6f %.6f %ld %lld %lld %lld %lld\n", cpu, parede, standin::CountedFiles().syncs - sincronias, c.linhas,
              c.valores, c.escritas, c.commits);
  std::fflush(stdout);
  std::_Exit(0);
}

// The child that makes the database of `notas` invoices in `pasta`.
int Preenche(const QString& pasta, int notas) {
  standin::DbFixture db(QStringLiteral("TALVO"), pasta);
  db.RunScript(Preenchimento(notas));
  return 0;
}

// The host's side of a print on a database of either engine: the connection lent, the keys of every
// invoice selected, the form made, the printer dialog answered.
class Impressao {
 public:
  // The invoices whose keys are from `primeira` to `ultima`, or every one.
  explicit Impressao(db::Connection& conexao, long long primeira = 1, long long ultima = -1) : conexao_(conexao) {
    base_.SetDatabaseName(QStringLiteral("Data_Base"));
    base_.SetHandle(&conexao);
    db::RunScript(conexao,
                  QStringLiteral("INSERT INTO TALVO.CLAUSULA_IN (CHAVE, NUMERO) SELECT 0, SEQUENCIAL_NOTA_SAIDA FROM "
                                 "TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA >= %1 AND (%2 < 0 OR "
                                 "SEQUENCIAL_NOTA_SAIDA <= %2);"
                                 "BEGIN TALVO.PKG_TALVO.SET_EMPRESA(1); END;")
                      .arg(primeira)
                      .arg(ultima));
    form_ = new host::TF_Nota_Faturada;
    for (db::TQuery* conta : {form_->Q_VerificaMarchant, form_->Q_VerificaMarchantNota}) {
      conta->ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(0);
      conta->Open();
    }
    form_->RDprint->OpcoesPreview.Preview = false;
  }
  void Imprime() { talvo::ImprimeNotaSaidaFendris(form_); }
  // Every invoice numbered and marked printed, with nothing refused.
  bool Completa() {
    const char* const escolhidas =
        " FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM "
        "TALVO.CLAUSULA_IN WHERE CHAVE = 0)";
    const long long impressas = db::FirstValue(conexao_, QStringLiteral("SELECT COUNT(*)") + escolhidas +
                                                             " AND SITUACAO = 'I' AND NOTA_SAIDA >= 1")
                                    .toLongLong();
    const long long todas = db::FirstValue(conexao_, QStringLiteral("SELECT COUNT(*)") + escolhidas).toLongLong();
    if (impressas != todas) std::fprintf(stderr, "the print marked %lld of %lld invoices printed\n", impressas, todas);
    for (const QString& mensagem : responder_.mensagens)
      std::fprintf(stderr, "the print showed: %s\n", qPrintable(mensagem));
    return impressas == todas && responder_.mensagens.isEmpty();
  }

 private:
  db::Connection& conexao_;
  db::TDatabase base_;
  // Every dialog gets its default answer and only the messages are kept: a record of every report's
  // printer set-up would grow with the invoices in the print's memory.
  class Respostas : public ui::ScriptedResponder {
   public:
    ui::DialogAnswer Respond(const ui::DialogRequest& pedido) override {
      if (pedido.kind == ui::DialogKind::Message) mensagens << pedido.text;
      return ui::DefaultAnswer(pedido);
    }
    QStringList mensagens;
  };
  Respostas responder_;
  host::TF_Nota_Faturada* form_;  // the connection's queries of a form outlive the child, which never closes it
};

// The child that prints the invoices of the database in `pasta` from key `primeira` to `ultima` (-1: every
// one), its cells to `celulas`.
int Imprime(const QString& pasta, const QString& celulas, long long primeira = 1, long long ultima = -1) {
  standin::InstallFileShim();
  standin::DbFixture db(QStringLiteral("TALVO"), pasta);
  sqlite3* nativa = db.Connection().Native();
  Impressao impressao(db.Connection(), primeira, ultima);
  rdprint::CellDumpSink cells(celulas);
  const rdprint::OutputRedirect redirect(cells);
  Contagem contagem;
  Conta(nativa, contagem);
  const long sincronias = standin::CountedFiles().syncs;
  const double relogio = Agora();
  const double inicio = bench::CpuSeconds();
  impressao.Imprime();
  const double cpu = bench::CpuSeconds() - inicio;
  const double parede = Agora() - relogio;
  sqlite3_trace_v2(nativa, 0, nullptr, nullptr);
  sqlite3_commit_hook(nativa, nullptr, nullptr);
  if (!impressao.Completa()) std::_Exit(1);
  Encerra(nativa, contagem, cpu, parede, sincronias);
}

// The CPU the server's process `pid` has used, in seconds.
double CpuDoProcesso(int pid) {
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return 0;
  // After the process's name, which may hold spaces: its state, then 10 fields, then utime and stime.
  const QByteArray texto = stat.readAll();
  const QList<QByteArray> campos = texto.mid(texto.lastIndexOf(')') + 2).split(' ');
  if (campos.size() < 13) return 0;
  return double(campos[11].toLongLong() + campos[12].toLongLong()) / double(sysconf(_SC_CLK_TCK));
}

// The child that prints on the server database `conninfo` names, as Imprime does on a file database: its CPU,
// its wall, the CPU of the server's process for its session, and what it sent the server (statements, round
// trips, statements prepared, commits).
int ImprimeNoServidor(const QString& conninfo, const QString& celulas, long long primeira = 1, long long ultima = -1) {
  const std::unique_ptr<db::PgConnection> conexao = db::PgConnection::Open(conninfo, QStringLiteral("TALVO"));
  Impressao impressao(*conexao, primeira, ultima);
  rdprint::CellDumpSink cells(celulas);
  const rdprint::OutputRedirect redirect(cells);
  const int servidor = PQbackendPID(conexao->Native());
  const bench::RoundTrips antes = bench::SentToServer();
  const double cpuServidor = CpuDoProcesso(servidor);
  const double relogio = Agora();
  const double inicio = bench::CpuSeconds();
  impressao.Imprime();
  const double cpu = bench::CpuSeconds() - inicio;
  const double parede = Agora() - relogio;
  const bench::RoundTrips depois = bench::SentToServer();
  const double doServidor = CpuDoProcesso(servidor) - cpuServidor;
  if (!impressao.Completa()) std::_Exit(1);
  std::printf("%.6f %.6f %.6f %lld %lld %lld %lld\n", cpu, parede, doServidor, depois.statements - antes.statements,
              depois.roundTrips - antes.roundTrips, depois.prepares - antes.prepares, depois.commits - antes.commits);
  std::fflush(stdout);
  std::_Exit(0);
}

// The statements of one print, heaviest first: for each text the time from its first step to its end,
// summed (a routine's statements count inside the statement that calls them too), its runs, its rows and
// its plan.
struct Instrucao {
  double ms = 0;
  int vezes = 0;
  long long linhas = 0;
};

struct Perfil {
  std::map<std::string, Instrucao> instrucoes;
  std::map<void*, timespec> inicios;
};

int Perfila(unsigned evento, void* contexto, void* statement, void*) {
  Perfil& perfil = *static_cast<Perfil*>(contexto);
  if (evento == SQLITE_TRACE_ROW) {
    ++perfil.instrucoes[sqlite3_sql(static_cast<sqlite3_stmt*>(statement))].linhas;
    return 0;
  }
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
  standin::DbFixture db(QStringLiteral("TALVO"), pasta);
  sqlite3* nativa = db.Connection().Native();
  Impressao impressao(db.Connection());
  rdprint::RecordingSink guardadas;
  const rdprint::OutputRedirect redirect(guardadas);
  Perfil perfil;
  Rastreia(nativa, SQLITE_TRACE_STMT | SQLITE_TRACE_PROFILE | SQLITE_TRACE_ROW, Perfila, &perfil);
  impressao.Imprime();
  sqlite3_trace_v2(nativa, 0, nullptr, nullptr);
  std::vector<std::pair<std::string, Instrucao>> ordem(perfil.instrucoes.begin(), perfil.instrucoes.end());
  std::sort(ordem.begin(), ordem.end(), [](const auto& a, const auto& b) { return a.second.ms > b.second.ms; });
  for (const auto& [sql, i] : ordem) {
    std::printf("%8.2f ms %6d x %7lld rows  %s\n", i.ms, i.vezes, i.linhas, sql.c_str());
    sqlite3_stmt* plano = nullptr;
    if (sqlite3_prepare_v2(nativa, ("EXPLAIN QUERY PLAN " + sql).c_str(), -1, &plano, nullptr) == SQLITE_OK)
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
  // `sql` names the tables as the print's SQL does, mapped as every raw statement is.
  Sql(sqlite3* db, const char* sql) {
    const QByteArray mapeada = db::dialect::MapNames(QString::fromUtf8(sql)).toUtf8();
    if (sqlite3_prepare_v3(db, mapeada.constData(), int(mapeada.size()), SQLITE_PREPARE_PERSISTENT, &s_, nullptr) !=
        SQLITE_OK) {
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
  // The first column of the last row, as a number; `linha` sees every row once its columns are read.
  double Le(const std::function<void(sqlite3_stmt*)>& linha = {}) {
    double primeira = 0;
    int rc;
    while ((rc = sqlite3_step(s_)) == SQLITE_ROW) {
      for (int c = 0; c < sqlite3_column_count(s_); ++c)
        if (sqlite3_column_type(s_, c) == SQLITE_TEXT) sqlite3_column_text(s_, c);
      primeira = sqlite3_column_double(s_, 0);
      if (linha) linha(s_);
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

// The twin's statements are the print's own as SQLite runs them, the stand-in's functions and routines
// included (the header's tax and nature columns are routines that read rows of their own): the twin
// reads what the print reads, with none of the frame around it.
constexpr const char* SqlCabecalho =
    "SELECT NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA.NOTA_SAIDA, NOTA_SAIDA.SEQUENCIAL_PEDIDO, "
    "NOTA_SAIDA.CODIGO_EMPRESA, NOTA_SAIDA.SITUACAO, NOTA_SAIDA.SEQUENCIAL_ROMANEIO, NOTA_SAIDA.DATA_EMISSAO, "
    "NOTA_SAIDA.DATA_SAIDA, NOTA_SAIDA.HORA_SAIDA, NOTA_SAIDA.TOTAL_PRODUTOS, NOTA_SAIDA.VALOR_TOTAL, "
    "NOTA_SAIDA.FRETE, NOTA_SAIDA.DESPESAS_ACESSORIAS, NOTA_SAIDA.TIPO_FRETE, NOTA_SAIDA.PLACA_VEICULO, "
    "NOTA_SAIDA.QUANTIDADE_VOLUMES, NOTA_SAIDA.ESPECIE_VOLUMES, NOTA_SAIDA.MARCA, NOTA_SAIDA.PESO_BRUTO, "
    "NOTA_SAIDA.PESO_LIQUIDO, NOTA_SAIDA.SELO_FISCAL, NOTA_SAIDA.OBSERVACOES, NOTA_SAIDA.OBSERVACOES_CORPO, "
    "NOTA_SAIDA.ESPECIE, NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO CATEGORIA_PEDIDO_NOTA, CATEGORIA_PEDIDO.SERIE "
    "SERIE_CATEGORIA, CATEGORIA_PEDIDO.ESPECIE ESPECIE_CATEGORIA, PEDIDO.NUMERO_PEDIDO, "
    "PEDIDO.SEQUENCIAL_REGIAO_VENDA, PEDIDO.DATA_EMISSAO DATA_PEDIDO, NOTA_SAIDA.DESCONTO_PROMOCIONAL, "
    "IFNULL(CATEGORIA_PEDIDO.DESTACA_ICMS, 1) DESTACA_ICMS, CATEGORIA_PEDIDO.CATEGORIA_SEROSA, "
    "CATEGORIA_PEDIDO.CALCULA_ICMS_SOBRE_FRETE, TALVO_VEN__CODIGO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) "
    "CODIGO_NATUREZA_OPERACAO, TALVO_VEN__DESCRICAO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) "
    "DESCRICAO_NATUREZA_OPERACAO, TALVO_FIS__BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS, "
    "TALVO_FIS__VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS, "
    "TALVO_FIS__VALOR_IPI(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) VALOR_TOTAL_IPI, "
    "TALVO_FIS__BASE_ICMS_SUBSTITUICAO(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS_SUBSTITUICAO, "
    "TALVO_FIS__VALOR_ICMS_SUBSTITUICAO(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS_SUBSTITUICAO, "
    "CLIENTE.CODIGO_CLIENTE, CLIENTE.RAZAO_SOCIAL NOME_CLIENTE, CLIENTE.TIPO_PESSOA, CLIENTE.CGC CGC_CLIENTE, "
    "CLIENTE.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_CLIENTE, CLIENTE.ENDERECO ENDERECO_CLIENTE, CLIENTE.BAIRRO "
    "BAIRRO_CLIENTE, CLIENTE.CEP CEP_CLIENTE, CLIENTE.CIDADE CIDADE_CLIENTE, CLIENTE.CODIGO_CIDADE, "
    "CLIENTE.FONE FONE_CLIENTE, CLIENTE.UF UF_CLIENTE, CLIENTE.SUFRAMA, CLIENTE.VALIDA_SUFRAMA, "
    "CLIENTE.DATA_VALIDADE_SUFRAMA, IFNULL(ENTIDADE.NOME, CLIENTE.RAZAO_SOCIAL) NOME_ENTIDADE_CLIENTE, "
    "TRANSPORTADORA.RAZAO_SOCIAL RAZAO_SOCIAL_TRANSPORTADORA, TRANSPORTADORA.CGC CGC_TRANSPORTADORA, "
    "TRANSPORTADORA.ENDERECO ENDERECO_TRANSPORTADORA, TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA, "
    "TRANSPORTADORA.UF UF_TRANSPORTADORA, TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP, "
    "TRANSPORTADORA.TIPO_PESSOA TIPO_PESSOA_TRANSP, EMPRESA.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, EMPRESA.SIF, "
    "(SELECT ORA_CONCAT(L.ENDERECO, ' ', L.NUMERO, ' - ', L.BAIRRO, ' - ', L.CIDADE, '/', L.UF) FROM "
    "TALVO_FIN.LOCAL_ENTREGA L WHERE L.SEQUENCIAL_LOCAL_ENTREGA = PEDIDO.SEQUENCIAL_LOCAL_ENTREGA) "
    "FILIAL_LOCAL_ENTREGA, CLIENTE.NOME_FANTAZIA, CATEGORIA_PEDIDO.VENDA_ORGAO_PUBLICO, "
    "PEDIDO.CODIGO_REPRESENTANTE, (SELECT R.NOME_FANTASIA FROM TALVO_FIN.REPRESENTANTE R WHERE "
    "R.CODIGO_REPRESENTANTE = PEDIDO.CODIGO_REPRESENTANTE) NOME_FANTASIA_REPRESENTANTE, (SELECT R.FONE FROM "
    "TALVO_FIN.REPRESENTANTE R WHERE R.CODIGO_REPRESENTANTE = PEDIDO.CODIGO_REPRESENTANTE) "
    "FONE_REPRESENTANTE, PEDIDO.ORDEM_CARREGAMENTO, (SELECT MIN(P.ORDEM_CARREGAMENTO) FROM TALVO_VEN.PEDIDO P "
    "WHERE P.SEQUENCIAL_ROMANEIO = NOTA_SAIDA.SEQUENCIAL_ROMANEIO) MENOR_ORDEM_CARREGAMENTO FROM "
    "TALVO_MAT.NOTA_SAIDA NOTA_SAIDA, TALVO_FIN.CLIENTE CLIENTE LEFT JOIN TALVO_VEN.PEDIDO PEDIDO ON "
    "(PEDIDO.SEQUENCIAL_PEDIDO = NOTA_SAIDA.SEQUENCIAL_PEDIDO) LEFT JOIN TALVO_VEN.TRANSPORTADORA "
    "TRANSPORTADORA ON (TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA = NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA) LEFT "
    "JOIN TALVO_VEN.CATEGORIA_PEDIDO CATEGORIA_PEDIDO ON (CATEGORIA_PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO = "
    "NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO) LEFT JOIN TALVO_FIS.EMPRESA EMPRESA ON (EMPRESA.CODIGO_EMPRESA = "
    "NOTA_SAIDA.CODIGO_EMPRESA) LEFT JOIN TALVO_VEN.ENTIDADE ENTIDADE ON (ENTIDADE.ID_ENTIDADE = "
    "CLIENTE.ID_ENTIDADE) WHERE CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE AND "
    "NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 0) ORDER BY "
    "NOTA_SAIDA.NOTA_SAIDA NULLS LAST";

// An invoice of the header, as the twin keeps it for the statements that follow.
struct NotaDoGemeo {
  double chave, empresa, pedido;
  std::string serie, especie;
};

// The child of the twin on the database in `pasta`.
int Gemeo(const QString& pasta) {
  standin::InstallFileShim();
  standin::DbFixture db(QStringLiteral("TALVO"), pasta);
  db.RunScript(
      "INSERT INTO TALVO.CLAUSULA_IN (CHAVE, NUMERO) SELECT 0, SEQUENCIAL_NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA;"
      "BEGIN TALVO.PKG_TALVO.SET_EMPRESA(1); END;");
  sqlite3* n = db.Connection().Native();
  Contagem contagem;
  Conta(n, contagem);
  const long sincronias = standin::CountedFiles().syncs;
  const double relogio = Agora();
  const double inicio = bench::CpuSeconds();
  // The statements a print prepares once and runs for every invoice, in the order it runs them.
  Sql empresa(n, "SELECT TALVO__PKG_TALVO__GET_EMPRESA() EMPRESA FROM DUAL");
  Sql parametros(n,
                 "SELECT P.IMPRIME_FRETE_NOTA, P.PERCENTUAL_BASE, P.SERIE, P.UTILIZA_SELO_FISCAL, P.IMPRIME_TIPO_NOTA,"
                 " P.IMPRIME_IPI_NOTA FROM TALVO_VEN.PARAMETROS P WHERE P.CODIGO_EMPRESA = ?1");
  Sql itens(n,
            "SELECT I.SEQUENCIAL_ITEM_SAIDA_PRODUTO, I.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO,"
            " IFNULL(I.DESCRICAO, P.DESCRICAO_FATURAMENTO) DESCRICAO, I.QUANTIDADE, I.CODIGO_SITUACAO_TRIBUTARIA,"
            " I.CODIGO_UNIDADE_MEDIDA, I.CODIGO_UNIDADE_MEDIDA_FATURAM, I.PESO_LIQUIDO, I.VALOR_UNITARIO,"
            " CF.CODIGO_CLASSIFICACAO, CF.CODIGO_NCM, I.TOTAL_ITEM, I.ALIQUOTA_ICMS, I.DESCONTO_SUFRAMA,"
            " I.OBSERVACAO_CORPO, NS.TIPO_FRETE, NS.TOTAL_PRODUTOS, I.ALIQUOTA_IPI, I.VALOR_IPI"
            " FROM TALVO_VEN.ITEM_SAIDA_PRODUTO I, TALVO_MAT.NOTA_SAIDA NS"
            " LEFT JOIN TALVO_VEN.PRODUTO P ON (P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO)"
            " LEFT JOIN TALVO_FIS.CLASSIFICACAO_FISCAL CF ON (CF.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL)"
            " WHERE NS.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA AND I.SEQUENCIAL_NOTA_SAIDA = ?1"
            " ORDER BY I.SEQUENCIAL_ITEM_SAIDA_PRODUTO NULLS LAST");
  Sql pauta(n, "SELECT C.TABELA_PAUTA FROM TALVO.CONFIG_TALVO C");
  Sql preco(n,
            "SELECT I.PRECO FROM TALVO_VEN.ITEM_PRECO I WHERE I.SEQUENCIAL_PRODUTO = ?1"
            " AND I.SEQUENCIAL_TABELA_PRECO = ?2 AND I.PRECO > 0");
  Sql frete(n,
            "SELECT NS.CODIGO_CLIENTE, NS.FRETE, IFNULL(TF.ALIQUOTA_ICMS, 0) ALIQUOTA_ICMS,"
            " IFNULL(TF.TIPO_FRETE, 1) TIPO_FRETE FROM TALVO_MAT.NOTA_SAIDA NS, TALVO_FIN.CLIENTE C"
            " LEFT JOIN TALVO_VEN.TABELA_FRETE TF ON (TF.CODIGO_CIDADE = C.CODIGO_CIDADE)"
            " AND (TF.CODIGO_EMPRESA = NS.CODIGO_EMPRESA) AND (TF.MODALIDADE = ?1)"
            " WHERE NS.SEQUENCIAL_NOTA_SAIDA = ?2 AND C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE");
  Sql resumo(n,
             "SELECT DISTINCT T.CODIGO_NATUREZA_OPERACAO, T.BASE_CALCULO, T.ALIQUOTA, T.IMPOSTO_DEBITADO,"
             " ORA_SUBSTR(T.OBSERVACOES, 1, 20) OBSERVACAO, (SELECT COUNT(*) FROM TALVO_FIS.TRIBUTACAO_SAIDA X"
             " WHERE X.SEQUENCIAL_NOTA_SAIDA = T.SEQUENCIAL_NOTA_SAIDA AND X.CODIGO_TIPO_IMPOSTO = 1"
             " AND X.CODIGO_TIPO_TRIBUTACAO = 1) QUANTIDADE FROM TALVO_FIS.TRIBUTACAO_SAIDA T"
             " WHERE T.SEQUENCIAL_NOTA_SAIDA = ?1 AND T.CODIGO_TIPO_IMPOSTO = 1 AND T.CODIGO_TIPO_TRIBUTACAO = 1");
  Sql classificacoes(n,
                     "SELECT DISTINCT CF.CODIGO_CLASSIFICACAO CODIGO_CLASSIFICACAO, CF.CODIGO_NCM CLASSIFICACAO_FISCAL"
                     " FROM TALVO_FIS.CLASSIFICACAO_FISCAL CF, TALVO_VEN.PRODUTO P, TALVO_VEN.ITEM_SAIDA_PRODUTO NS"
                     " WHERE CF.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL"
                     " AND P.SEQUENCIAL_PRODUTO = NS.SEQUENCIAL_PRODUTO AND NS.SEQUENCIAL_NOTA_SAIDA = ?1");
  Sql observacoes(n,
                  "SELECT DISTINCT ORA_SUBSTR(ORA_REPLACE(IG.OBSERVACAO, ORA_CHR(13), NULL), 1, 450) OBSERVACAO"
                  " FROM TALVO_VEN.ITEM_SAIDA_PRODUTO I, TALVO_VEN.PRODUTO P, TALVO_VEN.ITEM_GRUPO_ICMS IG,"
                  " TALVO_MAT.NOTA_SAIDA NS, TALVO_FIN.CLIENTE C, TALVO_MAT.ESTADO E"
                  " WHERE I.SEQUENCIAL_NOTA_SAIDA = ?1 AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
                  " AND IG.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS"
                  " AND NS.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA"
                  " AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO"
                  " AND C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE AND E.UF = C.UF AND IG.DESTINO = E.CODIGO_REGIAO_UF"
                  " AND IG.OBSERVACAO IS NOT NULL");
  Sql titulos(
      n,
      "SELECT TITULO_RECEBER.NUMERO_TITULO, CASE WHEN (CONFIG.IMPRESSAO_VENCIMENTO_FAT) IS ('O')"
      " THEN (TITULO_RECEBER.DATA_VENCIMENTO_ORIGINAL) ELSE (TITULO_RECEBER.DATA_VENCIMENTO) END DATA_VENCIMENTO,"
      " TITULO_RECEBER.VALOR FROM TALVO_FIN.TITULO_RECEBER TITULO_RECEBER,"
      " TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER REL, TALVO_MAT.NOTA_SAIDA NS, TALVO.CONFIG_TALVO CONFIG"
      " WHERE NS.SEQUENCIAL_NOTA_SAIDA = ?1 AND REL.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO"
      " AND IFNULL(REL.SEQUENCIAL_NOTA_SAIDA, NS.SEQUENCIAL_NOTA_SAIDA) = NS.SEQUENCIAL_NOTA_SAIDA"
      " AND TITULO_RECEBER.SEQUENCIAL_TITULO_RECEBER = REL.SEQUENCIAL_TITULO_RECEBER");
  Sql trava(n, "BEGIN IMMEDIATE"), confirma(n, "COMMIT");
  Sql bloco(n, "SAVEPOINT talvo_block");
  Sql sequenciaTravada(n, "DELETE FROM \"TALVO_MAT\".\"NOTA_SAIDA_SEQUENCIA\" WHERE 0");
  Sql situacao(
      n, "SELECT SITUACAO SITUACAO, NOTA_SAIDA NUMERO FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = ?1");
  Sql marcada(
      n, "SELECT CODIGO_EMPRESA EMPRESA, NOTA_SAIDA NUMERO FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = ?1");
  Sql aindaNaoImpressa(n, "SELECT SITUACAO SITUACAO FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = ?1");
  Sql proxima(
      n, "SELECT MAX(SEQUENCIA_NOTA) + 1 PROXIMA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = ?1");
  Sql detentor(n,
               "SELECT 'TALVO_MAT.NOTA_SAIDA' DOCUMENTO, SEQUENCIAL_NOTA_SAIDA CHAVE FROM TALVO_MAT.NOTA_SAIDA"
               " WHERE CODIGO_EMPRESA = ?1 AND NOTA_SAIDA = ?2 UNION ALL"
               " SELECT 'TALVO_VEN.DEVOLUCAO_CLIENTE' DOCUMENTO, DC.ID_DEVOLUCAO_CLIENTE CHAVE"
               " FROM TALVO_VEN.DEVOLUCAO_CLIENTE DC, TALVO_MAT.NOTA_ENTRADA NE"
               " WHERE NE.SEQUENCIAL_NOTA_ENTRADA = DC.SEQUENCIAL_NOTA_ENTRADA AND NE.CODIGO_EMPRESA = ?1"
               " AND DC.NUMERO_NOTA_ENTRADA = ?2");
  Sql numera(n, "UPDATE TALVO_MAT.NOTA_SAIDA SET NOTA_SAIDA = ?1 WHERE SEQUENCIAL_NOTA_SAIDA = ?2");
  Sql sequencia(n,
                "UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = ORA_GREATEST(SEQUENCIA_NOTA, ?1)"
                " WHERE CODIGO_EMPRESA = ?2");
  Sql renumera(n,
               "UPDATE TALVO_FIN.TITULO_RECEBER SET NUMERO_TITULO = ORA_CONCAT(ORA_TO_CHAR(?1),"
               " ORA_SUBSTR(NUMERO_TITULO, TALVO__POS(NUMERO_TITULO, '-'))) WHERE SEQUENCIAL_TITULO_RECEBER IN"
               " (SELECT R.SEQUENCIAL_TITULO_RECEBER FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R"
               " WHERE R.SEQUENCIAL_PEDIDO = ?2 AND IFNULL(R.SEQUENCIAL_NOTA_SAIDA, ?3) = ?3)");
  Sql impressa(n,
               "UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'I', SERIE = ?1, ESPECIE = ?2, NOTA_SAIDA = ?3"
               " WHERE SEQUENCIAL_NOTA_SAIDA = ?4");
  Sql pedido(n, "UPDATE TALVO_VEN.PEDIDO SET DATA_IMPRESSAO_NOTA = ORA_SYSDATE() WHERE SEQUENCIAL_PEDIDO = ?1");
  Sql documento(n,
                "UPDATE TALVO_FIN.CONTA_CORRENTE_ENTIDADE SET DOCUMENTO = ORA_TO_CHAR(?1)"
                " WHERE SEQUENCIAL_NOTA_SAIDA = ?2 AND IFNULL(DOCUMENTO, ' ') <> ORA_TO_CHAR(?1)");
  // The header of every invoice at once, as the print reads it.
  std::vector<NotaDoGemeo> notas;
  const auto texto = [](sqlite3_stmt* s, int c) {
    const unsigned char* t = sqlite3_column_text(s, c);
    return t ? std::string(reinterpret_cast<const char*>(t)) : std::string();
  };
  Sql(n, SqlCabecalho).Le([&](sqlite3_stmt* s) {
    notas.push_back({sqlite3_column_double(s, 0), sqlite3_column_double(s, 3), sqlite3_column_double(s, 2),
                     texto(s, 25), texto(s, 26)});
  });
  for (const NotaDoGemeo& nota : notas) {
    const double chave = nota.chave;
    empresa.Le();
    parametros.Liga(1, empresa.Le()).Le();
    // Its layout: items, the list price of each of their products, freight, the tax summary, the titles.
    std::set<double> produtos;
    itens.Liga(1, chave).Le([&produtos](sqlite3_stmt* s) { produtos.insert(sqlite3_column_double(s, 1)); });
    const double tabela = pauta.Le();
    for (const double produto : produtos) preco.Liga(1, produto).Liga(2, tabela).Le();
    frete.Liga(1, 1).Liga(2, chave).Le();
    resumo.Liga(1, chave).Le();
    classificacoes.Liga(1, chave).Le();
    observacoes.Liga(1, chave).Le();
    // The number, under the lock; the titles take it in a block that commits and goes on, and all of it
    // commits at its end.
    trava.Le();
    sequenciaTravada.Le();
    situacao.Liga(1, chave).Le();
    const double numero = proxima.Liga(1, nota.empresa).Le();
    detentor.Liga(1, nota.empresa).Liga(2, numero).Le();
    numera.Liga(1, numero).Liga(2, chave).Le();
    sequencia.Liga(1, numero).Liga(2, nota.empresa).Le();
    bloco.Le();
    renumera.Liga(1, numero).Liga(2, nota.pedido).Liga(3, chave).Le();
    // The block ends with its COMMIT, which commits it all: nothing begins again, and the client's own
    // commit after it has nothing to commit.
    confirma.Le();
    titulos.Liga(1, chave).Le();
    parametros.Liga(1, nota.empresa).Le();
    // The printed state once the report came out, under the lock: the invoice read again for its number
    // and, under the lock again, for its state; then a block of its own.
    trava.Le();
    sequenciaTravada.Le();
    marcada.Liga(1, chave).Le();
    sequenciaTravada.Le();
    aindaNaoImpressa.Liga(1, chave).Le();
    bloco.Le();
    impressa.Liga(1, nota.serie.c_str()).Liga(2, nota.especie.c_str()).Liga(3, numero).Liga(4, chave).Le();
    pedido.Liga(1, nota.pedido).Le();
    renumera.Liga(1, numero).Liga(2, nota.pedido).Liga(3, chave).Le();
    sequencia.Liga(1, numero).Liga(2, nota.empresa).Le();
    documento.Liga(1, numero).Liga(2, chave).Le();
    // The block ends with its COMMIT, which commits it all: nothing begins again, and the client's own
    // commit after it has nothing to commit.
    confirma.Le();
  }
  const double cpu = bench::CpuSeconds() - inicio;
  Encerra(n, contagem, cpu, Agora() - relogio, sincronias);
}

// --- The parent. ----------------------------------------------------------------------------------------

struct Medida {
  double cpu = 0, parede = 0, picoMb = 0;
  long sincronias = 0;
  Contagem contagem;
};

// What a child printing on the server measured.
struct MedidaNoServidor {
  double cpu = 0, parede = 0, cpuServidor = 0;
  long long instrucoes = 0, idasEVoltas = 0, preparadas = 0, commits = 0;
};

// A child running.
struct Rodando {
  pid_t pid = -1;
  int saida = -1;
};

// Starts this program as a child with `argumentos`.
Rodando Inicia(const std::vector<std::string>& argumentos) {
  int tubo[2];
  if (pipe(tubo) != 0) return {};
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
  return {pid, tubo[0]};
}

// What a child wrote once it ended, and its peak memory as the system counted it; false when it failed.
bool Colhe(const Rodando& r, std::string& saida, double& picoMb) {
  if (r.pid < 0) return false;
  char bloco[256];
  for (ssize_t n; (n = read(r.saida, bloco, sizeof bloco)) > 0;) saida.append(bloco, std::size_t(n));
  close(r.saida);
  int status = 0;
  rusage uso{};
  if (wait4(r.pid, &status, 0, &uso) != r.pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
  picoMb = double(uso.ru_maxrss) / 1024;
  return true;
}

bool Filho(const std::vector<std::string>& argumentos, Medida& m) {
  std::string saida;
  return Colhe(Inicia(argumentos), saida, m.picoMb) &&
         std::sscanf(saida.c_str(), "%lf %lf %ld %lld %lld %lld %lld", &m.cpu, &m.parede, &m.sincronias,
                     &m.contagem.linhas, &m.contagem.valores, &m.contagem.escritas, &m.contagem.commits) == 7;
}

bool FilhoNoServidor(const std::vector<std::string>& argumentos, MedidaNoServidor& m) {
  std::string saida;
  double pico = 0;
  return Colhe(Inicia(argumentos), saida, pico) &&
         std::sscanf(saida.c_str(), "%lf %lf %lf %lld %lld %lld %lld", &m.cpu, &m.parede, &m.cpuServidor, &m.instrucoes,
                     &m.idasEVoltas, &m.preparadas, &m.commits) == 7;
}

bool Copia(const QString& de, const QString& para) {
  QDir().mkpath(para);
  for (const QString& arquivo : QDir(de).entryList(QDir::Files))
    if (!QFile::copy(QDir(de).filePath(arquivo), QDir(para).filePath(arquivo))) return false;
  return true;
}

struct Figuras {
  std::vector<double> impressao, gemeo, razao, parede, paredeGemeo, razaoParede, pico;
  Contagem contagem[2];
  long sincronias[2] = {0, 0};
  // On the server: the print's wall against the file database's in the same round.
  std::vector<double> paredeServidor, razaoServidor, cpuNoServidor, cpuDoServidor;
  MedidaNoServidor servidor;
};

// The folder of the runs, beside this program: on a disk, where a sync costs what it costs.
QString PastaDasRodadas() {
  const QString pasta = QCoreApplication::applicationDirPath() + QStringLiteral("/rodadas-XXXXXX");
  struct statfs fs {};
  if (statfs(QCoreApplication::applicationDirPath().toUtf8().constData(), &fs) == 0 && fs.f_type == TMPFS_MAGIC)
    std::fprintf(stderr, "%s is in a file system in memory: the syncs cost nothing there\n",
                 qPrintable(QCoreApplication::applicationDirPath()));
  return pasta;
}

constexpr int NotasPorEstacao = 100;

// Workstations at once on one database, each a child printing its own invoices, started with `argumentos`
// and then its cells' file and its first and last key: invoices a second in all.
bool Estacoes(const std::vector<std::string>& argumentos, const QTemporaryDir& celulas, int estacoes,
              double& porSegundo) {
  std::vector<Rodando> rodando;
  const double inicio = Agora();
  for (int e = 0; e < estacoes; ++e) {
    std::vector<std::string> seus = argumentos;
    seus.insert(seus.end(), {celulas.filePath(QStringLiteral("estacao%1.txt").arg(e)).toStdString(),
                             std::to_string(e * NotasPorEstacao + 1), std::to_string((e + 1) * NotasPorEstacao)});
    rodando.push_back(Inicia(seus));
  }
  bool todas = true;
  for (const Rodando& r : rodando) {
    std::string saida;
    double pico = 0;
    todas = Colhe(r, saida, pico) && todas;
  }
  porSegundo = double(estacoes * NotasPorEstacao) / (Agora() - inicio);
  return todas;
}

// The cells go to a file system in memory where there is one: the twin writes no output, so the syncs
// of the print's own output files would be weighed against nothing.
QString PastaDasCelulas(const QTemporaryDir& raiz) {
  const QString memoria = QStringLiteral("/dev/shm");
  return QFileInfo(memoria).isDir() && QFileInfo(memoria).isWritable() ? memoria : raiz.path();
}

QString ModeloNoServidor(int notas) { return QStringLiteral("modelo%1").arg(notas); }

int Compara() {
  QTemporaryDir raiz(PastaDasRodadas());
  QTemporaryDir celulas(PastaDasCelulas(raiz) + QStringLiteral("/celulas-XXXXXX"));
  const auto caminho = [&raiz](const QString& nome) { return raiz.filePath(nome).toStdString(); };
  const int tamanhos[] = {1000, 10000};
  std::map<int, Figuras> figuras;
  bench::DurableServer servidor(raiz.filePath(QStringLiteral("servidor")));
  for (int notas : tamanhos) {
    Medida m;
    if (!Filho({"--preenche", caminho(QStringLiteral("modelo%1").arg(notas)), std::to_string(notas)}, m)) {
      std::fprintf(stderr, "the database of %d invoices was not made\n", notas);
      return 1;
    }
    servidor.MakeModel(ModeloNoServidor(notas), Preenchimento(notas));
  }
  const std::string impressaoNoServidor = servidor.Conninfo(QStringLiteral("impressao")).toStdString();
  for (int rodada = 0; rodada < Rodadas; ++rodada)
    for (int notas : tamanhos) {
      const QString modelo = raiz.filePath(QStringLiteral("modelo%1").arg(notas));
      const QString pi = raiz.filePath(QStringLiteral("i%1-%2").arg(notas).arg(rodada));
      const QString pg = raiz.filePath(QStringLiteral("g%1-%2").arg(notas).arg(rodada));
      const std::string cells = celulas.filePath(QStringLiteral("celulas%1.txt").arg(notas)).toStdString();
      Medida i, g;
      MedidaNoServidor s;
      servidor.Copy(ModeloNoServidor(notas), QStringLiteral("impressao"));
      if (!Copia(modelo, pi) || !Copia(modelo, pg) || !Filho({"--imprime", pi.toStdString(), cells}, i) ||
          !Filho({"--gemeo", pg.toStdString()}, g) ||
          !FilhoNoServidor({"--imprime-no-servidor", impressaoNoServidor, cells}, s)) {
        std::fprintf(stderr, "a run of %d invoices failed\n", notas);
        return 1;
      }
      QDir(pi).removeRecursively();
      QDir(pg).removeRecursively();
      servidor.Drop(QStringLiteral("impressao"));
      Figuras& f = figuras[notas];
      f.impressao.push_back(i.cpu);
      f.gemeo.push_back(g.cpu);
      f.razao.push_back(i.cpu / g.cpu);
      f.parede.push_back(i.parede);
      f.paredeGemeo.push_back(g.parede);
      f.razaoParede.push_back(i.parede / g.parede);
      f.pico.push_back(i.picoMb);
      f.contagem[0] = i.contagem;
      f.contagem[1] = g.contagem;
      f.sincronias[0] = i.sincronias;
      f.sincronias[1] = g.sincronias;
      f.paredeServidor.push_back(s.parede);
      f.razaoServidor.push_back(s.parede / i.parede);
      f.cpuNoServidor.push_back(s.cpu);
      f.cpuDoServidor.push_back(s.cpuServidor);
      f.servidor = s;
    }
  for (int notas : tamanhos) {
    const Figuras& f = figuras[notas];
    const std::string n = std::to_string(notas) + " invoices";
    bench::Shown(n + ": the print, CPU", bench::Median(f.impressao), "s");
    bench::Shown(n + ": its plain SQLite twin, CPU", bench::Median(f.gemeo), "s");
    bench::AtMost(n + ": the print against its twin", bench::Median(f.razao), 3, "x");
    bench::Shown(n + ": the print, wall an invoice", bench::Median(f.parede) * 1e3 / notas, "ms");
    bench::Shown(n + ": its twin, wall an invoice", bench::Median(f.paredeGemeo) * 1e3 / notas, "ms");
    bench::AtMost(n + ": the print against its twin, wall", bench::Median(f.razaoParede), 1.5, "x");
    bench::Shown(n + ": the print, commits an invoice", double(f.contagem[0].commits) / notas);
    bench::AtMost(n + ": the print, syncs an invoice", double(f.sincronias[0]) / notas, 6);
    bench::Shown(n + ": its twin, syncs an invoice", double(f.sincronias[1]) / notas);
    bench::Shown(n + ": the print, peak memory", bench::Median(f.pico), "MB");
    const auto& [p, g] = f.contagem;
    std::printf(
        "%d invoices: print and twin read %lld/%lld rows, %lld/%lld values, wrote %lld/%lld rows, "
        "committed %lld/%lld times\n",
        notas, p.linhas, g.linhas, p.valores, g.valores, p.escritas, g.escritas, p.commits, g.commits);
    bench::AtMost(n + ": reads, writes and commits of print and twin differ", p == g ? 0 : 1, 0);
    const MedidaNoServidor& s = f.servidor;
    bench::Shown(n + " on the server: the print, wall an invoice", bench::Median(f.paredeServidor) * 1e3 / notas, "ms");
    bench::AtMost(n + " on the server against the file database, wall", bench::Median(f.razaoServidor), 2, "x");
    bench::Shown(n + " on the server: the print, CPU an invoice", bench::Median(f.cpuNoServidor) * 1e3 / notas, "ms");
    bench::Shown(n + " on the server: the server's CPU an invoice", bench::Median(f.cpuDoServidor) * 1e3 / notas, "ms");
    bench::Shown(n + " on the server: statements an invoice", double(s.instrucoes) / notas);
    bench::Shown(n + " on the server: round trips an invoice", double(s.idasEVoltas) / notas);
    bench::Shown(n + " on the server: texts prepared in all", double(s.preparadas));
    bench::Shown(n + " on the server: commits an invoice", double(s.commits) / notas);
  }
  const Figuras &mil = figuras[1000], &dezMil = figuras[10000];
  bench::AtMost("10,000 invoices against 1,000, CPU of the print",
                bench::Median(dezMil.impressao) / bench::Median(mil.impressao), 11, "x");
  bench::AtMost("10,000 invoices against 1,000, peak memory of the print",
                bench::Median(dezMil.pico) - bench::Median(mil.pico), 10, "MB");

  Medida m;
  if (!Filho({"--preenche", caminho(QStringLiteral("estacoes")), std::to_string(8 * NotasPorEstacao)}, m)) {
    std::fprintf(stderr, "the database of the workstations was not made\n");
    return 1;
  }
  servidor.MakeModel(QStringLiteral("estacoes"), Preenchimento(8 * NotasPorEstacao));
  // In turns, as the prints above, so that a change of the machine's load weighs on each count alike.
  std::map<int, std::vector<double>> porSegundo, porSegundoNoServidor;
  std::map<int, int> falhas, falhasNoServidor;  // runs in which a workstation did not print all of its invoices
  for (int rodada = 0; rodada < Rodadas; ++rodada)
    for (int estacoes : {1, 4, 8}) {
      const QString pasta = raiz.filePath(QStringLiteral("estacoes%1").arg(estacoes));
      double medida = 0;
      if (!Copia(raiz.filePath(QStringLiteral("estacoes")), pasta) ||
          !Estacoes({"--imprime", pasta.toStdString()}, celulas, estacoes, medida))
        ++falhas[estacoes];
      QDir(pasta).removeRecursively();
      porSegundo[estacoes].push_back(medida);
      servidor.Copy(QStringLiteral("estacoes"), QStringLiteral("estacoes_agora"));
      if (!Estacoes({"--imprime-no-servidor", servidor.Conninfo(QStringLiteral("estacoes_agora")).toStdString()},
                    celulas, estacoes, medida))
        ++falhasNoServidor[estacoes];
      servidor.Drop(QStringLiteral("estacoes_agora"));
      porSegundoNoServidor[estacoes].push_back(medida);
    }
  for (int estacoes : {1, 4, 8}) {
    const std::string n = std::to_string(estacoes) + " workstations at once";
    bench::Shown(n + ", 100 invoices each: invoices a second", bench::Median(porSegundo[estacoes]));
    bench::AtMost(n + ": runs in which a workstation did not print all of its invoices", falhas[estacoes], 0);
    bench::Shown(n + " on the server, 100 invoices each: invoices a second",
                 bench::Median(porSegundoNoServidor[estacoes]));
    bench::AtMost(n + " on the server: runs in which a workstation did not print all of its invoices",
                  falhasNoServidor[estacoes], 0);
  }
  bench::AtLeast("4 workstations against 1, invoices a second",
                 bench::Median(porSegundo[4]) / bench::Median(porSegundo[1]), 2, "x");
  bench::AtLeast("on the server, 8 workstations against 1, invoices a second",
                 bench::Median(porSegundoNoServidor[8]) / bench::Median(porSegundoNoServidor[1]), 3, "x");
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
    std::printf("0 0 0 0 0 0 0\n");  // the figures of a child
    return 0;
  }
  if (a.size() == 4 && a[1] == "--imprime") return Imprime(a[2], a[3]);
  if (a.size() == 6 && a[1] == "--imprime") return Imprime(a[2], a[3], a[4].toLongLong(), a[5].toLongLong());
  if (a.size() == 4 && a[1] == "--imprime-no-servidor") return ImprimeNoServidor(a[2], a[3]);
  if (a.size() == 6 && a[1] == "--imprime-no-servidor")
    return ImprimeNoServidor(a[2], a[3], a[4].toLongLong(), a[5].toLongLong());
  if (a.size() == 3 && a[1] == "--gemeo") return Gemeo(a[2]);
  // The bench's server stops as the stack unwinds.
  try {
    return Compara();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}
