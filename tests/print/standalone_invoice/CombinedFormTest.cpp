// The goods-and-services forms. Marvosk's: goods and services interleaved on sheets of ten goods rows
// and a box of five service rows, both totals carried, the withheld income tax of the services, the ISS
// and services totals, the observation area, and the write-back only of an invoice printed, not
// previewed. Trumbelo's: the same rows on its wider form, the ICMS-group observations as empty goods
// lines printed after the body observation.
#include "StandaloneFixture.h"

#include "platform/rdprint/RDprint.h"
#include "print/standalone_invoice/Editions.h"

namespace {

// The style of the 10-cpp default pitch, used as the default style of `Celulas`, so cells built
// without a style stand for plain default-pitch text.
const int N = rdprint::PitchBit(rdprint::S10cpp);
const int C12 = rdprint::Comp12;
const int C17 = rdprint::Comp17;

// Each (line, column, text) triple goes through the fixture's `CelulaEstilo` with one style for
// the whole batch. Cells of different styles are built as separate batches and joined with `+`.
QStringList Celulas(std::initializer_list<std::tuple<int, int, QString>> celulas, int estilo = N) {
  QStringList c;
  for (const auto& [linha, coluna, texto] : celulas) c << StandaloneFixture::CelulaEstilo(linha, coluna, estilo, texto);
  return c;
}

// The head expected on every Marvosk sheet. The invoice number is in expanded type, the CFOP in
// compressed 20, and the nature, customer, address, district and phone in compressed 17. The other
// cells are in the default pitch.
QStringList Cabeca() {
  return Celulas({{6, 52, "XX"},
                  {14, 53, "12.345.678/0001-95"},
                  {14, 73, "15/03/2023"},
                  {16, 62, "01310-100"},
                  {18, 2, "SAO PAULO"},
                  {18, 49, "SP"},
                  {18, 53, "110042"}}) +
         Celulas({{6, 70, "004567"}}, rdprint::Expandido) + Celulas({{11, 28, "5.101"}}, rdprint::Comp20) +
         Celulas({{11, 2, "VENDA"},
                  {14, 2, "501 - ACOUGUE BOM CORTE"},
                  {16, 2, "RUA A 10"},
                  {16, 49, "CENTRO"},
                  {18, 38, "1133334444"}},
                 C17);
}

// One goods row as seeded by `Produtos`: quantity 2, unit price 5,00, total 10,00 and ICMS 12, all
// in compressed 12. The key is right-aligned to five characters by `arg(i, 5)`, so i = 3 gives "
// 3".
QStringList Produto(int i, int linha) {
  return Celulas({{linha, 2, QString("%1").arg(i, 5)},
                  {linha, 8, QString("ITEM %1").arg(i)},
                  {linha, 40, "000"},
                  {linha, 44, "CX"},
                  {linha, 46, "    002"},
                  {linha, 55, "     5,00"},
                  {linha, 65, "     10,00"},
                  {linha, 76, "12"}},
                 C12);
}

// The closing blocks of the fixture's invoice with `produtos` goods of 10,00 and services worth
// `servicos` ("": none).
QStringList Fechamento(int produtos, const QString& servicos) {
  QStringList c = Celulas({{47, 3, "    100,00"},
                           {47, 20, "     12,00"},
                           {47, 70, QString("%1,00").arg(produtos * 10, 7)},
                           {49, 3, "     10,00"},
                           {49, 36, "      0,00"},
                           {49, 50, "      0,00"},
                           {49, 70, "    110,00"},
                           {52, 2, "RODOFRIO"},
                           {52, 50, "2"},
                           {52, 65, "ISENTO"},
                           {54, 2, " "},
                           {56, 56, "       ,00"},
                           {56, 70, "       ,00"},
                           {69, 57, "    110,00"}}) +
                  Celulas({{69, 24, "501 - ACOUGUE BOM CORTE"}}, C17) +
                  Celulas({{69, 71, "004567"}}, rdprint::Expandido);
  if (!servicos.isEmpty()) c += Celulas({{42, 70, "      0,00"}, {44, 70, servicos}});
  return c;
}

// The starred fields that stand in the total boxes of a sheet that is not the last. The invoice
// number still prints at the foot. With `servicos` set, the two services boxes are starred as
// well.
QStringList Riscos(bool servicos) {
  QStringList r;
  // Two total lines with five ten-star fields each, giving ten fields.
  for (int linha : {47, 49})
    for (int coluna : {2, 20, 36, 50, 67}) r += Celulas({{linha, coluna, QString(10, '*')}});
  r += Celulas({{52, 2, QString(20, '*')},
                {52, 53, QString(10, '*')},
                {52, 63, "**"},
                {52, 67, QString(10, '*')},
                {54, 2, QString(20, '*')},
                {54, 44, QString(20, '*')},
                {54, 63, "**"},
                {54, 67, QString(10, '*')},
                {56, 2, "**"}});
  for (int coluna : {15, 33, 44, 57, 71}) r += Celulas({{56, coluna, QString(10, '*')}});
  r += Celulas({{69, 71, "004567"}}, rdprint::Expandido);
  if (servicos) r += Celulas({{42, 70, "******"}, {44, 70, "******"}});
  return r;
}

// The fixture shared by both editions' tests. Its constructor adds the nature ' 5101' and empties
// the item table, so each test seeds only the goods and services it needs.
class Marvosk : public StandaloneFixture {
 protected:
  Marvosk() {
    Run("INSERT INTO TALVO_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME) VALUES (' 5101', 'VENDA');"
        "DELETE FROM TALVO_MAT.ITEM_NOTA_SERVICO");
  }
  // The recursive query yields keys from `primeiro` to `primeiro + quantos - 1`. The first `arg`
  // fills %1 with `quantos` and the second fills %2 with `primeiro`, so `Produtos(3)` inserts keys
  // 1, 2 and 3. Each row is a goods row of type 'P' on invoice 101, with weight 3.
  void Produtos(int quantos, int primeiro = 1) {
    Run(QString("WITH RECURSIVE n(i) AS (SELECT %2 FROM DUAL UNION ALL SELECT i + 1 FROM n WHERE i < %2 + %1 - 1) "
                "INSERT INTO TALVO_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, "
                "CODIGO_PRODUTO, DESCRICAO, CODIGO_SITUACAO_TRIBUTARIA, CODIGO_UNIDADE_MEDIDA, QUANTIDADE, PESO, "
                "VALOR_UNITARIO, VALOR_TOTAL, ICMS, TIPO) "
                "SELECT i, 101, i, 'ITEM ' || i, '000', 'CX', 2, 3, 5, 10, 12, 'P' FROM n")
            .arg(quantos)
            .arg(primeiro));
  }
  // Services "SERVICO <key>" (or a description of `tamanho` characters) of a value, with IRRF.
  void Servicos(int quantos, int primeiro = 101, double valor = 100, double irrf = 0, int tamanho = 0) {
    // The placeholders are filled as follows: %3 is the value, %4 the withholding rate and %5 the
    // description expression. With `tamanho` set, the description is 'S' and the key followed by
    // Y's, cut to `tamanho` characters. For example, key 104 with length 60 gives "S104" and 56
    // Y's. Each row has type 'S'.
    Run(QString("WITH RECURSIVE n(i) AS (SELECT %2 FROM DUAL UNION ALL SELECT i + 1 FROM n WHERE i < %2 + %1 - 1) "
                "INSERT INTO TALVO_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, "
                "DESCRICAO, VALOR_TOTAL, IRRF, TIPO) "
                "SELECT i, 101, %5, %3, %4, 'S' FROM n")
            .arg(quantos)
            .arg(primeiro)
            .arg(valor)
            .arg(irrf)
            .arg(tamanho ? QString("substr('S' || i || replace(RPAD('0', 2 * %1, '0'), '0', 'Y'), 1, %1)").arg(tamanho)
                         : QString("'SERVICO ' || i")));
  }
  // Nothing is queued for a preview run. For a print run, one default answer is queued for the
  // set-up dialog, and its clear preview box sends the invoice to the printer, which writes the
  // invoice back.
  void Imprime(bool previa = true) {
    Seleciona({101});
    if (!previa) responder.Queue(ui::DialogAnswer{});  // OK, the preview box left clear
    talvo::ImprimeNotaAvulsaMarvosk(&form, form.RDprint);
  }
  // Trumbelo shows its own print dialog before the set-up dialog. A print run therefore queues
  // `mrOk` for that dialog first and then the set-up answer, in the order the dialogs appear.
  void ImprimeTrumbelo(bool previa = true) {
    Seleciona({101});
    if (!previa) {
      responder.QueueResult(ui::mrOk);
      responder.Queue(ui::DialogAnswer{});  // OK, the preview box left clear
    }
    talvo::ImprimeNotaAvulsaTrumbelo(&form, form.RDprint);
  }
  // Exactly one document is required, and its page count must match. The expected lists are taken
  // by value and sorted, so the caller may build cells in any order. A mismatch names the page and
  // lists the differences.
  void ComparaPaginas(std::vector<QStringList> esperadas) {
    ASSERT_EQ(sink.documents.size(), 1u);
    ASSERT_EQ(Paginas(), esperadas.size());
    for (std::size_t p = 0; p < esperadas.size(); ++p) {
      esperadas[p].sort();
      EXPECT_EQ(PaginaEstilos(p), esperadas[p]) << "page " << p + 1 << Diferencas(PaginaEstilos(p), esperadas[p]);
    }
  }
  // The head of a continuation sheet, with the time it took.
  QStringList CabecaContinuacao(std::size_t pagina) const {
    // The continuation head carries the printing time, which changes from run to run. The time is
    // read back from the page, and only its eight-character length is checked before it joins the
    // expected head.
    const QString hora = Texto(18, 74, pagina);
    EXPECT_EQ(hora.size(), 8) << hora.toStdString();
    return Cabeca() + Celulas({{18, 74, hora}});
  }
};

// The report is previewed without a print button, so nothing is written back; printed without the
// preview, the invoice is marked printed with its own number.
TEST_F(Marvosk, OneSheetWholeAndTheWriteBackOnlyWhenPrinted) {
  // One goods row and one service of 1.000,00 withholding 1.5%. The tax row reads 15,00, since
  // 1000 × 1.5 / 100 = 15.
  Produtos(1);
  Servicos(1, 101, 1000, 1.5);
  Imprime();
  EXPECT_EQ(responder.Shown().at(0).kind, ui::DialogKind::PrinterSetup);
  const rdprint::Document& d = sink.documents.at(0);
  // 72 lines of 83 columns at six lines per inch in 10 cpp.
  EXPECT_EQ(std::tuple(d.lines, d.columns, d.lpp, d.defaultPitch), std::tuple(72, 83, rdprint::Seis, rdprint::S10cpp));
  EXPECT_TRUE(form.RDprint->UsaGerenciadorImpr);
  EXPECT_TRUE(form.RDprint->OpcoesPreview.Preview);
  EXPECT_EQ(form.RDprint->OpcoesPreview.BotaoImprimir, rdprint::Inativo);
  ComparaPaginas({Cabeca() + Celulas({{21, 8, "14/04/2023"}, {21, 19, "    110,00"}}) + Produto(1, 25) +
                  Celulas({{39, 8, "SERVICO 101"}, {40, 8, "Imposto de Renda Retido na Fonte 15,00"}}, C12) +
                  Fechamento(1, "  1.000,00")});
  // A preview leaves the invoice open ('A').
  EXPECT_EQ(Situacao(101), "A");

  // The document list is cleared so that the printed run is the only document checked next.
  sink.documents.clear();
  Imprime(false);
  EXPECT_EQ(form.RDprint->OpcoesPreview.BotaoImprimir, rdprint::Ativo);
  // Printed, the invoice is marked 'I', and the sequence holds 4567, the number shown in the head
  // as 004567.
  EXPECT_EQ(Situacao(101), "I");
  EXPECT_EQ(Sequencia(1).toInt(), 4567);
}

// A services row: only the description, at column 8 in compressed 12.
QStringList Servico(int chave, int linha) { return Celulas({{linha, 8, QString("SERVICO %1").arg(chave)}}, C12); }

QStringList Titulo() { return Celulas({{21, 8, "14/04/2023"}, {21, 19, "    110,00"}}); }

// Ten goods rows fill a sheet; the eleventh goes on the next under the total brought in.
TEST_F(Marvosk, TenGoodsRowsToASheet) {
  for (int n : {10, 11}) {
    SCOPED_TRACE(n);
    sink.documents.clear();
    // Each pass starts from an empty item table and an empty document list, so the two runs do not
    // add up.
    Run("DELETE FROM TALVO_MAT.ITEM_NOTA_SERVICO");
    Produtos(n);
    Imprime();
    QStringList um = Cabeca() + Titulo();
    for (int i = 1; i <= 10; ++i) um += Produto(i, 24 + i);
    if (n == 10) {
      ComparaPaginas({um + Fechamento(10, "")});
      continue;
    }
    um += Riscos(false) + Celulas({{35, 28, "A TRANSPORTAR....    100,00"}});
    ComparaPaginas({um, CabecaContinuacao(1) + Celulas({{25, 8, "DE TRANSPORTE ..... 100,00"}}) + Produto(11, 26) +
                            Fechamento(11, "")});
  }
}

// Five service rows fill the box; a sixth service carries both totals to the next sheet.
TEST_F(Marvosk, FiveServiceRowsToABoxAndBothTotalsCarried) {
  for (int n : {5, 6}) {
    SCOPED_TRACE(n);
    sink.documents.clear();
    Run("DELETE FROM TALVO_MAT.ITEM_NOTA_SERVICO");
    Produtos(1);
    Servicos(n);
    Imprime();
    QStringList um = Cabeca() + Titulo() + Produto(1, 25);
    for (int i = 0; i < 5; ++i) um += Servico(101 + i, 39 + i);
    if (n == 5) {
      ComparaPaginas({um + Fechamento(1, "    500,00")});
      continue;
    }
    um += Riscos(true) + Celulas({{26, 28, "A TRANSPORTAR....    10,00"}, {44, 28, "A TRANSPORTAR....    500,00"}});
    ComparaPaginas({um, CabecaContinuacao(1) +
                            Celulas({{25, 8, "DE TRANSPORTE ..... 10,00"}, {39, 2, "DE TRANSPORTE ..... 500,00"}}) +
                            Servico(106, 40) + Fechamento(1, "    600,00")});
  }
}

// The last goods row waits while more than twelve service steps remain: the services go on meanwhile,
// sheet after sheet, and then the goods row prints; every row prints once and the call ends.
TEST_F(Marvosk, TheWaitingGoodsRowNeverStallsTheSheets) {
  Produtos(1);
  Servicos(14);
  Imprime();
  ASSERT_EQ(Paginas(), 3u);
  QStringList um = Cabeca() + Titulo() + Riscos(true) + Celulas({{44, 28, "A TRANSPORTAR....    500,00"}});
  for (int i = 0; i < 5; ++i) um += Servico(101 + i, 39 + i);
  QStringList dois = CabecaContinuacao(1) + Riscos(true) + Produto(1, 25) +
                     Celulas({{39, 2, "DE TRANSPORTE ..... 500,00"},
                              {26, 28, "A TRANSPORTAR....    10,00"},
                              {45, 28, "A TRANSPORTAR....    1.000,00"}});
  for (int i = 0; i < 5; ++i) dois += Servico(106 + i, 40 + i);
  QStringList tres = CabecaContinuacao(2) + Fechamento(1, "  1.400,00") +
                     Celulas({{25, 8, "DE TRANSPORTE ..... 10,00"}, {39, 2, "DE TRANSPORTE ..... 1.000,00"}});
  for (int i = 0; i < 4; ++i) tres += Servico(111 + i, 40 + i);
  ComparaPaginas({um, dois, tres});
}

// Each service's withheld tax is added once, when it is taken up, and its row prints once, under the
// last row of its description, with the running total of the services so far.
TEST_F(Marvosk, WithheldIncomeTaxRowsAndTheirRunningSum) {
  // The tax rows show a running sum of the tax withheld: 15,00, then 15 + 30 = 45,00, and after
  // service 104 (400 at 2%) 45 + 8 = 53,00. Service 103 withholds nothing and gets no tax row.
  Servicos(1, 101, 1000, 1.5);
  Servicos(1, 102, 2000, 1.5);
  Servicos(1, 103, 500, 0);
  Servicos(1, 104, 400, 2, 60);
  Imprime();
  // The expected 60-character description of service 104, which prints in rows of 27 characters:
  // 27, 27 and then 6.
  const QString s104 = ("S104" + QString(60, 'Y')).left(60);
  QStringList caixa = Celulas({{39, 8, "SERVICO 101"},
                               {40, 8, "Imposto de Renda Retido na Fonte 15,00"},
                               {41, 8, "SERVICO 102"},
                               {42, 8, "Imposto de Renda Retido na Fonte 45,00"},
                               {43, 8, "SERVICO 103"}},
                              C12);
  // The first sheet ends after two rows of service 104's description. All four values are already
  // in the carried 3.900,00 (1000 + 2000 + 500 + 400), because each value is added when its
  // service is taken up.
  QStringList um = Cabeca() + Titulo() + caixa + Riscos(true) +
                   Celulas({{44, 8, s104.left(27)}, {45, 8, s104.mid(27, 27)}}, C12) +
                   Celulas({{46, 28, "A TRANSPORTAR....    3.900,00"}});
  // The last six characters of service 104 and its tax row open the second sheet. There are no
  // goods, so the goods total is 0,00.
  QStringList dois = CabecaContinuacao(1) + Celulas({{39, 2, "DE TRANSPORTE ..... 3.900,00"}}) +
                     Celulas({{40, 8, s104.mid(54)}, {41, 8, "Imposto de Renda Retido na Fonte 53,00"}}, C12) +
                     Fechamento(0, "  3.900,00");
  ComparaPaginas({um, dois});
}

// From line 59: the ICMS discounted to a public body, the reduced bases otherwise, and the additional
// observations after the discount or when the invoice has neither reduced bases nor products.
TEST_F(Marvosk, TheObservationArea) {
  // The invoice is set up with a 50% base reduction on situation '000', a 10% discount, status 'I'
  // and an additional observation. Each case's SQL runs on top of the previous cases, so their
  // order matters. For example, "public body, no ICMS" still has the public-body flag set.
  Produtos(1);
  Run("INSERT INTO TALVO_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, REDUCAO_BASE_ICMS) VALUES ('000', 50);"
      "INSERT INTO TALVO_MAT.NOTA_SAIDA_DESCONTO (SEQUENCIAL_NOTA_SAIDA, PERCENTUAL) VALUES (101, 10);"
      "UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'I', OBSERVACOES_ADICIONAIS = 'ENTREGAR NA DOCA 3'");
  struct Caso {
    const char* caso;
    const char* sql;
    QStringList area;
  };
  for (const Caso& c : {
           // 10,00 less 50% and 10% at 12%: 0,48.
           Caso{"public body", "UPDATE TALVO_VEN.CATEGORIA_PEDIDO SET VENDA_ORGAO_PUBLICO = 1",
                Celulas({{59, 2, "Valor do ICMS descontado R$ 0,48"}}, C12) +
                    Celulas({{60, 2, "ENTREGAR NA DOCA 3"}}, C17)},
           Caso{"public body, no ICMS", "UPDATE TALVO_MAT.ITEM_NOTA_SERVICO SET ICMS = 0",
                Celulas({{59, 2, "ENTREGAR NA DOCA 3"}}, C17)},
           Caso{"neither reduced bases nor products", "UPDATE TALVO_VEN.CATEGORIA_PEDIDO SET VENDA_ORGAO_PUBLICO = 0",
                Celulas({{59, 2, "ENTREGAR NA DOCA 3"}}, C17)},
           Caso{"a product",
                "INSERT INTO TALVO_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, SEQUENCIAL_GRUPO_ICMS) "
                "VALUES (2, 1, 1)",
                {}},
           Caso{"reduced bases",
                "INSERT INTO TALVO_VEN.GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS) VALUES (1);"
                "INSERT INTO TALVO_MAT.ESTADO (UF, CODIGO_REGIAO_UF) VALUES ('SP', 2);"
                "INSERT INTO TALVO_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, DESTINO, SEQUENCIAL_CATEGORIA_PEDIDO, "
                "CODIGO_SITUACAO_TRIBUTARIA, REDUCAO) VALUES (1, 2, 1, '000', 50);"
                "INSERT INTO TALVO_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_TIPO_IMPOSTO, "
                "CODIGO_TIPO_TRIBUTACAO, BASE_CALCULO, ALIQUOTA) VALUES (101, 1, 1, 100, 12), (101, 1, 1, 50, 7)",
                Celulas({{59, 2, "Base Calc.Reduzida7%.R$"},
                         {59, 29, "     50,00"},
                         {60, 2, "Base Calc.Reduzida12%.R$"},
                         {60, 29, "    100,00"}},
                        C17)},
       }) {
    SCOPED_TRACE(c.caso);
    sink.documents.clear();
    Run(c.sql);
    Imprime();
    QStringList area;
    for (const QString& celula : PaginaEstilos(0))
      if (celula.left(2).toInt() >= 59 && celula.left(2).toInt() < 69) area << celula;
    QStringList esperada = c.area;
    esperada.sort();
    EXPECT_EQ(area.join('\n').toStdString(), esperada.join('\n').toStdString());
  }
}

// The carrier's CNPJ from its digits; without a digit as stored; nothing when empty.
TEST_F(Marvosk, TheCarriersDocument) {
  Produtos(1);
  Run("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'I'");
  for (const auto& [cgc, impresso] :
       {std::pair{"'12345678000195'", "12.345.678/0001-95"}, {"'.'", "."}, {"'ISENTO'", "ISENTO"}, {"NULL", ""}}) {
    sink.documents.clear();
    Run(QString("UPDATE TALVO_VEN.TRANSPORTADORA SET CGC = %1").arg(cgc));
    Imprime();
    EXPECT_EQ(Texto(52, 65), impresso) << cgc;
  }
}

// Compressed 20 is the style of most cells on Trumbelo's form.
const int C20 = rdprint::Comp20;

// Trumbelo's head spreads the same data over wider columns, with every cell in compressed 20.
QStringList CabecaTrumbelo() {
  return Celulas({{4, 110, "XX"},
                  {4, 155, "004567"},
                  {11, 2, "VENDA"},
                  {11, 62, "5.101"},
                  {15, 2, "501 - ACOUGUE BOM CORTE"},
                  {15, 110, "12.345.678/0001-95"},
                  {15, 151, "15/03/2023"},
                  {17, 2, "RUA A 10"},
                  {17, 90, "CENTRO"},
                  {17, 130, "01310-100"},
                  {20, 2, "SAO PAULO"},
                  {20, 75, "1133334444"},
                  {20, 103, "SP"},
                  {20, 115, "110042"}},
                 C20);
}

// Trumbelo's goods row adds the weight 3,000 seeded by `Produtos` and starts the key at column 1.
QStringList ProdutoTrumbelo(int i, int linha) {
  return Celulas({{linha, 1, QString("%1").arg(i, 5)},
                  {linha, 11, QString("ITEM %1").arg(i)},
                  {linha, 69, "       3,000"},
                  {linha, 93, "000"},
                  {linha, 100, "CX"},
                  {linha, 103, "    002"},
                  {linha, 122, "     5,00"},
                  {linha, 145, "     10,00"},
                  {linha, 160, "12"}},
                 C20);
}

// The goods total uses the same ×10 formula as `Fechamento`. The invoice number at the foot is in
// compressed 20, not in expanded type, and there are no services cells.
QStringList FechamentoTrumbelo(int produtos) {
  return Celulas({{60, 3, "    100,00"},
                  {60, 40, "     12,00"},
                  {60, 145, QString("%1,00").arg(produtos * 10, 7)},
                  {63, 3, "     10,00"},
                  {63, 60, "      0,00"},
                  {63, 110, "      0,00"},
                  {63, 145, "    110,00"},
                  {67, 2, "RODOFRIO"},
                  {67, 89, "2"},
                  {67, 135, "ISENTO"},
                  {69, 2, " "},
                  {72, 90, "       ,00"},
                  {72, 150, "       ,00"},
                  {90, 151, "004567"}},
                 C20);
}

// The starred boxes of a Trumbelo sheet that is not the last. The foot still keeps the invoice
// number.
QStringList RiscosTrumbelo() {
  QStringList r;
  for (int linha : {60, 63})
    for (int coluna : {3, 40, 77, 115, 145}) r += Celulas({{linha, coluna, QString(10, '*')}}, C20);
  r += Celulas({{67, 3, QString(20, '*')},
                {67, 89, "**"},
                {67, 105, QString(10, '*')},
                {67, 124, "**"},
                {67, 135, QString(10, '*')},
                {69, 3, QString(20, '*')},
                {69, 75, QString(20, '*')},
                {69, 124, "**"},
                {69, 135, QString(10, '*')},
                {72, 3, "**"},
                {90, 151, "004567"}},
               C20);
  for (int coluna : {30, 45, 75, 105, 150}) r += Celulas({{72, coluna, QString(10, '*')}}, C20);
  return r;
}

// The form's dialog then the set-up; an ICMS-group observation takes an empty goods line and prints after
// the body observation; previewed, nothing is written back.
TEST_F(Marvosk, TrumbeloOneSheetWhole) {
  Produtos(1);
  Servicos(1);
  Run("INSERT INTO TALVO_VEN.GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS) VALUES (1);"
      "INSERT INTO TALVO_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, SEQUENCIAL_GRUPO_ICMS) VALUES (2, 1, 1);"
      "INSERT INTO TALVO_MAT.ESTADO (UF, CODIGO_REGIAO_UF) VALUES ('SP', 2);"
      "INSERT INTO TALVO_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, DESTINO, SEQUENCIAL_CATEGORIA_PEDIDO, "
      "CODIGO_SITUACAO_TRIBUTARIA, OBSERVACAO) VALUES (1, 2, 1, '000', '" +
      QString(145, 'F') +
      "GG');"
      "UPDATE TALVO_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = 'ENTREGA', OBSERVACOES_ADICIONAIS = '" +
      QString(60, 'A') + QString(70, 'B') + "'");
  ImprimeTrumbelo();
  std::vector<ui::DialogKind> dialogos;
  for (const auto& d : responder.Shown()) dialogos.push_back(d.kind);
  // The form's print dialog comes first, then the printer set-up.
  EXPECT_EQ(dialogos, (std::vector<ui::DialogKind>{ui::DialogKind::PrintDialog, ui::DialogKind::PrinterSetup}));
  const rdprint::Document& d = sink.documents.at(0);
  // 96 lines of 175 columns at eight lines per inch in 20 cpp.
  EXPECT_EQ(std::tuple(d.lines, d.columns, d.lpp, d.defaultPitch), std::tuple(96, 175, rdprint::Oito, rdprint::S20cpp));
  EXPECT_EQ(form.RDprint->OpcoesPreview.BotaoImprimir, rdprint::Inativo);
  ComparaPaginas({CabecaTrumbelo() + Celulas({{25, 90, "14/04/2023"}, {25, 52, "    110,00"}}, C20) +
                  ProdutoTrumbelo(1, 31) + Celulas({{45, 8, "SERVICO 101"}}, C12) +
                  Celulas({{33, 1, "ENTREGA"},
                           {34, 1, QString(145, 'F')},
                           {35, 1, "GG"},
                           {82, 26, QString(60, 'A')},
                           {83, 26, QString(60, 'B')}},
                          C20) +
                  FechamentoTrumbelo(1)});
  EXPECT_EQ(Situacao(101), "A");
  sink.documents.clear();
  ImprimeTrumbelo(false);
  EXPECT_EQ(Situacao(101), "I");
}

TEST_F(Marvosk, TrumbeloTenGoodsRowsToASheet) {
  for (int n : {10, 11}) {
    SCOPED_TRACE(n);
    sink.documents.clear();
    Run("DELETE FROM TALVO_MAT.ITEM_NOTA_SERVICO");
    Produtos(n);
    ImprimeTrumbelo();
    QStringList um = CabecaTrumbelo() + Celulas({{25, 90, "14/04/2023"}, {25, 52, "    110,00"}}, C20);
    for (int i = 1; i <= 10; ++i) um += ProdutoTrumbelo(i, 30 + i);
    if (n == 10) {
      ComparaPaginas({um + FechamentoTrumbelo(10)});
      continue;
    }
    um += RiscosTrumbelo() + Celulas({{41, 28, "A TRANSPORTAR....    100,00"}}, C20);
    const QString hora = Texto(20, 152, 1);
    EXPECT_EQ(hora.size(), 8);
    ComparaPaginas({um, CabecaTrumbelo() + Celulas({{20, 152, hora}, {31, 8, "DE TRANSPORTE ..... 100,00"}}, C20) +
                            ProdutoTrumbelo(11, 32) + FechamentoTrumbelo(11)});
  }
}

// Cancelling the form's dialog stops the run before any document opens, and the invoice stays 'A'.
TEST_F(Marvosk, TrumbeloCancelledDialogOpensNothing) {
  Produtos(1);
  responder.QueueResult(ui::mrCancel);
  Seleciona({101});
  talvo::ImprimeNotaAvulsaTrumbelo(&form, form.RDprint);
  EXPECT_TRUE(sink.documents.empty());
  EXPECT_EQ(Situacao(101), "A");
}

// The titles run along their lines, three to a line on marvosk's form and two on trumbelo's.
TEST_F(Marvosk, TitlesAlongTheirLines) {
  // Seven titles: title i falls due on 15/03/2023 plus i days and is worth 1000 × i. The fixture's
  // title link is deleted first, so only these seven are printed.
  Produtos(1);
  Run("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'I'; DELETE FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER;"
      "WITH RECURSIVE n(i) AS (SELECT 1 FROM DUAL UNION ALL SELECT i + 1 FROM n WHERE i < 7) "
      "INSERT INTO TALVO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, SEQUENCIAL_ESPECIE_TITULO, "
      "DATA_VENCIMENTO, VALOR) SELECT 400 + i, i, 1, TO_DATE('2023-03-15', 'YYYY-MM-DD') + i, 1000 * i FROM n;"
      "INSERT INTO TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA) "
      "SELECT 400 + i, 101 FROM (WITH RECURSIVE n(i) AS (SELECT 1 FROM DUAL UNION ALL SELECT i + 1 FROM n WHERE i < 7) "
      "SELECT i "
      "FROM n)");
  Imprime();
  QStringList titulos;
  for (const QString& c : PaginaEstilos(0))
    if (c.left(2).toInt() >= 21 && c.left(2).toInt() <= 24) titulos << c;
  QStringList esperados = Celulas({{21, 8, "16/03/2023"},
                                   {21, 19, "  1.000,00"},
                                   {21, 34, "17/03/2023"},
                                   {21, 45, "  2.000,00"},
                                   {21, 60, "18/03/2023"},
                                   {21, 71, "  3.000,00"},
                                   {22, 8, "19/03/2023"},
                                   {22, 19, "  4.000,00"},
                                   {22, 34, "20/03/2023"},
                                   {22, 45, "  5.000,00"},
                                   {22, 60, "21/03/2023"},
                                   {22, 71, "  6.000,00"},
                                   {23, 8, "22/03/2023"},
                                   {23, 19, "  7.000,00"}});
  esperados.sort();
  EXPECT_EQ(titulos.join('\n').toStdString(), esperados.join('\n').toStdString());

  sink.documents.clear();
  ImprimeTrumbelo();
  titulos.clear();
  for (const QString& c : PaginaEstilos(0))
    if (c.left(2).toInt() >= 25 && c.left(2).toInt() <= 29) titulos << c;
  esperados = Celulas({{25, 90, "16/03/2023"},
                       {25, 52, "  1.000,00"},
                       {25, 149, "17/03/2023"},
                       {25, 120, "  2.000,00"},
                       {26, 90, "18/03/2023"},
                       {26, 52, "  3.000,00"},
                       {26, 149, "19/03/2023"},
                       {26, 120, "  4.000,00"},
                       {27, 90, "20/03/2023"},
                       {27, 52, "  5.000,00"},
                       {27, 149, "21/03/2023"},
                       {27, 120, "  6.000,00"},
                       {28, 90, "22/03/2023"},
                       {28, 52, "  7.000,00"}},
                      C20);
  esperados.sort();
  EXPECT_EQ(titulos.join('\n').toStdString(), esperados.join('\n').toStdString());
}

}  // namespace
