#pragma once
// The four slip forms: A4 portrait, margins 10 mm left and right, 5 mm top, none at the bottom, the
// delivery receipt, payer's receipt, registration slip and compensation slip stacked in that order.

#include "platform/report/Band.h"
#include "platform/report/Elements.h"
#include "platform/report/Report.h"
#include "slipengine/slip_forms/Partes.h"

namespace talvo::slip::forms {

struct TDesenhoBoleto;

class TFormularioBoleto : public report::TReport {
 public:
  TFormularioBoleto(const TDesenhoBoleto& desenho, bool previewPadrao);

  QString Titulo;  // the preview window's caption

  report::TBand& Banda(TParte parte) const;
  // A component of any band; exception when the form has none of that name.
  report::TElement& Componente(const QString& nome) const;
  bool Tem(const QString& nome) const;
  report::TLabel& Rotulo(const QString& nome) const;
  report::TMemo& Memo(const QString& nome) const;
  report::TImage& Imagem(const QString& nome) const;
  report::TBars& Barras(const QString& nome) const;
};

class TBoleto : public TFormularioBoleto {
 public:
  TBoleto();
};

class TBoleto104 : public TFormularioBoleto {
 public:
  TBoleto104();
};

class TBoleto021 : public TFormularioBoleto {
 public:
  TBoleto021();
};

class TBoletoSemRegistro : public TFormularioBoleto {
 public:
  TBoletoSemRegistro();
};

}  // namespace talvo::slip::forms
