#pragma once
// Showing a form of the library modally, through the responder in force.
#include <QDialog>

namespace ui {

// Runs the form modally and returns its modal result (the value given to QDialog::done); a scripted
// responder records it under its caption and answers instead.
int ShowModal(QDialog& form);

}  // namespace ui
