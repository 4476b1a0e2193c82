// The sorvane ruvet return invoice: its page whole, the referenced-invoices cap and the item limit.
#include "ReturnFixture.h"

#include "platform/rdprint/Geometry.h"
#include "platform/rtl/Exceptions.h"
#include "print/return_invoice/Queries.h"
#include "print/return_invoice/Sorvane.h"

#include <gtest/gtest.h>

namespace {

using rdprint::Expandido;

class SorvaneRuvet : public ::testing::Test {
 protected:
  void Executa(const QString& sql) { f.db.RunScript(sql); }
  void Imprime(int id) {
    f.Seleciona({id});
    f.Imprime(talvo::ImprimeNotaDevolucaoSorvaneRuvet);
  }
  // `quantas` more outgoing invoices, numbered from 901, referred to by return 1.
  void MaisReferencias(int quantas) {
    for (int i = 1; i <= quantas; ++i)
      Executa(QString("INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, "
                      "CODIGO_CLIENTE, DATA_EMISSAO) VALUES (%1, %2, 1, 10, TO_DATE('2026-12-02', 'YYYY-MM-DD'));"
                      "INSERT INTO TALVO_VEN.DEVOLUCAO_CLIENTE_NOTA VALUES (%3, 1, %1)")
                  .arg(210 + i)
                  .arg(900 + i)
                  .arg(110 + i));
  }

  // The page of return 1, which refers to invoice 900 alone.
  static QStringList PaginaDaDevolucao() {
    return Ordenada({
        Celula(2, 85, "XX"),
        Celula(2, 120, "000123", Expandido),
        Celula(7, 5, "DEVOLUCAO DE VENDA"),
        Celula(7, 47, "2201"),
        Celula(10, 5, "77 - ACOUGUE BOM CORTE"),
        Celula(11, 88, "12.345.678/0001-95"),
        Celula(11, 123, "10/12/2026"),
        Celula(12, 5, "RUA A 10"),
        Celula(13, 81, "CENTRO"),
        Celula(13, 103, "01000-000"),
        Celula(13, 123, "11/12/2026"),
        Celula(14, 5, "SAO PAULO"),
        Celula(15, 61, "3333-4444"),
        Celula(15, 81, "SP"),
        Celula(15, 92, "111222333"),
        Celula(15, 123, "hh:mm:ss"),
        // Items from line 21.
        Celula(21, 6, "   1001"),
        Celula(21, 16, "CONTRAFILE BOVINO RESFRIADO EM PECAS INT"),
        Celula(21, 72, "    005"),
        Celula(21, 83, "000"),
        Celula(21, 87, "KG"),
        Celula(21, 91, " 10,500"),
        Celula(21, 100, "      2,00"),
        Celula(21, 118, "     21,00"),
        Celula(21, 133, "12,0"),
        Celula(22, 6, "   1002"),
        Celula(22, 16, "CAIXA DE PAPELAO"),
        Celula(22, 72, "  012,5"),
        Celula(22, 83, "000"),
        Celula(22, 87, "UNI"),
        Celula(22, 91, "   ,000"),
        Celula(22, 100, "      3,00"),
        Celula(22, 118, "     37,50"),
        Celula(22, 133, "12,0"),
        // Totals: the substitution boxes always 0.
        Celula(39, 21, "58,50"),
        Celula(39, 46, "7,02"),
        Celula(39, 75, "0,00"),
        Celula(39, 101, "0,00"),
        Celula(39, 126, "58,50"),
        Celula(41, 21, "2,00"),
        Celula(41, 46, "0,00"),
        Celula(41, 75, "0,00"),
        Celula(41, 101, "0,00"),
        Celula(41, 126, "60,50"),
        Celula(44, 5, "TRANSPORTES FRIO LTDA"),
        Celula(45, 89, "1"),
        Celula(45, 91, "ABC1234", rdprint::Comp12),
        Celula(45, 120, "07.123.456/0001-80"),
        Celula(46, 5, "AV C 5"),
        Celula(47, 74, "CAMPINAS"),
        Celula(47, 102, "SP"),
        Celula(47, 120, "999888"),
        Celula(48, 11, "17,5"),
        Celula(48, 32, "CAIXAS"),
        Celula(49, 100, "1.234,500"),
        Celula(49, 120, "   10,500"),
        Celula(51, 5, "ENTRADA DEVOLUCAO REFERENTE A:"),
        Celula(52, 5, "NOTA FISCAL Nro. 900 EMITIDA EM: 01/12/2026"),
        // The number again; no second item list below it.
        Celula(66, 118, "000123", Expandido),
    });
  }

  ReturnFixture f;
};

TEST_F(SorvaneRuvet, WholePageOfAReturnAndItsState) {
  Imprime(1);
  ASSERT_EQ(f.Paginas(), 1u);
  EXPECT_EQ(SemHora(f.Pagina()), PaginaDaDevolucao());
  EXPECT_EQ(f.Valor("SELECT SITUACAO || '/' || NUMERO_NOTA_ENTRADA FROM TALVO_VEN.DEVOLUCAO_CLIENTE "
                    "WHERE ID_DEVOLUCAO_CLIENTE = 1")
                .toString(),
            "I/123");
  EXPECT_EQ(f.Valor("SELECT SEQUENCIA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = 1").toInt(), 123);
}

// The plants' program comment goes after the first keyword of a statement, whatever its indentation.
TEST(Comentada, PutsTheProgramAfterTheFirstKeyword) {
  using talvo::devolucao::Comentada;
  EXPECT_EQ(Comentada({" SELECT NS.NOTA_SAIDA", "  FROM X"}, "/*PRG#7920*/"),
            (QStringList{" SELECT /*PRG#7920*/ NS.NOTA_SAIDA", "  FROM X"}));
  EXPECT_EQ(Comentada({" BEGIN  ", " END;"}, "/*PRG#7920*/"), (QStringList{" BEGIN /*PRG#7920*/  ", " END;"}));
  EXPECT_EQ(Comentada({"select nvl(a,'0') a"}, "/*PRG#7920*/"), QStringList{"select /*PRG#7920*/ nvl(a,'0') a"});
  EXPECT_EQ(Comentada({"SELECT 1"}, ""), QStringList{"SELECT 1"});
}

class RuvetReferencias : public SorvaneRuvet, public ::testing::WithParamInterface<int> {};

// Nine referenced invoices fill lines 52 to 60; a tenth is left out. The database returns them in no set
// order: the lines hold nine different ones of them, and the rest of the page is unchanged.
TEST_P(RuvetReferencias, UpToNineReferencedInvoices) {
  const int referencias = GetParam();
  MaisReferencias(referencias - 1);
  Imprime(1);
  QStringList notas;
  for (int i = 0; i < referencias; ++i)
    notas << QString("NOTA FISCAL Nro. %1 EMITIDA EM: %2/12/2026").arg(900 + i).arg(i ? "02" : "01");
  QStringList pagina = SemHora(f.Pagina()), impressas;
  for (int linha = 52; linha <= 60; ++linha) {
    impressas << f.Texto(linha, 5);
    pagina.removeOne(Celula(linha, 5, f.Texto(linha, 5)));
  }
  QStringList esperada = PaginaDaDevolucao();
  esperada.removeOne(Celula(52, 5, notas[0]));
  EXPECT_EQ(pagina, esperada);
  EXPECT_EQ(impressas.removeDuplicates(), 0);
  for (const QString& nota : impressas) EXPECT_TRUE(notas.contains(nota)) << nota.toStdString();
}

INSTANTIATE_TEST_SUITE_P(NoveEDez, RuvetReferencias, ::testing::Values(9, 10));

// The item area ends above the totals on line 39: eighteen lines from line 21, the blank line before the
// entry invoice's observations included. A return whose area would print lower is refused and not
// written. Each page printed is the page of one item with only the further rows and their count of
// volumes on line 48.
TEST_F(SorvaneRuvet, TheItemAreaEndsAboveTheTotals) {
  f.DevolucaoComItens(1);
  Imprime(6);
  const QStringList umItem = SemHora(f.Pagina());
  QStringList linhaDoItem;  // line 21's cells without their line
  for (const QString& c : umItem)
    if (c.startsWith("21/")) linhaDoItem << c.mid(3);
  ASSERT_FALSE(linhaDoItem.isEmpty());

  const struct {
    int itens;
    bool observacao;
    bool recusada;
  } casos[] = {{18, false, false}, {19, false, true}, {16, true, false}, {17, true, true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << c.itens << (c.observacao ? " with an observation" : ""));
    f.sink.documents.clear();
    f.responder.ClearShown();
    Executa(QString("DELETE FROM TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM;"
                    "UPDATE TALVO_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = 'A' WHERE ID_DEVOLUCAO_CLIENTE = 6;"
                    "UPDATE TALVO_MAT.NOTA_ENTRADA SET OBSERVACOES = %1 WHERE SEQUENCIAL_NOTA_ENTRADA = 306")
                .arg(c.observacao ? "'DEVOLVIDO POR AVARIA'" : "NULL"));
    for (int i = 0; i < c.itens; ++i)
      Executa(QString("INSERT INTO TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM (ID_DEVOLUCAO_CLIENTE_ITEM, "
                      "ID_DEVOLUCAO_CLIENTE_NOTA, SEQUENCIAL_PRODUTO, QUANTIDADE) VALUES (%1, 61, 101, 1)")
                  .arg(600 + i));
    bool recusada = false;
    try {
      Imprime(6);
    } catch (const rtl::EAbort&) {
      recusada = true;
    }
    EXPECT_EQ(recusada, c.recusada);
    EXPECT_EQ(f.Valor("SELECT SITUACAO FROM TALVO_VEN.DEVOLUCAO_CLIENTE WHERE ID_DEVOLUCAO_CLIENTE = 6").toString(),
              c.recusada ? "A" : "I");
    if (c.recusada) {
      EXPECT_TRUE(f.Mostrou("A nota possui mais itens que o permitido!"));
      EXPECT_TRUE(f.sink.documents.empty());
      continue;
    }
    QStringList esperada = umItem;
    ASSERT_TRUE(esperada.removeOne(Celula(48, 11, "1")));
    esperada << Celula(48, 11, QString::number(c.itens));
    for (int linha = 22; linha <= 20 + c.itens; ++linha)
      for (const QString& celula : linhaDoItem) esperada << QString("%1/").arg(linha) + celula;
    if (c.observacao) esperada << Celula(38, 16, "DEVOLVIDO POR AVARIA");
    EXPECT_EQ(SemHora(f.Pagina()), Ordenada(esperada));
  }
}

}  // namespace
