// The company-5 layout of the sorvane editions, edition sorvane ruvet: every block at its positions on
// the shorter page, four bill slots, the lower area from line 51, and nothing after the receipt stub.
#include "StandaloneFixture.h"

#include "platform/rdprint/RDprint.h"
#include "platform/rtl/Exceptions.h"
#include "print/standalone_invoice/Editions.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

class SorvaneRuvet : public StandaloneFixture {
 protected:
  void Imprime() {
    Seleciona({101});
    talvo::ImprimeNotaAvulsaSorvaneRuvet(&form, form.RDprint);
    ASSERT_EQ(sink.documents.size(), 1u);
  }
};

TEST_F(SorvaneRuvet, EveryBlockAtItsPosition) {
  Imprime();
  const struct {
    int linha, coluna;
    const char* texto;
  } celulas[] = {
      {2, 85, "XX"},
      {2, 120, "004567"},
      {7, 47, "5.101"},
      {10, 5, "501 - ACOUGUE BOM CORTE"},
      {11, 88, "12.345.678/0001-95"},
      {11, 123, "15/03/2023"},
      {12, 5, "RUA A 10"},
      {13, 81, "CENTRO"},
      {13, 103, "01310-100"},
      {14, 5, "SAO PAULO"},
      {15, 61, "1133334444"},
      {15, 81, "SP"},
      {15, 92, "110042"},
      {17, 12, "123-2"},
      {17, 38, "14/04/2023"},
      {17, 57, "    110,00"},
      {21, 6, "  10101"},
      {21, 16, "CONTRAFILE"},
      {21, 72, "    010"},
      {21, 87, "KG"},
      {21, 100, "     10,0000"},
      {21, 118, "    100,00"},
      {39, 101, "0,00"},
      {39, 126, "100,00"},
      {41, 21, "10,00"},
      {41, 46, "0,00"},
      {41, 126, "110,00"},
      {44, 5, "RODOFRIO"},
      {45, 89, "2"},
      {45, 120, "ISENTO"},
      {51, 5, "MERCADORIA PRODUZIDA POR FRIGO TESTE SIF 1234"},
      {52, 54, "   5101"},
      {52, 63, "      100,00"},
      {59, 54, "A-0201.30.00"},
      {64, 20, "15/03/2023"},
      {64, 36, "Cliente: 501 - ACOUGUE BOM CORTE"},
      {64, 90, "Valor Total: 110,00"},
      {64, 118, "004567"},
  };
  for (const auto& c : celulas) EXPECT_EQ(Texto(c.linha, c.coluna), c.texto) << c.linha << "/" << c.coluna;
  EXPECT_EQ(Estilos(2, 120) & rdprint::Comp12, rdprint::Comp12);
  EXPECT_EQ(Estilos(64, 118) & rdprint::Comp12, rdprint::Comp12);
  EXPECT_FALSE(Texto(15, 123).isEmpty()) << "the time of the print";
  // The tax id has no place on the name's line, and nothing follows the receipt stub: no second list.
  EXPECT_EQ(Texto(10, 88), "");
  for (const rdprint::Placement& p : sink.documents[0].pages.at(0)) EXPECT_LE(p.line, 64) << p.text.toStdString();
  const rdprint::Document& d = sink.documents[0];
  EXPECT_EQ(std::tuple(d.lines, d.columns, d.lpp, d.defaultPitch), std::tuple(96, 150, rdprint::Oito, rdprint::S20cpp));
  EXPECT_EQ(Situacao(101), "I");
}

TEST_F(SorvaneRuvet, FourBillsPrintTheFifthDoesNot) {
  Run("DELETE FROM TALVO_FIN.TITULO_RECEBER; DELETE FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER;"
      "WITH RECURSIVE n(i) AS (SELECT 1 FROM DUAL UNION ALL SELECT i + 1 FROM n WHERE i < 5) "
      "INSERT INTO TALVO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, SEQUENCIAL_ESPECIE_TITULO, "
      "DATA_VENCIMENTO, VALOR) SELECT 300 + i, '1-' || i, 1, TO_DATE('2023-03-15', 'YYYY-MM-DD') + i, i * 10 FROM n;"
      "INSERT INTO TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA) "
      "SELECT SEQUENCIAL_TITULO_RECEBER, 101 FROM TALVO_FIN.TITULO_RECEBER");
  Run("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'I'");  // the titles keep their numbers
  Imprime();
  const struct {
    int linha, coluna;
    const char* texto;
  } celulas[] = {
      {17, 12, "1-1"}, {17, 38, "16/03/2023"}, {17, 57, "     10,00"},  {17, 79, "1-2"},
      {18, 12, "1-3"}, {18, 79, "1-4"},        {18, 104, "19/03/2023"}, {18, 123, "     40,00"},
  };
  for (const auto& c : celulas) EXPECT_EQ(Texto(c.linha, c.coluna), c.texto) << c.linha << "/" << c.coluna;
  for (const rdprint::Placement& p : sink.documents.at(0).pages.at(0)) {
    EXPECT_NE(p.text, "1-5");
    EXPECT_NE(p.line, 19) << p.text.toStdString();
  }
}

// Without an inspection number the additional observations follow the item area; with one they go
// under the producer line on line 51.
TEST_F(SorvaneRuvet, ProducerLineFromLineFiftyOne) {
  Run("UPDATE TALVO_MAT.NOTA_SAIDA SET OBSERVACOES_ADICIONAIS = 'ENTREGA NA DOCA 4', SITUACAO = 'I'");
  for (const auto& [empresa, linha51, observacao] :
       {std::tuple{1, "MERCADORIA PRODUZIDA POR FRIGO TESTE SIF 1234", 52}, std::tuple{3, "", 23}}) {
    sink.documents.clear();
    Run(QString("UPDATE TALVO_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = %1").arg(empresa));
    Imprime();
    EXPECT_EQ(Texto(51, 5), linha51) << empresa;
    EXPECT_EQ(Texto(observacao, 5), "ENTREGA NA DOCA 4") << empresa;
  }
}

// The page's cells but the time of the print, and a cell moved to another line.
QStringList SemHoraDaImpressao(QStringList pagina) {
  pagina.removeIf([](const QString& c) { return c.startsWith("15/123 "); });
  return pagina;
}
QString MovidaParaALinha(int linha, const QString& celula) {
  return QString("%1").arg(linha, 2, 10, QChar('0')) + celula.mid(2);
}

// The item area ends above the totals on line 39: eighteen lines from line 21, the CIF freight line and
// the empty line before the observations included. Each page printed is that of one item with the
// further rows, the observation and the freight line placed, and nothing else.
TEST_F(SorvaneRuvet, TheItemAreaEndsAboveTheTotals) {
  const QString cif = "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 10,00";
  const struct {
    int itens;
    bool observacao;
    bool cif;
    bool recusada;
    int linhaObservacao;
    int linhaCif;
  } casos[] = {{18, false, false, false, 0, 0}, {19, false, false, true, 0, 0},  {16, false, true, false, 0, 38},
               {17, false, true, false, 0, 38}, {18, false, true, true, 0, 0},   {16, true, false, false, 38, 0},
               {17, true, false, true, 0, 0},   {15, true, true, false, 37, 38}, {16, true, true, true, 0, 0}};
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << c.itens << (c.observacao ? " observation" : "") << (c.cif ? " CIF" : ""));
    const auto imprime = [&](int itens, bool observacao) {
      sink.documents.clear();
      responder.ClearShown();
      Run("DELETE FROM TALVO_MAT.ITEM_NOTA_SERVICO");
      Itens(101, itens);
      Run(QString("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'A', TIPO_FRETE = '%1', OBSERVACOES_CORPO = %2")
              .arg(c.cif ? "C" : "F", observacao ? "'ENTREGA IMEDIATA'" : "NULL"));
      Seleciona({101});
      try {
        talvo::ImprimeNotaAvulsaSorvaneRuvet(&form, form.RDprint);
      } catch (const rtl::EAbort&) {
        return true;
      }
      return false;
    };
    // The first print renumbers the titles after the invoice; the page of the next is the reference.
    ASSERT_FALSE(imprime(1, false));
    ASSERT_FALSE(imprime(1, false));
    QStringList esperada = SemHoraDaImpressao(PaginaEstilos(0));
    QStringList linhaDoItem;
    for (const QString& celula : esperada)
      if (celula.startsWith("21/")) linhaDoItem << celula;
    if (c.cif) {
      const auto freteEm23 = std::find_if(esperada.begin(), esperada.end(), [&](const QString& celula) {
        return celula.startsWith("23/016 ") && celula.endsWith(cif);
      });
      ASSERT_NE(freteEm23, esperada.end());
      const QString frete = *freteEm23;
      esperada.erase(freteEm23);
      esperada << MovidaParaALinha(c.linhaCif, frete);
    }

    EXPECT_EQ(imprime(c.itens, c.observacao), c.recusada);
    EXPECT_EQ(Situacao(101), c.recusada ? "A" : "I");
    if (c.recusada) {
      EXPECT_TRUE(sink.documents.empty());
      continue;
    }
    for (int linha = 22; linha <= 20 + c.itens; ++linha)
      for (const QString& celula : linhaDoItem) esperada << MovidaParaALinha(linha, celula);
    const QString descricao = linhaDoItem.filter(QRegularExpression("^21/016 ")).value(0);
    if (c.observacao)
      esperada << MovidaParaALinha(c.linhaObservacao,
                                   descricao.left(descricao.lastIndexOf(' ') + 1) + "ENTREGA IMEDIATA");
    esperada.sort();
    EXPECT_EQ(SemHoraDaImpressao(PaginaEstilos(0)), esperada)
        << Diferencas(SemHoraDaImpressao(PaginaEstilos(0)), esperada);
  }
}

TEST_F(SorvaneRuvet, ForeignCustomer) {
  Run("UPDATE TALVO_MAT.NOTA_SAIDA SET CODIGO_CLIENTE = 20");
  Imprime();
  EXPECT_EQ(Texto(11, 88), "00.000.000/0000-00");
  EXPECT_EQ(Texto(15, 92), "ISENTO");
}

}  // namespace
