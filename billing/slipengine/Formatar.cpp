/*
 * Fits text to fixed-width fields of upper-case printable ASCII, applies edit masks and strips
 * leading zeros.
 */
#include "billing/slipengine/Formatar.h"

#include "platform/rtl/MaskText.h"
#include "platform/rtl/Strings.h"

namespace talvo::slip {
namespace {

bool IsAsciiAlnum(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

// Upper-cased Latin-1 letters keep their base letter; everything else outside printable ASCII is a blank.
QChar Limpo(QChar c)
{
    const char16_t u = c.unicode();
    // '?' is blanked like any other character outside this range.
    if (u >= 32 && u <= 126 && u != u'?')
        return c;
    // E.g. 'ç' arrives upper-cased as 'Ç' and becomes 'C'; 'Æ', 'Ø' and 'ß' fall in no range and
    // become blanks.
    if (u >= 192 && u <= 196) return u'A';
    if (u == 199) return u'C';
    if (u >= 200 && u <= 203) return u'E';
    if (u >= 204 && u <= 207) return u'I';
    if (u == 209) return u'N';
    if (u >= 210 && u <= 214) return u'O';
    if (u >= 217 && u <= 220) return u'U';
    return u' ';
}

}  // namespace

QString Formatar(const QString& text, int width, bool left, QChar fill)
{
    if (width <= 0)
        return {};
    // A fill other than an ASCII letter or digit becomes a blank, e.g. '*'.
    if (!IsAsciiAlnum(fill))
        fill = u' ';
    fill = fill.toUpper();

    QString limpo = rtl::Trim(text);
    for (QChar& c : limpo)
        c = Limpo(c.toUpper());  // one character at a time: the length never changes (ß stays one)

    const int n = int(limpo.size());
    const int p = n > width ? 0 : width - n;
    const QString enchimento(p, fill);
    // E.g. "abc" at width 5: left gives "ABC  ", and right with fill '0' gives "00ABC". A longer
    // text keeps its first or last characters, so "ABCDEFG" right-aligned at width 4 gives "DEFG".
    return left ? limpo.left(width) + enchimento : enchimento + limpo.right(width);
}

QString FormatarMascara(const QString& mask, const QString& value)
{
    return rtl::FormatMaskText(mask, value);
}

QString RemoverZerosEsquerda(const QString& text)
{
    // Starts at the first '-' or nonzero digit and drops whatever precedes it: "000123" gives
    // "123", "0A12" gives "12", and all zeros give an empty text.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'-' || (c >= u'1' && c <= u'9'))
            return text.mid(i);
    }
    return {};
}

}  // namespace talvo::slip
