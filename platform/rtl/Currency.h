#pragma once
// Money as a 64-bit fixed-point number with four decimals: sums and differences are exact.

#include <QString>
#include <QtGlobal>
#include <compare>

namespace rtl {

class Currency {
 public:
  constexpr Currency() = default;
  // Rounded half away from zero to four decimals; EConvertError when out of range or not a number.
  static Currency FromDouble(double value);
  static constexpr Currency FromRaw(qint64 tenThousandths) { return Currency(tenThousandths); }
  static constexpr Currency FromCents(qint64 cents) { return Currency(cents * 100); }

  double ToDouble() const { return double(raw_) / 10000.0; }
  constexpr qint64 Raw() const { return raw_; }
  // Whole cents, rounded half away from zero. Inline: bank files read it for every amount they write.
  constexpr qint64 Cents() const {
    const qint64 whole = raw_ / 100, rest = raw_ % 100;
    return rest >= 50 ? whole + 1 : rest <= -50 ? whole - 1 : whole;
  }

  constexpr Currency operator-() const { return Currency(-raw_); }
  constexpr Currency operator+(Currency o) const { return Currency(raw_ + o.raw_); }
  constexpr Currency operator-(Currency o) const { return Currency(raw_ - o.raw_); }
  Currency& operator+=(Currency o) {
    raw_ += o.raw_;
    return *this;
  }
  Currency& operator-=(Currency o) {
    raw_ -= o.raw_;
    return *this;
  }
  constexpr auto operator<=>(const Currency&) const = default;

 private:
  constexpr explicit Currency(qint64 raw) : raw_(raw) {}
  qint64 raw_ = 0;
};

// Shortest exact form: up to four decimals, the locale's decimal separator, no grouping.
QString CurrToStr(Currency value);

}  // namespace rtl
