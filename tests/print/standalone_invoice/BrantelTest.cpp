// The brantel edition's three forms: brantel's own with its product and text rows, its company-6 form
// with the IPI rate and value, the decree-regime observations and the due-date line, and brantelcp's.
// Each runs its items on over further pages at its own capacity.
#include "StandaloneFixture.h"

#include "platform/rdprint/RDprint.h"
#include "platform/rtl/Exceptions.h"
#include "print/standalone_invoice/Editions.h"

namespace {

// Comp20 as an int, the default style of every cell built below.
const int C20 = rdprint::Comp20;

using Principal = void (*)(rtl::TComponent*, rdprint::TRDprint*);

// Turns (line, column, text) triples into the fixture's styled cell strings, all in one style.
QStringList Celulas(std::initializer_list<std::tuple<int, int, QString>> celulas, int estilo = C20) {
  QStringList c;
  for (const auto& [linha, coluna, texto] : celulas) c << StandaloneFixture::CelulaEstilo(linha, coluna, estilo, texto);
  return c;
}

// Struck-out boxes at the form's places, as (line, column, width).
QStringList Riscos(std::initializer_list<std::tuple<int, int, int>> caixas, int linhaNumero, int colunaNumero) {
  // One run of '*' of the box's width per box, plus the invoice number in Expandido at the given
  // place. This is what a page that is not the last shows instead of totals.
  QStringList r;
  for (const auto& [linha, coluna, largura] : caixas)
    r << StandaloneFixture::CelulaEstilo(linha, coluna, C20, QString(largura, '*'));
  r << StandaloneFixture::CelulaEstilo(linhaNumero, colunaNumero, rdprint::Expandido, "004567");
  return r;
}

// Title line of the ICMS summary. Resumo prints it, and the additional-observation test filters it
// out.
const QString Titulo = "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota";

// What tells the three forms apart.
struct Forma {
  // `nome` names the test instance. `Capacidade` is how many product rows one page holds.
  // `Continuada` describes the pages expected when items run on. `Dialogos` lists the dialog kinds
  // shown, in order.
  const char* nome;
  Principal Imprime;
  int Capacidade;
  FormaContinuada Continuada;
  std::vector<ui::DialogKind> Dialogos;
};

QStringList CabecaBrantel() {
  return Celulas({{9, 2, "VENDA"},
                  {9, 49, "5.101"},
                  {12, 2, "501 - ACOUGUE BOM CORTE"},
                  {12, 104, "12.345.678/0001-95"},
                  {12, 148, "15/03/2023"},
                  {14, 4, "RUA A 10"},
                  {14, 90, "CENTRO"},
                  {14, 124, "01310-100"},
                  {16, 4, "SAO PAULO"},
                  {16, 66, "1133334444"},
                  {16, 95, "SP"},
                  {16, 106, "110042"}}) +
         Celulas({{4, 106, "XX"}, {4, 144, "004567"}}, rdprint::Comp12);
}

// One product row as Itens seeds it. The key is right-aligned in seven columns, weight 3 prints "
// 3,00", quantity 2 prints "    002", and the unit value 5, total 10, rates 12 and 4 and IPI value
// 1,50 follow.
QStringList ItemBrantel(int i, int linha) {
  return Celulas({{linha, 2, QString("%1").arg(i, 7)},
                  {linha, 12, QString("ITEM %1").arg(i)},
                  {linha, 58, "  3,00"},
                  {linha, 75, "000"},
                  {linha, 81, "CX"},
                  {linha, 87, "    002"},
                  {linha, 100, "    5,0000"},
                  {linha, 120, "     10,00"},
                  {linha, 136, "12,0"},
                  {linha, 142, "4,0"},
                  {linha, 150, "    1,50"}});
}

// The totals and carrier of the fixture's invoice, from their first line on.
QStringList Totais(int linha, int d) {
  // Totals and carrier of the fixture's invoice, from `linha` on: products 100,00, ICMS 12,00, a
  // total of 100,00, then 10,00 more for 110,00 on linha + 2, with the carrier on linha + 5. `d`
  // shifts the carrier columns: 0 on brantel and brantelcp, 2 on the company-6 form.
  return Celulas({{linha, 12, "100,00"},
                  {linha, 44, "12,00"},
                  {linha, 80, "0,00"},
                  {linha, 110, "0,00"},
                  {linha, 138, "100,00"},
                  {linha + 2, 12, "10,00"},
                  {linha + 2, 44, "0,00"},
                  {linha + 2, 80, "0,00"},
                  {linha + 2, 110, "0,00"},
                  {linha + 2, 138, "110,00"},
                  {linha + 5, 2 + d, "RODOFRIO"},
                  {linha + 5, 98 + d, "2"},
                  {linha + 5, 128, "ISENTO"},
                  {linha + 7, 2 + d, " "},
                  {linha + 9, 116 + d, ",000"},
                  {linha + 9, 142 + d, ",000"}});
}

// ICMS summary: the title at (linha, coluna), and one row below for nature 5101 with base 100,00,
// tax 12,00 and rate 12,00.
QStringList Resumo(int linha, int coluna) {
  return Celulas({{linha, coluna, Titulo},
                  {linha + 1, 2, "   5101"},
                  {linha + 1, 11, "      100,00"},
                  {linha + 1, 24, "TRIBUTADA INTEGRALME  "},
                  {linha + 1, 49, "       12,00"},
                  {linha + 1, 66, "12,00"}});
}

QStringList UltimaBrantel() {
  return Totais(39, 0) + Resumo(50, 2) +
         Celulas({{57, 2, "-"}, {61, 30, "Cliente: 501 - ACOUGUE BOM CORTE"}, {61, 95, "Valor Total: 110,00"}}) +
         Celulas({{62, 142, "004567"}}, rdprint::Expandido);
}

QStringList RiscosBrantel() {
  return Riscos(
      {{39, 12, 6},  {39, 44, 6},  {39, 80, 6}, {39, 110, 6}, {39, 138, 6}, {41, 12, 6},  {41, 44, 6}, {41, 80, 6},
       {41, 110, 6}, {41, 138, 6}, {44, 2, 16}, {44, 98, 2},  {44, 102, 8}, {44, 128, 8}, {46, 2, 16}, {46, 82, 16},
       {46, 120, 3}, {46, 128, 9}, {48, 12, 3}, {48, 20, 5},  {48, 116, 7}, {48, 142, 7}},
      62, 142);
}

// Head of the company-6 form: brantel's fields with most columns moved right.
QStringList CabecaQuimica() {
  return Celulas({{9, 5, "VENDA"},
                  {9, 50, "5.101"},
                  {12, 5, "501 - ACOUGUE BOM CORTE"},
                  {12, 105, "12.345.678/0001-95"},
                  {12, 148, "15/03/2023"},
                  {14, 5, "RUA A 10"},
                  {14, 90, "CENTRO"},
                  {14, 124, "01310-100"},
                  {16, 5, "SAO PAULO"},
                  {16, 66, "1133334444"},
                  {16, 96, "SP"},
                  {16, 106, "110042"}}) +
         Celulas({{4, 108, "XX"}, {4, 144, "004567"}}, rdprint::Comp12);
}

// Company-6 product row. It has no weight column, prints the rates without decimals ("12", "4")
// and leaves the IPI value unpadded.
QStringList ItemQuimica(int i, int linha) {
  return Celulas({{linha, 6, QString("%1").arg(i, 7)},
                  {linha, 22, QString("ITEM %1").arg(i)},
                  {linha, 67, "000"},
                  {linha, 75, "CX"},
                  {linha, 82, "    002"},
                  {linha, 97, "    5,0000"},
                  {linha, 112, "     10,00"},
                  {linha, 135, "12"},
                  {linha, 142, "4"},
                  {linha, 150, "1,50"}});
}

QStringList UltimaQuimica() {
  return Totais(39, 2) + Resumo(51, 3) +
         Celulas({{56, 5, "Data Vencimento: 14/04/2023"},
                  {57, 3, "-"},
                  {62, 31, "Cliente: 501 - ACOUGUE BOM CORTE"},
                  {62, 96, "Valor Total: 110,00"}}) +
         Celulas({{62, 142, "004567"}}, rdprint::Expandido);
}

QStringList RiscosQuimica() {
  return Riscos(
      {{39, 12, 6},  {39, 44, 6},  {39, 80, 6}, {39, 110, 6}, {39, 138, 6}, {41, 12, 6},  {41, 44, 6}, {41, 80, 6},
       {41, 110, 6}, {41, 138, 6}, {44, 4, 16}, {44, 100, 2}, {44, 104, 8}, {44, 128, 8}, {46, 4, 16}, {46, 84, 16},
       {46, 122, 3}, {46, 128, 9}, {48, 12, 3}, {48, 22, 5},  {48, 118, 7}, {48, 144, 7}},
      62, 142);
}

QStringList CabecaCP() {
  return Celulas({{14, 2, "VENDA"},
                  {14, 49, "5.101"},
                  {17, 2, "501 - ACOUGUE BOM CORTE"},
                  {17, 104, "12.345.678/0001-95"},
                  {17, 148, "15/03/2023"},
                  {19, 4, "RUA A 10"},
                  {19, 79, "CENTRO"},
                  {19, 124, "01310-100"},
                  {21, 4, "SAO PAULO"},
                  {21, 66, "1133334444"},
                  {21, 95, "SP"},
                  {21, 106, "110042"}}) +
         Celulas({{8, 102, "XX"}, {4, 144, "004567"}}, rdprint::Comp12);
}

// Brantelcp product row: weight, quantity, unit value, total and one rate, with no IPI columns.
QStringList ItemCP(int i, int linha) {
  return Celulas({{linha, 2, QString("%1").arg(i, 7)},
                  {linha, 12, QString("ITEM %1").arg(i)},
                  {linha, 72, "  3,00"},
                  {linha, 88, "000"},
                  {linha, 94, "CX"},
                  {linha, 99, "    002"},
                  {linha, 119, "    5,0000"},
                  {linha, 145, "     10,00"},
                  {linha, 156, "12,0"}});
}

QStringList UltimaCP() {
  return Totais(42, 0) + Resumo(53, 2) +
         Celulas({{60, 2, "-"}, {64, 30, "Cliente: 501 - ACOUGUE BOM CORTE"}, {64, 95, "Valor Total: 110,00"}}) +
         Celulas({{63, 144, "004567"}}, rdprint::Expandido);
}

QStringList RiscosCP() {
  return Riscos(
      {{42, 12, 6},  {42, 44, 6},  {42, 80, 6}, {42, 110, 6}, {42, 138, 6}, {44, 12, 6},  {44, 44, 6}, {44, 80, 6},
       {44, 110, 6}, {44, 138, 6}, {47, 2, 16}, {47, 98, 2},  {47, 102, 8}, {47, 128, 8}, {49, 2, 16}, {49, 82, 16},
       {49, 120, 3}, {49, 128, 9}, {51, 12, 3}, {51, 20, 5},  {51, 116, 7}, {51, 142, 7}},
      63, 144);
}

// Assembles what a form's continuation pages look like. The head ignores the page index. Every
// form shares Comp20, the brought-in label "DE TRANSPORTE" and the carry-out label "A TRANSPORTAR"
// at column 28. `primeira` and `continuacao` are the first item lines of the first and later
// pages.
FormaContinuada Continuada(QStringList (*cabeca)(), QStringList (*item)(int, int), QStringList ultima,
                           QStringList riscos, int primeira, int continuacao) {
  return {[cabeca](std::size_t) { return cabeca(); },
          item,
          ultima,
          riscos,
          primeira,
          C20,
          10,
          "DE TRANSPORTE .....  ",
          28,
          "A TRANSPORTAR....    ",
          continuacao};
}

// Only the print dialog, as the company-6 and brantelcp forms show it.
const std::vector<ui::DialogKind> SoFormulario{ui::DialogKind::PrintDialog};

const Forma FormaBrantel{"Brantel",
                         talvo::ImprimeNotaAvulsaBrantel,
                         12,
                         Continuada(CabecaBrantel, ItemBrantel, UltimaBrantel(), RiscosBrantel(), 20, 21),
                         {ui::DialogKind::PrintDialog, ui::DialogKind::PrinterSetup}};
const Forma FormaQuimica{"Company6", talvo::ImprimeNotaAvulsaBrantelQuimica, 13,
                         Continuada(CabecaQuimica, ItemQuimica, UltimaQuimica(), RiscosQuimica(), 20, 20),
                         SoFormulario};
const Forma FormaCP{"BrantelCP", talvo::ImprimeNotaAvulsaBrantelCP, 10,
                    Continuada(CabecaCP, ItemCP, UltimaCP(), RiscosCP(), 24, 25), SoFormulario};

// Fixture for the three forms, all printing invoice 101.
class Brantel : public StandaloneFixture {
 protected:
  Brantel() {
    // The nature code has a leading space, which the summary prints as "   5101". Emptying the
    // item table lets each test seed only its own rows.
    Run("INSERT INTO TALVO_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME) VALUES (' 5101', 'VENDA');"
        "DELETE FROM TALVO_MAT.ITEM_NOTA_SERVICO");
  }
  // `quantos` product rows of 10,00 from key `primeiro` on.
  void Itens(int quantos, int primeiro = 1) {
    // The recursive CTE yields keys primeiro to primeiro + quantos - 1; for example Itens(2, 13)
    // gives 13 and 14. Each row has quantity 2, weight 3, unit value 5, total 10, ICMS 12, IPI 4,
    // IPI value 1.5 and kind 'P'.
    Run(QString("WITH RECURSIVE n(i) AS (SELECT %2 FROM DUAL UNION ALL SELECT i + 1 FROM n WHERE i < %2 + %1 - 1) "
                "INSERT INTO TALVO_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, "
                "CODIGO_PRODUTO, DESCRICAO, CODIGO_SITUACAO_TRIBUTARIA, CODIGO_UNIDADE_MEDIDA, QUANTIDADE, PESO, "
                "VALOR_UNITARIO, VALOR_TOTAL, ICMS, IPI, IPI_VALOR, TIPO) "
                "SELECT i, 101, i, 'ITEM ' || i, '000', 'CX', 2, 3, 5, 10, 12, 4, 1.5, 'P' FROM n")
            .arg(quantos)
            .arg(primeiro));
  }
  // A row of `tamanho` characters "T<key>XXX..." of the kind and quantity given, worth 50,00.
  void Linha(int chave, int tamanho, const char* tipo = "P", double quantidade = 3) {
    // The key doubles as the product code. Weight and rates are left out, which is why such a
    // product row prints "   ,00" and "0,0".
    Run(QString("INSERT INTO TALVO_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, "
                "CODIGO_PRODUTO, DESCRICAO, CODIGO_UNIDADE_MEDIDA, QUANTIDADE, VALOR_TOTAL, TIPO) "
                "VALUES (%1, 101, %1, '%2', 'CX', %3, 50, '%4')")
            .arg(chave)
            .arg(Descricao(chave, tamanho))
            .arg(quantidade)
            .arg(tipo));
  }
  // "T" and the key, padded with X and cut to `tamanho`: Descricao(14, 1500) is "T14" followed by
  // 1,497 X.
  static QString Descricao(int chave, int tamanho) {
    return (QString("T%1").arg(chave) + QString(tamanho, 'X')).left(tamanho);
  }
  // Selects the invoices first, because the routine prints the current selection.
  void Imprime(Principal principal, std::initializer_list<int> chaves = {101}) {
    Seleciona(chaves);
    principal(&form, form.RDprint);
  }
  // Kinds of the dialogs the responder answered, in the order shown.
  std::vector<ui::DialogKind> Dialogos() const {
    std::vector<ui::DialogKind> d;
    for (const auto& s : responder.Shown()) d.push_back(s.kind);
    return d;
  }
  // Expects exactly one document with the expected page count, then compares each page's styled
  // cells and reports the differing ones.
  void ComparaPaginas(const std::vector<QStringList>& esperadas) {
    ASSERT_EQ(sink.documents.size(), 1u);
    ASSERT_EQ(Paginas(), esperadas.size());
    for (std::size_t p = 0; p < esperadas.size(); ++p)
      EXPECT_EQ(PaginaEstilos(p), esperadas[p]) << "page " << p + 1 << Diferencas(PaginaEstilos(p), esperadas[p]);
  }
};

class BrantelForma : public Brantel, public ::testing::WithParamInterface<const Forma*> {};

// A full item area stays on one page; one row more leaves it with the carry line under the area, the
// boxes struck out and the head printed again over the total brought in.
TEST_P(BrantelForma, TheItemAreaHoldsItsCapacityAndOneMoreRowRunsOn) {
  // Runs at exactly capacity and at capacity plus one on the same fixture. The loop therefore
  // resets items, status, dialogs and documents each round.
  const Forma& f = *GetParam();
  for (int extra : {0, 1}) {
    SCOPED_TRACE(f.Capacidade + extra);
    sink.documents.clear();
    responder.ClearShown();
    // Status back to "A", since the previous round's print set it to "I".
    Run("DELETE FROM TALVO_MAT.ITEM_NOTA_SERVICO; UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'A'");
    Itens(f.Capacidade + extra);
    Imprime(f.Imprime);
    EXPECT_EQ(Dialogos(), f.Dialogos);
    const rdprint::Document& d = sink.documents.at(0);
    EXPECT_EQ(std::tuple(d.lines, d.columns, d.lpp, d.defaultPitch),
              std::tuple(66, 166, rdprint::Seis, rdprint::S20cpp));
    // Value carried out of a full page: brantel's 12 rows of 10,00 give "120,00", which page 1
    // carries out and page 2 brings in.
    const QString total = QString("%1,00").arg(f.Capacidade * 10);
    if (extra == 0)
      ComparaPaginas(PaginasEsperadas(f.Continuada, {{1, f.Capacidade, "", ""}}));
    else
      ComparaPaginas(PaginasEsperadas(f.Continuada,
                                      {{1, f.Capacidade, "", total}, {f.Capacidade + 1, f.Capacidade + 1, total, ""}}));
    EXPECT_EQ(Situacao(101), "I");
    // The sequence ends at 4567, the number each head prints as "004567".
    EXPECT_EQ(Sequencia(1).toInt(), 4567);
    EXPECT_EQ(
        Valor("SELECT NUMERO_TITULO FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 301").toString(),
        "4567-2");
  }
}

// Cancelling the first dialog must leave no document, no open report, and the invoice at "A".
TEST_P(BrantelForma, ACancelledDialogOpensNothingAndWritesNothing) {
  Itens(1);
  responder.QueueResult(ui::mrCancel);
  Imprime(GetParam()->Imprime);
  EXPECT_TRUE(sink.documents.empty());
  EXPECT_FALSE(form.RDprint->RelatorioAberto());
  EXPECT_EQ(Situacao(101), "A");
}

// Each instance takes its form's name as its test suffix.
INSTANTIATE_TEST_SUITE_P(Forms, BrantelForma, ::testing::Values(&FormaBrantel, &FormaQuimica, &FormaCP),
                         [](const auto& info) { return std::string(info.param->nome); });

// A product row with a quantity and up to 200 characters prints its values; a service, a row without
// quantity and a longer description are text rows: the code and the description in slices of 140, and
// nothing of their value in the total.
TEST_F(Brantel, TextRowsPrintTheirCodeAndDescriptionAlone) {
  Itens(1);
  Linha(2, 60, "S");
  Linha(3, 201);
  Linha(4, 50, "P", 0);
  Linha(5, 200);
  Imprime(talvo::ImprimeNotaAvulsaBrantel);
  QStringList pagina = CabecaBrantel() + ItemBrantel(1, 20) + UltimaBrantel();
  pagina += Celulas({{21, 2, "      2"},
                     {21, 12, Descricao(2, 60)},
                     {22, 2, "      3"},
                     {22, 12, Descricao(3, 201).left(140)},
                     {23, 12, Descricao(3, 201).mid(140)},
                     {24, 2, "      4"},
                     {24, 12, Descricao(4, 50)},
                     {25, 2, "      5"},
                     {25, 58, "   ,00"},
                     {25, 81, "CX"},
                     {25, 87, "    003"},
                     {25, 100, "    0,0000"},
                     {25, 120, "     50,00"},
                     {25, 136, "0,0"},
                     {25, 142, "0,0"},
                     {25, 150, "    0,00"}});
  for (int k = 0; k < 5; ++k) pagina += Celulas({{25 + k, 12, Descricao(5, 200).mid(40 * k, 40)}});
  // Sorted because the expected cells are assembled out of line order.
  pagina.sort();
  ComparaPaginas({pagina});
}

// A page of text rows carries a total of 0 and brings nothing in: the next page's area holds all its
// rows from line 21. A text row of 1,500 characters prints 1,400 in ten lines.
TEST_F(Brantel, APageOfTextRowsCarriesNothing) {
  for (int i = 1; i <= 12; ++i) Linha(i, 10, "S");
  Itens(1, 13);
  Linha(14, 1500);
  Imprime(talvo::ImprimeNotaAvulsaBrantel);
  QStringList um = CabecaBrantel() + RiscosBrantel() + Celulas({{32, 28, "A TRANSPORTAR....    0,00"}});
  for (int i = 1; i <= 12; ++i) um += Celulas({{19 + i, 2, QString("%1").arg(i, 7)}, {19 + i, 12, Descricao(i, 10)}});
  um.sort();
  QStringList dois = CabecaBrantel() + ItemBrantel(13, 21) + UltimaBrantel() + Celulas({{22, 2, "     14"}});
  for (int k = 0; k < 10; ++k) dois += Celulas({{22 + k, 12, Descricao(14, 1500).mid(140 * k, 140)}});
  dois.sort();
  ComparaPaginas({um, dois});
}

// Three text rows of ten slices each, estimated at one page: every full page still changes, the slices
// never run into the boxes below the area, and each prints once.
TEST_F(Brantel, RowsBeyondTheEstimateStillChangeThePage) {
  // Each 1,400-character product row is over the 200 limit, so it becomes a text row of ten
  // 140-character slices.
  for (int i = 1; i <= 3; ++i) Linha(i, 1400);
  Imprime(talvo::ImprimeNotaAvulsaBrantel);
  ASSERT_EQ(Paginas(), 3u);
  // Each page's slices on consecutive lines from its first, the total carried out on the line after
  // them: no further than line 32, the last of a continuation page's area, and not into the boxes.
  QStringList fatias;
  for (std::size_t p = 0; p < 3; ++p) {
    std::vector<int> linhas = Linhas(p, 12, 20, 38);
    ASSERT_FALSE(linhas.empty());
    const int primeira = p == 0 ? 20 : 21;
    for (std::size_t k = 0; k < linhas.size(); ++k) {
      EXPECT_EQ(linhas[k], primeira + int(k)) << "page " << p + 1;
      fatias << Texto(linhas[k], 12, p);
    }
    EXPECT_LE(linhas.back(), 32);
    if (p < 2) {
      EXPECT_EQ(Texto(linhas.back() + 1, 28, p), "A TRANSPORTAR....    0,00");
      // Pages that are not the last strike out the totals box.
      EXPECT_EQ(Texto(39, 138, p), "******");
    }
  }
  QStringList esperadas;
  for (int i = 1; i <= 3; ++i)
    for (int k = 0; k < 10; ++k) esperadas << Descricao(i, 1400).mid(140 * k, 140);
  // All 30 slices appear across the three pages in order, none repeated or skipped.
  EXPECT_EQ(fatias, esperadas);
  // Only the last page prints the invoice total in that box.
  EXPECT_EQ(Texto(39, 138, 2), "100,00");
}

// The highest company of the selection decides: 6 hands everything to the company-6 form, which asks for
// the form's dialog alone, and the call ends with the silent abort; brantel shows nothing of its own.
TEST_F(Brantel, CompanySixHandsTheSelectionToItsForm) {
  // The companies of the selected invoices, and whether the company-6 form should take over.
  struct Caso {
    std::vector<int> empresas;
    bool segundaForma;
  };
  // {6} and {1, 6} have 6 as the highest company and go to the company-6 form. {6, 7} has 7 as the
  // highest and stays on brantel, as does {2}.
  for (const Caso& caso : {Caso{{6}, true}, Caso{{1, 6}, true}, Caso{{6, 7}, false}, Caso{{2}, false}}) {
    // Traces size × 10 plus the last company: {1, 6} shows as 26.
    SCOPED_TRACE(caso.empresas.size() * 10 + caso.empresas.back());
    sink.documents.clear();
    responder.ClearShown();
    // Only invoice 101 is kept, without items, at "I".
    Run("DELETE FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA <> 101; DELETE FROM TALVO_MAT.ITEM_NOTA_SERVICO;"
        "UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'I'");
    Itens(1);
    Run(QString("UPDATE TALVO_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = %1").arg(caso.empresas[0]));
    if (caso.empresas.size() > 1) {
      // The second invoice exists only in the two-company cases. Keys 101 and 102 are selected
      // every time.
      Nota(102, 4568);
      Run(QString("UPDATE TALVO_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = %1, ORIGEM = 'P' WHERE SEQUENCIAL_NOTA_SAIDA = 102")
              .arg(caso.empresas[1]));
    }
    Seleciona({101, 102});
    if (caso.segundaForma) {
      // The hand-over prints one company-6 page with a single item, shows only that form's print
      // dialog, and then ends in rtl::EAbort.
      EXPECT_THROW(talvo::ImprimeNotaAvulsaBrantel(&form, form.RDprint), rtl::EAbort);
      EXPECT_EQ(Dialogos(), SoFormulario);
      ASSERT_EQ(sink.documents.size(), 1u);
      EXPECT_EQ(PaginaEstilos(0), PaginasEsperadas(FormaQuimica.Continuada, {{1, 1, "", ""}})[0]);
    } else {
      talvo::ImprimeNotaAvulsaBrantel(&form, form.RDprint);
      EXPECT_EQ(Dialogos(), FormaBrantel.Dialogos);
      ASSERT_EQ(sink.documents.size(), 1u);
      EXPECT_EQ(PaginaEstilos(0), PaginasEsperadas(FormaBrantel.Continuada, {{1, 1, "", ""}})[0]);
    }
  }
  // Cancelled there: nothing printed, and the call still ends with the silent abort.
  sink.documents.clear();
  // All invoices go back to company 6 and "A", so the cancel happens on the company-6 form's
  // dialog.
  Run("UPDATE TALVO_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = 6, SITUACAO = 'A'");
  responder.QueueResult(ui::mrCancel);
  EXPECT_THROW(talvo::ImprimeNotaAvulsaBrantel(&form, form.RDprint), rtl::EAbort);
  EXPECT_TRUE(sink.documents.empty());
  EXPECT_EQ(Situacao(101), "A");
}

// The due-date line follows the number of distinct due dates: none, one alone, several after " / " in
// date order whatever order the titles were entered in, cut to 60 characters.
TEST_F(Brantel, TheCompanySixDueDateLine) {
  // `dias` are days added to 1899-12-30 by the insert below; 45030 prints as 14/04/2023.
  struct Caso {
    std::vector<int> dias;  // day numbers of the titles, in the order entered
    const char* linha;
  };
  Itens(1);
  for (const Caso& caso : {
           // With no title, only the label prints. A repeated date prints once. Several distinct
           // dates print sorted, each after " / ", including the first. In the last case the line
           // is cut at 60 characters and ends in "/ 1".
           Caso{{}, "Data Vencimento: "},
           Caso{{45030}, "Data Vencimento: 14/04/2023"},
           Caso{{45030, 45030}, "Data Vencimento: 14/04/2023"},
           Caso{{45060, 45000, 45030, 45060}, "Data Vencimento:  / 15/03/2023 / 14/04/2023 / 14/05/2023"},
           Caso{{45090, 45060, 45030, 45000}, "Data Vencimento:  / 15/03/2023 / 14/04/2023 / 14/05/2023 / 1"},
       }) {
    SCOPED_TRACE(caso.linha);
    sink.documents.clear();
    Run("DELETE FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER; DELETE FROM TALVO_FIN.TITULO_RECEBER;"
        "UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'I'");
    // Title keys run from 401 upward, one per day in the case.
    int chave = 400;
    for (int dia : caso.dias) {
      ++chave;
      Run(QString("INSERT INTO TALVO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, "
                  "SEQUENCIAL_ESPECIE_TITULO, DATA_VENCIMENTO, VALOR) VALUES (%1, '%1-1', 1, TO_DATE('1899-12-30', "
                  "'YYYY-MM-DD') + %2, 10);"
                  "INSERT INTO TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, "
                  "SEQUENCIAL_NOTA_SAIDA) VALUES (%1, 101)")
              .arg(chave)
              .arg(dia));
    }
    Imprime(talvo::ImprimeNotaAvulsaBrantelQuimica);
    EXPECT_EQ(Texto(56, 5), caso.linha);
  }
}

// The company-6 form's fiscal observations start on the line after items that end above line 23, else
// on line 35; an ICMS-group entry flagged for the decree regime applies only to a customer under it, one
// flagged 0 to every customer. A 300-character observation takes three lines: 1-139, 140-298, 299-300.
TEST_F(Brantel, CompanySixFiscalObservations) {
  // 139 + 159 + 2 = 300 characters, split as the test expects on lines of 139, 159 and 2.
  const QString obs = QString(139, 'A') + QString(159, 'B') + "CC";
  // Links product code 1 to ICMS group 1, and the group's entry to destination 2, SP's region
  // code, so the seeded items match the entry.
  Run("INSERT INTO TALVO_VEN.GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS) VALUES (1);"
      "INSERT INTO TALVO_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, SEQUENCIAL_GRUPO_ICMS) VALUES (2, 1, 1);"
      "INSERT INTO TALVO_MAT.ESTADO (UF, CODIGO_REGIAO_UF) VALUES ('SP', 2);"
      "INSERT INTO TALVO_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, DESTINO, SEQUENCIAL_CATEGORIA_PEDIDO, "
      "CODIGO_SITUACAO_TRIBUTARIA, OBSERVACAO) VALUES (1, 2, 1, '000', '" +
      obs + "')");
  struct Caso {
    int itens, entrada, cliente;
    int linha;  // of the observation's first line; 0: not printed
  };
  // Observation lines: 1 item → 22, 2 items → 23, 3 items → 35. Entry flag 0 prints for any
  // customer. Flag 1 prints only for a customer with flag 1. Flag 2 prints for no one.
  for (const Caso& caso : {Caso{2, 0, 0, 23}, Caso{3, 0, 0, 35}, Caso{1, 0, 1, 22}, Caso{2, 1, 1, 23}, Caso{2, 1, 0, 0},
                           Caso{2, 2, 1, 0}}) {
    SCOPED_TRACE(
        QString("%1 items, entry %2, customer %3").arg(caso.itens).arg(caso.entrada).arg(caso.cliente).toStdString());
    sink.documents.clear();
    Run(QString("DELETE FROM TALVO_MAT.ITEM_NOTA_SERVICO; UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'I';"
                "UPDATE TALVO_VEN.ITEM_GRUPO_ICMS SET REGIME_RICMS_DECRETO_49113 = %1;"
                "UPDATE TALVO_FIN.CLIENTE SET REGIME_RICMS_DECRETO_49113 = %2")
            .arg(caso.entrada)
            .arg(caso.cliente));
    Itens(caso.itens);
    Imprime(talvo::ImprimeNotaAvulsaBrantelQuimica);
    std::vector<int> esperadas, linhas;
    if (caso.linha) esperadas = {caso.linha, caso.linha + 1, caso.linha + 2};
    // Item keys at column 6 are right-aligned with leading spaces, so this picks out only the
    // observation lines.
    for (const rdprint::Placement& c : sink.documents.at(0).pages.at(0))
      if (c.column == 6 && !c.text.startsWith(' ')) linhas.push_back(c.line);
    EXPECT_EQ(linhas, esperadas);
    // Without an observation there is no text to check.
    if (!caso.linha) continue;
    EXPECT_EQ(Texto(caso.linha, 6), QString(139, 'A'));
    EXPECT_EQ(Texto(caso.linha + 1, 6), QString(159, 'B'));
    EXPECT_EQ(Texto(caso.linha + 2, 6), "CC");
  }
}

// The additional observations after the ICMS summary: seven slices of 70 at most, from the fifth on none
// below line 57.
TEST_F(Brantel, AdditionalObservationsStopAboveTheLegend) {
  // The form, whether an ICMS summary row exists, the column of the slices, and the lines they are
  // expected on.
  struct Caso {
    const Forma* forma;
    bool resumo;
    int coluna;
    std::vector<int> linhas;
  };
  Itens(1);
  QString texto;
  // Seven slices of 70: A to G, 490 characters.
  for (char c = 'A'; c < 'H'; ++c) texto += QString(70, c);
  Run("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'I', OBSERVACOES_ADICIONAIS = '" + texto + "'");
  Seleciona({101});
  for (const Caso& caso :
       {Caso{&FormaBrantel, false, 2, {50, 51, 52, 53, 54, 55, 56}}, Caso{&FormaBrantel, true, 2, {53, 54, 55, 56, 57}},
        Caso{&FormaCP, false, 2, {53, 54, 55, 56, 57}}, Caso{&FormaCP, true, 2, {59, 60, 61, 62}},
        Caso{&FormaQuimica, false, 3, {51, 52, 53, 54, 55, 56, 57}}, Caso{&FormaQuimica, true, 3, {54, 55, 56, 57}}}) {
    SCOPED_TRACE(std::string(caso.forma->nome) + (caso.resumo ? " with summary" : ""));
    sink.documents.clear();
    // Each form's case without a summary runs first and deletes the summary row. The insert at the
    // end of the round restores it for the next case.
    if (!caso.resumo) Run("DELETE FROM TALVO_FIS.TRIBUTACAO_SAIDA");
    caso.forma->Imprime(&form, form.RDprint);
    std::vector<int> linhas;
    QStringList fatias;
    for (const rdprint::Placement& c : sink.documents.at(0).pages.at(0))
      if (c.column == caso.coluna && c.line >= 50 && c.text.size() == 70 && !c.text.startsWith("Nat.")) {
        linhas.push_back(c.line);
        fatias << c.text;
      }
    EXPECT_EQ(linhas, caso.linhas);
    QStringList esperadas;
    // The printed slices must be the first ones of the text, in order.
    for (std::size_t k = 0; k < caso.linhas.size(); ++k) esperadas << texto.mid(70 * int(k), 70);
    EXPECT_EQ(fatias, esperadas);
    Run("INSERT INTO TALVO_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, "
        "CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO, OBSERVACOES) "
        "SELECT 101, 1, 1, '5101', 100, 12, 12, 'TRIBUTADA INTEGRALMENTE' WHERE NOT EXISTS "
        "(SELECT 1 FROM TALVO_FIS.TRIBUTACAO_SAIDA)");
  }
}

}  // namespace
