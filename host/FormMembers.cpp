/*
 * Helpers that read the text values of a print request's members. They raise a UsageError starting
 * with "print:" for a member the form lacks or for a value of the wrong shape.
 */
#include "host/FormMembers.h"

#include "host/CommandLine.h"

namespace host {

void NoMember(const QString& form, const QString& name) {
  throw UsageError(QStringLiteral("print: the form %1 has no member %2 that can be set").arg(form, name));
}

double Number(const QString& name, const QString& text) {
  bool ok = false;
  const double value = text.toDouble(&ok);
  if (!ok) throw UsageError(QStringLiteral("print: %1 takes a number, not \"%2\"").arg(name, text));
  return value;
}

bool Flag(const QString& name, const QString& text) {
  if (text != u"0" && text != u"1")
    throw UsageError(QStringLiteral("print: %1 takes 1 or 0, not \"%2\"").arg(name, text));
  return text == u"1";
}

QString FlagText(bool flag) { return flag ? QStringLiteral("1") : QStringLiteral("0"); }

WrittenMembers Changed(const WrittenMembers& before, const WrittenMembers& after) {
  WrittenMembers changed;
  // Entries are compared by position. An entry of after beyond before's length is compared with an
  // empty pair, so it counts as changed unless it is itself empty.
  for (qsizetype i = 0; i < after.size(); ++i)
    if (after[i] != before.value(i)) changed << after[i];
  return changed;
}

}  // namespace host
