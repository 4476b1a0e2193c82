// Reads the dynamic symbol table of a 64-bit ELF file: what a loader resolves by name.

#include "host/Library.h"

#include "platform/rtl/Exceptions.h"

#include <elf.h>
#include <QFile>

namespace host {

namespace {

// Maps the whole file read-only for as long as it lives. Every read goes through At or StringAt,
// and these throw rather than read past the file's end.
class Image {
 public:
  explicit Image(const QString& path) : file_(path) {
    if (!file_.open(QIODevice::ReadOnly))
      throw rtl::Exception(QStringLiteral("cannot read %1: %2").arg(path, file_.errorString()));
    size_ = file_.size();
    // An empty file is refused: nothing is mapped, so data_ stays null and the check below throws.
    data_ = size_ > 0 ? file_.map(0, size_) : nullptr;
    if (!data_) throw rtl::Exception(QStringLiteral("cannot read %1").arg(path));
  }

  // A structure at an offset, checked against the file's end.
  template <class T>
  const T& At(quint64 offset, quint64 index = 0) const {
    // The at < offset test catches a wrap of the 64-bit sum. For example, the third Elf64_Shdr
    // (index 2, 64 bytes) at offset 1000 needs bytes 1128 to 1191, so it needs a file of at least
    // 1192 bytes.
    const quint64 at = offset + index * sizeof(T);
    if (at < offset || at + sizeof(T) > quint64(size_))
      throw rtl::Exception(QStringLiteral("%1 is not a valid shared library").arg(file_.fileName()));
    return *reinterpret_cast<const T*>(data_ + at);
  }

  QString StringAt(quint64 offset, quint64 size, quint32 index) const {
    // The text is cut at its NUL or at the table's end, whichever comes first, so a string with no
    // terminator stops at the table's end.
    if (index >= size || offset + size > quint64(size_))
      throw rtl::Exception(QStringLiteral("%1 is not a valid shared library").arg(file_.fileName()));
    const char* s = reinterpret_cast<const char*>(data_ + offset + index);
    return QString::fromLatin1(s, qstrnlen(s, size - index));
  }

  QString Name() const { return file_.fileName(); }

 private:
  QFile file_;
  qint64 size_ = 0;
  const uchar* data_ = nullptr;
};

}  // namespace

namespace {

const Elf64_Ehdr& Header(const Image& image) {
  const auto& header = image.At<Elf64_Ehdr>(0);
  // Only little-endian 64-bit files pass, since the header fields are read in place without any
  // byte swapping.
  if (memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64 ||
      header.e_ident[EI_DATA] != ELFDATA2LSB || header.e_shentsize != sizeof(Elf64_Shdr))
    throw rtl::Exception(QStringLiteral("%1 is not a 64-bit shared library").arg(image.Name()));
  return header;
}

}  // namespace

QByteArray SectionContents(const QString& path, const QString& sectionName) {
  const Image image(path);
  const auto& header = Header(image);
  // e_shstrndx is the index of the section whose data holds the section names.
  const auto& names = image.At<Elf64_Shdr>(header.e_shoff, header.e_shstrndx);
  for (quint64 i = 0; i < header.e_shnum; ++i) {
    const auto& section = image.At<Elf64_Shdr>(header.e_shoff, i);
    if (section.sh_type != SHT_PROGBITS ||
        image.StringAt(names.sh_offset, names.sh_size, section.sh_name) != sectionName)
      continue;
    // Reads the section's last byte only for its bounds check.
    image.At<char>(section.sh_offset, section.sh_size - 1);  // the whole section lies in the file
    return QByteArray(&image.At<char>(section.sh_offset), qsizetype(section.sh_size));
  }
  return {};
}

QStringList ExportedFunctions(const QString& path) {
  const Image image(path);
  const auto& header = Header(image);

  QStringList names;
  for (quint64 i = 0; i < header.e_shnum; ++i) {
    const auto& section = image.At<Elf64_Shdr>(header.e_shoff, i);
    if (section.sh_type != SHT_DYNSYM) continue;
    const auto& strings = image.At<Elf64_Shdr>(header.e_shoff, section.sh_link);
    // Entry 0 of a symbol table is the reserved null symbol, so the walk starts at 1.
    for (quint64 k = 1; k < section.sh_size / sizeof(Elf64_Sym); ++k) {
      const auto& sym = image.At<Elf64_Sym>(section.sh_offset, k);
      const int bind = ELF64_ST_BIND(sym.st_info);
      // Keeps only defined functions that a loader can bind from outside: global or weak binding
      // with default visibility.
      if (ELF64_ST_TYPE(sym.st_info) != STT_FUNC || sym.st_shndx == SHN_UNDEF ||
          (bind != STB_GLOBAL && bind != STB_WEAK) || ELF64_ST_VISIBILITY(sym.st_other) != STV_DEFAULT)
        continue;
      const QString name = image.StringAt(strings.sh_offset, strings.sh_size, sym.st_name);
      // Names that begin with an underscore are dropped, and the sort below gives a stable order.
      if (!name.isEmpty() && !name.startsWith(u'_')) names << name;
    }
  }
  names.sort();
  return names;
}

}  // namespace host
