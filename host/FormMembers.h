#pragma once
// Setting a host form's members from the print request, the faults a request can make, and the members a
// call wrote back.
#include <QList>
#include <QPair>
#include <QString>

namespace host {

// UsageError: the form has no member of that name that can be set.
[[noreturn]] void NoMember(const QString& form, const QString& name);
// The value as a number; UsageError for anything else.
double Number(const QString& name, const QString& text);
// A flag given as 1 or 0; UsageError for anything else.
bool Flag(const QString& name, const QString& text);
QString FlagText(bool flag);

// The members of a form that a call wrote back, as NAME and value in the form --form takes.
using WrittenMembers = QList<QPair<QString, QString>>;
// Those of `after` that differ from `before`, both read from the same members in the same order.
WrittenMembers Changed(const WrittenMembers& before, const WrittenMembers& after);

}  // namespace host
