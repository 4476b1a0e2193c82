#pragma once
// The slip engine's remittance and return files as `slip` writes and reads them.

#include "slipengine/model/Tipos.h"
#include "slipengine/model/Titulo.h"

#include <QByteArray>
#include <QString>
#include <QTextStream>
#include <memory>
#include <vector>

namespace host {

// "cnab400" or "cnab240", any case; UsageError otherwise.
talvo::slip::TLayoutArquivo ParseLayout(const QString& text);
// "CNAB400" or "CNAB240".
QString LayoutName(talvo::slip::TLayoutArquivo layout);

// The remittance of the titles in the layout, as the engine writes it by the rules of their bank, numbered
// `fileNumber`. rtl::Exception with the engine's refusal (a title of another bank, a bank without files),
// or when the bank writes its remittance in another layout.
QByteArray Remittance(const std::vector<std::unique_ptr<talvo::slip::TcbTitulo>>& titles,
                      talvo::slip::TLayoutArquivo layout, int fileNumber);

// Reads the return file with the engine, by the rules of the bank it names, and prints its titles, one
// a line after a header line of names, then the engine's report. rtl::Exception with the engine's refusal.
void PrintReturn(const QString& path, QTextStream& out);

}  // namespace host
