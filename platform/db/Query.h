#pragma once
#include <QHash>
#include <QSet>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/db/Field.h"
#include "platform/db/Param.h"
#include "platform/db/Strings.h"
#include "platform/db/sqlite/RowSet.h"
#include "platform/rtl/Component.h"

namespace db {

class TDatabase;

// An SQL statement on a database name: parameters by name, rows read with First/Next/Eof.
class TQuery : public rtl::TComponent {
 public:
  explicit TQuery(rtl::TComponent* owner = nullptr);
  ~TQuery() override;

  const QString& DatabaseName() const { return databaseName_; }
  void SetDatabaseName(const QString& name) {
    databaseName_ = name;
    found_ = nullptr;
  }

  // Changing the text closes the query.
  TStrings& SQL() { return sql_; }
  const TStrings& SQL() const { return sql_; }

  // The parameter of the statement's text (without regard to case); values survive a new text
  // that names the same parameter.
  TParam& ParamByName(const QString& name);

  // A query read only from its first row to its last: its rows past the current block are kept out of
  // memory (RowSet), and First once it has moved on raises EDatabaseError. Takes effect at the next Open.
  bool UniDirectional() const { return uniDirectional_; }
  void SetUniDirectional(bool uniDirectional) { uniDirectional_ = uniDirectional; }

  void Open();
  void Close();
  void ExecSQL();
  bool Active() const { return active_; }
  void SetActive(bool active) { active ? Open() : Close(); }

  void First();
  void Next();
  bool Eof() const { return eof_; }
  bool Bof() const { return bof_; }
  bool IsEmpty() const { return rows_.Empty(); }
  int RecordCount() const { return rows_.Rows(); }

  TField& FieldByName(const QString& name);
  // Changes whenever the columns are laid out anew and differs between queries, so that a field found
  // by name may be kept while the query is open with the same number.
  quint64 FieldsLayout() const { return layout_; }
  TField& Fields(int index);
  int FieldCount() const { return active_ ? int(fields_.size()) : 0; }

 private:
  friend class TField;
  TDatabase& Database() const;
  std::function<QVariant(const QString&)> Bind();  // the parameters as the connection binds them
  void LayOutFields();
  // The cell of the current row; null when the query is closed or has no rows.
  const RowSet::Cell* CurrentCell(int index) const;
  void RequireActive(const char* what) const;
  const QSet<QString>& ParamNames();

  QString databaseName_;
  // The database the name found, while no name has been registered or released since.
  mutable TDatabase* found_ = nullptr;
  mutable quint64 foundVersion_ = 0;
  TStrings sql_;
  std::map<QString, TParam> params_;         // by upper-cased name; never erased, so pointers to them hold
  std::optional<QSet<QString>> paramNames_;  // those the text names, upper-cased; none until read
  QHash<QString, TParam*> paramAsked_;       // by the spelling asked for, for the current text
  RowSet rows_;
  // The fields of the last result, kept while a re-Open returns the same columns; laid out in room
  // reserved for all of them, so that they stay where they are until the next layout.
  std::vector<TField> fields_;
  QHash<QString, int> fieldIndex_;  // by upper-cased name
  QHash<QString, int> fieldAsked_;  // by the spelling asked for
  quint64 layout_ = 0;
  TDatabase* openOn_ = nullptr;
  int row_ = 0;
  bool uniDirectional_ = false;
  bool active_ = false;
  bool eof_ = true;
  bool bof_ = true;
};

}  // namespace db
