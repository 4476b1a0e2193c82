#pragma once
// The host's invoice list on titulos.sql and duplicatas.sql, its reports recorded, its dialogs answered
// by script and its plain-text prints received by a recording printer command.
#include "tests/print/common/RecordingPrinter.h"
#include "tests/print/outgoing_invoice/FrameFixture.h"

#include <gtest/gtest.h>

using RotinaDuplicata = void (*)(host::TF_Nota_Faturada*&);

class TradeBillTest : public ::testing::Test {
 protected:
  TradeBillTest();

  // The host's selection of invoices (CHAVE 0) and its cursor on the first of them.
  void SelecionaNotas(std::initializer_list<int> notas);
  // The host's selection of titles (CHAVE 2).
  void SelecionaTitulos(std::initializer_list<int> titulos);
  void Imprime(RotinaDuplicata rotina);

  QVariant Valor(const QString& sql) { return fx.db.Value(sql); }
  // The lines of the file the printer received, without their CR LF.
  QStringList Linhas(int envio = 0) const;

  FrameFixture fx{TALVO_SOURCE_DIR "/tests/billing/titulos.sql"};
  RecordingPrinter impressora;
  TextPrinterSetting ajuste{impressora.Command()};
};
