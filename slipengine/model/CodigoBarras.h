#pragma once
// The 44-digit barcode of a bank slip, its digitable line and its bars.

#include <QDate>
#include <QImage>
#include <QString>

namespace talvo::slip {

class TcbCobCodBar {
 public:
  QString Codigo;  // 44 decimal digits

  // The five fields a person keys in: 54 characters, 47 of them digits.
  QString LinhaDigitavel() const;
  // The bars, 50 pixels high: 1 pixel per narrow element, 3 per wide one; the word "Erro" when the
  // code holds a non-digit.
  QImage Imagem() const;
};

// Days since 1997-10-07, restarting at 1000 after 9999 (2025-02-22 is 1000 again); four digits.
// Refuses a null date or one before the base.
QString CalcularFatorVencimento(const QDate& vencimento);
// The same factor as a number.
int FatorVencimento(const QDate& vencimento);
// The first day the factor counts from.
QDate BaseFatorVencimento();

// Interleaved 2 of 5 elements ("1" wide, "0" narrow, bar first) with start and stop codes; an odd
// count of digits gets a leading zero. "Erro" when a character is not a digit.
QString GerarBarras(const QString& codigo);

}  // namespace talvo::slip
