#include "RecordingPrinter.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

RecordingPrinter::RecordingPrinter(int exitCode) {
  QFile script(Command());
  if (!script.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write the recording command");
  // The script treats its last argument as the file to copy, writes a fixed line to stderr, and
  // ends with exitCode.
  script.write(QStringLiteral("#!/bin/sh\n"
                              "dir=$(dirname \"$0\")\n"
                              "n=$(ls \"$dir\" | grep -c '^run.*[.]args$')\n"
                              "printf '%s\\n' \"$@\" > \"$dir/run$n.args\"\n"
                              "for last; do :; done\n"
                              "cp \"$last\" \"$dir/run$n.file\"\n"
                              "echo 'fila inexistente' >&2\n"
                              "exit %1\n")
                   .arg(exitCode)
                   .toUtf8());
  script.close();
  // Execute permission is needed so the host can run the script.
  script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

int RecordingPrinter::Runs() const { return int(QDir(pasta_.path()).entryList({"run*.args"}).size()); }

QByteArray RecordingPrinter::File(int run) const {
  QFile file(pasta_.filePath(QString("run%1.file").arg(run)));
  // A run that never happened reads as an empty array.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList RecordingPrinter::Arguments(int run) const {
  QFile file(pasta_.filePath(QString("run%1.args").arg(run)));
  if (!file.open(QIODevice::ReadOnly)) return {};
  // The script wrote one argument per line with printf; empty lines are dropped.
  return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

TextPrinterSetting::TextPrinterSetting(const QString& command, const QString& queue) {
  qputenv("TALVO_TEXT_PRINTER_COMMAND", command.toUtf8());
  qputenv("TALVO_TEXT_PRINTER_QUEUE", queue.toUtf8());
}

TextPrinterSetting::~TextPrinterSetting() {
  qunsetenv("TALVO_TEXT_PRINTER_COMMAND");
  qunsetenv("TALVO_TEXT_PRINTER_QUEUE");
}
