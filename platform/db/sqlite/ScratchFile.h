#pragma once
#include <cstddef>

namespace db {

// A private file in the system's temporary folder, removed from the folder as soon as it is made, so that
// nothing of it outlives the process: written to its end, then read once from its start. A failed
// write or read (a full disk, an I/O error) raises EDatabaseError with the system's reason.
class ScratchFile {
 public:
  ScratchFile();
  ~ScratchFile();
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  void Write(const void* data, std::size_t size);
  // Reading starts again from the first byte written.
  void Rewind();
  // Exactly `size` bytes; a file that ends before them is a fault.
  void Read(void* data, std::size_t size);

 private:
  int fd_ = -1;
};

}  // namespace db
