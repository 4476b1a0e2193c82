// The run-on forms of the sorvane plants pardel and kelmo: whole pages at the page breaks, with the
// carried totals, the asterisks of a continued page and the entry invoice's observations.
#include "ReturnFixture.h"

#include "platform/rdprint/Geometry.h"
#include "print/return_invoice/Sorvane.h"

#include <gtest/gtest.h>
#include <utility>

namespace {

using rdprint::Expandido;

// A text of `n` characters, "0123456789" over and over.
QString Texto(int n) {
  QString texto;
  for (int i = 0; i < n; ++i) texto += QChar('0' + i % 10);
  return texto;
}

class Paginada : public ::testing::Test {
 protected:
  void Executa(const QString& sql) { f.db.RunScript(sql); }
  // Return 6 (entry invoice 127, no carrier) with `itens` rows of 1 kg of product 1001 at 2,00 and the
  // entry invoice's observations.
  void Devolucao(int itens, const QString& observacoes = {}) {
    f.DevolucaoComItens(0, observacoes);
    Executa("UPDATE TALVO_MAT.NOTA_ENTRADA SET CODIGO_NATUREZA_OPERACAO = '2201' WHERE SEQUENCIAL_NOTA_ENTRADA = 306");
    Itens(itens, 101);
    f.ListaEm(6);
    f.Seleciona({6});
  }
  void Itens(int quantos, int produto) {
    for (int i = 0; i < quantos; ++i)
      Executa(QString("INSERT INTO TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM (ID_DEVOLUCAO_CLIENTE_ITEM, "
                      "ID_DEVOLUCAO_CLIENTE_NOTA, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, VALOR_UNITARIO) "
                      "VALUES (%1, 61, %2, 1, 1, 2)")
                  .arg(600 + produto * 100 + i)
                  .arg(produto));
  }
  // The returned product without code whose ICMS rule has a three-line observation.
  void ItemDeObservacao() { Itens(1, 103); }

  ReturnFixture f;
};

// Pardel's pages for return 6.
struct Pardel {
  static QStringList Cabecalho() {
    return {Celula(3, 112, "XX"),
            Celula(1, 147, "000127", Expandido),
            Celula(81, 147, "000127", Expandido),
            Celula(9, 2, "DEVOLUCAO DE VENDA"),
            Celula(9, 48, "2201"),
            Celula(13, 3, "77 - ACOUGUE BOM CORTE"),
            Celula(13, 104, "12.345.678/0001-95"),
            Celula(16, 3, "RUA A 10"),
            Celula(16, 90, "CENTRO"),
            Celula(16, 119, "01000-000"),
            Celula(19, 3, "SAO PAULO"),
            Celula(19, 66, "3333-4444"),
            Celula(19, 95, "SP"),
            Celula(19, 103, "111222333"),
            Celula(19, 150, "hh:mm:ss")};
  }
  static QStringList Linha(int linha, const QString& codigo = "   1001",
                           const QString& descricao = "CONTRAFILE BOVINO RESFRIADO EM PECAS INT") {
    return {Celula(linha, 1, codigo),        Celula(linha, 10, descricao),     Celula(linha, 53, "     001"),
            Celula(linha, 70, "000"),        Celula(linha, 75, "KG"),          Celula(linha, 79, "     1,000"),
            Celula(linha, 88, "      2,00"), Celula(linha, 110, "      2,00"), Celula(linha, 132, "12,0")};
  }
  static QStringList Linhas(int primeira, int ultima) {
    QStringList celulas;
    for (int linha = primeira; linha <= ultima; ++linha) celulas << Linha(linha);
    return celulas;
  }
  static QString ATransportar(const QString& total) { return "A TRANSPORTAR....           " + total; }
  static QString DeTransporte(const QString& total) { return "DE TRANSPORTE....           " + total; }
  static QStringList Asteriscos() {
    QStringList celulas;
    for (int coluna : {18, 45, 80, 110, 145}) celulas << Celula(53, coluna, "********");
    for (int coluna : {19, 45, 80, 110, 145}) celulas << Celula(56, coluna, "********");
    celulas << Celula(60, 2, "********") << Celula(60, 92, "*") << Celula(60, 98, "********")
            << Celula(60, 133, "********") << Celula(62, 3, "********") << Celula(62, 80, "********")
            << Celula(62, 119, "**") << Celula(62, 133, "********") << Celula(65, 5, "********")
            << Celula(65, 23, "********") << Celula(65, 117, "********") << Celula(65, 145, "********");
    return celulas;
  }
  // Totals, carrier, volumes and the referenced invoice of the last page.
  static QStringList Rodape(int volumes) {
    QStringList celulas;
    for (int coluna : {18, 45, 80, 110, 145}) celulas << Celula(53, coluna, "0,00");
    for (int coluna : {19, 45, 80, 110, 145}) celulas << Celula(56, coluna, "0,00");
    return celulas << Celula(60, 3, "O PROPRIO") << Celula(60, 92, "2") << Celula(62, 3, " ")
                   << Celula(65, 11, QString::number(volumes)) << Celula(65, 117, "    0,000")
                   << Celula(65, 145, "    0,000") << Celula(68, 3, "ENTRADA DEVOLUCAO REFERENTE A:")
                   << Celula(69, 3, "NOTA FISCAL Nro. 900 EMITIDA EM: 01/12/2026");
  }
  // The entry invoice's observations from a line, in pieces of 141 characters.
  static QStringList Observacoes(const QString& texto, int linha, int coluna = 10) {
    QStringList celulas;
    for (int i = 0; i < texto.size(); i += 141) celulas << Celula(linha++, coluna, texto.mid(i, 141));
    return celulas;
  }
};

class PardelPaginas : public Paginada {
 protected:
  void Imprime() { f.Imprime(talvo::ImprimeNotaDevolucaoSorvanePardel); }
  void ConfereFolhas(const std::vector<QStringList>& folhas) {
    ASSERT_EQ(f.Paginas(), folhas.size());
    for (std::size_t i = 0; i < folhas.size(); ++i)
      EXPECT_EQ(SemHora(f.Pagina(i)), Ordenada(folhas[i])) << "page " << i + 1;
  }
};

TEST_F(PardelPaginas, TwentyFourRowsFillOnePage) {
  Devolucao(24);
  Imprime();
  ConfereFolhas({Pardel::Cabecalho() + Pardel::Linhas(28, 51) + Pardel::Rodape(24)});
  EXPECT_EQ(f.Valor("SELECT SITUACAO || '/' || NUMERO_NOTA_ENTRADA FROM TALVO_VEN.DEVOLUCAO_CLIENTE "
                    "WHERE ID_DEVOLUCAO_CLIENTE = 6")
                .toString(),
            "I/127");
}

// Lines of one product come in the order of the return's lines, not of the rows' places in the table.
TEST_F(PardelPaginas, LinesOfOneProductFollowTheReturnsLines) {
  Devolucao(0);
  for (const auto& [linha, quantidade] : {std::pair{603, 3}, {601, 1}, {602, 2}})
    Executa(QString("INSERT INTO TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM (ID_DEVOLUCAO_CLIENTE_ITEM, "
                    "ID_DEVOLUCAO_CLIENTE_NOTA, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, VALOR_UNITARIO) "
                    "VALUES (%1, 61, 101, %2, %2, 2)")
                .arg(linha)
                .arg(quantidade));
  Imprime();
  EXPECT_EQ(QStringList({f.Texto(28, 53), f.Texto(29, 53), f.Texto(30, 53)}),
            QStringList({"     001", "     002", "     003"}));
}

// The 25th row finds the page full: the 24 rows' total goes out on line 52 and comes in on line 28 of
// the next page, whose header is printed again; the totals are on the last page only.
TEST_F(PardelPaginas, TheTwentyFifthRowStartsAPageWithTheCarriedTotal) {
  Devolucao(25);
  Imprime();
  ConfereFolhas({Pardel::Cabecalho() + Pardel::Linhas(28, 51) +
                     QStringList{Celula(52, 10, Pardel::ATransportar("48,00"))} + Pardel::Asteriscos(),
                 Pardel::Cabecalho() + QStringList{Celula(28, 10, Pardel::DeTransporte("48,00"))} + Pardel::Linha(29) +
                     Pardel::Rodape(25)});
}

// The last row goes to the next page when it and the estimated observation lines would not fit: 700
// characters are five lines, and 20 + 5 is more than 24; 500 characters (four lines) still fit.
TEST_F(PardelPaginas, TheObservationsEstimateMovesTheLastRow) {
  Devolucao(20, Texto(700));
  Imprime();
  ConfereFolhas({Pardel::Cabecalho() + Pardel::Linhas(28, 46) +
                     QStringList{Celula(47, 10, Pardel::ATransportar("38,00"))} + Pardel::Asteriscos(),
                 Pardel::Cabecalho() + QStringList{Celula(28, 10, Pardel::DeTransporte("38,00"))} + Pardel::Linha(29) +
                     Pardel::Observacoes(Texto(700), 30) + Pardel::Rodape(20)});
}

TEST_F(PardelPaginas, FourObservationLinesAfterTwentyRowsFit) {
  Devolucao(20, Texto(500));
  Imprime();
  ConfereFolhas(
      {Pardel::Cabecalho() + Pardel::Linhas(28, 47) + Pardel::Observacoes(Texto(500), 48) + Pardel::Rodape(20)});
}

// An item's observation of three lines is one row: the row after it is still known as the last, and
// the estimate moves it (with 19 + 3 lines used, 22 + 4 is more than 24) instead of letting the
// observations run into the totals.
TEST_F(PardelPaginas, AnItemsObservationCountsAsOneRow) {
  Devolucao(0, Texto(564));
  Executa(
      "INSERT INTO TALVO_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO_FATURAMENTO, "
      "CODIGO_UNIDADE_MEDIDA, SEQUENCIAL_GRUPO_ICMS) VALUES (104, 1004, 'TOUCINHO', 'KG', 1);"
      "INSERT INTO TALVO_VEN.ITEM_SAIDA_PRODUTO (SEQUENCIAL_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, "
      "SEQUENCIAL_PRODUTO) VALUES (4, 201, 104)");
  ItemDeObservacao();
  Itens(19, 104);
  Imprime();
  QStringList primeira = Pardel::Cabecalho();
  primeira << Celula(28, 8, "LINHA 1") << Celula(29, 8, "LINHA 2") << Celula(30, 8, "LINHA 3");
  for (int linha = 31; linha <= 48; ++linha) primeira << Pardel::Linha(linha, "   1004", "TOUCINHO");
  primeira << Celula(49, 10, Pardel::ATransportar("36,00")) << Pardel::Asteriscos();
  ConfereFolhas({primeira, Pardel::Cabecalho() + QStringList{Celula(28, 10, Pardel::DeTransporte("36,00"))} +
                               Pardel::Linha(29, "   1004", "TOUCINHO") + Pardel::Observacoes(Texto(564), 30) +
                               Pardel::Rodape(20)});
}

// When the last row's own observation lines leave too few for the entry invoice's, these go on on a new
// page once the area is full, never over the totals.
TEST_F(PardelPaginas, ObservationsThatOutrunTheAreaGoOnANewPage) {
  Devolucao(19, Texto(564));
  ItemDeObservacao();
  Imprime();
  const QStringList observacoes = Pardel::Observacoes(Texto(564), 50);
  ConfereFolhas({Pardel::Cabecalho() + Pardel::Linhas(28, 46) +
                     QStringList{Celula(47, 8, "LINHA 1"), Celula(48, 8, "LINHA 2"), Celula(49, 8, "LINHA 3"),
                                 observacoes[0], observacoes[1], Celula(52, 10, Pardel::ATransportar("38,00"))} +
                     Pardel::Asteriscos(),
                 Pardel::Cabecalho() + QStringList{Celula(28, 10, Pardel::DeTransporte("38,00"))} +
                     Pardel::Observacoes(Texto(564).mid(282), 29) + Pardel::Rodape(20)});
}

class PardelReferencias : public PardelPaginas, public ::testing::WithParamInterface<int> {};

// Nine referenced invoices fill lines 69 to 77; a tenth is left out.
TEST_P(PardelReferencias, UpToNineReferencedInvoices) {
  const int referencias = GetParam();
  Devolucao(1);
  for (int i = 1; i < referencias; ++i)
    Executa(QString("INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, "
                    "CODIGO_CLIENTE) VALUES (%1, %2, 1, 10);"
                    "INSERT INTO TALVO_VEN.DEVOLUCAO_CLIENTE_NOTA VALUES (%3, 6, %1)")
                .arg(210 + i)
                .arg(900 + i)
                .arg(610 + i));
  Imprime();
  QStringList impressas;
  for (int linha = 68; linha <= 88; ++linha)
    if (!f.Texto(linha, 3).isEmpty()) impressas << QString::number(linha) + " " + f.Texto(linha, 3).left(17);
  QStringList esperadas = {"68 ENTRADA DEVOLUCAO"};
  for (int linha = 69; linha <= 77; ++linha) esperadas << QString::number(linha) + " NOTA FISCAL Nro. ";
  EXPECT_EQ(impressas, esperadas);
}

INSTANTIATE_TEST_SUITE_P(NoveEDez, PardelReferencias, ::testing::Values(9, 10));

// Kelmo: the same rule over 24 lines from line 27, the carried total out on line 51, and the entry
// invoice's number a third time on the last page.
struct Kelmo {
  static QStringList Cabecalho() {
    return {Celula(2, 115, "XX"),
            Celula(3, 147, "000127", Expandido),
            Celula(83, 147, "000127", Expandido),
            Celula(9, 3, "DEVOLUCAO DE VENDA", rdprint::Comp17),
            Celula(9, 55, "2201"),
            Celula(12, 3, "77 - ACOUGUE BOM CORTE"),
            Celula(12, 104, "12.345.678/0001-95"),
            Celula(14, 3, "RUA A 10"),
            Celula(14, 90, "CENTRO"),
            Celula(14, 119, "01000-000"),
            Celula(16, 3, "SAO PAULO"),
            Celula(16, 64, "3333-4444"),
            Celula(16, 93, "SP"),
            Celula(16, 103, "111222333"),
            Celula(16, 150, "hh:mm:ss")};
  }
  static QStringList Linhas(int primeira, int ultima) {
    QStringList celulas;
    for (int linha = primeira; linha <= ultima; ++linha)
      celulas << Celula(linha, 2, "   1001") << Celula(linha, 14, "CONTRAFILE BOVINO RESFRIADO EM PECAS INT")
              << Celula(linha, 61, "     001") << Celula(linha, 79, "000") << Celula(linha, 89, "KG")
              << Celula(linha, 100, "     1,000") << Celula(linha, 120, "      2,00")
              << Celula(linha, 140, "      2,00") << Celula(linha, 153, "12,0");
    return celulas;
  }
  static QStringList Asteriscos() {
    QStringList celulas;
    for (int linha : {52, 54})
      for (int coluna : {19, 50, 85, 115, 145}) celulas << Celula(linha, coluna, "********");
    celulas << Celula(58, 3, "********") << Celula(58, 99, "*") << Celula(58, 107, "********")
            << Celula(58, 133, "********") << Celula(60, 3, "********") << Celula(60, 96, "********")
            << Celula(60, 126, "**") << Celula(60, 133, "********") << Celula(62, 11, "*****")
            << Celula(62, 23, "*****") << Celula(62, 125, "********") << Celula(62, 149, "********");
    return celulas;
  }
  static QStringList Rodape(int volumes) {
    QStringList celulas;
    for (int linha : {52, 54})
      for (int coluna : {19, 50, 85, 115, 145}) celulas << Celula(linha, coluna, "0,00");
    return celulas << Celula(58, 3, "O PROPRIO") << Celula(58, 99, "2") << Celula(60, 3, " ")
                   << Celula(62, 11, QString::number(volumes)) << Celula(62, 125, "    0,000")
                   << Celula(62, 149, "    0,000") << Celula(69, 108, "000127")
                   << Celula(64, 3, "ENTRADA DEVOLUCAO REFERENTE A:")
                   << Celula(65, 3, "NOTA FISCAL Nro. 900 EMITIDA EM: 01/12/2026");
  }
};

class KelmoPaginas : public PardelPaginas {
 protected:
  void Imprime() { f.Imprime(talvo::ImprimeNotaDevolucaoSorvaneKelmo); }
};

TEST_F(KelmoPaginas, TwentyFourRowsFillOnePage) {
  Devolucao(24);
  Imprime();
  ConfereFolhas({Kelmo::Cabecalho() + Kelmo::Linhas(27, 50) + Kelmo::Rodape(24)});
}

TEST_F(KelmoPaginas, TheTwentyFifthRowCarriesOverAboveTheTotals) {
  Devolucao(25);
  Imprime();
  ConfereFolhas({Kelmo::Cabecalho() + Kelmo::Linhas(27, 50) +
                     QStringList{Celula(51, 10, Pardel::ATransportar("48,00"))} + Kelmo::Asteriscos(),
                 Kelmo::Cabecalho() + QStringList{Celula(27, 10, Pardel::DeTransporte("48,00"))} +
                     Kelmo::Linhas(28, 28) + Kelmo::Rodape(25)});
}

}  // namespace
