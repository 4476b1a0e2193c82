#pragma once
// The four parts of a slip and how their components are named: the payer's receipt without a suffix,
// the registration slip with 2, the compensation slip with 3, the delivery receipt with "Entrega".

#include <QString>

namespace talvo::slip::forms {

enum class TParte { Entrega, Recibo, Registro, Compensacao };

constexpr TParte kFichas[] = {TParte::Recibo, TParte::Registro, TParte::Compensacao};

// The band that prints the part.
QString BandaDaParte(TParte parte);
// A component of the boxes that the receipt, registration and compensation slips share, named in the
// part (the CIP box keeps the design's own spellings); the delivery receipt's own names have no rule.
QString NaParte(const QString& base, TParte parte);

}  // namespace talvo::slip::forms
