#pragma once
// A printer command that keeps what it receives: each run copies the file it is given and writes down
// its arguments, in a folder of the test's own.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class RecordingPrinter {
 public:
  // exitCode: what the command ends with.
  explicit RecordingPrinter(int exitCode = 0);

  QString Command() const { return pasta_.filePath("grava"); }
  // What the runs received, in order.
  int Runs() const;
  QByteArray File(int run = 0) const;
  QStringList Arguments(int run = 0) const;

 private:
  QTemporaryDir pasta_;
};

// Makes the deployment's plain-text printer this command for the lifetime of the object.
class TextPrinterSetting {
 public:
  TextPrinterSetting(const QString& command, const QString& queue = {});
  ~TextPrinterSetting();
};
