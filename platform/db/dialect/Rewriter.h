#pragma once
#include <QSet>

#include "platform/db/dialect/Engine.h"
#include "platform/db/dialect/PostgresForms.h"
#include "platform/db/dialect/Scope.h"

namespace db::dialect {

// Gives one Oracle statement (SELECT, INSERT, UPDATE, DELETE) its Oracle meaning in SQLite or on the
// server: outer-join marks, Oracle functions, NULL-safe concatenation, decimal division, NULL ordering,
// schema names of the private tables, stored routines called by their dotted names; on the server also
// the types Oracle converts between by itself (PostgresForms.h).
class Rewriter {
 public:
  // `loopVars`: cursor variables of enclosing FOR loops; `reg.col` becomes the parameter "REG.COL".
  Rewriter(const Catalog* catalog, Engine engine, QSet<QString> loopVars = {});

  Seq Statement(const Seq& statement);
  // Result columns of the last rewritten SELECT statement whose value is a date.
  const QVector<int>& DateColumns() const { return dateColumns_; }

 private:
  Seq Sequence(const Seq& s, bool topLevel = false);
  Seq Select(const Seq& part, bool topLevel);
  // The passes over an expression once its names and calls are rewritten.
  Seq Finish(const Seq& s);
  ColumnType ColumnTypes() const;
  Seq Elements(const Seq& s);
  Seq Name(const Node& n);
  Seq Call(const Node& name, const Node& group);
  Seq RoutineCall(const QStringList& parts, const Seq& args);
  bool IsDate(const Seq& expr) const;
  void NoteDateColumns(const Seq& select);

  Scope scope_;
  Engine engine_;
  QSet<QString> loopVars_;
  QVector<int> dateColumns_;
  QStringList selectTypes_;  // the server's type of each result column of the last SELECT rewritten
};

}  // namespace db::dialect
