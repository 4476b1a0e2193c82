#pragma once
#include <QStringList>
#include <functional>
#include <optional>

namespace db {

// Lines of text as the data-access classes hold them: a query's SQL, a database's NAME=VALUE parameters.
class TStrings {
 public:
  void Clear() {
    lines_.clear();
    Changed();
  }
  void Add(const QString& line) {
    if (lines_.isEmpty()) lines_.reserve(8);  // a query's text is added line by line
    lines_ << line;
    Changed();
  }
  int Count() const { return int(lines_.size()); }
  const QString& Strings(int index) const { return lines_.at(index); }
  // Every line followed by CR LF.
  QString Text() const;
  // Splits at CR LF, CR or LF; a final line break adds no empty line.
  void SetText(const QString& text);
  // The value of the first NAME=VALUE line whose name matches without regard to case; "" when none.
  QString Values(const QString& name) const;

  // Called after every change (a query closes itself when its text changes).
  std::function<void()> OnChange;

 private:
  void Changed() {
    text_.reset();
    if (OnChange) OnChange();
  }
  QStringList lines_;
  mutable std::optional<QString> text_;  // Text(), joined once per change: a query runs it at every Open
};

}  // namespace db
