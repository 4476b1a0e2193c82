#pragma once
#include <QSet>

#include "platform/db/dialect/Engine.h"
#include "platform/db/dialect/Scope.h"

namespace db::dialect {

// Gives one Oracle statement (SELECT, INSERT, UPDATE, DELETE) its Oracle meaning in SQLite:
// outer-join marks, Oracle functions, NULL-safe concatenation, decimal division, NULL ordering,
// schema names of the private tables, stored routines called by their dotted names.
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
};

}  // namespace db::dialect
