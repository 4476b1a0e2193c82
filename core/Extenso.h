#pragma once
// The amount of money in Brazilian Portuguese words: assign Value, read Text.

#include "platform/rtl/Component.h"

#include <QString>
#include <QStringList>

namespace talvo {

class TExtenso : public rtl::TComponent {
 public:
  explicit TExtenso(rtl::TComponent* AOwner = nullptr);

  // Unit singular, unit plural, fraction singular, fraction plural.
  const QStringList& Currency() const { return FCurrency; }
  // Replaces the first entries (at most four) position by position, then recomputes Text.
  void SetCurrency(const QStringList& value);

  const QString& Text() const { return FText; }
  double Value() const { return FValue; }
  // Recomputes Text only when the amount differs from the stored one.
  void SetValue(double value);

  QString GetExtenso(double AValue) const;
  // Empty for 0, for amounts that round to 0,00 and outside 0 .. 999 999 999 999,99.
  static QString GetExtensoFmt(double AValue, const QString& AUnit, const QString& AUnits, const QString& AFrac,
                               const QString& AFracs);

 private:
  static QString GetExtensoGrupo(const QString& Grupo, const QString& Singular, const QString& Plural);

  QString FText;
  double FValue = 0;
  QStringList FCurrency;
};

}  // namespace talvo
