/*
 * Keeps a remittance's lines in one text, each followed by CR LF, and records where each closed
 * line starts. A line is opened at full width, filled through the returned pointer, then closed or
 * undone.
 */
#include "billing/slipengine/LinhasDaRemessa.h"

#include "platform/rtl/TextFile.h"

namespace talvo::slip {

QString LinhasDaRemessa::Strings(int i) const
{
    const qsizetype inicio = m_inicios.at(size_t(i));
    const qsizetype fim = size_t(i) + 1 < m_inicios.size() ? m_inicios[size_t(i) + 1] : m_texto.size();
    return m_texto.mid(inicio, fim - inicio - 2);
}

void LinhasDaRemessa::Clear()
{
    m_texto.resize(0);  // keeps the room for the next remittance
    m_inicios.clear();
    m_aberta = -1;
}

char16_t* LinhasDaRemessa::Abrir(qsizetype largura)
{
    m_aberta = m_texto.size();
    m_texto.resize(m_aberta + largura + 2);
    char16_t* linha = reinterpret_cast<char16_t*>(m_texto.data()) + m_aberta;
    linha[largura] = u'\r';
    linha[largura + 1] = u'\n';
    return linha;
}

void LinhasDaRemessa::Fechar()
{
    // Only closed lines get a start, so an undone line never counts.
    m_inicios.push_back(m_aberta);
    m_aberta = -1;
}

void LinhasDaRemessa::Desfazer()
{
    if (m_aberta >= 0)
        m_texto.resize(m_aberta);
    m_aberta = -1;
}

rtl::TStringList LinhasDaRemessa::Lista() const
{
    rtl::TStringList lista;
    for (int i = 0; i < Count(); ++i)
        lista.Add(Strings(i));
    return lista;
}

void LinhasDaRemessa::SaveToFile(const QString& arquivo) const
{
    rtl::SaveAnsiFile(arquivo, m_texto);
}

}  // namespace talvo::slip
