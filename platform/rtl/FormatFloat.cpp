#include "platform/rtl/FormatFloat.h"

#include "platform/rtl/Decimal.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Strings.h"

#include <QHash>
#include <QStringList>
#include <QVarLengthArray>
#include <cmath>

namespace rtl {

namespace {

bool IsQuote(QChar c)
{
    return c == u'\'' || c == u'"';
}

QStringList SplitSections(const QString& mask)
{
    QStringList sections{QString()};
    QChar quote;
    for (QChar c : mask) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (IsQuote(c)) {
            quote = c;
        } else if (c == u';') {
            sections.append(QString());
            continue;
        }
        sections.last().append(c);
    }
    return sections;
}

// What a section asks for, read in one pass.
struct Picture {
    int intPlaces = 0;        // digit placeholders before the decimal point
    int firstIntZero = -1;    // index of the first '0' among them
    int fracPlaces = 0;       // digit placeholders after it
    int lastFracZero = 0;     // 1-based index of the last '0' among them
    bool grouping = false;
    bool scientific = false;

    explicit Picture(const QString& section)
    {
        bool afterPoint = false;
        for (int i = 0; i < section.size(); ++i) {
            const QChar c = section[i];
            if (IsQuote(c)) {
                const int close = section.indexOf(c, i + 1);
                i = close < 0 ? section.size() : close;
            } else if (c == u'0' || c == u'#') {
                if (afterPoint) {
                    ++fracPlaces;
                    if (c == u'0')
                        lastFracZero = fracPlaces;
                } else {
                    if (c == u'0' && firstIntZero < 0)
                        firstIntZero = intPlaces;
                    ++intPlaces;
                }
            } else if (c == u'.') {
                afterPoint = true;
            } else if (c == u',' && !afterPoint) {
                grouping = true;
            } else if ((c == u'E' || c == u'e') && i + 1 < section.size()
                       && (section[i + 1] == u'+' || section[i + 1] == u'-')) {
                scientific = true;
                i += 1;
                while (i + 1 < section.size() && section[i + 1] == u'0')
                    ++i;
            }
        }
    }
};

class Writer {
public:
    Writer(const QString& section, const Picture& pic, const detail::DecimalDigits& d, bool minus)
        : m_section(section), m_pic(pic)
    {
        if (minus)
            m_out += u'-';
        if (pic.scientific) {
            const int kept = qMin(pic.intPlaces, d.count);
            d.AppendDigits(m_integer, 0, kept);
            m_integer.insert(m_integer.cend(), pic.intPlaces - kept, QChar(u'0'));
            d.AppendDigits(m_fraction, kept, d.count);
            m_exponent = d.IsZero() ? 0 : d.exponent - pic.intPlaces;
        } else {
            d.AppendIntegerDigits(m_integer);
            d.AppendFractionDigits(m_fraction);
        }
        const int minInt = pic.firstIntZero < 0 ? 0 : pic.intPlaces - pic.firstIntZero;
        if (m_integer.size() < minInt)
            m_integer.insert(m_integer.cbegin(), minInt - m_integer.size(), QChar(u'0'));
        if (m_fraction.size() < pic.lastFracZero)
            m_fraction.insert(m_fraction.cend(), pic.lastFracZero - m_fraction.size(), QChar(u'0'));
    }

    QString Run()
    {
        bool afterPoint = false;
        int intIndex = 0, fracIndex = 0;
        for (int i = 0; i < m_section.size(); ++i) {
            const QChar c = m_section[i];
            if (IsQuote(c)) {
                const int close = m_section.indexOf(c, i + 1);
                const int end = close < 0 ? m_section.size() : close;
                Append(QStringView(m_section).mid(i + 1, end - i - 1));
                i = end;
            } else if (c == u'0' || c == u'#') {
                if (afterPoint)
                    FractionDigit(fracIndex++);
                else
                    IntegerDigits(intIndex++);
            } else if (c == u'.') {
                if (!afterPoint && !m_fraction.isEmpty())
                    m_out += FormatSettings().DecimalSeparator;
                afterPoint = true;
            } else if (c == u',') {
                // grouping flag, not printed
            } else if ((c == u'E' || c == u'e') && i + 1 < m_section.size()
                       && (m_section[i + 1] == u'+' || m_section[i + 1] == u'-')) {
                i = Exponent(i);
            } else {
                m_out += c;
            }
        }
        return QString(m_out.constData(), m_out.size());
    }

private:
    // Placeholder `index` (from the left) prints the digits at its place counted from the right; the first
    // one also prints every digit that has no placeholder of its own.
    void IntegerDigits(int index)
    {
        const int place = m_pic.intPlaces - 1 - index;  // from the right, 0 = units
        const int n = m_integer.size();
        const int highest = index == 0 ? n - 1 : place;
        for (int p = highest; p >= place; --p) {
            if (p >= n)
                continue;
            m_out += m_integer[n - 1 - p];
            if (m_pic.grouping && !m_pic.scientific && p > 0 && p % 3 == 0)
                m_out += FormatSettings().ThousandSeparator;
        }
    }

    void FractionDigit(int index)
    {
        if (index < m_fraction.size())
            m_out += m_fraction[index];
    }

    int Exponent(int i)
    {
        const bool alwaysSign = m_section[i + 1] == u'+';
        int zeros = 0;
        i += 1;
        while (i + 1 < m_section.size() && m_section[i + 1] == u'0') {
            ++zeros;
            ++i;
        }
        m_out += m_section[i - zeros - 1];
        if (m_exponent < 0)
            m_out += u'-';
        else if (alwaysSign)
            m_out += u'+';
        const QString digits = QString::number(std::abs(m_exponent));
        for (int z = int(digits.size()); z < zeros; ++z)
            m_out += u'0';
        Append(digits);
        return i;
    }

    void Append(QStringView text)
    {
        m_out.append(text.data(), text.size());
    }

    const QString& m_section;
    const Picture& m_pic;
    // Built a character at a time in room of their own: no string is allocated or grown per digit.
    QVarLengthArray<QChar, 40> m_integer, m_fraction;
    QVarLengthArray<QChar, 64> m_out;
    int m_exponent = 0;
};

detail::DecimalDigits Rounded(double value, const Picture& pic)
{
    detail::DecimalDigits d(value);
    if (pic.scientific)
        d.RoundToSignificant(qMax(1, pic.intPlaces + pic.fracPlaces));
    else
        d.RoundToDecimals(pic.fracPlaces);
    return d;
}

}  // namespace

// A mask's sections and what each asks for.
struct detail::FloatMaskParts {
    QStringList sections;
    QList<Picture> pictures;
};

namespace {

using Mask = detail::FloatMaskParts;

Mask Read(const QString& mask)
{
    Mask parsed;
    parsed.sections = SplitSections(mask);
    for (const QString& section : std::as_const(parsed.sections))
        parsed.pictures.append(Picture(section));
    return parsed;
}

const Mask& ParsedByText(const QString& mask);

// Documents format every amount through a handful of masks, each kept by the cell that prints it: found
// by the very characters of the mask first, held so that they stay where they are.
const Mask& Parsed(const QString& mask)
{
    struct Seen {
        QString mask;
        Mask parsed;
    };
    constexpr int kSeen = 16;
    thread_local Seen seen[kSeen];
    thread_local int next = 0;
    for (const Seen& s : seen)
        if (s.mask.constData() == mask.constData() && s.mask.size() == mask.size() && !s.parsed.sections.isEmpty())
            return s.parsed;
    Seen& slot = seen[next];
    next = (next + 1) % kSeen;
    slot.parsed = ParsedByText(mask);
    slot.mask = mask;
    return slot.parsed;
}

// Each mask is read once per thread.
const Mask& ParsedByText(const QString& mask)
{
    constexpr int kKnownMasks = 256;  // masks built from data would grow it without end
    thread_local QHash<QString, Mask> known;
    auto it = known.constFind(mask);
    if (it != known.constEnd())
        return it.value();
    if (known.size() >= kKnownMasks)
        known.clear();
    return known.insert(mask, Read(mask)).value();
}

QString Formatted(const Mask& parsed, double value)
{
    if (std::isnan(value) || std::isinf(value))
        return FloatToStr(value);
    const QStringList& sections = parsed.sections;
    auto sectionOr0 = [&](int i) { return i < sections.size() && !sections[i].isEmpty() ? i : 0; };

    int chosen = value < 0 ? sectionOr0(1) : value == 0 ? sectionOr0(2) : 0;
    if (sections[chosen].isEmpty())
        return FloatToStr(value);
    detail::DecimalDigits d = Rounded(value, parsed.pictures[chosen]);
    if (d.IsZero() && value != 0) {
        // Rounded to nothing: printed as zero, with no sign.
        chosen = sectionOr0(2);
        d = detail::DecimalDigits{};
    }
    const bool minus = d.negative && chosen == 0;
    return Writer(sections[chosen], parsed.pictures[chosen], d, minus).Run();
}

}  // namespace

QString FormatFloat(const QString& mask, double value)
{
    return Formatted(Parsed(mask), value);
}

// Read on its own: a mask is made while the library loads, before any thread's cache.
FloatMask::FloatMask(const QString& mask) : m_parts(std::make_shared<const Mask>(Read(mask))) {}

QString FloatMask::Format(double value) const
{
    return Formatted(*m_parts, value);
}

}  // namespace rtl
