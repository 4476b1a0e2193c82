#include "platform/rtl/StringList.h"

#include "platform/rtl/Exceptions.h"

#include <QFile>
#include <QStringDecoder>

namespace rtl {
namespace {

// Bytes 0x80-0x9F of Windows-1252; 0 where the code page leaves the byte undefined (read as Latin-1).
constexpr char16_t kAlto[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

// The characters of Windows-1252 bytes, written straight into a string of their length.
QString DeAnsi(const char* bytes, qsizetype n)
{
    QString out(n, Qt::Uninitialized);
    char16_t* d = reinterpret_cast<char16_t*>(out.data());
    for (qsizetype i = 0; i < n; ++i) {
        const auto u = static_cast<unsigned char>(bytes[i]);
        d[i] = (u >= 0x80 && u < 0xA0 && kAlto[u - 0x80]) ? kAlto[u - 0x80] : char16_t(u);
    }
    return out;
}

constexpr qint64 kPedaco = 1 << 16;  // bytes read from a file at a time

// `linha(start, length)` for every line of the n units, split at CR LF, LF or CR; the index where the
// lines not yet given start. At the end of the text (`fim`) that is n: a break at the very end starts no
// further line. Before it, the unended rest waits for what follows, as does a CR at the very end, whose
// LF may follow.
template <typename Unidade, typename Linha>
qsizetype Partir(const Unidade* p, qsizetype n, bool fim, Linha&& linha)
{
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (p[i] != '\r' && p[i] != '\n')
            continue;
        if (p[i] == '\r' && i + 1 == n && !fim)
            break;
        linha(start, i - start);
        if (p[i] == '\r' && i + 1 < n && p[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (!fim)
        return start;
    if (start < n)
        linha(start, n - start);
    return n;
}

}  // namespace

QByteArray ToAnsi(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        char byte = '?';
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            byte = char(u);
        } else {
            for (int i = 0; i < 32; ++i)
                if (kAlto[i] == u) {
                    byte = char(0x80 + i);
                    break;
                }
        }
        out += byte;
    }
    return out;
}

QString FromAnsi(const QByteArray& bytes)
{
    return DeAnsi(bytes.constData(), bytes.size());
}

QString TStringList::Text() const
{
    QString out;
    for (const QString& line : m_lines)
        out += line + QStringLiteral("\r\n");
    return out;
}

void TStringList::SetText(const QString& text)
{
    m_lines.clear();
    Partir(reinterpret_cast<const char16_t*>(text.utf16()), text.size(), true,
           [&](qsizetype start, qsizetype n) { m_lines.append(text.mid(start, n)); });
}

void TStringList::SaveToFile(const QString& fileName) const
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(ToAnsi(Text())) < 0 || !file.flush())
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(fileName, file.errorString()));
}

void TStringList::LoadFromFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(fileName, file.errorString()));
    const auto bom = QStringConverter::encodingForData(file.peek(4));
    if (bom) {
        QStringDecoder decoder(*bom);  // drops the byte-order mark itself
        SetText(decoder(file.readAll()));
        return;
    }
    // Piece by piece, each line decoded straight from the bytes: neither the file nor its text is held whole.
    m_lines.clear();
    QByteArray resto;  // the bytes after the last line given
    for (bool fim = false; !fim;) {
        const QByteArray pedaco = file.read(kPedaco);
        fim = pedaco.isEmpty();
        resto += pedaco;
        const qsizetype dados = Partir(resto.constData(), resto.size(), fim, [&](qsizetype start, qsizetype n) {
            m_lines.append(DeAnsi(resto.constData() + start, n));
        });
        resto.remove(0, dados);
    }
}

}  // namespace rtl
