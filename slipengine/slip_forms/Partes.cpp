/*
 * Maps each part to the band that prints it, and maps a base component name to its name in a part.
 */
#include "slipengine/slip_forms/Partes.h"

namespace talvo::slip::forms {

QString BandaDaParte(TParte parte) {
  switch (parte) {
    case TParte::Entrega: return QStringLiteral("QRBandComprovanteEntrega");
    case TParte::Recibo: return QStringLiteral("QRSubDetail1");
    case TParte::Registro: return QStringLiteral("QRFichaRegistro");
    case TParte::Compensacao: return QStringLiteral("bandDetalhe");
  }
  return {};
}

QString NaParte(const QString& base, TParte parte) {
  // For example, txtNomeBanco gives txtNomeBanco, txtNomeBanco2, txtNomeBanco3 and
  // txtNomeBancoEntrega. lblCIP gives QRLabel1 to QRLabel3, and Entrega takes index 2 for the two
  // CIP names.
  const int i = parte == TParte::Recibo ? 0 : parte == TParte::Registro ? 1 : 2;
  if (base == u"txtCIP") {
    const char* const cip[] = {"txtCIP", "txtCip2", "txtCIP3"};
    return QString::fromLatin1(cip[i]);
  }
  if (base == u"lblCIP") return QStringLiteral("QRLabel%1").arg(i + 1);
  if (parte == TParte::Entrega) return base + QStringLiteral("Entrega");
  return i == 0 ? base : base + QString::number(i + 1);
}

}  // namespace talvo::slip::forms
