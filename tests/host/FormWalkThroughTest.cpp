// The README's walk-through of the billing-type maintenance, on the demo database the host makes, done
// through the widgets as a person does it: the library loaded and handed the host's connection, the
// export's form opened modally, and a scripted person working each window it shows.

#include "core/HostProtocol.h"
#include "entry/Library.h"
#include "host/HostSession.h"
#include "interactive_forms/ManutencaoEspecieCobrancaPedidos.h"
#include "interactive_forms/ManutencaoEspecieCobrancaPedidosAlterar.h"
#include "interactive_forms/ProcessarContabilizacaoInconsistencia.h"
#include "interactive_forms/QueryGrid.h"
#include "platform/db/Query.h"
#include "platform/ui/Responder.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using namespace talvo::forms;

struct LoadedLibrary {
  LoadedLibrary() { talvo::CarregaBiblioteca(); }
  ~LoadedLibrary() {
    talvo::LibExit();
    talvo::DescarregaBiblioteca();
  }
};

// The next form shown gets this done to it.
template <typename Form>
void OnForm(ui::ScriptedResponder& responder, std::function<void(Form&)> act) {
  ui::DialogAnswer answer;
  answer.act = [act](QDialog* d) { act(*static_cast<Form*>(d)); };
  responder.Queue(answer);
}

QStringList Column(const QueryGrid& grid, const char* field) {
  QStringList values;
  const QueryModel& m = *grid.Modelo();
  for (int row = 0; row < m.rowCount(); ++row) values << m.Valor(row, m.Coluna(field)).AsString(rtl::OnNull::Default);
  return values;
}

QString Value(host::HostDatabase& database, const QString& sql) {
  db::TQuery q;
  q.SetDatabaseName(database.Name());
  q.SQL().SetText(sql);
  q.Open();
  return q.Fields(0).AsString();
}

TEST(FormWalkThrough, Order3005IsRefusedANewBillingTypeAndTheInconsistenciesAreListed) {
  LoadedLibrary library;
  host::SessionDatabase session{QString()};  // the demo database, as `talvoprint form` makes it
  host::HostDatabase database(session.Connection());
  host::WriteSessionRows(database, session.Folder(), std::nullopt);
  talvo::DBSync(&session.Connection());
  const QString billingTypeOf3005 =
      QStringLiteral("SELECT ID_ESPECIE_COBRANCA FROM TALVO_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 3005");
  const QString before = Value(database, billingTypeOf3005);

  ui::ScriptedResponder person;
  QStringList listed, listedAfter, typesAfter, inconsistencies, marksAfter;
  bool changeEnabled = false;
  OnForm<TF_ManutencaoEspecieCobrancaPedidos>(person, [&](TF_ManutencaoEspecieCobrancaPedidos& f) {
    f.cmbEmpresa->setCurrentIndex(f.cmbEmpresa->findData(1.0));
    f.edtDataInicial->setDate(QDate(2026, 12, 1));
    f.edtDataFinal->setDate(QDate(2026, 12, 31));
    f.B_Localizar->click();
    listed = Column(*f.grdPedido, "SEQUENCIAL_PEDIDO");
    changeEnabled = f.B_Altera->isEnabled();
    const int row = int(listed.indexOf(QStringLiteral("3005")));
    if (row < 0) return;
    // Ticked with the space bar on its check box, as a person does.
    QueryGrid& grid = *f.grdPedido;
    grid.setCurrentIndex(grid.Modelo()->index(row, grid.Modelo()->Coluna("FLAG")));
    QTest::keyClick(&grid, Qt::Key_Space);
    f.B_Altera->click();
    listedAfter = Column(*f.grdPedido, "SEQUENCIAL_PEDIDO");
    typesAfter = Column(*f.grdPedido, "ID_ESPECIE_COBRANCA");
    marksAfter = Column(*f.grdPedido, "FLAG");
  });
  OnForm<TF_ManutencaoEspecieCobrancaPedidosAlterar>(person, [](TF_ManutencaoEspecieCobrancaPedidosAlterar& a) {
    a.edt_EspecieCobranca_Altera->setText(QStringLiteral("2"));
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(a.edt_EspecieCobranca_Altera, &leave);
    a.B_Altera->click();
  });
  OnForm<TF_ProcessarContabilizacaoInconsistencia>(person, [&](TF_ProcessarContabilizacaoInconsistencia& l) {
    for (const QString& key : Column(*l.cxGrid1, "CHAVE")) inconsistencies << key;
  });

  AbreManutencaoEspecieCobrancaPedidos(nullptr, true);

  // Newest order number first: the two open orders, then 3005, whose invoice is not printed yet.
  EXPECT_EQ(listed, QStringList({"3202", "3201", "3005"}));
  EXPECT_TRUE(changeEnabled);
  QStringList shown;
  for (const ui::DialogRequest& r : person.Shown())
    shown << (r.kind == ui::DialogKind::Form ? r.caption : QStringLiteral("message: ") + r.text);
  EXPECT_EQ(shown, QStringList({"Manutenção Espécie Cobrança Pedidos", "Alterar Espécie Cobrança",
                                "Inconsistências Contábeis"}));
  EXPECT_EQ(inconsistencies, QStringList({"1005", "3005"}));  // by date, then kind
  // Refused: the order keeps its billing type, the list stays with the mark for another try.
  EXPECT_EQ(Value(database, billingTypeOf3005), before);
  EXPECT_EQ(listedAfter, listed);
  EXPECT_EQ(typesAfter.at(2), before);
  EXPECT_EQ(marksAfter, QStringList({"0", "0", "1"}));
  EXPECT_EQ(Value(database, QStringLiteral("SELECT COUNT(*) FROM TALVO_FIS.INCONSISTENCIA_CONTABILIZACAO")), "0");
}

}  // namespace
