// Trade bills on the print component: palquena and virtonel.
#include "TradeBillFixture.h"

#include "billing/Duplicatas.h"
#include "host/form_classes/TF_Nota_Faturada.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/Exceptions.h"

#include <vector>

namespace {

// Asterisk runs, for the padding of the amount in words.
QString Estrelas(int n) { return QString(n, '*'); }

}  // namespace

// Invoice 1002's two titles print as one report each.
TEST_F(TradeBillTest, PalquenaPricesEachBillInItsIndex) {
  SelecionaNotas({1002});
  Imprime(talvo::ImprimeDuplicataPalquena);
  ASSERT_EQ(fx.sink.documents.size(), 2u);  // one report per title
  // 100 in an index worth 1,5, due on presentation.
  EXPECT_EQ(fx.Texto(0, 12, 53), "C/Apresen.");
  EXPECT_EQ(fx.Estilos(0, 12, 53), rdprint::Comp12);
  // The title's 100 in an index worth 1,5 is printed as 150.
  EXPECT_EQ(fx.Texto(0, 12, 30), "    150,00");
  EXPECT_EQ(fx.Texto(0, 12, 5), "1.000.100,00");
  EXPECT_EQ(fx.Texto(0, 12, 41), "1240-1");
  // The words are padded with asterisks to 43 characters: 24 characters of words + 19 asterisks.
  // The two rows after them are filled with 43 asterisks.
  EXPECT_EQ(fx.Texto(0, 24, 28), "CENTO E CINQUENTA REAIS " + Estrelas(19));
  EXPECT_EQ(fx.Texto(0, 25, 28), Estrelas(43));
  EXPECT_EQ(fx.Texto(0, 26, 28), Estrelas(43));
  EXPECT_EQ(fx.Texto(0, 14, 50), "_");
  EXPECT_EQ(fx.Estilos(0, 14, 50), rdprint::Comp12);
  EXPECT_EQ(fx.Texto(0, 22, 27), "123.456.789-09");
  EXPECT_EQ(fx.Estilos(0, 22, 27), rdprint::Comp17);
  EXPECT_EQ(fx.Texto(0, 7, 39), "14 DE DEZEMBRO DE 2026");
  // The index has no value: the plain amount. Its words lose their accents; the month keeps its own.
  EXPECT_EQ(fx.Texto(1, 12, 30), "1.000.000,00");
  EXPECT_EQ(fx.Texto(1, 12, 53), "09/04/2027");
  // 19 characters of words + 24 asterisks = 43.
  EXPECT_EQ(fx.Texto(1, 24, 28), "UM MILHAO DE REAIS " + Estrelas(24));
  // Only a to z are upper-cased, so the ç stays lower-case.
  EXPECT_EQ(fx.Texto(1, 7, 39), "10 DE MARçO DE 2027");
  // Three cells read together as day, month and year: 10 03 2027.
  EXPECT_EQ(fx.Texto(1, 32, 23) + fx.Texto(1, 32, 29) + fx.Texto(1, 32, 35), "10032027");
  EXPECT_EQ(fx.Texto(1, 30, 27), "330,00");
  // The form keeps the text lower-case, with its accents, and with a padding of its own.
  EXPECT_EQ(fx.form->ExtensoDuplicata, "um milhão de reais " + Estrelas(135));
}

// With no index, title 10021 prints its plain 100.
TEST_F(TradeBillTest, PalquenaTitleWithoutAnIndexIsWorthItsPlainAmount) {
  fx.db.RunScript("UPDATE TALVO_FIN.TITULO_RECEBER SET CODIGO_INDICE = NULL WHERE SEQUENCIAL_TITULO_RECEBER = 10021");
  SelecionaNotas({1002});
  Imprime(talvo::ImprimeDuplicataPalquena);
  EXPECT_EQ(fx.Texto(0, 12, 30), "    100,00");
}

// Each bill asks for its printer; a cancel ends the call with the silent abort: that bill and the ones
// after it are neither printed nor marked, the ones before it stay printed (and, in virtonel, marked).
TEST_F(TradeBillTest, ACancelledDialogEndsTheCall) {
  // One cancel scenario: which routine, which dialog is cancelled, and what must be printed and
  // marked.
  struct Caso {
    const char* nome;
    RotinaDuplicata rotina;
    bool virtonel;
    int cancelado;                   // the bill whose dialog is cancelled, from 1
    std::vector<QString> impressas;  // numero_titulo of the bills printed
    QString situacoes;               // SITUACAO_DUPLICATA of titles 10011 and 10012 afterwards
  };
  // Palquena marks nothing in either case; virtonel marks only 10011, the title it printed before
  // the cancel.
  const Caso casos[] = {
      {"palquena, first", talvo::ImprimeDuplicataPalquena, false, 1, {}, "GG"},
      {"palquena, second", talvo::ImprimeDuplicataPalquena, false, 2, {"1240-1"}, "GG"},
      {"virtonel, first", talvo::ImprimeDuplicataVirtonel, true, 1, {}, "GG"},
      {"virtonel, second", talvo::ImprimeDuplicataVirtonel, true, 2, {"1234-1"}, "IG"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    // Reset before each case, so marks from an earlier case do not carry over.
    fx.db.RunScript(
        "UPDATE TALVO_FIN.TITULO_RECEBER SET SITUACAO_DUPLICATA = 'G'"
        " WHERE SEQUENCIAL_TITULO_RECEBER IN (10011, 10012)");
    fx.sink.documents.clear();
    fx.responder.ClearShown();
    if (caso.virtonel) {
      // Cleared so that virtonel asks its conditions again, and the queued text answers the
      // question.
      fx.form->CondicoesInformadas = false;
      fx.responder.QueueText("5,00%");
      SelecionaTitulos({10011, 10012});
    } else {
      SelecionaNotas({1002});
    }
    // OK for each printer dialog before the cancelled one.
    for (int k = 1; k < caso.cancelado; ++k) fx.responder.QueueResult(ui::mrOk);
    fx.responder.QueueResult(ui::mrCancel);
    EXPECT_THROW(Imprime(caso.rotina), rtl::EAbort);
    std::vector<QString> impressas;
    for (std::size_t d = 0; d < fx.sink.documents.size(); ++d)
      impressas.push_back(fx.Texto(d, caso.virtonel ? 11 : 12, caso.virtonel ? 29 : 41));
    EXPECT_EQ(impressas, caso.impressas);
    int dialogos = 0;
    for (const ui::DialogRequest& r : fx.responder.Shown()) {
      // The cancel shows no message.
      EXPECT_NE(r.kind, ui::DialogKind::Message);
      dialogos += r.kind == ui::DialogKind::PrinterSetup;
    }
    // One printer dialog per bill, up to and including the cancelled one.
    EXPECT_EQ(dialogos, caso.cancelado);
    QString situacoes;
    for (const char* titulo : {"10011", "10012"})
      situacoes += Valor(QStringLiteral("SELECT SITUACAO_DUPLICATA FROM TALVO_FIN.TITULO_RECEBER"
                                        " WHERE SEQUENCIAL_TITULO_RECEBER = %1")
                             .arg(titulo))
                       .toString();
    EXPECT_EQ(situacoes, caso.situacoes);
    // The abort leaves no report open on the form's printer.
    EXPECT_FALSE(fx.form->RDPrintDup->RelatorioAberto());
  }
}

// The merchant load bills invoice 1003 for 8.800,00, and the prepared query's SQL is the same
// after the call.
TEST_F(TradeBillTest, PalquenaMerchantLoadBillsTheInvoiceForThisCallOnly) {
  const QString preparada = fx.form->Q_Impressao_Duplicata_Palquena->SQL().Text();
  SelecionaNotas({1003});
  Imprime(talvo::ImprimeDuplicataPalquena);
  ASSERT_EQ(fx.sink.documents.size(), 1u);
  EXPECT_EQ(fx.Texto(0, 12, 41), "1250-1");
  EXPECT_EQ(fx.Texto(0, 12, 30), "  8.800,00");
  EXPECT_EQ(fx.form->Q_Impressao_Duplicata_Palquena->SQL().Text(), preparada);
}

// With neither titles nor a merchant load, no report is made and no dialog is shown.
TEST_F(TradeBillTest, NoTitlesAndNoMerchantPrintsNothing) {
  fx.db.RunScript("UPDATE TALVO_FIN.REPRESENTANTE SET TIPO_COMISSAO = 0");
  SelecionaNotas({1003});
  Imprime(talvo::ImprimeDuplicataPalquena);
  EXPECT_TRUE(fx.sink.documents.empty());
  EXPECT_TRUE(fx.responder.Shown().empty());
}

TEST_F(TradeBillTest, VirtonelAsksTheConditionsOnceAndMarksThePrintedTitles) {
  fx.responder.QueueText("3,00%");
  SelecionaTitulos({10011, 10012});
  Imprime(talvo::ImprimeDuplicataVirtonel);
  // The first dialog must be the conditions question, offering 5,00%; the 3,00% queued answer then
  // appears on both bills.
  ASSERT_FALSE(fx.responder.Shown().empty());
  const ui::DialogRequest& pergunta = fx.responder.Shown()[0];
  EXPECT_EQ(pergunta.kind, ui::DialogKind::Input);
  EXPECT_EQ(pergunta.caption, "Condições Especiais");
  EXPECT_EQ(pergunta.defaultText, "5,00%");
  ASSERT_EQ(fx.sink.documents.size(), 2u);
  const QString condicoes = "APOS VCTO COBRAR COMIS.DE PERMANEN.DE 3,00% AO MES";
  EXPECT_EQ(fx.Texto(0, 14, 38), condicoes);
  EXPECT_EQ(fx.Texto(0, 11, 41), "  1.234,50");
  EXPECT_EQ(fx.Texto(0, 11, 62), "13/01/2027");
  EXPECT_EQ(fx.Texto(0, 15, 39), "Supermercados Boa Mesa Ltda");
  EXPECT_EQ(fx.Texto(0, 20, 39), "04.252.011/0001-10");
  EXPECT_EQ(fx.Texto(0, 33, 29), "REPRESENTANTE.: 31 - Carlos Vendas");
  EXPECT_EQ(fx.Texto(0, 31, 29), "15");
  EXPECT_EQ(fx.Texto(0, 13, 38), "12,35");
  // Both titles are marked printed.
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM TALVO_FIN.MARCAS WHERE SITUACAO_DUPLICATA = 'I'").toInt(), 2);

  fx.sink.documents.clear();
  fx.responder.ClearShown();
  // The second call asks no conditions and reuses the 3,00% given before; its marks stay at 2.
  Imprime(talvo::ImprimeDuplicataVirtonel);
  for (const ui::DialogRequest& r : fx.responder.Shown()) EXPECT_NE(r.kind, ui::DialogKind::Input);
  EXPECT_EQ(fx.Texto(0, 14, 38), condicoes);
  // Marked once: a printed title stays as it is.
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM TALVO_FIN.MARCAS").toInt(), 2);
}

// A blank answer clears the old conditions and still counts as given, so the row prints empty.
TEST_F(TradeBillTest, VirtonelEmptyAnswerClearsTheConditions) {
  fx.form->CondicoesEspeciais = "antigas";
  fx.responder.QueueText("  ");
  SelecionaTitulos({10011});
  Imprime(talvo::ImprimeDuplicataVirtonel);
  EXPECT_TRUE(fx.form->CondicoesEspeciais.isEmpty());
  EXPECT_TRUE(fx.form->CondicoesInformadas);
  EXPECT_EQ(fx.Texto(0, 14, 38), "");
}

// Title 10011 has an abatement of 50 and two notes; title 10012 is tied through a point-of-sale
// sale to a rural property.
TEST_F(TradeBillTest, VirtonelAbatementHidesTheDiscountAndThePropertyTakesTheAddress) {
  fx.db.RunScript("UPDATE TALVO_FIN.TITULO_RECEBER SET ABATIMENTO = 50 WHERE SEQUENCIAL_TITULO_RECEBER = 10011");
  fx.db.RunScript(
      "INSERT INTO TALVO_COOP.PROPRIEDADE_RURAL (ID_PROPRIEDADE_RURAL, NOME, ENDERECO, CIDADE, CEP, UF,"
      " INSCRICAO_PRODUTOR) VALUES (1, 'Fazenda Aurora', 'Estrada do Aurora km 4', 'Sumaré', '13170-000', 'SP',"
      " 'P-0099')");
  fx.db.RunScript("INSERT INTO TALVO_FIN.VENDA_PDV (ID_VENDA_PDV, ID_PROPRIEDADE_RURAL) VALUES (1, 1)");
  fx.db.RunScript(
      "UPDATE TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER SET ID_VENDA_PDV = 1 WHERE SEQUENCIAL_TITULO_RECEBER = 10012");
  fx.db.RunScript(
      "INSERT INTO TALVO_FIN.TITULO_RECEBER_OBSERVACAO (ID_TITULO_RECEBER_OBSERVACAO, SEQUENCIAL_TITULO_RECEBER,"
      " OBSERVACAO1, OBSERVACAO2, OBSERVACAO3, OBSERVACAO4) VALUES (3, 10011, 'A', 'Frete', 'retirado', 2.5),"
      " (4, 10011, 'B', 'Seguro', '', 0)");
  SelecionaTitulos({10011, 10012});
  Imprime(talvo::ImprimeDuplicataVirtonel);
  ASSERT_EQ(fx.sink.documents.size(), 2u);
  // The abatement is shown as "R$ 50 " and the discount cells are left empty.
  EXPECT_EQ(fx.Texto(0, 13, 36), "R$ 50 ");
  EXPECT_EQ(fx.Texto(0, 13, 38), "");
  EXPECT_EQ(fx.Texto(0, 13, 60), "");
  // The notes print as label, description and value, with 2.5 shown as 2,50.
  EXPECT_EQ(fx.Texto(0, 13, 2), "A");
  EXPECT_EQ(fx.Texto(0, 13, 17), "      2,50");
  EXPECT_EQ(fx.Texto(0, 14, 5), "Seguro");
  EXPECT_EQ(fx.Texto(0, 16, 39), "Rua das Acácias 120");
  // The second bill takes the property's address, city, producer registration and state in place
  // of the customer's.
  EXPECT_EQ(fx.Texto(1, 16, 39), "Estrada do Aurora km 4");
  EXPECT_EQ(fx.Texto(1, 17, 39), "Sumaré");
  EXPECT_EQ(fx.Texto(1, 20, 66), "P-0099");
  EXPECT_EQ(fx.Texto(1, 17, 77), "SP ");
}
