/*
 * Drives the library's billing-type maintenance forms for one order, as the responder asked about
 * each dialog the library shows. The constructor looks up the order's company and emission date.
 * Respond passes each form to Act, which picks a step by the form's class: find and mark the
 * order, enter and confirm the billing type, then write the inconsistency grid and optionally
 * print its report to a PDF. The first failure is kept and later forms are only cancelled;
 * confirmed_, listed_ and written_ record what got done.
 */
#include "host/FormWalk.h"

#include "host/HostDatabase.h"

#include "platform/db/Query.h"
#include "platform/report/Report.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace host {

namespace {

// The host knows the library's forms by the class layout they share, their widgets by name.
template <typename Widget>
Widget& Child(QDialog& form, const char* name) {
  auto* widget = form.findChild<Widget*>(QString::fromLatin1(name));
  if (!widget)
    throw rtl::Exception(QStringLiteral("the form %1 has no %2").arg(form.objectName(), QLatin1String(name)));
  return *widget;
}

bool Is(const QDialog& form, const char* className) {
  const QString name = QString::fromLatin1(form.metaObject()->className());
  // Matches the bare class name or one ending in ::name, so a class declared inside a namespace
  // still matches.
  return name == QLatin1String(className) || name.endsWith(QStringLiteral("::") + QLatin1String(className));
}

void Click(QDialog& form, const char* button) {
  auto& b = Child<QPushButton>(form, button);
  // A disabled button is refused rather than clicked, since click() on it does nothing and the
  // step would seem to pass.
  if (!b.isEnabled())
    throw rtl::Exception(
        QStringLiteral("the button %1 of %2 cannot be pressed").arg(QLatin1String(button), form.objectName()));
  b.click();
}

int ColumnTitled(const QAbstractItemModel& model, const QString& title) {
  for (int c = 0; c < model.columnCount(); ++c)
    if (model.headerData(c, Qt::Horizontal).toString() == title) return c;
  return -1;
}

// The grid as it shows: its shown columns' titles in their order on the screen, then one line a row,
// tab-separated.
void WriteGrid(QTextStream& out, const QTableView& grid) {
  const QAbstractItemModel& model = *grid.model();
  QList<int> shown;
  for (int v = 0; v < model.columnCount(); ++v) {
    // logicalIndex maps screen position v to a model column, so a moved column keeps its place on
    // the screen in the output.
    const int c = grid.horizontalHeader()->logicalIndex(v);
    if (!grid.isColumnHidden(c)) shown << c;
  }
  QStringList cells;
  for (int c : shown) cells << model.headerData(c, Qt::Horizontal).toString();
  out << cells.join(u'\t') << '\n';
  for (int r = 0; r < model.rowCount(); ++r) {
    cells.clear();
    // Newlines inside a cell become spaces, so each row stays on one line.
    for (int c : shown) cells << model.index(r, c).data().toString().replace(u'\n', u' ');
    out << cells.join(u'\t') << '\n';
  }
  out.flush();
}

// What the report's print sends to the printer goes to a PDF file instead.
struct PdfRoute : report::TPrintRoute {
  explicit PdfRoute(QString path) : path(std::move(path)) {}
  void Print(const report::TReport& r, const std::vector<QPicture>& pages) override {
    r.SavePages(pages, path);
    // Tells OnInconsistencies that the print produced a file.
    written = true;
  }
  QString path;
  bool written = false;
};

}  // namespace

FormWalk::FormWalk(QTextStream& out, QTextStream& err, HostDatabase& database, BillingTypeChange change)
    : HostResponder(err, {}, false), out_(out), change_(std::move(change)) {
  db::TQuery q;
  q.SetDatabaseName(database.Name());
  q.SQL().SetText(
      QStringLiteral("SELECT CODIGO_EMPRESA, DATA_EMISSAO FROM TALVO_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :PEDIDO"));
  q.ParamByName(QStringLiteral("PEDIDO")).SetAsFloat(double(change_.order));
  q.Open();
  // An unknown order throws from the constructor, before any form is opened.
  if (q.Eof()) throw rtl::Exception(QStringLiteral("there is no order %1").arg(change_.order));
  company_ = q.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat();
  emitted_ = rtl::ToQDate(q.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime());
}

ui::DialogAnswer FormWalk::Respond(const ui::DialogRequest& request) {
  // Non-form dialogs, and a form request that carries no dialog, keep the base responder's
  // handling.
  if (request.kind != ui::DialogKind::Form || !request.dialog) return HostResponder::Respond(request);
  QDialog& form = *request.dialog;
  // A step that fails ends the walk here, never through the library's own error handling.
  try {
    // After the first failure, later forms are cancelled without acting, and failure_ keeps the
    // first message.
    if (failure_.isEmpty()) Act(form);
  } catch (const rtl::Exception& e) {
    failure_ = e.Message();
  }
  ui::DialogAnswer answer = ui::DefaultAnswer(request);
  answer.result = ui::mrCancel;  // each form is closed once its part is done
  return answer;
}

void FormWalk::Act(QDialog& form) {
  if (Is(form, "TF_ManutencaoEspecieCobrancaPedidos"))
    OnMaintenance(form);
  else if (Is(form, "TF_ManutencaoEspecieCobrancaPedidosAlterar"))
    OnChange(form);
  else if (Is(form, "TF_ProcessarContabilizacaoInconsistencia"))
    OnInconsistencies(form);
}

void FormWalk::OnMaintenance(QDialog& form) {
  auto& company = Child<QComboBox>(form, "cmbEmpresa");
  // The combo's item data holds company codes, and findData looks for the order's company among
  // them.
  const int at = company.findData(company_);
  if (at < 0)
    throw rtl::Exception(
        QStringLiteral("the form does not offer the company %1 of order %2").arg(company_).arg(change_.order));
  company.setCurrentIndex(at);
  Child<QDateEdit>(form, "edtDataInicial").setDate(emitted_);
  Child<QDateEdit>(form, "edtDataFinal").setDate(emitted_);
  Click(form, "B_Localizar");

  auto& grid = Child<QTableView>(form, "grdPedido");
  QAbstractItemModel& model = *grid.model();
  const int key = ColumnTitled(model, QStringLiteral("Pedido"));
  int row = -1;
  // The order is found by the text of the Pedido column. If there is no such column, key is -1,
  // the search is skipped and the not-listed error follows.
  for (int r = 0; key >= 0 && r < model.rowCount() && row < 0; ++r)
    if (model.index(r, key).data().toString() == QString::number(change_.order)) row = r;
  if (row < 0)
    throw rtl::Exception(QStringLiteral("the form does not list order %1 (company %2, emitted %3): its list leaves "
                                        "out cancelled and invoiced orders")
                             .arg(change_.order)
                             .arg(company_)
                             .arg(emitted_.toString(QStringLiteral("dd/MM/yyyy"))));
  // The mark is the one column a person may tick.
  int mark = -1;
  // The first checkable cell in the order's row is taken as the mark.
  for (int c = 0; c < model.columnCount() && mark < 0; ++c)
    if (model.flags(model.index(row, c)) & Qt::ItemIsUserCheckable) mark = c;
  if (mark < 0 || !model.setData(model.index(row, mark), Qt::Checked, Qt::CheckStateRole))
    throw rtl::Exception(QStringLiteral("order %1 cannot be marked on the form").arg(change_.order));
  Click(form, "B_Altera");
}

void FormWalk::OnChange(QDialog& form) {
  auto& type = Child<QLineEdit>(form, "edt_EspecieCobranca_Altera");
  type.setText(change_.billingType);
  // Leaving the field checks the billing type, as a person's Tab does.
  QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
  // sendEvent delivers the focus-out at once, so whatever the form does on leaving the field has
  // run before the next line.
  QApplication::sendEvent(&type, &leave);
  // The form keeps its button disabled for a billing type it did not find, after saying so.
  if (!Child<QPushButton>(form, "B_Altera").isEnabled())
    throw rtl::Exception(QStringLiteral("there is no billing type %1").arg(change_.billingType));
  Click(form, "B_Altera");
  // Set only after the confirm click went through; without it, WalkStatus fails the run.
  confirmed_ = true;
}

void FormWalk::OnInconsistencies(QDialog& form) {
  WriteGrid(out_, Child<QTableView>(form, "cxGrid1"));
  listed_ = true;
  // Without a report path, the walk stops after the grid and written_ stays false.
  if (change_.reportPdf.isEmpty()) return;
  PdfRoute route(change_.reportPdf);
  Click(form, "B_Imprime");
  // The click runs the print while route is still alive, so written already tells whether a PDF
  // was saved.
  written_ = route.written;
}

}  // namespace host
