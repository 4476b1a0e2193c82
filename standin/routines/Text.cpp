// talvo.formata_rg_inscricao: a state registration laid out with its state's mask for print.

#include "standin/routines/Routines.h"

#include "standin/Sqlite.h"

#include <QRegularExpression>
#include <QString>

#include <map>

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

QString Text(sqlite3_value* value) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
  return text ? QString::fromUtf8(text) : QString();
}

// A registration that is not all digits ("ISENTO", one already masked), or whose digits do not fit the
// state's mask, is printed as stored.
QString Formata(const QString& inscricao, const QString& uf) {
  const QString stored = inscricao.trimmed();
  const auto mask = Masks().find(uf.trimmed().toUpper());
  if (mask == Masks().end() || stored.isEmpty() || !stored.contains(QRegularExpression("^[0-9]+$"))) return stored;
  if (stored.size() != mask->second.count('#')) return stored;
  QString result;
  qsizetype next = 0;
  for (QChar c : mask->second) result += c == '#' ? stored[next++] : c;
  return result;
}

void FormataRgInscricao(sqlite3_context* context, int, sqlite3_value** argv) {
  const QString result = Formata(Text(argv[0]), Text(argv[2]));
  if (result.isEmpty()) {
    sqlite3_result_null(context);  // empty text is NULL, as in the application's database
    return;
  }
  const QByteArray utf8 = result.toUtf8();
  sqlite3_result_text(context, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

}  // namespace

void RegisterTextRoutines(sqlite3* db) {
  const int rc = sqlite3_create_function_v2(db, "TALVO__FORMATA_RG_INSCRICAO", 3, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                                            nullptr, FormataRgInscricao, nullptr, nullptr, nullptr);
  Check(db, rc, "registering TALVO__FORMATA_RG_INSCRICAO");
}

}  // namespace standin
