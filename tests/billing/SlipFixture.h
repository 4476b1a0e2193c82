#pragma once
// The host's slip form on the small stand-in of titulos.sql, its reports recorded and its dialogs
// answered by script.
#include "tests/print/outgoing_invoice/FrameFixture.h"

#include "host/form_classes/TF_Boletos.h"

#include <gtest/gtest.h>
#include <functional>

namespace rdprint {
class TRDprint;
}

using RotinaBoleto = void (*)(db::TQuery*&, rdprint::TRDprint*&);

class SlipTest : public ::testing::Test {
 protected:
  SlipTest();

  // Lists the titles under CHAVE 0 and calls the routine as the host does.
  void Imprime(RotinaBoleto rotina, std::initializer_list<int> titulos = {10011, 10012, 10013});
  const rdprint::Document& Relatorio() const;
  QVariant Valor(const QString& sql) { return fx.db.Value(sql); }

  FrameFixture fx{TALVO_SOURCE_DIR "/tests/billing/titulos.sql"};
  host::TF_Boletos boletos;
};

// Runs a check when the printer dialog comes up, then answers it as scripted.
class AoConfigurar : public ui::ScriptedResponder {
 public:
  explicit AoConfigurar(std::function<void()> verifica) : verifica_(std::move(verifica)) {}
  ui::DialogAnswer Respond(const ui::DialogRequest& pedido) override {
    if (pedido.kind == ui::DialogKind::PrinterSetup) verifica_();
    return ScriptedResponder::Respond(pedido);
  }

 private:
  std::function<void()> verifica_;
};
