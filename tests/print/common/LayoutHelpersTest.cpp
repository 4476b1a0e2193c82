// The slicer and the multi-line printer on an open report, recorded.
#include "platform/db/Query.h"
#include "platform/rdprint/Output.h"
#include "platform/rdprint/RDprint.h"
#include "print/common/LayoutHelpers.h"

#include <gtest/gtest.h>

using namespace talvo;

namespace {

class LayoutHelpers : public ::testing::Test {
 protected:
  LayoutHelpers() {
    // A width of 165 columns leaves room for a 133-character slice placed at column 20, which ends
    // at 153.
    rd.TamanhoQteColunas = 165;
    rd.Abrir();
  }
  ~LayoutHelpers() override {
    // Only tests that call Celulas close the report, so the others leave it open and it is
    // discarded here.
    if (rd.RelatorioAberto()) rd.Descartar();
  }
  // What was placed, as (line, column, text), in order.
  std::vector<std::tuple<int, int, QString>> Celulas() {
    // Closing the report is what fills the sink, so Celulas can run once per test, and it reads
    // only the first page of the first document.
    rd.Fechar();
    std::vector<std::tuple<int, int, QString>> celulas;
    for (const rdprint::Placement& p : sink.documents.at(0).pages.at(0)) celulas.emplace_back(p.line, p.column, p.text);
    return celulas;
  }

  // Members are built in declaration order, so the sink exists before the redirect binds to it,
  // and the report and query exist before documento takes them.
  rdprint::RecordingSink sink;
  rdprint::OutputRedirect redirect{sink};
  rdprint::TRDprint rd;
  db::TQuery cabecalho;
  TDocumentoImpresso documento{rd, cabecalho, 0, 40, 5};
};

TEST(CompletaEspacos, PadsOnTheLeftAndNeverCuts) {
  EXPECT_EQ(CompletaEspacos("1.234,56", 10), "  1.234,56");
  EXPECT_EQ(CompletaEspacos("1.234.567,89", 10), "1.234.567,89");
  // The leading blank counts toward the width: " 12" has 3 characters and gets 2 blanks.
  EXPECT_EQ(CompletaEspacos(" 12", 5), "   12");
}

TEST_F(LayoutHelpers, ObservationInSlicesOfItsWidth) {
  ImprimeObservacao(QString(133, 'a') + QString(7, 'b'), documento, FatiasIguais(133, 20));
  const auto celulas = Celulas();
  ASSERT_EQ(celulas.size(), 2u);
  EXPECT_EQ(celulas[0], std::make_tuple(40, 20, QString(133, 'a')));
  EXPECT_EQ(celulas[1], std::make_tuple(41, 20, QString(7, 'b')));
  EXPECT_EQ(documento.Linha, 42);
  EXPECT_EQ(documento.LinhasItens, 7);
}

TEST_F(LayoutHelpers, ObservationBeyondThreeSlicesIsNotPrinted) {
  // At 133 characters a slice, 500 characters need four slices, but only three are placed.
  ImprimeObservacao(QString(500, 'x'), documento, FatiasIguais(133, 20));
  const auto celulas = Celulas();
  ASSERT_EQ(celulas.size(), 3u);
  for (const auto& [linha, coluna, texto] : celulas) EXPECT_EQ(texto.size(), 133);
  EXPECT_EQ(documento.Linha, 43);
}

TEST_F(LayoutHelpers, EmptyObservationPrintsAndAdvancesNothing) {
  ImprimeObservacao("", documento, FatiasIguais(133, 20));
  EXPECT_TRUE(Celulas().empty());
  EXPECT_EQ(documento.Linha, 40);
  EXPECT_EQ(documento.LinhasItens, 5);
}

TEST_F(LayoutHelpers, ObservationLinesAreJoined) {
  // CR LF and the blanks around it become one blank, and the trailing blank is dropped.
  ImprimeObservacao("um\r\n  dois ", documento, FatiasIguais(133, 20));
  EXPECT_EQ(std::get<2>(Celulas().at(0)), "um dois");
}

TEST_F(LayoutHelpers, UncountedSlicesAtTheirOwnBoundsAndColumns) {
  // The bounds 4, 6 and 9 cut "abcd", "ef" and "ghi", placed at columns 3, 3 and 6. "jkl" falls
  // past the last bound and is not placed, and false leaves LinhasItens unchanged.
  const TFatiasObservacao fatias{{4, 6, 9}, {3, 3, 6}, false};
  ImprimeObservacao("abcdefghijkl", documento, fatias);
  const auto celulas = Celulas();
  ASSERT_EQ(celulas.size(), 3u);
  EXPECT_EQ(celulas[0], std::make_tuple(40, 3, QString("abcd")));
  EXPECT_EQ(celulas[1], std::make_tuple(41, 3, QString("ef")));
  EXPECT_EQ(celulas[2], std::make_tuple(42, 6, QString("ghi")));
  EXPECT_EQ(documento.LinhasItens, 5);
}

TEST_F(LayoutHelpers, OneLineTextLeavesTheLineCounter) {
  // Accented letters come out unaccented. Unlike an observation, one line leaves Linha on the line
  // it used.
  ImprimeTextoMultilinha("Peça única", documento, {20, true});
  EXPECT_EQ(Celulas(), (std::vector<std::tuple<int, int, QString>>{{40, 20, "Peca unica"}}));
  EXPECT_EQ(documento.Linha, 40);
  EXPECT_EQ(documento.LinhasItens, 5);
}

TEST_F(LayoutHelpers, LinesOfATextOnConsecutiveLinesWithoutControlCharacters) {
  ImprimeTextoMultilinha("primeira\r\nsegunda\r\nterceira", documento, {20, true});
  EXPECT_EQ(Celulas(), (std::vector<std::tuple<int, int, QString>>{
                           {40, 20, "primeira"}, {41, 20, "segunda"}, {42, 20, "terceira"}}));
  // Linha stops on the last line used, 42, not one past it.
  EXPECT_EQ(documento.Linha, 42);
  EXPECT_EQ(documento.LinhasItens, 7);
}

TEST_F(LayoutHelpers, UncountedMultilineLeavesTheItemLines) {
  // A lone CR also splits the text into two lines.
  ImprimeTextoMultilinha("a\rb", documento, {2, false});
  EXPECT_EQ(documento.Linha, 41);
  EXPECT_EQ(documento.LinhasItens, 5);
}

TEST(QuebraEmLinhas, BreaksAfterTheLastBlankWithinTheWidth) {
  struct Caso {
    QString texto;
    int largura;
    QStringList linhas;
  };
  // 70 characters, longer than the width of 61 in the case that uses it.
  const QString longa(70, u'x');
  const Caso casos[] = {
      {"", 10, {}},
      {"curta", 10, {"curta"}},
      // Exactly the width stays on one line; one more character breaks at the blank, which stays.
      {"abcd efghi", 10, {"abcd efghi"}},
      {"abcd efghij", 10, {"abcd ", "efghij"}},
      {"um\tdois tres", 6, {"um\t", "dois ", "tres"}},
      // A word longer than the width stays whole on a line of its own.
      {"ab " + longa + " cd", 61, {"ab ", longa + " ", "cd"}},
      // No break between quotes, single or double.
      {"ab 'c d e' f", 6, {"ab ", "'c d e' ", "f"}},
      {"ab \"c d e\" f", 6, {"ab ", "\"c d e\" ", "f"}},
  };
  for (const Caso& caso : casos)
    EXPECT_EQ(QuebraEmLinhas(caso.texto, caso.largura), caso.linhas) << caso.texto.toStdString();
}

TEST(QuebraEmLinhas, NoLineOfAnObservationPassesSixtyOneAndNothingIsLost) {
  const QString texto =
      "MERCADORIA DESTINADA AO CONSUMO HUMANO, TRANSPORTADA EM VEICULO REFRIGERADO A MENOS DE SETE GRAUS, "
      "SEM ESCALAS NO TRAJETO DE ENTREGA";
  const QStringList linhas = QuebraEmLinhas(texto, 61);
  ASSERT_EQ(linhas.size(), 3);
  for (const QString& linha : linhas) EXPECT_LE(linha.size(), 61);
  // Joining the lines gives back the text, so the breaks drop no character, blanks included.
  EXPECT_EQ(linhas.join(QString()), texto);
}

}  // namespace
