#pragma once
// Setting a host form's members from the print request: the faults a request can make.
#include <QString>

namespace host {

// UsageError: the form has no member of that name that can be set.
[[noreturn]] void NoMember(const QString& form, const QString& name);
// The value as a number; UsageError for anything else.
double Number(const QString& name, const QString& text);

}  // namespace host
