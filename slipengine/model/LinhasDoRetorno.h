#pragma once
// The lines of a return as its reader takes them, one after another: from a list already in memory, or
// from the file itself, read piece by piece so that the file is never held whole next to its titles.

#include "platform/rtl/StringList.h"
#include "platform/rtl/TextFile.h"

#include <QString>
#include <QStringView>
#include <deque>
#include <memory>

namespace talvo::slip {

class LinhasDoRetorno {
 public:
  // The lines of the list, which must outlive this.
  LinhasDoRetorno(const rtl::TStringList& linhas);  // NOLINT: a list is a return's lines as it stands
  // The lines of the file, decoded as TStringList::LoadFromFile does; its exception when the file
  // cannot be read.
  static LinhasDoRetorno DoArquivo(const QString& arquivo);

  LinhasDoRetorno(LinhasDoRetorno&&) noexcept;
  ~LinhasDoRetorno();

  // Line `n` (from 1) of those not yet taken, read ahead and kept; nullptr when the return has fewer.
  const QString* Adiante(int n);
  // The next line, valid until the next call, or false after the last.
  bool Proxima(QStringView& linha);
  // The number (from 1) of the line Proxima gave last; after the last, the count of lines.
  int Numero() const { return numero_; }
  // At most about how many lines of `largura` characters are still to come, from the file's size or the
  // list's count: room to reserve, not a count.
  int Restantes(int largura) const;

 private:
  LinhasDoRetorno() = default;
  // The next line from the source itself, past those read ahead.
  bool DaFonte(QStringView& linha);

  const rtl::TStringList* lista_ = nullptr;
  int indice_ = 0;  // of the list's next line
  std::unique_ptr<rtl::TTextFileLines> arquivo_;
  qint64 bytes_ = 0;             // of the file
  std::deque<QString> adiante_;  // lines read ahead, not yet taken
  bool frenteDada_ = false;      // the first of them was given last and goes at the next call
  int numero_ = 0;
};

}  // namespace talvo::slip
