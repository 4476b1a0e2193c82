#include "billing/slipengine/BlocoDeTextos.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>

namespace talvo::slip {
namespace {

constexpr qsizetype kCaracteres = qsizetype(2) << 20;  // 4 MB a block, so that most of it is huge pages
constexpr qsizetype kMaiorTexto = 1024;                // a longer text is a QString of its own
constexpr std::uintptr_t kPaginaGrande = std::uintptr_t(2) << 20;

// Only advice: the whole huge pages inside the block's room, page by page otherwise.
void PaginasGrandes(const char16_t* inicio, qsizetype caracteres)
{
    const auto de = (reinterpret_cast<std::uintptr_t>(inicio) + kPaginaGrande - 1) & ~(kPaginaGrande - 1);
    const auto ate = (reinterpret_cast<std::uintptr_t>(inicio + caracteres)) & ~(kPaginaGrande - 1);
    if (ate > de)
        madvise(reinterpret_cast<void*>(de), ate - de, MADV_HUGEPAGE);
}

}  // namespace

QString BlocoDeTextos::Copia(QStringView texto)
{
    const qsizetype n = texto.size();
    if (n == 0 || n > kMaiorTexto)
        return texto.toString();
    if (m_bloco.isNull() || m_usados + n + 1 > m_bloco.capacity()) {
        m_bloco = QString();
        m_bloco.reserve(kCaracteres);
        m_usados = 0;
        PaginasGrandes(m_bloco.data_ptr().data(), m_bloco.capacity());
    }
    QString::DataPointer& bloco = m_bloco.data_ptr();
    char16_t* destino = bloco.data() + m_usados;
    std::copy_n(texto.utf16(), n, destino);
    destino[n] = u'\0';
    m_usados += n + 1;
    bloco.d_ptr()->ref();  // the copy's share of the block
    return QString(QString::DataPointer(bloco.d_ptr(), destino, n));
}

}  // namespace talvo::slip
