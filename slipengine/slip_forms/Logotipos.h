#pragma once
// The banks' logos of TBoleto: which bank has one in which part, the component that holds it (as each
// bank declares, TBoletoDoBanco::Logotipo), and its picture. The pictures shipped are placeholders of the
// logo box's size; a deployment puts the banks' own artwork as CODE.png (for example 341.png) in the
// folder that TALVO_SLIP_LOGOS names.

#include "slipengine/model/BoletoDoBanco.h"
#include "slipengine/slip_forms/Partes.h"

#include <QImage>
#include <QString>
#include <vector>

namespace talvo::slip::forms {

struct TLogotipo {
  QString banco;
  TLogotipoDoBanco componentes;
};

// The registered banks that have a logo, in the order of their codes.
const std::vector<TLogotipo>& Logotipos();
// The component of the bank's logo in the part; empty when the bank has none there.
QString ComponenteDoLogo(const QString& banco, TParte parte);
// The picture for the bank: the deployment's file when there is one, else the placeholder shipped with
// the library. Read once per folder and bank.
QImage ImagemDoLogo(const QString& banco);

}  // namespace talvo::slip::forms
