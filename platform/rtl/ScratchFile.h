#pragma once
#include <QString>
#include <cstddef>

namespace rtl {

// A private file in the system's temporary folder, removed from the folder as soon as it is made, so that
// nothing of it outlives the process: written at its end, read from its start or at any place written.
// A failed create, write or read (a full disk, an I/O error) raises an error that tells what the file
// holds and the system's reason.
class ScratchFile {
 public:
  // Throws the error of a failure, made of its message.
  using Raise = void (*)(const QString& message);

  // `holds` names the contents in the messages: "a query's rows". Without `raise` the error is an
  // rtl::Exception.
  explicit ScratchFile(QString holds, Raise raise = nullptr);
  ~ScratchFile();
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  void Write(const void* data, std::size_t size);
  // The bytes written so far.
  qint64 Size() const { return size_; }
  // Reading starts again from the first byte written.
  void Rewind() { read_ = 0; }
  // The next `size` bytes; a file that ends before them is a fault.
  void Read(void* data, std::size_t size);
  // `size` bytes from `offset`, leaving where Read goes on unchanged.
  void ReadAt(qint64 offset, void* data, std::size_t size) const;
  // Drops the bytes from `size` (at most Size()) on; later writes follow those kept.
  void Truncate(qint64 size);

 private:
  [[noreturn]] void Fails(const char* what, int error) const;

  QString holds_;
  Raise raise_;
  int fd_ = -1;
  qint64 size_ = 0;
  qint64 read_ = 0;  // where Read goes on
};

}  // namespace rtl
