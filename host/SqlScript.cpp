#include "host/SqlScript.h"

#include <QRegularExpression>

namespace host {

namespace {

QString FirstWord(const QString& statement)
{
    static const QRegularExpression word(QStringLiteral("^\\s*([A-Za-z]+)"));
    return word.match(statement).captured(1).toUpper();
}

bool IsBlock(const QString& statement)
{
    const QString w = FirstWord(statement);
    return w == u"BEGIN" || w == u"DECLARE";
}

}  // namespace

QStringList SplitStatements(const QString& script)
{
    QStringList statements, lines;
    const auto flush = [&] {
        const QString s = lines.join(u'\n').trimmed();
        if (!s.isEmpty())
            statements << s;
        lines.clear();
    };
    for (const QString& line : script.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
        if (line.trimmed() == u"/") {
            flush();
            continue;
        }
        lines << line;
        if (!IsBlock(lines.join(u'\n')) && line.trimmed().endsWith(u';')) {
            QString& last = lines.last();
            last.truncate(last.lastIndexOf(u';'));
            flush();
        }
    }
    flush();
    return statements;
}

bool IsQuery(const QString& statement)
{
    const QString w = FirstWord(statement);
    return w == u"SELECT" || w == u"WITH";
}

}  // namespace host
