#pragma once
// A host form's list stands on the row of the first document to print, as the user left it there.
#include <QString>

namespace db {
class TQuery;
}

namespace host {

// Opens the list and moves it to the row whose `keyField` is `key`; when no row is, to the first row,
// and false.
bool PositionList(db::TQuery& list, const QString& keyField, qint64 key);

}  // namespace host
