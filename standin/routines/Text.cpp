// talvo.formata_rg_inscricao: a state registration laid out with its state's mask for print. Its body is
// SQL made from the table of masks, so that both engines run the same text.

#include "standin/routines/Routines.h"

#include <QString>
#include <QStringList>

#include <map>
#include <string>

namespace standin {
namespace {

// '#' takes the next digit. The person type does not change a state's mask.
const std::map<QString, QString>& Masks() {
  static const std::map<QString, QString> masks = {
      {"SP", "###.###.###.###"}, {"MG", "###.###.###/####"}, {"PR", "########-##"},
      {"RS", "###/#######"},     {"SC", "###.###.###"},      {"GO", "##.###.###-#"},
      {"MS", "##.###.###-#"},    {"MT", "####.###.###-#"},   {"RJ", "##.###.##-#"},
  };
  return masks;
}

// The registration I laid out with `mask`: its runs of digits and the mask's other characters, in order.
QString Layout(const QString& mask) {
  QStringList parts;
  int next = 1;
  for (qsizetype i = 0; i < mask.size();) {
    qsizetype j = i;
    while (j < mask.size() && (mask[j] == u'#') == (mask[i] == u'#')) ++j;
    if (mask[i] == u'#') {
      parts << QStringLiteral("SUBSTR(I, %1, %2)").arg(next).arg(j - i);
      next += int(j - i);
    } else {
      parts << u'\'' + mask.mid(i, j - i) + u'\'';
    }
    i = j;
  }
  return parts.join(QStringLiteral(" || "));
}

// A registration that is not all digits ("ISENTO", one already masked), or whose digits do not fit the
// state's mask, is printed as stored; blank, it is NULL.
std::string Body() {
  QString cases;
  for (const auto& [uf, mask] : Masks())
    cases +=
        QStringLiteral(" WHEN U = '%1' AND LENGTH(I) = %2 THEN %3").arg(uf).arg(mask.count(u'#')).arg(Layout(mask));
  return QStringLiteral(
             "SELECT CASE WHEN LENGTH(TRANSLATE(I, 'x0123456789', 'x')) > 0 THEN I%1 ELSE I END"
             "  FROM (SELECT TRIM(:1) I, UPPER(TRIM(:3)) U)")
      .arg(cases)
      .toStdString();
}

}  // namespace

SqlRoutine FormataRgInscricaoRoutine() {
  static const std::string body = Body();
  return {"TALVO.FORMATA_RG_INSCRICAO", {"VARCHAR2", "VARCHAR2", "VARCHAR2"}, "VARCHAR2", {body.c_str()}};
}

}  // namespace standin
