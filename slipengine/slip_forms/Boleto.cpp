/*
 * Turns a TDesenhoBoleto layout into a printable report form: each band of the layout becomes a
 * report band, and each cell becomes a label, memo, rule, logo or barcode element under it. Later
 * code reaches elements only by name, through lookups that search every band and throw a named
 * rtl::Exception when the element is missing or of another kind. The four slip classes differ only
 * in their layout and in whether the preview keeps its standard behaviour.
 */
#include "slipengine/slip_forms/Boleto.h"

#include "platform/rtl/Exceptions.h"
#include "slipengine/slip_forms/DesenhoBoleto.h"
#include "slipengine/slip_forms/Logotipos.h"

namespace talvo::slip::forms {
namespace {

void Construir(report::TBand* banda, const TCelula& c) {
  using namespace report;
  switch (c.tipo) {
    case TTipoCelula::Rotulo: {
      auto* r = new TLabel(banda, c.nome, c.ret, c.texto, c.fonte, c.alinhamento);
      r->Frame = c.moldura;
      return;
    }
    case TTipoCelula::Memo: {
      auto* m = new TMemo(banda, c.nome, c.ret, c.fonte, c.alinhamento);
      // An empty text keeps the memo's lines as created; otherwise each newline starts a new line.
      if (!c.texto.isEmpty()) m->Lines = c.texto.split(u'\n');
      return;
    }
    case TTipoCelula::Regua:
    case TTipoCelula::Pontilhado: new TRule(banda, c.nome, c.ret, c.tipo == TTipoCelula::Pontilhado); return;
    case TTipoCelula::Logo: (new TImage(banda, c.nome, c.ret))->Picture = ImagemDoLogo(c.banco); return;
    case TTipoCelula::Barras: new TBars(banda, c.nome, c.ret); return;
  }
}

template <class T>
T& Como(report::TElement& e, const QString& nome) {
  auto* t = dynamic_cast<T*>(&e);
  if (!t) throw rtl::Exception(QStringLiteral("O componente %1 do boleto não é do tipo esperado").arg(nome));
  return *t;
}

}  // namespace

TFormularioBoleto::TFormularioBoleto(const TDesenhoBoleto& desenho, bool previewPadrao) {
  MarginsMm = QMarginsF(10, 5, 10, 0);
  // The standard preview turns off both fitting to the window and saving as PDF; only
  // TBoletoSemRegistro asks for it.
  PreviewFitsWindow = !previewPadrao;
  PreviewSavesPdf = !previewPadrao;
  for (const TBandaDesenho& b : desenho.bandas) {
    auto* banda = new report::TBand(this, b.nome, b.altura);
    for (const TCelula& c : b.celulas) Construir(banda, c);
  }
}

report::TBand& TFormularioBoleto::Banda(TParte parte) const {
  for (report::TBand* b : Bands())
    if (b->Name() == BandaDaParte(parte)) return *b;
  throw rtl::Exception(QStringLiteral("O boleto não tem a banda %1").arg(BandaDaParte(parte)));
}

bool TFormularioBoleto::Tem(const QString& nome) const {
  for (report::TBand* b : Bands())
    if (b->FindComponent(nome)) return true;
  return false;
}

report::TElement& TFormularioBoleto::Componente(const QString& nome) const {
  // A found component that is not a report element is skipped, and the search goes on in the next
  // band.
  for (report::TBand* b : Bands())
    if (auto* e = dynamic_cast<report::TElement*>(b->FindComponent(nome))) return *e;
  throw rtl::Exception(QStringLiteral("O boleto não tem o componente %1").arg(nome));
}

// Lookup and cast are separate steps, so a missing name and a wrong kind give different messages.
report::TLabel& TFormularioBoleto::Rotulo(const QString& nome) const {
  return Como<report::TLabel>(Componente(nome), nome);
}

report::TMemo& TFormularioBoleto::Memo(const QString& nome) const {
  return Como<report::TMemo>(Componente(nome), nome);
}

report::TImage& TFormularioBoleto::Imagem(const QString& nome) const {
  return Como<report::TImage>(Componente(nome), nome);
}

report::TBars& TFormularioBoleto::Barras(const QString& nome) const {
  return Como<report::TBars>(Componente(nome), nome);
}

TBoleto::TBoleto() : TFormularioBoleto(DesenhoBoleto(), false) {}
TBoleto104::TBoleto104() : TFormularioBoleto(DesenhoBoleto104(), false) {}
TBoleto021::TBoleto021() : TFormularioBoleto(DesenhoBoleto021(), false) {}
TBoletoSemRegistro::TBoletoSemRegistro() : TFormularioBoleto(DesenhoBoletoSemRegistro(), true) {}

}  // namespace talvo::slip::forms
