/*
 * Scans forward row by row, reading the key field as a float and cutting it to an integer for
 * comparison.
 */
#include "host/ListPosition.h"

#include "platform/db/Query.h"

namespace host {

bool PositionList(db::TQuery& list, const QString& keyField, qint64 key) {
  list.Open();
  while (!list.Eof() && qint64(list.FieldByName(keyField).AsFloat()) != key) list.Next();
  if (!list.Eof()) return true;
  list.First();
  return false;
}

}  // namespace host
