/*
 * Answers dialog requests with Qt windows that a person sees. RunInteractive dispatches on the
 * request's kind: messages, text input, the print dialog and the printer set-up are built here,
 * while previews and forms arrive as ready dialogs and are only executed. Each runner turns what
 * was chosen into a DialogAnswer with a modal result. The print dialogs start from the process's
 * shared printer.
 */
#include "platform/ui/InteractiveDialogs.h"

#include "platform/ui/Printer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSpinBox>

namespace ui {

namespace {

DialogAnswer RunMessage(const DialogRequest& request) {
  // One table serves both directions: it gives the Qt buttons to add for the requested flags and
  // the modal result each clicked button maps back to.
  static const std::pair<TMsgDlgBtn, std::pair<QMessageBox::StandardButton, TModalResult>> buttons[] = {
      {mbYes, {QMessageBox::Yes, mrYes}},
      {mbNo, {QMessageBox::No, mrNo}},
      {mbOK, {QMessageBox::Ok, mrOk}},
      {mbCancel, {QMessageBox::Cancel, mrCancel}},
      {mbAbort, {QMessageBox::Abort, mrAbort}},
      {mbRetry, {QMessageBox::Retry, mrRetry}},
      {mbIgnore, {QMessageBox::Ignore, mrIgnore}}};
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  switch (request.icon) {
    case mtWarning: icon = QMessageBox::Warning; break;
    case mtError: icon = QMessageBox::Critical; break;
    case mtInformation: icon = QMessageBox::Information; break;
    case mtConfirmation: icon = QMessageBox::Question; break;
    case mtCustom: break;
  }
  QMessageBox box(icon, request.caption, request.text);
  // Buttons are added in the table's order, whatever order the flags were combined in.
  for (const auto& [flag, pair] : buttons)
    if (request.buttons & flag) box.addButton(pair.first);
  box.exec();
  const auto clicked = box.standardButton(box.clickedButton());
  DialogAnswer answer;
  // Starts as mrCancel, so a box closed without one of the listed buttons answers as cancelled.
  answer.result = mrCancel;
  for (const auto& [flag, pair] : buttons)
    if (pair.first == clicked) answer.result = pair.second;
  return answer;
}

DialogAnswer RunInput(const DialogRequest& request) {
  bool ok = false;
  const QString text =
      QInputDialog::getText(nullptr, request.caption, request.text, QLineEdit::Normal, request.defaultText, &ok);
  DialogAnswer answer;
  answer.result = ok ? mrOk : mrCancel;
  // A cancelled input hands back the default text, not whatever had been typed.
  answer.text = ok ? text : request.defaultText;
  return answer;
}

DialogAnswer RunPrintDialog() {
  // The dialog works on the shared printer itself, so copies and printer name are read back from
  // that printer after exec.
  QPrintDialog dialog(&Printer());
  DialogAnswer answer;
  answer.result = dialog.exec() == QDialog::Accepted ? mrOk : mrCancel;
  answer.copies = Printer().copyCount();
  answer.printer = Printer().printerName();
  return answer;
}

// The dot-matrix component's own set-up: printer, copies and the preview choice.
DialogAnswer RunPrinterSetup(const DialogRequest& request) {
  QDialog dialog;
  dialog.setWindowTitle(request.caption);
  auto* form = new QFormLayout(&dialog);
  auto* printers = new QComboBox;
  printers->addItems(QPrinterInfo::availablePrinterNames());
  printers->setCurrentText(Printer().printerName());
  auto* copies = new QSpinBox;
  // Copies are limited to 1 through 999 and start from the shared printer's current count.
  copies->setRange(1, 999);
  copies->setValue(Printer().copyCount());
  auto* preview = new QCheckBox(QStringLiteral("Visualizar antes de imprimir"));
  preview->setChecked(request.preview);
  form->addRow(QStringLiteral("Impressora"), printers);
  form->addRow(QStringLiteral("Cópias"), copies);
  form->addRow(preview);
  auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  QObject::connect(box, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(box, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  form->addRow(box);
  DialogAnswer answer;
  // The chosen values are read whether or not the dialog was accepted, and the shared printer is
  // left unchanged here.
  answer.result = dialog.exec() == QDialog::Accepted ? mrOk : mrCancel;
  answer.preview = preview->isChecked();
  answer.copies = copies->value();
  answer.printer = printers->currentText();
  return answer;
}

}  // namespace

DialogAnswer RunInteractive(const DialogRequest& request) {
  switch (request.kind) {
    case DialogKind::Message: return RunMessage(request);
    case DialogKind::Input: return RunInput(request);
    case DialogKind::PrintDialog: return RunPrintDialog();
    case DialogKind::PrinterSetup: return RunPrinterSetup(request);
    case DialogKind::Preview: {
      DialogAnswer answer;
      // A preview accepted through its print button answers mrOk; any other way of closing it, or
      // a missing dialog, answers mrCancel.
      answer.result = request.dialog && request.dialog->exec() == QDialog::Accepted ? mrOk : mrCancel;
      return answer;
    }
    case DialogKind::Form: {
      DialogAnswer answer;
      // The form's own exec result, the value it gave to done, is passed on as the modal result.
      answer.result = request.dialog ? request.dialog->exec() : mrCancel;
      return answer;
    }
  }
  // A kind not listed above falls to DefaultAnswer.
  return DefaultAnswer(request);
}

}  // namespace ui
