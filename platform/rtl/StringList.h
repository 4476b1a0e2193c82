#pragma once
// A list of text lines, saved and loaded as the application's text files.

#include <QString>
#include <QStringList>

namespace rtl {

class TStringList {
 public:
  int Count() const { return int(lines_.size()); }
  const QString& Strings(int index) const { return lines_.at(index); }
  void SetStrings(int index, const QString& line) { lines_[index] = line; }
  void Add(const QString& line) { lines_.append(line); }
  void Clear() { lines_.clear(); }
  const QStringList& Lines() const { return lines_; }

  // The lines, each followed by CR LF.
  QString Text() const;
  // Split at CR LF, LF or CR; a break at the very end starts no further line.
  void SetText(const QString& text);

  // One byte per character in Windows-1252 (the characters it lacks as "?"), each line ended by CR LF,
  // no byte-order mark; an existing file is replaced. Exception when the file cannot be written.
  void SaveToFile(const QString& fileName) const;
  // UTF-8 or UTF-16 when the file starts with their byte-order mark, Windows-1252 otherwise.
  // Exception when the file cannot be read.
  void LoadFromFile(const QString& fileName);

 private:
  QStringList lines_;
};

// Windows-1252, the 8-bit code page of the application's files.
QByteArray ToAnsi(const QString& text);
QString FromAnsi(const QByteArray& bytes);

}  // namespace rtl
