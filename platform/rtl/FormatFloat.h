#pragma once
// The number-picture formatter.
//
// Up to three sections separated by ';' (positive; negative; zero). In a section: '0' a digit always shown,
// '#' a digit shown when significant, '.' the place of the decimal separator, ',' before it turns on
// thousands grouping, "E+"/"E-" followed by '0's an exponent, text in '...' or "..." and any other character
// copied. The value is rounded half away from zero on its decimal digits. Separators come from FormatSettings().

#include <QString>
#include <memory>

namespace rtl {

namespace detail {
struct FloatMaskParts;
}

QString FormatFloat(const QString& mask, double value);

// A mask read once, for a cell that formats every amount of every document through the same one.
class FloatMask {
 public:
  explicit FloatMask(const QString& mask);
  // The same as FormatFloat(mask, value).
  QString Format(double value) const;

 private:
  std::shared_ptr<const detail::FloatMaskParts> parts_;
};

}  // namespace rtl
