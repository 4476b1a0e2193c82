/*
 * Gives a return's lines in order, from a borrowed string list or from a file, with a queue that
 * lets a caller peek ahead without losing lines.
 */
#include "billing/slipengine/LinhasDoRetorno.h"

#include <QFileInfo>
#include <algorithm>
#include <limits>

namespace talvo::slip {

// Only the pointer is kept; the list must outlive this object.
LinhasDoRetorno::LinhasDoRetorno(const rtl::TStringList& linhas) : m_lista(&linhas) {}

LinhasDoRetorno LinhasDoRetorno::DoArquivo(const QString& arquivo)
{
    LinhasDoRetorno linhas;
    linhas.m_arquivo = std::make_unique<rtl::TTextFileLines>(arquivo);
    linhas.m_bytes = QFileInfo(arquivo).size();
    return linhas;
}

int LinhasDoRetorno::Restantes(int largura) const
{
    if (!m_arquivo)
        return m_lista ? m_lista->Count() - m_indice + int(m_adiante.size()) : 0;
    // An estimate from the file size: 4001 bytes at width 400 give 4001/401 + 1 = 10 lines, capped
    // at the int maximum.
    return int(std::min<qint64>(m_bytes / (largura + 1) + 1, std::numeric_limits<int>::max()));
}

LinhasDoRetorno::LinhasDoRetorno(LinhasDoRetorno&&) noexcept = default;
LinhasDoRetorno::~LinhasDoRetorno() = default;

bool LinhasDoRetorno::DaFonte(QStringView& linha)
{
    if (m_arquivo)
        return m_arquivo->Next(linha);
    if (!m_lista || m_indice >= m_lista->Count())
        return false;
    linha = m_lista->Strings(m_indice++);
    return true;
}

const QString* LinhasDoRetorno::Adiante(int n)
{
    // The line Proxima last gave stays queued while its view is in use and is dropped only at the
    // next call.
    if (m_frenteDada) {
        m_adiante.pop_front();
        m_frenteDada = false;
    }
    for (QStringView linha; int(m_adiante.size()) < n && DaFonte(linha);)
        m_adiante.push_back(linha.toString());
    // n = 1 is the next unread line; the result is null when n is below 1 or the source runs out
    // first.
    return n >= 1 && int(m_adiante.size()) >= n ? &m_adiante[size_t(n - 1)] : nullptr;
}

bool LinhasDoRetorno::Proxima(QStringView& linha)
{
    if (m_frenteDada) {
        m_adiante.pop_front();
        m_frenteDada = false;
    }
    if (!m_adiante.empty()) {
        linha = m_adiante.front();
        m_frenteDada = true;
    } else if (!DaFonte(linha)) {
        return false;
    }
    // Counts the lines handed out, not the ones peeked at.
    ++m_numero;
    return true;
}

}  // namespace talvo::slip
