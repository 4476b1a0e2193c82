#pragma once
// The subcommands of the reference host and what each accepts, as data; parsing checks the shape of the
// arguments only (values that must be integers are checked where they are read).

#include <QMultiMap>
#include <QString>
#include <QStringList>
#include <vector>

namespace host {

struct OptionSpec {
  QString name;   // "--db"
  QString value;  // its placeholder ("PATH"); empty for a flag
  bool repeatable;
  QString help;
};

struct CommandSpec {
  QString name;
  QString synopsis;
  QString summary;
  QStringList positionals;  // placeholders; an optional one ends in '?'
  std::vector<OptionSpec> options;
  QString details;
};

const std::vector<CommandSpec>& Commands();
const CommandSpec* FindCommand(const QString& name);

struct Arguments {
  QString command;  // empty with --help or --version alone
  bool help = false;
  bool version = false;
  QStringList positionals;
  QMultiMap<QString, QString> options;  // flags map to ""

  bool Has(const QString& option) const { return options.contains(option); }
  QString Value(const QString& option) const { return options.value(option); }
  // Repeated options, in the order given.
  QStringList Values(const QString& option) const;
};

// Throws UsageError with a message that names the fault.
Arguments Parse(const QStringList& args);

class UsageError : public std::exception {
 public:
  explicit UsageError(QString message) : message_(std::move(message)), utf8_(message_.toUtf8()) {}
  const QString& Message() const { return message_; }
  const char* what() const noexcept override { return utf8_.constData(); }

 private:
  QString message_;
  QByteArray utf8_;
};

}  // namespace host
