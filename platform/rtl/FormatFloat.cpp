#include "platform/rtl/FormatFloat.h"

#include "platform/rtl/Decimal.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Strings.h"

#include <QHash>
#include <QStringList>
#include <cmath>
#include <mutex>

namespace rtl {

namespace {

bool IsQuote(QChar c) { return c == u'\'' || c == u'"'; }

QStringList SplitSections(const QString& mask) {
  QStringList sections{QString()};
  QChar quote;
  for (QChar c : mask) {
    if (!quote.isNull()) {
      if (c == quote) quote = QChar();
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
  int intPlaces = 0;      // digit placeholders before the decimal point
  int firstIntZero = -1;  // index of the first '0' among them
  int fracPlaces = 0;     // digit placeholders after it
  int lastFracZero = 0;   // 1-based index of the last '0' among them
  bool grouping = false;
  bool scientific = false;

  explicit Picture(const QString& section) {
    bool afterPoint = false;
    for (int i = 0; i < section.size(); ++i) {
      const QChar c = section[i];
      if (IsQuote(c)) {
        const int close = section.indexOf(c, i + 1);
        i = close < 0 ? section.size() : close;
      } else if (c == u'0' || c == u'#') {
        if (afterPoint) {
          ++fracPlaces;
          if (c == u'0') lastFracZero = fracPlaces;
        } else {
          if (c == u'0' && firstIntZero < 0) firstIntZero = intPlaces;
          ++intPlaces;
        }
      } else if (c == u'.') {
        afterPoint = true;
      } else if (c == u',' && !afterPoint) {
        grouping = true;
      } else if ((c == u'E' || c == u'e') && i + 1 < section.size() &&
                 (section[i + 1] == u'+' || section[i + 1] == u'-')) {
        scientific = true;
        i += 1;
        while (i + 1 < section.size() && section[i + 1] == u'0') ++i;
      }
    }
  }
};

// A section read into what it prints, in order: runs of literal text, runs of integer or fraction
// placeholders, the decimal point and exponents. Prints format every amount through a few masks, so
// the section's characters are read once, not at every value.
struct Step {
  enum Kind : quint8 { Literal, Integer, Fraction, Point, Exponent };
  Kind kind;
  bool alwaysSign = false;  // an exponent's "E+"
  char16_t letter = 0;      // an exponent's 'E' or 'e'
  int from = 0, to = 0;     // placeholders [from, to] of a run; a literal's [from, to) in `literals`
  int zeros = 0;            // an exponent's digits at least
};

struct Program {
  QList<Step> steps;
  QString literals;
  int bound = 0;  // characters besides the digits of the value, at most
};

Program Compile(const QString& section) {
  Program prog;
  auto literal = [&](QStringView text) {
    if (text.isEmpty()) return;
    if (!prog.steps.isEmpty() && prog.steps.last().kind == Step::Literal) {
      prog.steps.last().to += int(text.size());
    } else {
      Step s{Step::Literal};
      s.from = int(prog.literals.size());
      s.to = s.from + int(text.size());
      prog.steps.append(s);
    }
    prog.literals.append(text);
    prog.bound += int(text.size());
  };
  // Placeholders next to each other (with nothing printed between them) print as one run.
  auto placeholder = [&](Step::Kind kind, int index) {
    if (!prog.steps.isEmpty() && prog.steps.last().kind == kind && prog.steps.last().to == index - 1) {
      prog.steps.last().to = index;
    } else {
      Step s{kind};
      s.from = s.to = index;
      prog.steps.append(s);
    }
  };
  bool afterPoint = false;
  int intIndex = 0, fracIndex = 0;
  for (int i = 0; i < section.size(); ++i) {
    const QChar c = section[i];
    if (IsQuote(c)) {
      const int close = section.indexOf(c, i + 1);
      const int end = close < 0 ? section.size() : close;
      literal(QStringView(section).mid(i + 1, end - i - 1));
      i = end;
    } else if (c == u'0' || c == u'#') {
      if (afterPoint)
        placeholder(Step::Fraction, fracIndex++);
      else
        placeholder(Step::Integer, intIndex++);
    } else if (c == u'.') {
      if (!afterPoint) {
        prog.steps.append(Step{Step::Point});
        prog.bound += 1;
      }
      afterPoint = true;
    } else if (c == u',') {
      // grouping flag, not printed
    } else if ((c == u'E' || c == u'e') && i + 1 < section.size() &&
               (section[i + 1] == u'+' || section[i + 1] == u'-')) {
      Step s{Step::Exponent};
      s.letter = c.unicode();
      s.alwaysSign = section[i + 1] == u'+';
      i += 1;
      while (i + 1 < section.size() && section[i + 1] == u'0') {
        ++s.zeros;
        ++i;
      }
      prog.steps.append(s);
      prog.bound += 2 + qMax(s.zeros, 10);
    } else {
      literal(QStringView(&c, 1));
    }
  }
  return prog;
}

// Writes a section's steps for a value's digits into one string, allocated once.
QString Run(const Program& prog, const Picture& pic, const detail::DecimalDigits& d, bool minus) {
  // The integer digits: the value's digits up to the point (or the placeholders' count, in scientific
  // form), zeros where the value has no more digits, padded on the left to the first '0'; the fraction
  // digits: the rest, padded on the right to the last '0'.
  const int point = pic.scientific ? pic.intPlaces : d.exponent;
  const int intLen = qMax(point, 0);
  const int fracLen = qMax(d.count - point, 0);
  const int minInt = pic.firstIntZero < 0 ? 0 : pic.intPlaces - pic.firstIntZero;
  const int n = qMax(intLen, minInt);
  const int pad = n - intLen;
  const int fracs = qMax(fracLen, pic.lastFracZero);
  const auto integerDigit = [&](int j) -> char16_t {
    j -= pad;
    return j >= 0 && j < d.count ? char16_t(d.digit[j]) : u'0';
  };
  const auto fractionDigit = [&](int k) -> char16_t {
    const int i = point + k;
    return k < fracLen && i >= 0 ? char16_t(d.digit[i]) : u'0';
  };
  const int exponent = pic.scientific && !d.IsZero() ? d.exponent - pic.intPlaces : 0;
  const bool grouping = pic.grouping && !pic.scientific;
  const TFormatSettings& settings = FormatSettings();
  const char16_t decimalSeparator = settings.DecimalSeparator.unicode();
  const char16_t thousandSeparator = settings.ThousandSeparator.unicode();

  // Forms print most amounts padded to their column: room for that pad too, in the one allocation.
  constexpr int kColumnRoom = 20;
  QString out(qMax(1 + prog.bound + 2 * n + fracs, kColumnRoom), Qt::Uninitialized);
  char16_t* const begin = reinterpret_cast<char16_t*>(out.data());
  char16_t* o = begin;
  if (minus) *o++ = u'-';
  for (const Step& s : prog.steps) {
    switch (s.kind) {
      case Step::Literal:
        for (int i = s.from; i < s.to; ++i) *o++ = prog.literals[i].unicode();
        break;
      case Step::Integer: {
        // Placeholder `index` (from the left) prints the digits at its place counted from the right
        // (0 = units); the first one also prints every digit that has no placeholder of its own.
        const int highest = s.from == 0 ? n - 1 : pic.intPlaces - 1 - s.from;
        const int lowest = pic.intPlaces - 1 - s.to;
        for (int p = qMin(highest, n - 1); p >= lowest; --p) {
          *o++ = integerDigit(n - 1 - p);
          if (grouping && p > 0 && p % 3 == 0) *o++ = thousandSeparator;
        }
        break;
      }
      case Step::Fraction:
        for (int k = s.from; k <= s.to && k < fracs; ++k) *o++ = fractionDigit(k);
        break;
      case Step::Point:
        if (fracs > 0) *o++ = decimalSeparator;
        break;
      case Step::Exponent: {
        *o++ = s.letter;
        if (exponent < 0)
          *o++ = u'-';
        else if (s.alwaysSign)
          *o++ = u'+';
        char digits[12];
        int count = 0;
        for (int e = std::abs(exponent); count == 0 || e > 0; e /= 10) digits[count++] = char('0' + e % 10);
        for (int z = count; z < s.zeros; ++z) *o++ = u'0';
        while (count > 0) *o++ = char16_t(digits[--count]);
        break;
      }
    }
  }
  out.truncate(o - begin);
  return out;
}

detail::DecimalDigits Rounded(double value, const Picture& pic) {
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
  QList<Program> programs;
};

namespace {

using Mask = detail::FloatMaskParts;

Mask Read(const QString& mask) {
  Mask parsed;
  parsed.sections = SplitSections(mask);
  for (const QString& section : std::as_const(parsed.sections)) {
    parsed.pictures.append(Picture(section));
    parsed.programs.append(Compile(section));
  }
  return parsed;
}

const Mask& ParsedByText(const QString& mask);

// Documents format every amount through a handful of masks, each kept by the cell that prints it: found
// by the very characters of the mask first, held so that they stay where they are.
const Mask& Parsed(const QString& mask) {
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
const Mask& ParsedByText(const QString& mask) {
  constexpr int kKnownMasks = 256;  // masks built from data would grow it without end
  thread_local QHash<QString, Mask> known;
  auto it = known.constFind(mask);
  if (it != known.constEnd()) return it.value();
  if (known.size() >= kKnownMasks) known.clear();
  // A key of its own, as a mask's text may live in a library unloaded before the next lookup.
  return known.insert(QString(mask.constData(), mask.size()), Read(mask)).value();
}

QString Formatted(const Mask& parsed, double value) {
  if (std::isnan(value) || std::isinf(value)) return FloatToStr(value);
  const QStringList& sections = parsed.sections;
  auto sectionOr0 = [&](int i) { return i < sections.size() && !sections[i].isEmpty() ? i : 0; };

  int chosen = value < 0 ? sectionOr0(1) : value == 0 ? sectionOr0(2) : 0;
  if (sections[chosen].isEmpty()) return FloatToStr(value);
  detail::DecimalDigits d = Rounded(value, parsed.pictures[chosen]);
  if (d.IsZero() && value != 0) {
    // Rounded to nothing: printed as zero, with no sign.
    chosen = sectionOr0(2);
    d = detail::DecimalDigits{};
  }
  const bool minus = d.negative && chosen == 0;
  return Run(parsed.programs[chosen], parsed.pictures[chosen], d, minus);
}

}  // namespace

QString FormatFloat(const QString& mask, double value) { return Formatted(Parsed(mask), value); }

// The library's layouts make a mask for every amount cell while it loads, from a handful of mask texts:
// each text is read once for the process and its reading shared.
FloatMask::FloatMask(const QString& mask) {
  constexpr int kReadMasks = 256;  // masks built from data would grow it without end
  static std::mutex guard;
  static QHash<QString, std::shared_ptr<const Mask>> read;
  const std::lock_guard<std::mutex> lock(guard);
  if (read.size() >= kReadMasks && !read.contains(mask)) read.clear();
  auto it = read.constFind(mask);
  // The key is a copy of its own: a mask's text may live in a library that is unloaded before the next
  // lookup.
  if (it == read.constEnd())
    it = read.insert(QString(mask.constData(), mask.size()), std::make_shared<const Mask>(Read(mask)));
  parts_ = it.value();
}

QString FloatMask::Format(double value) const { return Formatted(*parts_, value); }

}  // namespace rtl
