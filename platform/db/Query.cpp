#include "platform/db/Query.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/dialect/DialectError.h"
#include "platform/db/dialect/Tokenizer.h"

namespace db {

TQuery::TQuery(rtl::TComponent* owner) : rtl::TComponent(owner) {
  sql_.OnChange = [this] { Close(); };  // a new text needs a new Open, as with the original data access
}

TQuery::~TQuery() { Close(); }

TDatabase& TQuery::Database() const {
  TDatabase* db = FindDatabase(databaseName_);
  if (!db) throw EDatabaseError(QStringLiteral("Unknown database: '%1'").arg(databaseName_));
  return *db;
}

TParam& TQuery::ParamByName(const QString& name) {
  const QString key = name.toUpper();
  bool named = false;
  try {
    for (const dialect::Token& t : dialect::Tokenize(sql_.Text()))
      named = named || (t.kind == dialect::TokenKind::Param && t.text.toUpper() == key);
  } catch (const dialect::DialectError& e) {
    throw EDatabaseError::ForStatement(e.Message(), sql_.Text());
  }
  if (!named) throw EDatabaseError(QStringLiteral("Parameter '%1' not found").arg(name));
  auto it = params_.find(key);
  if (it == params_.end()) it = params_.insert(key, TParam(name));
  return it.value();
}

ResultSet TQuery::Run(bool needRows) {
  TDatabase& db = Database();
  Connection& connection = db.Use();
  const QString text = sql_.Text();
  if (needRows && !connection.ReturnsRows(text))
    throw EDatabaseError::ForStatement(QStringLiteral("Open needs a statement that returns rows"), text);
  return connection.Run(text, [this](const QString& name) -> QVariant {
    auto it = params_.constFind(name);
    if (it == params_.constEnd() || !it->Bound())
      throw EDatabaseError(QStringLiteral("No value for parameter '%1'").arg(name));
    return it->ToDriver();
  });
}

void TQuery::Open() {
  if (active_) return;
  rows_ = Run(true);
  fields_.clear();
  for (int i = 0; i < rows_.names.size(); ++i)
    fields_.push_back(std::make_unique<TField>(this, i, rows_.names[i], rows_.dates.value(i)));
  openOn_ = &Database();
  openOn_->open_.insert(this);
  active_ = true;
  First();
}

void TQuery::Close() {
  if (openOn_) openOn_->open_.remove(this);
  openOn_ = nullptr;
  active_ = false;
  rows_ = {};
  fields_.clear();
  row_ = 0;
  eof_ = bof_ = true;
}

void TQuery::ExecSQL() {
  Close();
  Run(false);
}

void TQuery::First() {
  RequireActive("First");
  row_ = 0;
  bof_ = true;
  eof_ = rows_.rows.isEmpty();
}

void TQuery::Next() {
  RequireActive("Next");
  if (row_ + 1 < rows_.rows.size()) {
    ++row_;
  } else {
    eof_ = true;  // the fields go on reading the last row
  }
  bof_ = false;
}

void TQuery::RequireActive(const char* what) const {
  if (!active_)
    throw EDatabaseError(QStringLiteral("%1: cannot perform %2 on a closed query").arg(Name(), QLatin1String(what)));
}

TField& TQuery::FieldByName(const QString& name) {
  RequireActive("FieldByName");
  for (auto& f : fields_)
    if (f->FieldName().compare(name, Qt::CaseInsensitive) == 0) return *f;
  throw EDatabaseError(QStringLiteral("%1: Field '%2' not found").arg(Name(), name));
}

TField& TQuery::Fields(int index) {
  RequireActive("Fields");
  if (index < 0 || index >= int(fields_.size()))
    throw EDatabaseError(QStringLiteral("%1: field index %2 out of range").arg(Name()).arg(index));
  return *fields_[index];
}

const QVariant* TQuery::CurrentCell(int index) const {
  if (!active_ || rows_.rows.isEmpty()) return nullptr;
  return &rows_.rows[row_][index];
}

}  // namespace db
