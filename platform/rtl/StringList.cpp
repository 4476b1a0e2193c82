#include "platform/rtl/StringList.h"

#include "platform/rtl/TextFile.h"

#include "platform/rtl/Exceptions.h"

#include <QFile>
#include <QStringDecoder>
#include <algorithm>
#include <cstdint>
#include <cstring>

namespace rtl {
namespace {

// Bytes 0x80-0x9F of Windows-1252; 0 where the code page leaves the byte undefined (read as Latin-1).
constexpr char16_t kAlto[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                                0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

constexpr std::uint64_t kUns = 0x0101010101010101ULL;  // one in every byte of a word
constexpr std::uint64_t kAltos = kUns * 0x80;          // the high bit of every byte

std::uint64_t Palavra(const char* p) {
  std::uint64_t w = 0;
  std::memcpy(&w, p, sizeof w);
  return w;
}

// Whether a byte of the n is 0x80 or above: eight at a time.
bool TemAltos(const char* bytes, qsizetype n) {
  qsizetype i = 0;
  for (; i + 8 <= n; i += 8)
    if (Palavra(bytes + i) & kAltos) return true;
  for (; i < n; ++i)
    if (static_cast<unsigned char>(bytes[i]) >= 0x80) return true;
  return false;
}

// The characters of Windows-1252 bytes into `out`, made their length (its room kept for the next ones):
// as Latin-1, which Qt widens many at a time, then the bytes where the two differ.
void DeAnsi(const char* bytes, qsizetype n, QString& out) {
  out = QLatin1StringView(bytes, n);
  if (!TemAltos(bytes, n)) return;
  char16_t* d = reinterpret_cast<char16_t*>(out.data());
  for (qsizetype i = 0; i < n; ++i) {
    const auto u = static_cast<unsigned char>(bytes[i]);
    if (u >= 0x80 && u < 0xA0 && kAlto[u - 0x80]) d[i] = kAlto[u - 0x80];
  }
}

constexpr qint64 kPedaco = 1 << 16;  // bytes read from a file at a time

// The first CR or LF of the n units from `i`, or n.
template <typename Unidade>
qsizetype Quebra(const Unidade* p, qsizetype i, qsizetype n) {
  for (; i < n; ++i)
    if (p[i] == '\r' || p[i] == '\n') return i;
  return n;
}

// The same in bytes, eight at a time: a word with no byte below 14 holds neither.
qsizetype Quebra(const char* p, qsizetype i, qsizetype n) {
  while (i < n) {
    if (i + 8 <= n) {
      const std::uint64_t w = Palavra(p + i);
      if (((w - kUns * 14) & ~w & kAltos) == 0) {
        i += 8;
        continue;
      }
    }
    for (const qsizetype fim = std::min(i + 8, n); i < fim; ++i)
      if (p[i] == '\r' || p[i] == '\n') return i;
  }
  return n;
}

// The next line of the n units from `pos`, split at CR LF, LF or CR: its start and length, `pos` moved past
// its break. False when no whole line is there: at the end of the text (`fim`) only once nothing is left,
// so that a break at the very end starts no further line; before it, an unended rest waits for what
// follows, as does a CR at the very end, whose LF may follow.
template <typename Unidade>
bool ProximaLinha(const Unidade* p, qsizetype n, bool fim, qsizetype& pos, qsizetype& start, qsizetype& tamanho) {
  if (const qsizetype i = Quebra(p, pos, n); i < n) {
    if (p[i] == '\r' && i + 1 == n && !fim) return false;
    start = pos;
    tamanho = i - pos;
    pos = p[i] == '\r' && i + 1 < n && p[i + 1] == '\n' ? i + 2 : i + 1;
    return true;
  }
  if (!fim || pos >= n) return false;
  start = pos;
  tamanho = n - pos;
  pos = n;
  return true;
}

}  // namespace

QByteArray ToAnsi(const QString& text) {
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

QString FromAnsi(const QByteArray& bytes) {
  QString out;
  DeAnsi(bytes.constData(), bytes.size(), out);
  return out;
}

QString TStringList::Text() const {
  QString out;
  for (const QString& line : lines_) out += line + QStringLiteral("\r\n");
  return out;
}

void TStringList::SetText(const QString& text) {
  lines_.clear();
  qsizetype pos = 0, start = 0, n = 0;
  while (ProximaLinha(reinterpret_cast<const char16_t*>(text.utf16()), text.size(), true, pos, start, n))
    lines_.append(text.mid(start, n));
}

void SaveAnsiFile(const QString& fileName, const QString& text) {
  QFile file(fileName);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(ToAnsi(text)) < 0 || !file.flush())
    throw Exception(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(fileName, file.errorString()));
}

void TStringList::SaveToFile(const QString& fileName) const { SaveAnsiFile(fileName, Text()); }

void TStringList::LoadFromFile(const QString& fileName) {
  TTextFileLines file(fileName);
  lines_.clear();
  for (QStringView line; file.Next(line);) lines_.append(line.toString());
}

TTextFileLines::TTextFileLines(const QString& fileName) : file_(fileName) {
  // Unbuffered: the pieces are read straight into the bytes still to split, with no copy in between.
  if (!file_.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
    throw Exception(QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(fileName, file_.errorString()));
  if (const auto bom = QStringConverter::encodingForData(file_.peek(4))) {
    QStringDecoder decoder(*bom);  // drops the byte-order mark itself
    text_ = decoder(file_.readAll());
    decoded_ = true;
  }
}

bool TTextFileLines::Next(QStringView& line) {
  qsizetype start = 0, n = 0;
  if (decoded_) {
    if (!ProximaLinha(reinterpret_cast<const char16_t*>(text_.utf16()), text_.size(), true, pos_, start, n))
      return false;
    line = QStringView(text_).mid(start, n);
    return true;
  }
  // Piece by piece into one buffer, each line decoded straight from the bytes: neither the file nor its
  // text is held whole. The unended rest moves to the front, so the buffer stays the same memory and
  // grows only for a line longer than a piece.
  while (!ProximaLinha(bytes_.constData(), fill_, end_, pos_, start, n)) {
    if (end_) return false;
    const qsizetype kept = fill_ - pos_;
    std::memmove(bytes_.data(), bytes_.constData() + pos_, size_t(kept));
    pos_ = 0;
    if (bytes_.size() - kept < kPedaco) bytes_.resize(kept + kPedaco);
    const qint64 read = file_.read(bytes_.data() + kept, bytes_.size() - kept);
    end_ = read <= 0;
    fill_ = kept + std::max<qint64>(read, 0);
  }
  DeAnsi(bytes_.constData() + start, n, text_);
  line = text_;
  return true;
}

}  // namespace rtl
