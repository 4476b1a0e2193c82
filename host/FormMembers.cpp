#include "host/FormMembers.h"

#include "host/CommandLine.h"

namespace host {

void NoMember(const QString& form, const QString& name)
{
    throw UsageError(QStringLiteral("print: the form %1 has no member %2 that can be set").arg(form, name));
}

double Number(const QString& name, const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok)
        throw UsageError(QStringLiteral("print: %1 takes a number, not \"%2\"").arg(name, text));
    return value;
}

}  // namespace host
