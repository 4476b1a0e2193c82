#pragma once
#include <QStringList>
#include <QVector>

namespace db::dialect {

// One SQLite statement: its text with ?1..?n, and the name bound to each placeholder.
struct SqlText {
  QString sql;
  QStringList params;        // upper-cased; "REG.COL" for a cursor variable's column
  QVector<int> dateColumns;  // result columns computed as dates (SYSDATE, TO_DATE, ...)
  int line = 1;              // line of the statement in the Oracle text
};

// What one Oracle text runs as: a plain statement, or the steps of an anonymous block.
struct Op {
  enum Kind { Exec, Commit, Rollback, Lock, Loop };
  Kind kind = Exec;
  SqlText text;  // Exec (statements and procedure calls), Loop (the cursor's SELECT), Lock (the write that takes it)
  QString lockSchema;  // Lock: the schema as the statement names it (empty when it names none)
  QString lockTable;
  QString loopVar;   // Loop
  QVector<Op> body;  // Loop
};

struct Program {
  bool block = false;  // BEGIN ... END;
  bool ddl = false;    // CREATE / DROP / ALTER: the catalog may change
  QVector<Op> ops;
  QStringList params;  // distinct parameter names the client may bind, in order of appearance
};

}  // namespace db::dialect
