#pragma once
// Text files of the application's code page, a line at a time or a whole text at once, as TStringList
// reads and writes them.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringView>

namespace rtl {

// The lines of a text file as TStringList::LoadFromFile reads them, taken one at a time: a file without a
// byte-order mark is never held whole.
class TTextFileLines {
 public:
  // Exception when the file cannot be read.
  explicit TTextFileLines(const QString& fileName);
  // The next line, or false after the last; the view lasts until the next call.
  bool Next(QStringView& line);

 private:
  QFile file_;
  bool decoded_ = false;  // a file with a byte-order mark, decoded whole into text_
  QString text_;          // the decoded file, or the line last given
  QByteArray bytes_;      // the read buffer: its first fill_ bytes were read, those from pos_ not yet given
  qsizetype fill_ = 0;
  qsizetype pos_ = 0;
  bool end_ = false;
};

// The text in Windows-1252 as TStringList::SaveToFile writes it, replacing an existing file. Exception
// when the file cannot be written.
void SaveAnsiFile(const QString& fileName, const QString& text);

}  // namespace rtl
