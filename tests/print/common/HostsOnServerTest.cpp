// Eight host processes, each on a connection of its own to one server database, print at once, three rounds,
// on documents of their own and all on the same documents: outgoing invoices, returns and standalone invoices
// that number, the host's own number given to eight invoices, and bank slips. Every invariant of the documents
// holds, every document asked for is done, no host ends on a database error, and a refusal names its cause.
#include "host/Commands.h"
#include "tests/print/common/DemoOnServer.h"
#include "tests/print/common/GrownDemo.h"

#include <gmock/gmock.h>

using ::testing::HasSubstr;

namespace {

constexpr int Estacoes = 8;
constexpr int Rodadas = 3;
// Copies of each document: one a workstation and round, then one a round for all of them.
constexpr int Proprias = Estacoes * Rodadas;
constexpr int Copias = Proprias + Rodadas;

// The demo grown by copies keyed from these bases on.
constexpr int BaseSaida = 100000, BasePedido = 200000, BaseAvulsa = 300000, BaseDevolucao = 800000,
              BaseEntrada = 400000;

void Cresce(db::Connection& conexao) {
  Copia(conexao, NotaDeSaida1001(BaseSaida, BasePedido), Copias + Proprias);  // and the host-given numbers' own
  Copia(conexao, NotaAvulsa2001(BaseAvulsa), Copias);
  Copia(conexao, Devolucao801(BaseDevolucao, BaseEntrada, 1000000), Copias);
}

// The document copy of workstation `e` in round `r`, and the one of round `r` for all.
int Propria(int base, int e, int r) { return base + 1 + r * Estacoes + e; }
int Mesma(int base, int r) { return base + Proprias + 1 + r; }

struct Familia {
  const char* nome;
  QString exportacao;
  int base;
  // The keys of a copy's documents.
  std::function<QString(int copia)> chaves;
  // How many of the copies' documents are done, by a query over the copies' keys (%1).
  QString feitos;
  int porCopia = 1;  // documents a copy
};

std::ostream& operator<<(std::ostream& os, const Familia& f) { return os << f.nome; }

const Familia Familias[] = {
    {"fendris", "ex_ImpressaoNotaSaidaFendris", BaseSaida, [](int c) { return QString::number(c); },
     "SELECT COUNT(*) FROM TALVO_MAT.NOTA_SAIDA WHERE SITUACAO = 'I' AND SEQUENCIAL_NOTA_SAIDA IN (%1)"},
    {"caldrixnorte", "ex_impressao_nota_devolucao_caldrixnorte", BaseDevolucao,
     [](int c) { return QString::number(c); },
     "SELECT COUNT(*) FROM TALVO_VEN.DEVOLUCAO_CLIENTE WHERE SITUACAO = 'I' AND NUMERO_NOTA_ENTRADA IS NOT NULL"
     " AND ID_DEVOLUCAO_CLIENTE IN (%1)"},
    {"avulsa_caldrixnorte", "ex_impressao_nota_avulsa_caldrixnorte", BaseAvulsa,
     [](int c) { return QString::number(c); },
     "SELECT COUNT(*) FROM TALVO_MAT.NOTA_SAIDA WHERE SITUACAO = 'I' AND NOTA_SAIDA IS NOT NULL"
     " AND SEQUENCIAL_NOTA_SAIDA IN (%1)"},
    // The three titles of a copy of invoice 1001.
    {"bancodobrasil", "ex_imprime_boletos_nota_saida_banco_do_brasil", BaseSaida,
     [](int c) { return QStringLiteral("%1,%2,%3").arg(c * 10 + 1).arg(c * 10 + 2).arg(c * 10 + 3); },
     "SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER WHERE NUMERO_TITULO_BANCO IS NOT NULL"
     " AND TRUNC(SEQUENCIAL_TITULO_RECEBER / 10) IN (%1)",
     3},
};

class HostsOnServer : public ::testing::Test {
 protected:
  HostsOnServer()
      : demo(ConninfoDoServidor(TALVO_PG_FOLDER), QStringLiteral("hosts"), Cresce), conninfo(demo.Copia("estacoes")) {}

  // Each workstation's print of round `r`: its keys and the form's members.
  using Trabalho = std::function<QStringList(int e, int r)>;

  // The host's exits, a round a list, a workstation each.
  QList<QList<Saida>> Executa(const QString& exportacao, const Trabalho& trabalho) {
    QList<QList<Saida>> rodadas;
    for (int r = 0; r < Rodadas; ++r) {
      QList<QProcess*> processos;
      for (int e = 0; e < Estacoes; ++e) {
        auto* processo = new QProcess;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert("XDG_RUNTIME_DIR", pasta.path());
        processo->setProcessEnvironment(ambiente);
        processo->start(TALVO_BINARY_DIR "/host/talvoprint",
                        QStringList{"print", exportacao, "--db", conninfo, "--cells",
                                    pasta.filePath(QStringLiteral("cells%1.txt").arg(e)), "--answer", "ok"} +
                            trabalho(e, r));
        processos << processo;
      }
      QList<Saida> saidas;
      for (QProcess* processo : std::as_const(processos)) saidas << Termina(processo);
      for (int e = 0; e < Estacoes; ++e) {
        EXPECT_NE(saidas[e].codigo, host::ExitFailed)
            << "round " << r << ", workstation " << e << ": " << saidas[e].err.toStdString();
      }
      rodadas << saidas;
    }
    return rodadas;
  }
  int Valor(const QString& sql) {
    auto conexao = db::PgConnection::Open(conninfo, "TALVO");
    return DemoNoServidor::Coluna(*conexao, sql).value(0).toInt();
  }
  QString Lista(const std::function<int(int e, int r)>& copia, int estacoes) {
    QStringList chaves;
    for (int r = 0; r < Rodadas; ++r)
      for (int e = 0; e < estacoes; ++e) chaves << QString::number(copia(e, r));
    return chaves.join(", ");
  }

  QTemporaryDir pasta;
  DemoNoServidor demo;
  QString conninfo;
};

class FamiliesOnServer : public HostsOnServer, public ::testing::WithParamInterface<Familia> {};

TEST_P(FamiliesOnServer, EightHostsPrintDocumentsOfTheirOwnAndTheSameDocumentsAtOnce) {
  const Familia& f = GetParam();
  const auto todas = [&](const QList<QList<Saida>>& rodadas) {
    for (const auto& saidas : rodadas)
      for (const Saida& s : saidas) EXPECT_EQ(s.codigo, 0) << s.err.toStdString();
  };
  todas(Executa(f.exportacao, [&](int e, int r) { return QStringList{"--keys", f.chaves(Propria(f.base, e, r))}; }));
  EXPECT_EQ(Valor(f.feitos.arg(Lista([&](int e, int r) { return Propria(f.base, e, r); }, Estacoes))),
            Proprias * f.porCopia);
  EXPECT_EQ(demo.Falhas("estacoes").join("; ").toStdString(), "") << "documents of their own";
  todas(Executa(f.exportacao, [&](int, int r) { return QStringList{"--keys", f.chaves(Mesma(f.base, r))}; }));
  EXPECT_EQ(Valor(f.feitos.arg(Lista([&](int, int r) { return Mesma(f.base, r); }, 1))), Rodadas * f.porCopia);
  EXPECT_EQ(demo.Falhas("estacoes").join("; ").toStdString(), "") << "the same documents";
}

INSTANTIATE_TEST_SUITE_P(Prints, FamiliesOnServer, ::testing::ValuesIn(Familias),
                         [](const auto& caso) { return std::string(caso.param.nome); });

// The copies after those of the other prints, eight a round, each given the round's number.
TEST_F(HostsOnServer, OneHostGivenNumberOnEightInvoicesIsWonByOneTheOthersRefusedNamingItsHolder) {
  const auto copia = [](int e, int r) { return BaseSaida + Copias + 1 + r * Estacoes + e; };
  const auto rodadas = Executa("ex_ImpressaoNotaSaidaFendris", [&](int e, int r) {
    return QStringList{"--keys", QString::number(copia(e, r)),
                       "--form", "NotaInformada=1",
                       "--form", QStringLiteral("ProximaNota=%1").arg(5000 + r)};
  });
  for (int r = 0; r < Rodadas; ++r) {
    int venceu = -1;
    for (int e = 0; e < Estacoes; ++e)
      if (rodadas[r][e].codigo == 0) {
        EXPECT_EQ(venceu, -1) << "round " << r << ": two won";
        venceu = e;
      }
    ASSERT_NE(venceu, -1) << "round " << r << ": none won";
    EXPECT_EQ(Valor(QStringLiteral("SELECT NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = %1 AND "
                                   "SITUACAO = 'I'")
                        .arg(copia(venceu, r))),
              5000 + r);
    for (int e = 0; e < Estacoes; ++e) {
      if (e == venceu) continue;
      EXPECT_EQ(rodadas[r][e].codigo, host::ExitRefused) << rodadas[r][e].err.toStdString();
      EXPECT_THAT(rodadas[r][e].err.toStdString(),
                  HasSubstr(QStringLiteral("O número %1 já pertence à nota").arg(5000 + r).toStdString()));
    }
  }
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM TALVO_MAT.NOTA_SAIDA WHERE NOTA_SAIDA BETWEEN 5000 AND 5002"), Rodadas);
  EXPECT_EQ(demo.Falhas("estacoes").join("; ").toStdString(), "");
}

}  // namespace
