// The data grid over a query: number pictures, footers, the check-box column on the local cache.
#include "interactive_forms/QueryGrid.h"
#include "platform/ui/Application.h"
#include "tests/platform/db/DbFixture.h"

#include <gtest/gtest.h>
#include <QColor>
#include <QHeaderView>

using namespace talvo::forms;

namespace {

class Grid : public ::testing::Test {
 protected:
  Grid() {
    // Row C has a null VALOR, which the picture shows as empty and the sum skips.
    data.Script(
        "CREATE TABLE TALVO.PEDIDO_TESTE (FLAG TEXT, NOME TEXT, VALOR NUMBER, QTDE NUMBER);"
        "INSERT INTO TALVO.PEDIDO_TESTE VALUES ('0', 'A', 1000.5, 1), ('1', 'B', 234, 2), ('0', 'C', NULL, 3);");
  }
  db::TQuery& Pedidos(const char* where = "") {
    // Ordered by NOME, so rows 0 to 2 are A, B and C.
    return data.Open(QString("SELECT FLAG, NOME, VALOR, QTDE FROM TALVO.PEDIDO_TESTE %1 ORDER BY NOME").arg(where));
  }
  QString Mostrado(int linha, int coluna) { return grid.Modelo()->index(linha, coluna).data().toString(); }

  DbFixture data;
  bool aplicacao_ = (ui::EnsureQApplication(), true);  // before the grid: a widget needs the application
  QueryGrid grid;
};

TEST_F(Grid, NumbersTakeTheColumnsPicture) {
  // The picture shows thousands with a dot and decimals with a comma, so 1000.5 becomes 1.000,50;
  // the column is found by name even in lower case.
  grid.Modelo()->DefineMascara("valor", "#,###,###,##0.00");
  grid.Modelo()->DefineMascara("NOME", "0.00");  // a text column is shown as it is
  grid.Mostra(Pedidos());
  EXPECT_EQ(Mostrado(0, 2), "1.000,50");
  EXPECT_EQ(Mostrado(1, 2), "234,00");
  EXPECT_EQ(Mostrado(2, 2), "");
  EXPECT_EQ(Mostrado(0, 1), "A");
  // QTDE has no picture and is shown as it is.
  EXPECT_EQ(Mostrado(0, 3), "1");
}

TEST_F(Grid, FootersSumWithTheirPictureAndFollowTheRows) {
  QueryModel* m = grid.Modelo();
  EXPECT_FALSE(m->TemRodape());
  grid.Mostra(Pedidos());
  // The footer row stays hidden until a footer is defined.
  EXPECT_FALSE(grid.Rodape()->isVisibleTo(&grid));
  m->DefineRodape("NOME", {QueryModel::Rodape::Texto, "Total"});
  m->DefineRodape("VALOR", {QueryModel::Rodape::Soma, ",0.00"});
  m->DefineRodape("QTDE", {QueryModel::Rodape::Soma, ",0"});
  EXPECT_TRUE(grid.Rodape()->isVisibleTo(&grid));
  const struct {
    int coluna;
    const char* texto;
    Qt::Alignment alinhamento;
  } casos[] = {
      {0, "", Qt::AlignLeft}, {1, "Total", Qt::AlignLeft}, {2, "1.234,50", Qt::AlignRight}, {3, "6", Qt::AlignRight}};
  for (const auto& c : casos) {
    EXPECT_EQ(m->TextoRodape(c.coluna), c.texto) << c.coluna;
    EXPECT_EQ(m->AlinhamentoRodape(c.coluna) & Qt::AlignHorizontal_Mask, c.alinhamento) << c.coluna;
  }
  // A new reading of the query keeps the footers and sums its own rows.
  grid.Mostra(Pedidos("WHERE NOME <> 'A'"));
  // Without row A the sums are 234 and 2 + 3 = 5.
  EXPECT_EQ(m->TextoRodape(2), "234,00");
  EXPECT_EQ(m->TextoRodape(3), "5");
}

TEST_F(Grid, TicksLiveInTheCacheInTheColumnsOwnType) {
  QueryModel* m = grid.Modelo();
  grid.Mostra(Pedidos());
  m->DefineColunaMarca(0);
  EXPECT_TRUE(m->flags(m->index(0, 0)) & Qt::ItemIsUserCheckable);
  EXPECT_FALSE(m->flags(m->index(0, 1)) & Qt::ItemIsUserCheckable);
  // Only the column given to DefineColunaMarca accepts a check state.
  EXPECT_FALSE(m->setData(m->index(0, 1), Qt::Checked, Qt::CheckStateRole));
  ASSERT_TRUE(m->setData(m->index(0, 0), Qt::Checked, Qt::CheckStateRole));
  ASSERT_TRUE(m->setData(m->index(1, 0), Qt::Unchecked, Qt::CheckStateRole));
  EXPECT_EQ(m->Valor(0, 0).AsString(), "1");
  EXPECT_EQ(m->Valor(1, 0).AsString(), "0");
  // FLAG is TEXT, so a tick is stored as the string '1', not as a number.
  EXPECT_EQ(m->Valor(0, 0).Type(), rtl::varUString);
  EXPECT_EQ(m->index(0, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
  // The table still holds '0' for A, because ticks change only the model's cache.
  EXPECT_EQ(data.Text("SELECT FLAG FROM TALVO.PEDIDO_TESTE WHERE NOME = 'A'"), "0");
}

TEST_F(Grid, InactiveRowsAreRedAndTheSelectionWhiteOnDarkBlue) {
  QueryModel* m = grid.Modelo();
  grid.Mostra(Pedidos());
  EXPECT_FALSE(m->index(0, 1).data(Qt::ForegroundRole).isValid());  // no active column: the grid's own colours
  m->DefineColunaAtivo(0);                                          // FLAG: '1' active
  // Row A has FLAG '0', inactive, and turns red; row B, with '1', stays black.
  EXPECT_EQ(m->index(0, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
  EXPECT_EQ(m->index(1, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
  EXPECT_EQ(grid.palette().color(QPalette::Highlight), QColor(10, 36, 106));
  EXPECT_EQ(grid.palette().color(QPalette::HighlightedText), QColor(Qt::white));
}

}  // namespace

namespace {

TEST_F(Grid, TheViewsColumnsShowUnderTheirTitlesBeforeAQueryIsReadWithEmptyFooters) {
  QueryModel* m = grid.Modelo();
  m->DefineRodape("NOME", {QueryModel::Rodape::Texto, "Total"});
  m->DefineRodape("VALOR", {QueryModel::Rodape::Soma, ",0.00"});
  // Only the listed columns are shown, under the given titles and in that order, so FLAG and QTDE
  // stay hidden.
  grid.DefineColunas({{"NOME", "Nome do cliente por extenso"}, {"VALOR", "Valor"}});
  const auto titulos = [&] {
    QStringList t;
    for (int c = 0; c < m->columnCount(); ++c)
      if (!grid.isColumnHidden(c)) t << m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    return t;
  };
  const auto larguras = [&] {  // each shown column at least as wide as its title and values
    for (int c = 0; c < m->columnCount(); ++c)
      if (!grid.isColumnHidden(c)) {
        EXPECT_GE(grid.columnWidth(c), grid.horizontalHeader()->sectionSizeHint(c)) << c;
        EXPECT_GE(grid.columnWidth(c), static_cast<const QAbstractItemView&>(grid).sizeHintForColumn(c)) << c;
      }
  };
  // The same checks run before any read, after a read and after Limpa: titles persist, footers are
  // empty without rows, and widths fit titles and values.
  for (const char* quando : {"defined", "read", "emptied"}) {
    SCOPED_TRACE(quando);
    const bool lida = QByteArray(quando) == "read";
    if (lida) grid.Mostra(Pedidos());
    if (QByteArray(quando) == "emptied") grid.Limpa();
    EXPECT_EQ(titulos(), QStringList({"Nome do cliente por extenso", "Valor"}));
    EXPECT_EQ(m->rowCount(), lida ? 3 : 0);
    EXPECT_EQ(m->TextoRodape(m->Coluna("NOME")), lida ? "Total" : "");
    EXPECT_EQ(m->TextoRodape(m->Coluna("VALOR")), lida ? "1.234,50" : "");
    larguras();
  }
}

}  // namespace
