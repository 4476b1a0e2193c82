#pragma once
// A party's document (CNPJ or CPF) cut into its printed form from its digits, so that punctuation the
// application stored with it never garbles the print.
#include <QString>

namespace talvo {

// Legal entity: digits 1-2 "." 3-5 "." 6-8 "/" 9-12 "-" 13-14. A document without any digit prints as
// stored: there is nothing to cut.
QString CortaCNPJ(const QString& documento);
// Natural person: digits 1-3 "." 4-6 "." 7-9 "-" 10-11; without any digit, as stored.
QString CortaCPF(const QString& documento);

// The digits read as a number, zero-filled to 14 (CNPJ) or 11 (CPF) and masked; a document without any
// digit prints as stored.
QString CNPJFormatado(QString documento);
QString CPFFormatado(QString documento);

// The same pieces cut from any text, digits or not: an empty document gives the separators alone.
QString PedacosCNPJ(const QString& documento);
QString PedacosCPF(const QString& documento);

}  // namespace talvo
