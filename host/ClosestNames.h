#pragma once
// The names of a list nearest to one that is not in it, for the error that names a mistyped one.

#include <QString>
#include <QStringList>

namespace host {

// The names of `names` nearest to `wanted`, case ignored, at most `most`: those that hold it, in their
// order; else those within two edits of one character of the nearest, nearest first, when the nearest
// takes at most a third of the wanted name's length in edits. None is near an empty name.
QStringList ClosestNames(const QString& wanted, const QStringList& names, int most = 3);

}  // namespace host
