/*
 * Turns the parsed command line into a PrintRequest. Every number, key list, form member, answer
 * and language is checked here, so a malformed option ends as a UsageError before any library or
 * database is touched.
 */
#include "host/PrintRequest.h"

#include "host/HostResponder.h"

namespace host {

namespace {

int Integer(const QString& option, const QString& text) {
  bool ok = false;
  // toInt fails on anything but a whole number in int range, so "12a" and "" both throw, with the
  // option and the text quoted.
  const int value = text.toInt(&ok);
  if (!ok) throw UsageError(QStringLiteral("print: %1 takes an integer, not \"%2\"").arg(option, text));
  return value;
}

}  // namespace

QList<qint64> ParseKeys(const QString& text) {
  QList<qint64> keys;
  // Each part is trimmed, so "5, 7" gives 5 and 7. An empty part, as in "5,,7" or an empty text,
  // fails and rejects the whole text, so the list is never empty.
  for (const QString& part : text.split(u',')) {
    bool ok = false;
    const qint64 key = part.trimmed().toLongLong(&ok);
    if (!ok) throw UsageError(QStringLiteral("print: --keys takes integers separated by commas, not \"%1\"").arg(text));
    keys << key;
  }
  return keys;
}

PrintRequest ReadPrintRequest(const Arguments& args) {
  PrintRequest r;
  r.exportName = args.positionals.value(0);
  r.database = args.Value(QStringLiteral("--db"));
  if (!args.Has(QStringLiteral("--keys"))) throw UsageError(QStringLiteral("print: --keys K[,K..] missing"));
  r.keys = ParseKeys(args.Value(QStringLiteral("--keys")));
  if (args.Has(QStringLiteral("--set")))
    r.keySet = Integer(QStringLiteral("--set"), args.Value(QStringLiteral("--set")));
  for (const QString& member : args.Values(QStringLiteral("--form"))) {
    const int eq = member.indexOf(u'=');
    // eq is -1 when there is no '=' and 0 when the name is empty, and both fail; "A=b=c" sets A to
    // "b=c".
    if (eq <= 0) throw UsageError(QStringLiteral("print: --form takes NAME=VALUE, not \"%1\"").arg(member));
    r.formMembers.append({member.left(eq), member.mid(eq + 1)});
  }
  r.files = {args.Value(QStringLiteral("--cells")), args.Value(QStringLiteral("--text")),
             args.Value(QStringLiteral("--pdf")), args.Value(QStringLiteral("--escp")),
             args.Value(QStringLiteral("--printer"))};
  r.preview = args.Has(QStringLiteral("--preview"));
  r.answers = args.Values(QStringLiteral("--answer"));
  for (const QString& a : r.answers) ParseAnswer(a);
  if (args.Has(QStringLiteral("--lang"))) {
    const QString text = args.Value(QStringLiteral("--lang"));
    r.language = Integer(QStringLiteral("--lang"), text);
    if (*r.language < 1 || *r.language > 3)
      throw UsageError(
          QStringLiteral("print: --lang takes 1 (Portuguese), 2 (Spanish) or 3 (English), not \"%1\"").arg(text));
  }
  return r;
}

}  // namespace host
