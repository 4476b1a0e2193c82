#pragma once
// Text rules of the fixed-width fields: slip boxes, barcodes and bank files.

#include <QChar>
#include <QString>
#include <QStringView>

namespace talvo::slip {

// Exactly `width` characters: upper case, trimmed, accents removed, other non-ASCII and "?" as blanks.
// Left: kept from the start and filled on the right (texts); otherwise kept from the end and filled on
// the left (numbers: 987 at width 2 is 87). A fill that is not a letter or digit becomes a blank.
QString Formatar(const QString& text, int width, bool left, QChar fill);
// The same `width` characters written at `destino`.
void FormatarEm(char16_t* destino, QStringView text, int width, bool left, QChar fill);
// The common numeric form: right-aligned, zero-filled.
inline QString Formatar(const QString& text, int width) { return Formatar(text, width, false, u'0'); }

// The value laid into an edit mask with blanks as spaces (see rtl::FormatMaskText).
QString FormatarMascara(const QString& mask, const QString& value);

// The text from its first "-" or digit 1-9 on; empty when there is none.
QString RemoverZerosEsquerda(const QString& text);

}  // namespace talvo::slip
