#pragma once
// The billing-type change of one order done on the maintenance form as a person does it, for a host
// without a display: the order's company listed on the order's emission day, the order marked, the
// change form given the new billing type and confirmed. A list of accounting inconsistencies that the
// change shows is written out as its rows, and its printed report to a PDF file when one is named.

#include "host/HostResponder.h"

#include <QDate>
#include <QString>

namespace host {

class HostDatabase;

struct BillingTypeChange {
  qint64 order = 0;
  QString billingType;
  QString reportPdf;  // empty: the report is not printed
};

class FormWalk : public HostResponder {
 public:
  // Reads the order's company and emission day; rtl::Exception when the order does not exist.
  FormWalk(QTextStream& out, QTextStream& err, HostDatabase& database, BillingTypeChange change);
  ui::DialogAnswer Respond(const ui::DialogRequest& request) override;
  // The order was found in the form's list and the change was confirmed on the change form.
  bool ChangeConfirmed() const { return confirmed_; }
  // Why the walk could not go on (a widget missing or disabled, the order not listed, the billing type not
  // found); empty when it went.
  const QString& Failure() const { return failure_; }
  // A list of inconsistencies was shown, and its report written when one was asked for.
  bool Listed() const { return listed_; }
  bool ReportWritten() const { return written_; }

 private:
  void Act(QDialog& form);
  void OnMaintenance(QDialog& form);
  void OnChange(QDialog& form);
  void OnInconsistencies(QDialog& form);

  QTextStream& out_;
  BillingTypeChange change_;
  double company_ = 0;
  QDate emitted_;
  bool confirmed_ = false;
  QString failure_;
  bool listed_ = false;
  bool written_ = false;
};

}  // namespace host
