#pragma once
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace db {

// The rows of a SELECT, read to the end when it is opened. A cell is a null QVariant,
// a qint64, a double or a QString.
struct ResultSet {
  QStringList names;
  QVector<bool> dates;  // column holds dates (declared DATE, or computed as one)
  QVector<QVector<QVariant>> rows;
};

}  // namespace db
