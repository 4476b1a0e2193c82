// Editions caldrix, caldrixnorte and oskaviel: whole pages, the number drawn at print (six zeros skipped
// by caldrix only), reprints under their own number, the printer dialogs, the observation lines, the item
// statement by billing method, the fiscal stamp of the session's company, the foot and the summary area.
#include "FrameFixture.h"
#include "PageCells.h"

#include "platform/rdprint/Geometry.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/Exceptions.h"
#include "print/outgoing_invoice/Caldrix.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

using namespace talvo;

namespace {

// Every FrameFixture loads this script, so each case starts from the same data. The company's
// counter is at 99. Invoice 601 of order 201 has status A, a number reading 0 and titles 9001-1
// and 9001-2. Invoice 602 of order 202 already holds number 57 with title 57-1.
const char* const Script = TALVO_SOURCE_DIR "/tests/print/outgoing_invoice/caldrix.sql";
using Rotina = void (*)(host::TF_Nota_Faturada*&);
// The fourth field of an expected cell is the pitch its text was printed in. These short names
// keep the long cell tables below readable.
constexpr int Dez = rdprint::Normal, Doze = rdprint::Comp12, Dezessete = rdprint::Comp17;

// The body observation of invoice 601 as it comes out in three printed rows. Each row but the last
// keeps its trailing blank. A word that would take a row past 61 characters starts the next row.
// Corpo1 is 56 characters, and VEICULO would make it 63. Corpo2 is 58, and TRAJETO would make it
// 65.
const QString Corpo1 = "MERCADORIA DESTINADA AO CONSUMO HUMANO, TRANSPORTADA EM ";
const QString Corpo2 = "VEICULO REFRIGERADO A MENOS DE SETE GRAUS, SEM ESCALAS NO ";
const QString Corpo3 = "TRAJETO DE ENTREGA";

// The plants' foot texts of the two editions.
class Edicoes : public ::testing::Test {
 protected:
  // Writes the edition settings into a fresh temporary directory and points TALVO_EDITION_SETTINGS
  // at it before any test body runs, so the print routines take their foot texts from here. The
  // caldrix section holds two companies and the caldrixnorte section only company 1, which the
  // foot test relies on.
  Edicoes() {
    const QString ini = pasta.filePath("edicoes.ini");
    QFile arquivo(ini);
    arquivo.open(QIODevice::WriteOnly);
    // Each foot text is quoted so its trailing blank survives reading. The expected foot cells end
    // in that blank.
    arquivo.write(
        "[caldrix]\n"
        "AbateEmpresa1=\"GADO ABATIDO NO FRIGOIFICO CALDRIX LTDA \"\n"
        "MunicipioEmpresa1=BARRETOS\nCnpjEmpresa1=11.222.333/0001-44\n"
        "AbateEmpresa2=\"GADO ABATIDO NO FRIGORIFICO HOSTREL LTDA \"\n"
        "MunicipioEmpresa2=OLIMPIA\nCnpjEmpresa2=55.666.777/0001-88\n"
        "[caldrixnorte]\n"
        "AbateEmpresa1=\"GADO ABATIDO NO FRIGORIFICO CALDRIX LTDA \"\n"
        "MunicipioEmpresa1=BARRETOS\nCnpjEmpresa1=11.222.333/0001-44\n");
    arquivo.close();
    qputenv("TALVO_EDITION_SETTINGS", ini.toUtf8());
  }
  // Clears the variable again, so a later suite does not find it pointing at a file that goes away
  // with the temporary directory.
  ~Edicoes() override { qunsetenv("TALVO_EDITION_SETTINGS"); }

  // Reads the invoice status. The script leaves 601 at A, and a finished print or preview sets it
  // to I.
  QVariant Situacao(FrameFixture& f, int chave) {
    return f.db.Value(QString("SELECT SITUACAO FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = %1").arg(chave));
  }
  double Numero(FrameFixture& f, int chave) {
    return f.db
        .Value(QString("SELECT NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = %1").arg(chave))
        .toDouble();
  }
  // Reads the last number drawn from a company's counter. The script leaves it at 99, so the first
  // new invoice of a call takes 100.
  double Sequencia(FrameFixture& f, int empresa = 1) {
    return f.db
        .Value(
            QString("SELECT SEQUENCIA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = %1").arg(empresa))
        .toDouble();
  }
  // Lists an order's receivable titles in creation order, joined by blanks. Printing renames them
  // after the invoice number. For example, order 201's "9001-1 9001-2" become "100-1 100-2" once
  // 601 is printed as 100.
  QString Titulos(FrameFixture& f, int pedido) {
    return f.db
        .Column(
            QString("SELECT T.NUMERO_TITULO FROM TALVO_FIN.TITULO_RECEBER T,"
                    " TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R WHERE R.SEQUENCIAL_TITULO_RECEBER ="
                    " T.SEQUENCIAL_TITULO_RECEBER AND R.SEQUENCIAL_PEDIDO = %1 ORDER BY T.SEQUENCIAL_TITULO_RECEBER")
                .arg(pedido))
        .join(' ');
  }
  // Counts the dialogs of one kind that the responder was asked to show during the call. Each
  // match adds its bool as 0 or 1.
  int Mostrados(const FrameFixture& f, ui::DialogKind tipo) {
    int n = 0;
    for (const ui::DialogRequest& r : f.responder.Shown()) n += r.kind == tipo;
    return n;
  }
  // Replaces the items of invoice 601 with `linhas` rows.
  void Itens(FrameFixture& f, int linhas) {
    f.db.RunScript("DELETE FROM TALVO_VEN.ITEM_SAIDA_PRODUTO WHERE SEQUENCIAL_NOTA_SAIDA = 601");
    // Keys run 100, 101 and so on, each with description "LINHA <key>". With n rows the last reads
    // "LINHA 99+n"; for example, 12 rows end with LINHA 111. All rows use product 1 and quantity
    // 1.
    for (int i = 0; i < linhas; ++i)
      f.db.RunScript(QString("INSERT INTO TALVO_VEN.ITEM_SAIDA_PRODUTO (SEQUENCIAL_ITEM_SAIDA_PRODUTO,"
                             " SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, DESCRICAO, QUANTIDADE) VALUES (%1, 601, 1,"
                             " 'LINHA %1', 1)")
                         .arg(100 + i));
  }

  // Holds the ini file. It is constructed before the constructor body writes into it, and it is
  // removed together with the fixture.
  QTemporaryDir pasta;
};

TEST_F(Edicoes, CaldrixPrintsTheWholeFormAndWritesTheNewInvoiceBack) {
  FrameFixture f{Script};
  f.Seleciona({601});
  ImprimeNotaSaidaCaldrix(f.form);
  ASSERT_EQ(f.sink.documents.size(), 1u);
  const rdprint::Document& d = f.sink.documents[0];
  // Caldrix lays its form on 66 lines by 96 columns with a 12 cpp default. Its header, totals and
  // carrier cells are still printed in normal pitch, the items in Comp12 and the fiscal line in
  // Comp17.
  EXPECT_EQ(d.lines, 66);
  EXPECT_EQ(d.columns, 96);
  EXPECT_EQ(d.defaultPitch, rdprint::S12cpp);
  ASSERT_EQ(d.pages.size(), 1u);
  EXPECT_EQ(CelulasDaPagina(f, 0, 0, {14, 86}), Ordenadas({
                                                    {3, 60, "XX", Dez},
                                                    {3, 86, "000100", Dez},
                                                    {8, 2, "5101-VENDA DE PRODUCAO DO ESTA", Dez},
                                                    {8, 30, "5101", Dez},
                                                    {11, 2, "BOM CORTE COMERCIO DE CARNES", Dez},
                                                    {11, 62, "12.345.678/0001-95", Dez},
                                                    {11, 85, "15/12/2026", Dez},
                                                    {13, 2, "RUA DAS FLORES 10", Dez},
                                                    {13, 53, "CENTRO", Dez},
                                                    {13, 73, "01001-000", Dez},
                                                    {13, 85, "16/12/2026", Dez},
                                                    {14, 86, "hh:nn", Doze},
                                                    {15, 2, "SAO PAULO", Dez},
                                                    {15, 38, "1133334444", Dez},
                                                    {15, 57, "SP", Dez},
                                                    {15, 62, "110.042.490.114", Dez},
                                                    {16, 10, "ESTA NF ACOMPANHA SELO FISCAL N. SF-123", Dez},
                                                    {19, 1, " 1234", Doze},
                                                    {19, 7, "PICANHA BOVINA RESFRIADA EM PECAS INTEIR", Doze},
                                                    {19, 51, "000", Doze},
                                                    {19, 55, "KG", Doze},
                                                    {19, 57, "    010", Doze},
                                                    {19, 65, "100,00", Doze},
                                                    {19, 72, "   15,00", Doze},
                                                    {19, 83, "  1.500,00", Doze},
                                                    {19, 94, "12", Doze},
                                                    {20, 1, " 2345", Doze},
                                                    {20, 7, "ALCATRA", Doze},
                                                    {20, 51, "000", Doze},
                                                    {20, 55, "KG", Doze},
                                                    {20, 57, "    001", Doze},
                                                    {20, 65, "  1,00", Doze},
                                                    {20, 72, "   10,00", Doze},
                                                    {20, 83, "     10,00", Doze},
                                                    {20, 94, "12", Doze},
                                                    {21, 1, " 3456", Doze},
                                                    {21, 7, "MAMINHA", Doze},
                                                    {21, 51, "000", Doze},
                                                    {21, 55, "KG", Doze},
                                                    {21, 57, "    002", Doze},
                                                    {21, 65, "  1,00", Doze},
                                                    {21, 72, "    8,00", Doze},
                                                    {21, 83, "      8,00", Doze},
                                                    {21, 94, "12", Doze},
                                                    // Three rows: the body observation from line 35, wrapped at 61.
                                                    {35, 11, Corpo1, Doze},
                                                    {36, 11, Corpo2, Doze},
                                                    {37, 11, Corpo3, Doze},
                                                    {39, 40, "ENTREGAR PELA MANHA", Doze},
                                                    {41, 8, "1.518,00", Dez},
                                                    {41, 24, "182,16", Dez},
                                                    {41, 50, "0,00", Dez},
                                                    {41, 70, "0,00", Dez},
                                                    {41, 82, "1.518,00", Dez},
                                                    // The company prints no freight of type 2.
                                                    {43, 8, "0,00", Dez},
                                                    {43, 24, "0,00", Dez},
                                                    {43, 50, "0,00", Dez},
                                                    {43, 70, "0,00", Dez},
                                                    {43, 82, "1.530,50", Dez},
                                                    {46, 2, "TRANSPORTES RAPIDO", Dez},
                                                    {46, 56, "C", Dez},
                                                    {46, 59, "ABC1D23", Dez},
                                                    {46, 75, "98.765.432/0001-10", Dez},
                                                    {48, 2, "AV BRASIL 500", Dez},
                                                    {48, 48, "SAO JOSE DOS CAMPO", Dez},
                                                    {48, 71, "SP", Dez},
                                                    {48, 75, "987654321", Dez},
                                                    // The last row has two pieces.
                                                    {50, 10, "3", Dez},
                                                    {50, 20, "DIVERSOS", Dez},
                                                    {50, 67, "110,500", Dez},
                                                    {50, 84, "102,000", Dez},
                                                    {53, 2, "ICMS CONFORME RICMS", Dezessete},
                                                    {57, 1, "GADO ABATIDO NO FRIGOIFICO CALDRIX LTDA ", Doze},
                                                    {58, 1, "BARRETOS/SP - CNPJ 11.222.333/0001-44", Doze},
                                                    {62, 54, "RG:", Doze},
                                                    {62, 86, "000100", Doze},
                                                    {64, 20, "ACOUGUE BOM CORTE LTDA", Doze},
                                                    {64, 75, "R$ 1.530,50", Doze},
                                                }));
  EXPECT_EQ(Situacao(f, 601), "I");
  EXPECT_EQ(Numero(f, 601), 100);
  EXPECT_EQ(f.db.Value("SELECT SERIE FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 601").toString(), "1");
  EXPECT_EQ(Sequencia(f), 100);
  EXPECT_EQ(Titulos(f, 201), "100-1 100-2");
  EXPECT_FALSE(f.db.Value("SELECT DATA_IMPRESSAO_NOTA FROM TALVO_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 201").isNull());
  // Caldrix asks once through the print dialog and never opens printer setup.
  EXPECT_EQ(Mostrados(f, ui::DialogKind::PrintDialog), 1);
  EXPECT_EQ(Mostrados(f, ui::DialogKind::PrinterSetup), 0);
}

TEST_F(Edicoes, CaldrixNortePrintsTheWholeFormWithTheDueDates) {
  FrameFixture f{Script};
  f.Seleciona({601});
  ImprimeNotaSaidaCaldrixNorte(f.form);
  ASSERT_EQ(f.sink.documents.size(), 1u);
  EXPECT_EQ(f.sink.documents[0].columns, 166);
  const int P = Doze;  // the default pitch
  EXPECT_EQ(CelulasDaPagina(f, 0, 0, {14, 86}), Ordenadas({
                                                    {2, 60, "XX", P},
                                                    {2, 86, "000100", P},
                                                    {7, 2, "VENDA DE PRODUCAO DO ESTABEL", P},
                                                    {7, 30, "5101", P},
                                                    {10, 2, "BOM CORTE COMERCIO DE CARNES", P},
                                                    {10, 62, "12.345.678/0001-95", P},
                                                    {10, 86, "15/12/2026", P},
                                                    {12, 2, "RUA DAS FLORES 10", P},
                                                    {12, 52, "CENTRO", P},
                                                    {12, 73, "01001-000", P},
                                                    {12, 86, "16/12/2026", P},
                                                    {14, 2, "SAO PAULO", P},
                                                    {14, 37, "1133334444", P},
                                                    {14, 56, "SP", P},
                                                    {14, 62, "110.042.490.114", P},
                                                    {14, 86, "hh:nn", P},
                                                    {15, 10, "ESTA NF ACOMPANHA SELO FISCAL N. SF-123", P},
                                                    {23, 1, " 1234", P},
                                                    {23, 7, "PICANHA BOVINA RESFRIADA EM PECAS INTEIR", P},
                                                    {23, 50, "000", P},
                                                    {23, 54, "KGS", P},
                                                    {23, 56, "    010", P},
                                                    {23, 64, "100,00", P},
                                                    {23, 72, "   15,00", P},
                                                    {23, 83, "  1.500,00", P},
                                                    {23, 94, "12", P},
                                                    {24, 1, " 2345", P},
                                                    {24, 7, "ALCATRA", P},
                                                    {24, 50, "000", P},
                                                    {24, 54, "KG", P},
                                                    {24, 56, "    001", P},
                                                    {24, 64, "  1,00", P},
                                                    {24, 72, "   10,00", P},
                                                    {24, 83, "     10,00", P},
                                                    {24, 94, "12", P},
                                                    {25, 1, " 3456", P},
                                                    {25, 7, "MAMINHA", P},
                                                    {25, 50, "000", P},
                                                    {25, 54, "KG", P},
                                                    {25, 56, "    002", P},
                                                    {25, 64, "  1,00", P},
                                                    {25, 72, "    8,00", P},
                                                    {25, 83, "      8,00", P},
                                                    {25, 94, "12", P},
                                                    {34, 11, Corpo1, P},
                                                    {35, 11, Corpo2, P},
                                                    {36, 11, Corpo3, P},
                                                    {38, 40, "ENTREGAR PELA MANHA", P},
                                                    {40, 8, "1.518,00", P},
                                                    {40, 24, "182,16", P},
                                                    {40, 50, "0,00", P},
                                                    {40, 70, "0,00", P},
                                                    {40, 82, "1.518,00", P},
                                                    {42, 8, "0,00", P},
                                                    {42, 24, "0,00", P},
                                                    {42, 50, "0,00", P},
                                                    {42, 70, "0,00", P},
                                                    {42, 82, "1.530,50", P},
                                                    {45, 2, "TRANSPORTES RAPIDO", P},
                                                    {45, 55, "C", P},
                                                    {45, 59, "ABC1D23", P},
                                                    {45, 75, "98765432000110", P},
                                                    {47, 2, "AV BRASIL 500", P},
                                                    {47, 48, "SAO JOSE DOS CAMPOS DO SUL", P},
                                                    {47, 70, "SP", P},
                                                    {47, 75, "987654321", P},
                                                    {49, 10, "3", P},
                                                    {49, 20, "DIVERSOS", P},
                                                    {49, 67, "110,500", P},
                                                    {49, 84, "102,000", P},
                                                    {52, 2, "ICMS CONFORME RICMS", Dezessete},
                                                    // Billed by portfolio: the due dates above the foot of company 1.
                                                    {55, 1, "Venc. 15/01/2027  15/02/2027  ", Dezessete},
                                                    {56, 1, "GADO ABATIDO NO FRIGORIFICO CALDRIX LTDA ", P},
                                                    {57, 1, "BARRETOS/SP - CNPJ 11.222.333/0001-44", P},
                                                    {61, 54, "RG:", P},
                                                    {61, 86, "000100", P},
                                                    {63, 20, "ACOUGUE BOM CORTE LTDA", P},
                                                    {63, 75, "R$ 1.530,50", P},
                                                }));
  EXPECT_EQ(Situacao(f, 601), "I");
  EXPECT_EQ(Numero(f, 601), 100);
  EXPECT_EQ(Titulos(f, 201), "100-1 100-2");
  // Caldrixnorte is the edition that asks through printer setup, not the print dialog.
  EXPECT_EQ(Mostrados(f, ui::DialogKind::PrintDialog), 0);
  EXPECT_EQ(Mostrados(f, ui::DialogKind::PrinterSetup), 1);
}

TEST_F(Edicoes, OskavielPrintsTheWholeFormWithTheSummary) {
  FrameFixture f{Script};
  f.Seleciona({601});
  ImprimeNotaSaidaOskaviel(f.form);
  ASSERT_EQ(f.sink.documents.size(), 1u);
  EXPECT_EQ(f.sink.documents[0].columns, 166);
  const int P = Doze;
  EXPECT_EQ(CelulasDaPagina(f, 0, 0), Ordenadas({
                                          {2, 61, "XX", P},
                                          {2, 88, "000100", P},
                                          {7, 2, "VENDA DE PRODUCAO DO ESTABEL", P},
                                          {7, 31, "5101", P},
                                          {10, 2, "BOM CORTE COMERCIO DE CARNES", P},
                                          {10, 62, "12.345.678/0001-95", P},
                                          {10, 86, "15/12/2026", P},
                                          {12, 2, "RUA DAS FLORES 10", P},
                                          {12, 53, "CENTRO", P},
                                          {12, 73, "01001-000", P},
                                          {12, 86, "16/12/2026", P},
                                          {14, 2, "SAO PAULO", P},
                                          {14, 37, "1133334444", P},
                                          {14, 57, "SP", P},
                                          {14, 62, "110.042.490.114", P},
                                          {15, 10, "ESTA NF ACOMPANHA SELO FISCAL N. SF-123", P},
                                          {23, 1, " 1234", P},
                                          {23, 7, "PICANHA BOVINA RESFRIADA EM PECAS INTEIR", P},
                                          {23, 51, "000", P},
                                          {23, 55, "KGS", P},
                                          {23, 57, "    010", P},
                                          {23, 65, "100,00", P},
                                          {23, 72, "   15,00", P},
                                          {23, 83, "  1.500,00", P},
                                          {23, 94, "12", P},
                                          {24, 1, " 2345", P},
                                          {24, 7, "ALCATRA", P},
                                          {24, 51, "000", P},
                                          {24, 55, "KG", P},
                                          {24, 57, "    001", P},
                                          {24, 65, "  1,00", P},
                                          {24, 72, "   10,00", P},
                                          {24, 83, "     10,00", P},
                                          {24, 94, "12", P},
                                          {25, 1, " 3456", P},
                                          {25, 7, "MAMINHA", P},
                                          {25, 51, "000", P},
                                          {25, 55, "KG", P},
                                          {25, 57, "    002", P},
                                          {25, 65, "  1,00", P},
                                          {25, 72, "    8,00", P},
                                          {25, 83, "      8,00", P},
                                          {25, 94, "12", P},
                                          // The body observation, then the fiscal one, from line 34.
                                          {34, 11, Corpo1, P},
                                          {35, 11, Corpo2, P},
                                          {36, 11, Corpo3, P},
                                          {37, 11, "ICMS CONFORME RICMS", P},
                                          {38, 40, "ENTREGAR PELA MANHA", P},
                                          {40, 14, "1.518,00", P},
                                          {40, 30, "182,16", P},
                                          {40, 55, "0,00", P},
                                          {40, 70, "0,00", P},
                                          {40, 82, "1.518,00", P},
                                          {42, 14, "0,00", P},
                                          {42, 30, "0,00", P},
                                          {42, 55, "0,00", P},
                                          {42, 70, "0,00", P},
                                          {42, 82, "1.530,50", P},
                                          {45, 2, "TRANSPORTES RAPIDO", P},
                                          {45, 57, "C", P},
                                          {45, 59, "ABC1D23", P},
                                          {45, 75, "98765432000110", P},
                                          {47, 2, "AV BRASIL 500", P},
                                          {47, 48, "SAO JOSE DOS CAMPOS DO SUL", P},
                                          {47, 70, "SP", P},
                                          {47, 75, "987654321", P},
                                          {49, 10, "3", P},
                                          {49, 20, "DIVERSOS", P},
                                          {49, 67, "110,500", P},
                                          {49, 84, "102,000", P},
                                          {51, 20, "Pedido No. - 9001", P},
                                          {52, 2, "Nat Op Base Calc ICMS  Valor do ICMS Aliq", P},
                                          {53, 2, "   5101", P},
                                          {53, 10, "    1.518,00", P},
                                          {53, 25, "      182,16", P},
                                          {53, 39, "12,00", P},
                                          {61, 86, "000100", P},
                                          {63, 20, "ACOUGUE BOM CORTE LTDA", P},
                                          {63, 75, "R$ 1.530,50", P},
                                      }));
  EXPECT_EQ(Situacao(f, 601), "I");
  EXPECT_EQ(Numero(f, 601), 100);
  EXPECT_EQ(Sequencia(f), 100);
  // Writes back like caldrix: status I, number 100, counter 100. It asks through the print dialog.
  EXPECT_EQ(Mostrados(f, ui::DialogKind::PrintDialog), 1);
  EXPECT_EQ(Mostrados(f, ui::DialogKind::PrinterSetup), 0);
}

TEST_F(Edicoes, CaldrixSkipsANumberEndingInSixZerosAndCaldrixNorteDoesNot) {
  struct Caso {
    double ultimo;
    Rotina rotina;
    double gravado;
    QString impresso;
    int estilo;  // of the number at the top
  };
  // Caldrix prints the last six digits of the number drawn. It skips any number whose last six
  // digits are all zeros, so after 999999 it writes 1000001 and prints 000001, and after 1999999
  // it writes 2000001. Past six digits the top cell switches from normal pitch to Comp12.
  // Caldrixnorte takes plain successors, such as 999999 → 1000000, and prints them whole.
  const Caso casos[] = {
      {999998, ImprimeNotaSaidaCaldrix, 999999, "999999", Dez},
      {999999, ImprimeNotaSaidaCaldrix, 1000001, "000001", Doze},
      {1000000, ImprimeNotaSaidaCaldrix, 1000001, "000001", Doze},
      {1999999, ImprimeNotaSaidaCaldrix, 2000001, "000001", Doze},
      {999998, ImprimeNotaSaidaCaldrixNorte, 999999, "999999", Doze},
      {999999, ImprimeNotaSaidaCaldrixNorte, 1000000, "1000000", Doze},
      {1000000, ImprimeNotaSaidaCaldrixNorte, 1000001, "1000001", Doze},
  };
  for (const Caso& caso : casos) {
    FrameFixture f{Script};
    f.db.RunScript(
        QString("UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = %1").arg(caso.ultimo, 0, 'f', 0));
    f.Seleciona({601});
    caso.rotina(f.form);
    const bool caldrix = caso.rotina == ImprimeNotaSaidaCaldrix;
    const int linha = caldrix ? 3 : 2;
    EXPECT_EQ(f.Texto(0, linha, 86), caso.impresso) << caso.ultimo;
    EXPECT_EQ(f.Estilos(0, linha, 86), caso.estilo) << caso.ultimo;
    // The stub prints the same number.
    EXPECT_EQ(f.Texto(0, caldrix ? 62 : 61, 86), caso.impresso) << caso.ultimo;
    EXPECT_EQ(Numero(f, 601), caso.gravado) << caso.ultimo;
    EXPECT_EQ(Sequencia(f), caso.gravado) << caso.ultimo;
    // The form's ProximaNota ends equal to the number written, just as the invoice row and the
    // counter do.
    EXPECT_EQ(f.form->ProximaNota, caso.gravado) << caso.ultimo;
  }
}

TEST_F(Edicoes, AReprintKeepsItsNumberAndANewInvoiceTakesTheNext) {
  for (Rotina rotina : {ImprimeNotaSaidaCaldrix, ImprimeNotaSaidaCaldrixNorte, ImprimeNotaSaidaOskaviel}) {
    const int linha = rotina == ImprimeNotaSaidaCaldrix ? 3 : 2;
    // Oskaviel prints the number at column 88; the other two at 86.
    const int coluna = rotina == ImprimeNotaSaidaOskaviel ? 88 : 86;
    {
      // Alone: nothing is drawn or written.
      FrameFixture f{Script};
      f.Seleciona({602});
      rotina(f.form);
      ASSERT_EQ(f.sink.documents.size(), 1u);
      // The reprint shows its stored 57, zero-padded to six digits like a new number.
      EXPECT_EQ(f.Texto(0, linha, coluna), "000057");
      EXPECT_EQ(Numero(f, 602), 57);
      EXPECT_EQ(Sequencia(f), 99);
      EXPECT_EQ(Titulos(f, 202), "57-1");
      EXPECT_TRUE(
          f.db.Value("SELECT DATA_IMPRESSAO_NOTA FROM TALVO_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 202").isNull());
    }
    // With a new invoice: one report, the reprint (numbered, first) stays 57, the new one takes 100.
    FrameFixture f{Script};
    f.Seleciona({601, 602});
    rotina(f.form);
    ASSERT_EQ(f.sink.documents.size(), 1u);
    // Both invoices share one document, one page each. The last argument of Texto picks the page.
    ASSERT_EQ(f.sink.documents[0].pages.size(), 2u);
    EXPECT_EQ(f.Texto(0, linha, coluna, 0), "000057");
    EXPECT_EQ(f.Texto(0, linha, coluna, 1), "000100");
    EXPECT_EQ(Numero(f, 601), 100);
    EXPECT_EQ(Numero(f, 602), 57);
    EXPECT_EQ(Sequencia(f), 100);
    EXPECT_EQ(Titulos(f, 202), "57-1");
  }
}

TEST_F(Edicoes, HostGivenNumbersRunOnAcrossTheInvoicesOfTheCall) {
  FrameFixture f{Script};
  // Invoice 602 is reopened without a number, so both selected invoices need one.
  f.db.RunScript("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'A', NOTA_SAIDA = NULL WHERE SEQUENCIAL_NOTA_SAIDA = 602");
  // With NotaInformada and ProximaNota at 500, the first new invoice takes 500 and each further
  // one the next. That gives 500 and 501 and leaves ProximaNota at 502. The company counter is not
  // asserted here.
  f.form->NotaInformada = 500;
  f.form->ProximaNota = 500;
  f.Seleciona({601, 602});
  ImprimeNotaSaidaOskaviel(f.form);
  EXPECT_EQ(f.Texto(0, 2, 88, 0), "000500");
  EXPECT_EQ(f.Texto(0, 2, 88, 1), "000501");
  EXPECT_EQ(Numero(f, 601), 500);
  EXPECT_EQ(Numero(f, 602), 501);
  EXPECT_EQ(f.form->ProximaNota, 502);
}

TEST_F(Edicoes, ACancelledPrinterDialogEndsTheCallBeforeAnythingIsWritten) {
  for (Rotina rotina : {ImprimeNotaSaidaCaldrix, ImprimeNotaSaidaCaldrixNorte, ImprimeNotaSaidaOskaviel}) {
    FrameFixture f{Script};
    f.Seleciona({601});
    // The queued mrCancel answers the first dialog the routine shows, which is the print dialog or
    // printer setup depending on the edition.
    f.responder.QueueResult(ui::mrCancel);
    // Caldrixnorte reports the cancel by throwing EAbort; the other two return normally. In each
    // edition no document is produced, and the invoice, counter and titles keep the script's
    // values.
    if (rotina == ImprimeNotaSaidaCaldrixNorte)
      EXPECT_THROW(rotina(f.form), rtl::EAbort);
    else
      rotina(f.form);
    EXPECT_TRUE(f.sink.documents.empty());
    EXPECT_EQ(Situacao(f, 601), "A");
    EXPECT_EQ(Numero(f, 601), 0);
    EXPECT_EQ(Sequencia(f), 99);
    EXPECT_EQ(Titulos(f, 201), "9001-1 9001-2");
  }
}

TEST_F(Edicoes, APreviewIsAPrintThatOffersPrintingAndMarksTheInvoice) {
  FrameFixture f{Script};
  // With Preview on, the report goes to the preview rather than straight to the printer. The
  // routine still numbers the invoice.
  f.form->RDprint->OpcoesPreview.Preview = true;
  // An earlier preview of another edition left the print button unusable.
  f.form->RDprint->OpcoesPreview.BotaoImprimir = rdprint::Inativo;
  f.Seleciona({601});
  ImprimeNotaSaidaOskaviel(f.form);
  ASSERT_EQ(f.sink.documents.size(), 1u);
  EXPECT_EQ(f.form->RDprint->OpcoesPreview.BotaoImprimir, rdprint::Ativo);
  EXPECT_EQ(Situacao(f, 601), "I");
  EXPECT_EQ(Numero(f, 601), 100);
  EXPECT_EQ(Sequencia(f), 100);
}

TEST_F(Edicoes, TheObservationsStartOnTheLineTheItemCountGives) {
  struct Caso {
    int linhas;
    int caldrix, norte;  // oskaviel as caldrixnorte
  };
  const Caso casos[] = {{9, 35, 34}, {10, 35, 34}, {11, 36, 35}, {12, 36, 35}, {13, 37, 36}, {15, 37, 36}};
  for (const Caso& caso : casos)
    for (Rotina rotina : {ImprimeNotaSaidaCaldrix, ImprimeNotaSaidaCaldrixNorte, ImprimeNotaSaidaOskaviel}) {
      FrameFixture f{Script};
      Itens(f, caso.linhas);
      f.Seleciona({601});
      rotina(f.form);
      const int linha = rotina == ImprimeNotaSaidaCaldrix ? caso.caldrix : caso.norte;
      const int primeira = rotina == ImprimeNotaSaidaCaldrix ? 19 : 23;
      EXPECT_EQ(f.Texto(0, primeira + caso.linhas - 1, 7), QString("LINHA %1").arg(99 + caso.linhas)) << caso.linhas;
      // Column 11 is empty on the line above the observation, and the three wrapped rows follow
      // from the start line.
      EXPECT_EQ(f.Texto(0, linha - 1, 11), "") << caso.linhas;
      EXPECT_EQ(f.Texto(0, linha, 11), Corpo1) << caso.linhas << " " << linha;
      EXPECT_EQ(f.Texto(0, linha + 2, 11), Corpo3) << caso.linhas;
    }
}

TEST_F(Edicoes, OskavielWrapsAnObservationAtBlanksAndKeepsALongWordWhole) {
  FrameFixture f{Script};
  const QString longa(70, u'X');
  f.db.RunScript("UPDATE TALVO_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = 'LOTE " + longa +
                 " FIM' WHERE SEQUENCIAL_NOTA_SAIDA = 601");
  f.Seleciona({601});
  ImprimeNotaSaidaOskaviel(f.form);
  EXPECT_EQ(f.Texto(0, 34, 11), "LOTE ");
  EXPECT_EQ(f.Texto(0, 35, 11), longa + " ");
  EXPECT_EQ(f.Texto(0, 36, 11), "FIM");
  EXPECT_EQ(f.Texto(0, 37, 11), "ICMS CONFORME RICMS");
}

TEST_F(Edicoes, TheBillingMethodChoosesTheItemStatement) {
  struct Caso {
    Rotina rotina;
    QString metodo;
    bool doMetodoC;
  };
  // Each edition reads its items through Q_Item_Nota_MetodoC only for some billing methods.
  // Caldrix and caldrixnorte use it for METODO_E, and oskaviel uses it for METODO_J. Caldrix with
  // METODO_J, and oskaviel with METODO_E or METODO_C, feed the items from another query.
  const Caso casos[] = {
      {ImprimeNotaSaidaCaldrix, "METODO_E", true},      {ImprimeNotaSaidaCaldrix, "METODO_J", false},
      {ImprimeNotaSaidaCaldrixNorte, "METODO_E", true}, {ImprimeNotaSaidaOskaviel, "METODO_J", true},
      {ImprimeNotaSaidaOskaviel, "METODO_E", false},    {ImprimeNotaSaidaOskaviel, "METODO_C", false},
  };
  for (const Caso& caso : casos) {
    FrameFixture f{Script};
    f.db.RunScript("UPDATE TALVO.CONFIG_TALVO SET CALCULO_FATURAMENTO = '" + caso.metodo + "'");
    // The MetodoC query's description column is swapped for the marker 'PELO METODO C', so the
    // first item row shows which query fed it. replace acts only if the query's select text
    // matches exactly; otherwise the cases expecting the marker fail.
    QString sql = f.form->Q_Item_Nota_MetodoC->SQL().Text();
    sql.replace("NVL(I.DESCRICAO, P.DESCRICAO_FATURAMENTO) DESCRICAO", "'PELO METODO C' DESCRICAO");
    f.form->Q_Item_Nota_MetodoC->SQL().SetText(sql);
    f.Seleciona({601});
    caso.rotina(f.form);
    const int linha = caso.rotina == ImprimeNotaSaidaCaldrix ? 19 : 23;
    EXPECT_EQ(f.Texto(0, linha, 7), caso.doMetodoC ? "PELO METODO C" : "PICANHA BOVINA RESFRIADA EM PECAS INTEIR")
        << caso.metodo.toStdString();
  }
}

TEST_F(Edicoes, TheFiscalStampFollowsTheSessionsCompanyFromTheFirstInvoice) {
  struct Caso {
    int sessao;
    int deixadaPeloHost;
    bool selo;
  };
  // Company 1 uses the stamps, company 2 does not.
  const Caso casos[] = {{1, 2, true}, {2, 1, false}};
  for (const Caso& caso : casos)
    for (Rotina rotina : {ImprimeNotaSaidaCaldrix, ImprimeNotaSaidaOskaviel}) {
      FrameFixture f{Script};
      // The session company is set through the database package. Q_Parametros is then reopened for
      // the other company, as if the host had left it there. The stamp follows the session's
      // company, not the parameters.
      f.db.RunScript(QString("BEGIN TALVO.PKG_TALVO.SET_EMPRESA(%1); END;").arg(caso.sessao));
      f.form->Q_Parametros->ParamByName("CODIGO_EMPRESA").SetAsInteger(caso.deixadaPeloHost);
      f.form->Q_Parametros->Open();
      f.Seleciona({601});
      rotina(f.form);
      const bool caldrix = rotina == ImprimeNotaSaidaCaldrix;
      EXPECT_EQ(f.Texto(0, caldrix ? 16 : 15, 10), caso.selo ? "ESTA NF ACOMPANHA SELO FISCAL N. SF-123" : "")
          << caso.sessao;
    }
}

TEST_F(Edicoes, TheFootAndTheDueDatesByCompanyCategoryAndBillingSpecies) {
  struct Caso {
    int empresa;
    int categoria;
    int especie;
    QString abate;   // caldrix line 57
    int vencimento;  // caldrixnorte's due-date line, 0: none
  };
  const Caso casos[] = {
      {1, 209, 1, "GADO ABATIDO NO FRIGOIFICO CALDRIX LTDA ", 55},
      {1, 210, 1, "", 57},
      {2, 1, 1, "GADO ABATIDO NO FRIGORIFICO HOSTREL LTDA ", 55},
      {1, 1, 2, "GADO ABATIDO NO FRIGOIFICO CALDRIX LTDA ", 0},
  };
  for (const Caso& caso : casos) {
    for (Rotina rotina : {ImprimeNotaSaidaCaldrix, ImprimeNotaSaidaCaldrixNorte}) {
      FrameFixture f{Script};
      // One script updates both tables: the invoice's company and order category, and the order's
      // billing species.
      f.db.RunScript(QString("UPDATE TALVO_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = %1, SEQUENCIAL_CATEGORIA_PEDIDO = %2"
                             " WHERE SEQUENCIAL_NOTA_SAIDA = 601; UPDATE TALVO_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = %3"
                             " WHERE SEQUENCIAL_PEDIDO = 201")
                         .arg(caso.empresa)
                         .arg(caso.categoria)
                         .arg(caso.especie));
      f.Seleciona({601});
      rotina(f.form);
      std::vector<PageCell> pe;
      for (const PageCell& c : CelulasDaPagina(f, 0, 0))
        if (c.linha >= 54 && c.linha <= 58) pe.push_back(c);
      std::vector<PageCell> esperadas;
      if (rotina == ImprimeNotaSaidaCaldrix) {
        if (!caso.abate.isEmpty()) {
          const QString lugar =
              caso.empresa == 1 ? "BARRETOS/SP - CNPJ 11.222.333/0001-44" : "OLIMPIA/SP - CNPJ 55.666.777/0001-88";
          esperadas = {{57, 1, caso.abate, Doze}, {58, 1, lugar, Doze}};
        }
      } else {
        if (caso.vencimento) esperadas.push_back({caso.vencimento, 1, "Venc. 15/01/2027  15/02/2027  ", Dezessete});
        if (caso.empresa == 1 && caso.categoria < 210) {
          esperadas.push_back({56, 1, "GADO ABATIDO NO FRIGORIFICO CALDRIX LTDA ", Doze});
          esperadas.push_back({57, 1, "BARRETOS/SP - CNPJ 11.222.333/0001-44", Doze});
        }
      }
      EXPECT_EQ(pe, Ordenadas(esperadas)) << caso.empresa << "/" << caso.categoria << "/" << caso.especie;
    }
  }
}

TEST_F(Edicoes, OskavielSummaryAreaByTheCompanysParameters) {
  struct Caso {
    double percentual;
    int imprimeFrete;
    std::vector<PageCell> area;  // lines 52 to 60
  };
  const int P = Doze;
  // With a 0 percentage and freight printed, the freight's 12,50 leaves the product base: 1.518,00
  // − 12,50 = 1.505,50. That base at 12% gives 180,66, and the freight at 12% gives 1,50. With
  // 10%, the freight block shows 12,50, a base of 1,25 (10% of 12,50) and 0,15 retained (12% of
  // 1,25). With 10% and no freight printed, the area stays empty.
  const Caso casos[] = {
      {0,
       1,
       {{52, 2, "Nat Op Base Calc ICMS  Valor do ICMS Aliq", P},
        {53, 2, "   5101", P},
        {53, 11, "    1.505,50", P},
        {53, 24, "ICMS NORMAL DE SAIDA  ", P},
        {53, 49, "      180,66", P},
        {53, 66, "12,00", P},
        {54, 2, "Base de Cálculo do Frete: ", P},
        {54, 31, "       12,50", P},
        {54, 57, "ICMS Frete: ", P},
        {54, 66, "        1,50", P}}},
      {10,
       1,
       {{52, 2, "SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)", P},
        {53, 5, "VALOR DA PRESTACAO R$               12,50", P},
        {54, 5, "BASE DE CALCULO    R$                1,25", P},
        {55, 5, "ICMS A SER RETIDO  R$                0,15", P}}},
      {10, 0, {}},
  };
  for (const Caso& caso : casos) {
    FrameFixture f{Script};
    // Both parameters are set on every row of the PARAMETROS table, whichever company the routine
    // reads.
    f.db.RunScript(QString("UPDATE TALVO_VEN.PARAMETROS SET PERCENTUAL_BASE = %1, IMPRIME_FRETE_NOTA = %2")
                       .arg(caso.percentual)
                       .arg(caso.imprimeFrete));
    f.Seleciona({601});
    ImprimeNotaSaidaOskaviel(f.form);
    std::vector<PageCell> area;
    for (const PageCell& c : CelulasDaPagina(f, 0, 0))
      if (c.linha >= 52 && c.linha <= 60) area.push_back(c);
    EXPECT_EQ(area, Ordenadas(caso.area)) << caso.percentual << "/" << caso.imprimeFrete;
    // Printing the freight, the company shows it in its box.
    EXPECT_EQ(f.Texto(0, 42, 14), caso.imprimeFrete ? "12,50" : "0,00");
  }
}

}  // namespace
