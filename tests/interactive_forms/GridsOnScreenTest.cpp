// The grids of the forms as a person sees them: real windows on a private X display, their screenshots
// read back pixel by pixel.
#include "interactive_forms/ManutencaoEspecieCobrancaPedidos.h"
#include "interactive_forms/ManutencaoEspecieCobrancaPedidosHistorico.h"
#include "interactive_forms/ProcessarContabilizacaoInconsistencia.h"
#include "interactive_forms/QueryGrid.h"
#include "tests/interactive_forms/ManutencaoFixture.h"
#include "tests/interactive_forms/PrivateDisplay.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDateEdit>
#include <QHeaderView>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <memory>

using namespace talvo::forms;

namespace {

// Each test makes its forms on the private display; without Xvfb it is skipped saying so, and an Xvfb
// that does not start fails it.
class OnScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    bool installed = true;
    const QString why = StartPrivateDisplay(installed);
    if (!installed) GTEST_SKIP() << why.toStdString();
    ASSERT_TRUE(why.isEmpty()) << why.toStdString();
  }
};

void Mostra(QWidget& janela) {
  janela.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
}

// What the X server holds of a window once it has painted.
QImage Tela(QWidget& janela) {
  janela.repaint();
  return janela.screen()->grabWindow(janela.winId()).toImage();
}

// The width from the first to the last column of `area` that holds ink (a dark pixel); 0 when none.
// A text painted whole inks about the width of its tight bounds: glyph positions rounded on the way
// lose a pixel or two, less than an elided text loses.
int Tinta(const QImage& tela, const QRect& area) {
  int primeira = -1, ultima = -1;
  for (int x = area.left(); x <= area.right(); ++x)
    for (int y = area.top(); y <= area.bottom(); ++y)
      if (qGray(tela.pixel(x, y)) < 160) {
        if (primeira < 0) primeira = x;
        ultima = x;
        break;
      }
  return primeira < 0 ? 0 : ultima - primeira + 1;
}

int TintaDoTexto(const QFontMetrics& medida, const QString& texto) {
  const int largura = medida.tightBoundingRect(texto).width();
  return largura - 2 - largura / 100;
}

// A rectangle of a widget in the window's coordinates.
QRect NaJanela(const QWidget& widget, const QRect& area, const QWidget& janela) {
  return QRect(widget.mapTo(&janela, area.topLeft()), area.size());
}

// Every titled column of the grid shows its whole title on the screen: scrolled into view, its header
// section lies within the grid, and the ink in it is as wide as the title's text.
void MostraOsTitulos(QWidget& janela, QueryGrid& grade) {
  QHeaderView& cabecalho = *grade.horizontalHeader();
  const QRect naGrade = NaJanela(grade, grade.rect(), janela);
  const QFontMetrics medida(cabecalho.font());
  int titulos = 0;
  for (int v = 0; v < cabecalho.count(); ++v) {
    const int c = cabecalho.logicalIndex(v);
    const QString titulo = grade.Modelo()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    if (grade.isColumnHidden(c) || titulo.isEmpty()) continue;
    ++titulos;
    grade.horizontalScrollBar()->setValue(cabecalho.sectionPosition(c));
    const QRect secao(cabecalho.sectionViewportPosition(c), 0, cabecalho.sectionSize(c), cabecalho.height());
    const QString onde = QStringLiteral("%1, column \"%2\"").arg(grade.objectName(), titulo);
    ASSERT_TRUE(cabecalho.isVisibleTo(&janela)) << onde.toStdString();
    ASSERT_TRUE(cabecalho.viewport()->rect().contains(secao)) << onde.toStdString();
    const QRect area = NaJanela(*cabecalho.viewport(), secao, janela);
    ASSERT_TRUE(naGrade.contains(area)) << onde.toStdString() << ": the title is outside its grid";
    const QImage tela = Tela(janela);
    EXPECT_GE(Tinta(tela, area.adjusted(2, 2, -2, -2)), TintaDoTexto(medida, titulo)) << onde.toStdString();
  }
  EXPECT_GT(titulos, 0) << grade.objectName().toStdString();
  grade.horizontalScrollBar()->setValue(0);
}

// The billing-type maintenance on company 1's March 2026.
struct Manutencao : ManutencaoFixture {
  Manutencao() {
    form.edtDataInicial->setDate(QDate(2026, 3, 1));
    form.edtDataFinal->setDate(QDate(2026, 3, 31));
  }
  TF_ManutencaoEspecieCobrancaPedidos form{nullptr};
};

}  // namespace

using ManutencaoEspecieCobranca = OnScreen;

TEST_F(ManutencaoEspecieCobranca, BothGridsShowTheirTitlesBeforeAndAfterTheListIsRun) {
  Manutencao f;
  Mostra(f.form);
  for (const char* quando : {"before", "after"}) {
    SCOPED_TRACE(quando);
    MostraOsTitulos(f.form, *f.form.grdPedido);
    MostraOsTitulos(f.form, *f.form.grdCarteira);
    f.form.B_Localizar->click();
  }
  ASSERT_EQ(f.form.grdPedido->Modelo()->rowCount(), 3);
  // Scrolled down, the last row lies wholly in the viewport, which ends above the footer line.
  for (QueryGrid* grade : {f.form.grdPedido, f.form.grdCarteira}) {
    grade->verticalScrollBar()->setValue(grade->verticalScrollBar()->maximum());
    const int ultima = grade->Modelo()->rowCount() - 1;
    EXPECT_LE(grade->rowViewportPosition(ultima) + grade->rowHeight(ultima), grade->viewport()->height())
        << grade->objectName().toStdString();
    EXPECT_LT(grade->viewport()->geometry().bottom(), grade->Rodape()->geometry().top());
    EXPECT_TRUE(grade->Rodape()->isVisible());
  }
}

TEST_F(ManutencaoEspecieCobranca, TheHistoryGridShowsItsTitles) {
  Manutencao f;
  f.data.Script(
      "INSERT INTO TALVO.PARAMETRO_LOG VALUES"
      " ('TALVO_VEN.PEDIDO', 'ID_ESPECIE_COBRANCA', 101, 46080, 'ANA', '2', '3');");
  f.form.B_Localizar->click();
  const int flag = f.form.grdPedido->Modelo()->Coluna("FLAG");
  f.form.grdPedido->Modelo()->DefineValor(2, flag, rtl::Variant(qint32(1)));
  int linhas = -1;
  f.OnForm<TF_ManutencaoEspecieCobrancaPedidosHistorico>([&](TF_ManutencaoEspecieCobrancaPedidosHistorico& h) {
    Mostra(h);
    MostraOsTitulos(h, *h.grdHistorico);
    linhas = h.grdHistorico->Modelo()->rowCount();
  });
  f.form.B_Historico->click();
  EXPECT_EQ(linhas, 1);
}

namespace {

// The accounting inconsistencies of the given descriptions, recorded for company 1.
struct Lista : SearchFixture {
  explicit Lista(const QStringList& descricoes) {
    InicializaFormularios();
    int chave = 3005;
    for (const QString& descricao : descricoes)
      data.Exec(QStringLiteral("INSERT INTO TALVO_FIS.INCONSISTENCIA_CONTABILIZACAO (CODIGO_EMPRESA, DATA, CHAVE,"
                               " ESPECIE, DOCUMENTO, DESCRICAO_ERRO) VALUES (1, TO_DATE('2026-03-13', 'YYYY-MM-DD'), "
                               "%1, 'PEDIDO', '45005', '%2')")
                    .arg(chave++)
                    .arg(descricao));
    lista = std::make_unique<TF_ProcessarContabilizacaoInconsistencia>(nullptr);
  }
  std::unique_ptr<TF_ProcessarContabilizacaoInconsistencia> lista;
};

// The list as it opens: every column wholly in view without scrolling, each as wide as its title, every
// cell's text whole (on one line, or wrapped on as many as its row holds), the window on the screen.
void MostraAsColunas(TF_ProcessarContabilizacaoInconsistencia& lista) {
  QueryGrid& grade = *lista.cxGrid1;
  EXPECT_TRUE(lista.screen()->availableGeometry().contains(lista.frameGeometry()))
      << lista.width() << " x " << lista.height();
  EXPECT_EQ(grade.horizontalScrollBar()->maximum(), 0) << "the list opens " << lista.width() << " x " << lista.height();
  grade.clearSelection();  // the text in the cells, not the selection's colour, is the ink
  grade.setCurrentIndex({});
  const QImage tela = Tela(lista);
  const QueryModel& m = *grade.Modelo();
  for (int c = 0; c < m.columnCount(); ++c) {
    if (grade.isColumnHidden(c)) continue;
    const std::string coluna = m.Colunas().at(c).toStdString();
    EXPECT_GE(grade.columnViewportPosition(c), 0) << coluna;
    EXPECT_LE(grade.columnViewportPosition(c) + grade.columnWidth(c), grade.viewport()->width()) << coluna;
    EXPECT_GE(grade.columnWidth(c), grade.horizontalHeader()->sectionSizeHint(c)) << coluna;
    for (int r = 0; r < m.rowCount(); ++r) {
      const QString texto = m.index(r, c).data().toString();
      const QRect celula = NaJanela(*grade.viewport(),
                                    QRect(grade.columnViewportPosition(c), grade.rowViewportPosition(r),
                                          grade.columnWidth(c), grade.rowHeight(r)),
                                    lista);
      EXPECT_TRUE(NaJanela(grade, grade.rect(), lista).contains(celula)) << coluna << " row " << r;
      EXPECT_GE(grade.rowHeight(r), static_cast<const QAbstractItemView&>(grade).sizeHintForRow(r))
          << coluna << " row " << r;
      if (grade.rowHeight(r) == grade.verticalHeader()->defaultSectionSize()) {  // one line: all of it inked
        EXPECT_GE(Tinta(tela, celula.adjusted(1, 1, -1, -1)), TintaDoTexto(grade.fontMetrics(), texto))
            << coluna << " row " << r << ": " << texto.toStdString();
      }
    }
  }
  MostraOsTitulos(lista, grade);
}

}  // namespace

using ProcessarContabilizacaoInconsistencia = OnScreen;

TEST_F(ProcessarContabilizacaoInconsistencia, TheListOpensShowingEveryColumnWhole) {
  Lista f({QStringLiteral("Conta contábil 1.1.03.001 (Clientes) sem contrapartida para a espécie de cobrança nova"),
           QStringLiteral("Centro de custo do faturamento não cadastrado para a empresa 1")});
  Mostra(*f.lista);
  MostraAsColunas(*f.lista);
  // Nothing wraps: the window is as wide as its columns ask.
  EXPECT_EQ(f.lista->width(), f.lista->sizeHint().width());
}

TEST_F(ProcessarContabilizacaoInconsistencia, ADescriptionWiderThanTheScreenWrapsInAWindowAsWideAsTheScreen) {
  QStringList palavras;
  for (int i = 1; i <= 30; ++i) palavras << QStringLiteral("contrapartida%1").arg(i, 2, 10, QChar(u'0'));
  const QString longa = palavras.join(u' ').left(250);
  Lista f({longa, QStringLiteral("Centro de custo não cadastrado")});
  Mostra(*f.lista);
  MostraAsColunas(*f.lista);
  EXPECT_EQ(f.lista->frameGeometry().width(), f.lista->screen()->availableGeometry().width());
  EXPECT_GT(f.lista->cxGrid1->rowHeight(0), f.lista->cxGrid1->rowHeight(1));  // the long one wrapped
}
