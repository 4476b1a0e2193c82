#pragma once
// The lines of a remittance, written one after another into one growing text as the file holds them,
// each ended by CR LF: a line costs no allocation of its own, and the text keeps its room when cleared.

#include "platform/rtl/StringList.h"

#include <QString>
#include <vector>

namespace talvo::slip {

class LinhasDaRemessa {
 public:
  int Count() const { return int(inicios_.size()); }
  // Line `i` (from 0) without its break.
  QString Strings(int i) const;
  void Clear();

  // The `largura` characters of a new line, to be written in place, its break already after them;
  // Fechar ends it. A line left open (its writing refused) is dropped by Desfazer.
  char16_t* Abrir(qsizetype largura);
  void Fechar();
  void Desfazer();

  // The lines, each followed by CR LF.
  const QString& Text() const { return texto_; }
  rtl::TStringList Lista() const;
  // As TStringList::SaveToFile writes the same lines.
  void SaveToFile(const QString& arquivo) const;

 private:
  QString texto_;
  std::vector<qsizetype> inicios_;  // of each line in the text
  qsizetype aberta_ = -1;           // start of the line being written
};

}  // namespace talvo::slip
