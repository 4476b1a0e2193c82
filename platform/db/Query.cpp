#include "platform/db/Query.h"

#include "platform/db/Database.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/dialect/DialectError.h"
#include "platform/db/dialect/Tokenizer.h"

#include <algorithm>
#include <atomic>
#include <mutex>

namespace db {

TQuery::TQuery(rtl::TComponent* owner) : rtl::TComponent(owner) {
  sql_.OnChange = [this] {
    Close();  // a new text needs a new Open, as with the original data access
    paramNames_.reset();
    paramAsked_.clear();
  };
}

TQuery::~TQuery() { Close(); }

namespace {

// The database last found by name on this thread: prints make their own queries on one name, and the
// registry compares names without regard to case. The entry keeps a copy of its own, so that a name
// that lived in a library since unloaded is never read.
struct LastFound {
  QString name;
  TDatabase* db = nullptr;
  quint64 version = 0;
};

TDatabase* Find(const QString& name) {
  thread_local LastFound last;
  if (last.db && last.version == DatabaseNamesVersion() && last.name == name) return last.db;
  TDatabase* db = FindDatabase(name);
  if (db) last = {QString(name.constData(), name.size()), db, DatabaseNamesVersion()};
  return db;
}

}  // namespace

TDatabase& TQuery::Database() const {
  if (found_ && foundVersion_ == DatabaseNamesVersion()) return *found_;
  TDatabase* db = Find(databaseName_);
  if (!db) throw EDatabaseError(QStringLiteral("Unknown database: '%1'").arg(databaseName_));
  found_ = db;
  foundVersion_ = DatabaseNamesVersion();
  return *db;
}

namespace {

// Names equal without regard to case, as their upper-cased forms compare.
bool SameName(const QString& a, const QString& b) {
  if (a.size() != b.size()) return false;
  const auto upper = [](char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c; };
  for (qsizetype i = 0; i < a.size(); ++i) {
    const char16_t x = a[i].unicode(), y = b[i].unicode();
    if (x >= 0x80 || y >= 0x80) return a.toUpper() == b.toUpper();
    if (upper(x) != upper(y)) return false;
  }
  return true;
}

// The parameters a text names, upper-cased. Prints set many parameters on long texts that they write
// again for every document, so a text is read once for the process, not at every ParamByName.
QSet<QString> NamesOf(const QString& text) {
  static std::mutex guard;
  static QHash<QString, QSet<QString>> known;
  constexpr int kKnownTexts = 512;
  const std::lock_guard<std::mutex> lock(guard);
  auto it = known.constFind(text);
  if (it != known.constEnd()) return it.value();
  QSet<QString> names;
  try {
    for (const dialect::Token& t : dialect::Tokenize(text))
      if (t.kind == dialect::TokenKind::Param) names.insert(t.text.toUpper());
  } catch (const dialect::DialectError& e) {
    throw EDatabaseError::ForStatement(e.Message(), text);
  }
  if (known.size() >= kKnownTexts) known.clear();
  known.insert(text, names);
  return names;
}

}  // namespace

const QSet<QString>& TQuery::ParamNames() {
  if (!paramNames_) paramNames_ = NamesOf(sql_.Text());
  return *paramNames_;
}

TParam& TQuery::ParamByName(const QString& name) {
  // Prints set the same parameters by the same spelling for every document.
  const auto asked = paramAsked_.constFind(name);
  if (asked != paramAsked_.constEnd()) return *asked.value();
  // The text's own upper-cased name, found without upper-casing the one asked for.
  const QSet<QString>& names = ParamNames();
  const auto key = std::find_if(names.begin(), names.end(), [&](const QString& n) { return SameName(n, name); });
  if (key == names.end()) throw EDatabaseError(QStringLiteral("Parameter '%1' not found").arg(name));
  auto it = params_.find(*key);
  if (it == params_.end()) {
    // A query made for one run asks for each parameter once: only one asked for again is remembered.
    return params_.emplace(*key, TParam(name)).first->second;
  }
  paramAsked_.insert(name, &it->second);
  return it->second;
}

std::function<QVariant(const QString&)> TQuery::Bind() {
  return [this](const QString& name) -> QVariant {
    auto it = params_.find(name);
    if (it == params_.end() || !it->second.Bound())
      throw EDatabaseError(QStringLiteral("No value for parameter '%1'").arg(name));
    return it->second.ToDriver();
  };
}

void TQuery::Open() {
  if (active_) return;
  TDatabase& db = Database();
  rows_.SetForwardOnly(uniDirectional_);
  try {
    db.Use().Select(sql_.Text(), Bind(), rows_);
  } catch (...) {
    rows_.Clear();  // none of the rows read before the fault
    throw;
  }
  LayOutFields();
  openOn_ = &db;
  openOn_->open_.insert(this);
  active_ = true;
  First();
}

void TQuery::LayOutFields() {
  // Read only: the names are shared with the connection's statement, and a write access would copy them
  // at every Open.
  const QStringList& names = rows_.names;
  bool same = fields_.size() == std::size_t(names.size());
  for (int i = 0; same && i < names.size(); ++i)
    same = fields_[i].FieldName() == names[i] && fields_[i].IsDate() == rows_.dates.value(i);
  if (same) return;
  static std::atomic<quint64> layouts{0};
  layout_ = ++layouts;
  fields_.clear();
  fieldIndex_.clear();
  fieldAsked_.clear();
  fields_.reserve(std::size_t(names.size()));
  for (int i = 0; i < names.size(); ++i) fields_.emplace_back(this, i, names[i], rows_.dates.value(i));
}

void TQuery::Close() {
  if (openOn_) openOn_->open_.remove(this);
  openOn_ = nullptr;
  active_ = false;
  rows_.Clear();
  row_ = 0;
  eof_ = bof_ = true;
}

void TQuery::ExecSQL() {
  Close();
  Database().Use().Run(sql_.Text(), Bind());
}

void TQuery::First() {
  RequireActive("First");
  if (uniDirectional_ && row_ > 0)
    throw EDatabaseError(QStringLiteral("%1: a unidirectional query cannot move back to its first row").arg(Name()));
  row_ = 0;
  bof_ = true;
  eof_ = rows_.Empty();
}

void TQuery::Next() {
  RequireActive("Next");
  if (row_ + 1 < rows_.Rows()) {
    rows_.Reach(row_ + 1);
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

namespace {

// A statement of so few columns is searched in order: a query opened once for a value or two does not
// build the indexes by name.
constexpr std::size_t kSearchedInOrder = 8;

}  // namespace

TField& TQuery::FieldByName(const QString& name) {
  RequireActive("FieldByName");
  if (fields_.size() <= kSearchedInOrder) {
    for (TField& field : fields_)  // of equal names, the first is found
      if (SameName(field.FieldName(), name)) return field;
    throw EDatabaseError(QStringLiteral("%1: Field '%2' not found").arg(Name(), name));
  }
  // Prints read the same fields by the same spelling for every row.
  const auto asked = fieldAsked_.constFind(name);
  if (asked != fieldAsked_.constEnd()) return fields_[asked.value()];
  if (fieldIndex_.isEmpty()) {
    for (int i = 0; i < int(fields_.size()); ++i) {
      const QString key = fields_[i].FieldName().toUpper();
      if (!fieldIndex_.contains(key)) fieldIndex_.insert(key, i);  // of equal names, the first is found
    }
  }
  const auto it = fieldIndex_.constFind(name.toUpper());
  if (it != fieldIndex_.constEnd()) {
    fieldAsked_.insert(name, it.value());
    return fields_[it.value()];
  }
  throw EDatabaseError(QStringLiteral("%1: Field '%2' not found").arg(Name(), name));
}

TField& TQuery::Fields(int index) {
  RequireActive("Fields");
  if (index < 0 || index >= int(fields_.size()))
    throw EDatabaseError(QStringLiteral("%1: field index %2 out of range").arg(Name()).arg(index));
  return fields_[index];
}

const RowSet::Cell* TQuery::CurrentCell(int index) const {
  if (!active_ || rows_.Empty()) return nullptr;
  return &rows_.At(row_, index);
}

}  // namespace db
