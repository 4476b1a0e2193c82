#include "slipengine/cnab/BlocoDeTextos.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>

namespace talvo::slip {
namespace {

constexpr qsizetype kCaracteres = qsizetype(4) << 20;  // 8 MB a block, of which at least 6 MB huge pages
constexpr qsizetype kMaiorTexto = 1024;                // a longer text is a QString of its own
constexpr std::uintptr_t kPaginaGrande = std::uintptr_t(2) << 20;

std::uintptr_t Endereco(const char16_t* p) { return reinterpret_cast<std::uintptr_t>(p); }
std::uintptr_t Abaixo(std::uintptr_t a) { return a & ~(kPaginaGrande - 1); }

}  // namespace

QString BlocoDeTextos::Copia(QStringView texto) {
  const qsizetype n = texto.size();
  if (n == 0 || n > kMaiorTexto) return texto.toString();
  // Only the whole huge pages inside the block's room are handed out: the room around them is never
  // touched, so it costs no memory, and every text lies in pages that one fault each fills.
  const char16_t* inicio = bloco_.isNull() ? nullptr : bloco_.data_ptr().data();
  if (!inicio || Endereco(inicio + usados_ + n + 1) > Abaixo(Endereco(inicio + bloco_.capacity()))) {
    bloco_ = QString();
    bloco_.reserve(kCaracteres);
    inicio = bloco_.data_ptr().data();
    const std::uintptr_t de = Abaixo(Endereco(inicio) + kPaginaGrande - 1);
    const std::uintptr_t ate = Abaixo(Endereco(inicio + bloco_.capacity()));
    usados_ = qsizetype(de - Endereco(inicio)) / qsizetype(sizeof(char16_t));
    madvise(reinterpret_cast<void*>(de), ate - de, MADV_HUGEPAGE);  // only advice
  }
  QString::DataPointer& bloco = bloco_.data_ptr();
  char16_t* destino = bloco.data() + usados_;
  std::copy_n(texto.utf16(), n, destino);
  destino[n] = u'\0';
  usados_ += n + 1;
  bloco.d_ptr()->ref();  // the copy's share of the block
  return QString(QString::DataPointer(bloco.d_ptr(), destino, n));
}

}  // namespace talvo::slip
