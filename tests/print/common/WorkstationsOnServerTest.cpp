// Eight workstations, each a process with a connection of its own to the server, run the library's numbering
// and state writes at once, three rounds, on keys of their own and on the same keys. The server interleaves
// their transactions as the plants' server does: every number is held once, the sequences stand at the
// highest number held, nothing is printed without a number, and no workstation meets a database error; a
// refusal names its cause.
#include "billing/NumeroBanco.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/Query.h"
#include "platform/db/Script.h"
#include "platform/db/postgres/PgConnection.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Responder.h"
#include "print/common/Numbering.h"
#include "print/common/OwnQuery.h"
#include "print/standalone_invoice/StandardQueries.h"
#include "standin/server/ServerFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <set>

using namespace talvo;
using ::testing::HasSubstr;

namespace {

constexpr int Estacoes = 8;
constexpr int Rodadas = 3;

const char* const Dados =
    "INSERT INTO TALVO_MAT.NOTA_SAIDA_SEQUENCIA VALUES (1, 41);"
    "INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, SITUACAO)"
    "  WITH RECURSIVE n(i) AS (SELECT 1000 FROM DUAL UNION ALL SELECT i + 1 FROM n WHERE i < 1399)"
    "  SELECT i, 1, 'A' FROM n;"
    // Each invoice has a title that takes its number in front.
    "INSERT INTO TALVO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, ID_ESPECIE_COBRANCA, CODIGO_BANCO)"
    "  SELECT SEQUENCIAL_NOTA_SAIDA, 'X-1', 3, 1 FROM TALVO_MAT.NOTA_SAIDA;"
    "INSERT INTO TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA)"
    "  SELECT SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA;"
    "INSERT INTO TALVO_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, NUMERO_ULTIMO_BOLETO) VALUES (3, 100);";

// What one workstation did: its outcome per step, one line each ("numero N", "recusa TEXT", "erro TEXT").
using Trabalho = std::function<QString(int estacao, int rodada)>;

// The standalone edition's state block: the invoice printed under `numero`, its titles renumbered, the
// sequence raised.
void AtualizaNota(double chave, double numero) {
  auto q = ConsultaPropria(avulsa::AtualizaNota(true));
  q->ParamByName("sequencial_nota_saida").SetAsFloat(chave);
  q->ParamByName("nota").SetAsFloat(numero);
  q->ParamByName("empresa").SetAsFloat(1);
  q->ExecSQL();
}

// The print of an invoice as the standalone edition makes it: its number drawn and bound, then, once the
// output is accepted, its state written unless another workstation printed it meanwhile.
QString ImprimeAvulsa(double chave) {
  const double numero = NumeroNaImpressao(NotaSaidaNumerada(), chave, 1, true).Numero;
  EscreveSeNaoImpressa(NotaSaidaNumerada(), chave, [&] { AtualizaNota(chave, numero); });
  return QStringLiteral("numero %1").arg(numero);
}

// The state write of an invoice under the number the host gave: checked and written under the sequence's
// lock.
QString MarcaInformada(double chave, double numero) {
  GravaConferida({NotaSaidaNumerada(), chave, numero, true}, [&] { AtualizaNota(chave, numero); });
  return QStringLiteral("numero %1").arg(numero);
}

class Workstations : public ::testing::Test {
 protected:
  Workstations() : banco(QStringLiteral(TALVO_PG_FOLDER "/conninfo")) {
    auto conexao = db::PgConnection::Open(banco.Conninfo(), "TALVO");
    db::RunScript(*conexao, Dados);
  }

  // Runs `trabalho` in every workstation for every round; the lines each reported, by round.
  std::vector<QStringList> Executa(const Trabalho& trabalho) {
    std::vector<QStringList> rodadas;
    for (int rodada = 0; rodada < Rodadas; ++rodada) {
      int canais[Estacoes][2];
      pid_t filhos[Estacoes];
      for (int e = 0; e < Estacoes; ++e) {
        EXPECT_EQ(pipe(canais[e]), 0);
        filhos[e] = fork();
        if (filhos[e] == 0) {
          close(canais[e][0]);
          const QByteArray linha = Estacao(trabalho, e, rodada).toUtf8() + '\n';
          const bool escrita = write(canais[e][1], linha.constData(), linha.size()) == linha.size();
          _exit(escrita ? 0 : 1);
        }
        close(canais[e][1]);
      }
      QStringList linhas;
      for (int e = 0; e < Estacoes; ++e) {
        QByteArray lido;
        char pedaco[512];
        for (ssize_t n; (n = read(canais[e][0], pedaco, sizeof pedaco)) > 0;) lido.append(pedaco, n);
        close(canais[e][0]);
        int estado = 0;
        waitpid(filhos[e], &estado, 0);
        EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << "workstation " << e;
        linhas << QString::fromUtf8(lido).trimmed();
      }
      for (const QString& l : std::as_const(linhas))
        EXPECT_FALSE(l.startsWith("erro")) << "round " << rodada << ": " << l.toStdString();
      rodadas.push_back(linhas);
    }
    return rodadas;
  }

  // What must hold whatever the workstations did; each fault in words.
  QStringList Falhas() {
    auto conexao = db::PgConnection::Open(banco.Conninfo(), "TALVO");
    const auto valor = [&](const char* sql) {
      const db::ResultSet r = conexao->Run(sql, [](const QString&) { return QVariant(); });
      return r.rows.isEmpty() ? QVariant() : r.rows[0][0];
    };
    QStringList falhas;
    if (valor("SELECT COUNT(NOTA_SAIDA) - COUNT(DISTINCT NOTA_SAIDA) FROM TALVO_MAT.NOTA_SAIDA").toInt() != 0)
      falhas << "a number held by two invoices";
    const int maior = valor("SELECT NVL(MAX(NOTA_SAIDA), 41) FROM TALVO_MAT.NOTA_SAIDA").toInt();
    const int sequencia = valor("SELECT SEQUENCIA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA").toInt();
    if (sequencia != maior)
      falhas << QString("the sequence stands at %1, the highest number held is %2").arg(sequencia).arg(maior);
    if (valor("SELECT COUNT(*) FROM TALVO_MAT.NOTA_SAIDA WHERE SITUACAO = 'I' AND NOTA_SAIDA IS NULL").toInt() != 0)
      falhas << "a printed invoice without a number";
    if (valor("SELECT COUNT(*) FROM TALVO_MAT.NOTA_SAIDA n, TALVO_FIN.TITULO_RECEBER t"
              " WHERE t.SEQUENCIAL_TITULO_RECEBER = n.SEQUENCIAL_NOTA_SAIDA AND n.SITUACAO = 'I'"
              "   AND t.NUMERO_TITULO <> n.NOTA_SAIDA || '-1'")
            .toInt() != 0)
      falhas << "a title without its printed invoice's number";
    if (valor("SELECT COUNT(NUMERO_TITULO_BANCO) - COUNT(DISTINCT NUMERO_TITULO_BANCO) FROM TALVO_FIN.TITULO_RECEBER")
            .toInt() != 0)
      falhas << "a bank number held by two titles of the billing type";
    const int ultimo = valor("SELECT NUMERO_ULTIMO_BOLETO FROM TALVO_FIN.ESPECIE_COBRANCA").toInt();
    const int maiorBanco = valor("SELECT NVL(MAX(NUMERO_TITULO_BANCO), 100) FROM TALVO_FIN.TITULO_RECEBER").toInt();
    if (ultimo != maiorBanco)
      falhas << QString("the billing type's last slip is %1, the highest bank number %2").arg(ultimo).arg(maiorBanco);
    return falhas;
  }

  QString Valor(const QString& sql) {
    auto conexao = db::PgConnection::Open(banco.Conninfo(), "TALVO");
    const db::ResultSet r = conexao->Run(sql, [](const QString&) { return QVariant(); });
    return r.rows.isEmpty() ? QString() : r.rows[0][0].toString();
  }

  standin::ServerFixture banco;

 private:
  // In the child: the workstation's own connection lent to the library, the work run, its outcome in a line.
  QString Estacao(const Trabalho& trabalho, int estacao, int rodada) {
    try {
      auto conexao = db::PgConnection::Open(banco.Conninfo(), "TALVO");
      db::TDatabase base;
      base.SetDatabaseName("Data_Base");
      base.SetHandle(conexao.get());
      ui::ScriptedResponder respostas;
      try {
        return trabalho(estacao, rodada);
      } catch (const rtl::EAbort&) {
        const QString texto = respostas.Shown().empty() ? QString() : respostas.Shown().back().text;
        return "recusa " + texto;
      }
    } catch (const db::EDatabaseError& e) {
      return "erro " + e.Message();
    } catch (const std::exception& e) {
      return QStringLiteral("erro ") + e.what();
    }
  }
};

TEST_F(Workstations, NumberInvoicesOfTheirOwnAndTheSameInvoicesAtOnce) {
  // Keys of their own: every invoice its own number.
  const auto proprias = Executa([](int e, int r) { return ImprimeAvulsa(1000 + r * Estacoes + e); });
  std::set<QString> numeros;
  for (const QStringList& linhas : proprias)
    for (const QString& l : linhas) numeros.insert(l);
  EXPECT_EQ(numeros.size(), size_t(Estacoes * Rodadas));
  // The same invoice from every workstation: one number drawn, every workstation prints under it.
  const auto mesmas = Executa([](int, int r) { return ImprimeAvulsa(1100 + r); });
  for (const QStringList& linhas : mesmas)
    EXPECT_EQ(QSet<QString>(linhas.begin(), linhas.end()).size(), 1) << linhas.join(", ").toStdString();
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM TALVO_MAT.NOTA_SAIDA WHERE SITUACAO = 'I'"),
            QString::number(Estacoes * Rodadas + Rodadas));
  EXPECT_EQ(Falhas().join("; ").toStdString(), "");
}

TEST_F(Workstations, OneHostGivenNumberOnEightInvoicesIsWonByOneTheOthersRefusedNamingItsHolder) {
  const auto rodadas = Executa([](int e, int r) { return MarcaInformada(1200 + r * Estacoes + e, 5000 + r); });
  for (int r = 0; r < Rodadas; ++r) {
    const QStringList& linhas = rodadas[r];
    EXPECT_EQ(linhas.count(QStringLiteral("numero %1").arg(5000 + r)), 1) << linhas.join(", ").toStdString();
    for (const QString& l : linhas) {
      if (!l.startsWith("recusa")) continue;
      EXPECT_THAT(l.toStdString(),
                  HasSubstr(QStringLiteral("O número %1 já pertence à nota").arg(5000 + r).toStdString()));
    }
  }
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM TALVO_MAT.NOTA_SAIDA WHERE SITUACAO = 'I'"), QString::number(Rodadas));
  EXPECT_EQ(Falhas().join("; ").toStdString(), "");
}

TEST_F(Workstations, NumberBankSlipsOfTheirOwnAndTheSameSlipsAtOnce) {
  // Three titles each, in one run: every run its own numbers.
  const auto proprias = Executa([](int e, int r) {
    const double t = 1000 + (r * Estacoes + e) * 3;
    return QStringLiteral("numero %1").arg(boleto::VinculaNumerosDoBanco({t, t + 1, t + 2}, 0));
  });
  std::set<QString> primeiros;
  for (const QStringList& linhas : proprias)
    for (const QString& l : linhas) primeiros.insert(l);
  EXPECT_EQ(primeiros.size(), size_t(Estacoes * Rodadas));
  // All eight on the same three titles: each run numbers them anew, none shares a number.
  Executa([](int, int r) {
    const double t = 1300 + r * 3;
    return QStringLiteral("numero %1").arg(boleto::VinculaNumerosDoBanco({t, t + 1, t + 2}, 0));
  });
  EXPECT_EQ(Valor("SELECT COUNT(NUMERO_TITULO_BANCO) FROM TALVO_FIN.TITULO_RECEBER"),
            QString::number((Estacoes + 1) * Rodadas * 3));
  EXPECT_EQ(Falhas().join("; ").toStdString(), "");
}

}  // namespace
