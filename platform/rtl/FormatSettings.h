/*
 * One shared record of separators, date and time formats and names, filled with defaults by its
 * member initializers. The number formatter reads the two separators on every call, not when a
 * mask is read, so assigning them here changes the output of masks already read.
 */
#pragma once
// The process-wide locale the formatting routines read (Brazilian defaults).

#include <QChar>
#include <QString>
#include <array>

namespace rtl {

struct TFormatSettings {
  // Printed where a mask has '.'; the mask's own '.' and ',' only mark places.
  QChar DecimalSeparator = u',';
  QChar ThousandSeparator = u'.';
  // Printed for each '/' of a date or time format, so the slashes in ShortDateFormat follow this
  // character; StrToDate also expects it between the fields.
  QChar DateSeparator = u'/';
  QChar TimeSeparator = u':';
  QString ShortDateFormat = QStringLiteral("dd/mm/yyyy");
  // The quoted ' de ' pieces are copied as text, not read as format letters.
  QString LongDateFormat = QStringLiteral("dddd, d' de 'mmmm' de 'yyyy");
  QString ShortTimeFormat = QStringLiteral("hh:nn");
  QString LongTimeFormat = QStringLiteral("hh:nn:ss");
  QString TimeAMString = QStringLiteral("AM");
  QString TimePMString = QStringLiteral("PM");
  std::array<QString, 12> ShortMonthNames = {QStringLiteral("jan"), QStringLiteral("fev"), QStringLiteral("mar"),
                                             QStringLiteral("abr"), QStringLiteral("mai"), QStringLiteral("jun"),
                                             QStringLiteral("jul"), QStringLiteral("ago"), QStringLiteral("set"),
                                             QStringLiteral("out"), QStringLiteral("nov"), QStringLiteral("dez")};
  std::array<QString, 12> LongMonthNames = {
      QStringLiteral("janeiro"),  QStringLiteral("fevereiro"), QStringLiteral("março"),    QStringLiteral("abril"),
      QStringLiteral("maio"),     QStringLiteral("junho"),     QStringLiteral("julho"),    QStringLiteral("agosto"),
      QStringLiteral("setembro"), QStringLiteral("outubro"),   QStringLiteral("novembro"), QStringLiteral("dezembro")};
  // Sunday first.
  std::array<QString, 7> ShortDayNames = {QStringLiteral("dom"), QStringLiteral("seg"), QStringLiteral("ter"),
                                          QStringLiteral("qua"), QStringLiteral("qui"), QStringLiteral("sex"),
                                          QStringLiteral("sáb")};
  // In the same order as DayOfWeek's 1 = Sunday to 7 = Saturday.
  std::array<QString, 7> LongDayNames = {QStringLiteral("domingo"),      QStringLiteral("segunda-feira"),
                                         QStringLiteral("terça-feira"),  QStringLiteral("quarta-feira"),
                                         QStringLiteral("quinta-feira"), QStringLiteral("sexta-feira"),
                                         QStringLiteral("sábado")};
  // A two-digit year falls in the hundred years that start this many years before the current one.
  int TwoDigitYearCenturyWindow = 50;
};

// The one instance of the process; assign TFormatSettings{} to restore the defaults.
TFormatSettings& FormatSettings();

}  // namespace rtl
