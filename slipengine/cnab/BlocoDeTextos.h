#pragma once
// Texts read from a file, many to one allocation: each copy is a QString viewing its own characters in a
// block of characters its copies share, so that the tens of thousands of short texts of a return cost
// their characters and no heap allocation each. A block lives while any text of it does; a copy changed
// afterwards makes its characters its own, as any shared QString does.

#include <QString>
#include <QStringView>

namespace talvo::slip {

class BlocoDeTextos {
 public:
  // A text equal to `texto`, null when it is null, ended by a NUL as every QString is.
  QString Copia(QStringView texto);

 private:
  QString bloco_;  // empty itself: its room is handed out from usados_ on, never resized once shared
  qsizetype usados_ = 0;
};

}  // namespace talvo::slip
