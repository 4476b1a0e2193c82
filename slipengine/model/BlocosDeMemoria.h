#pragma once
// Room for objects of one size, taken from the system in blocks of 2 MB on huge pages where it grants
// them. Reading a return builds tens of thousands of titles of some 3 KB each; taken one by one from the
// heap, the page faults of fresh 4 KB pages cost many times the reading itself.

#include <cstddef>
#include <mutex>
#include <vector>

namespace talvo::slip {

class BlocosDeMemoria {
 public:
  // `alinhamento`: a power of two up to 64, that of the objects' type (the objects are packed at it).
  explicit BlocosDeMemoria(std::size_t tamanho, std::size_t alinhamento = alignof(std::max_align_t));
  // Every object must have been given back.
  ~BlocosDeMemoria();
  BlocosDeMemoria(const BlocosDeMemoria&) = delete;
  BlocosDeMemoria& operator=(const BlocosDeMemoria&) = delete;

  // Room for one object, at the alignment asked; std::bad_alloc when the system has no memory left.
  void* Obter();
  // Gives back what Obter gave. A block left empty is kept for the next objects; the system may take
  // back its pages whenever it needs them (all but one block's), without their being unmapped.
  void Devolver(void* p);

 private:
  struct Bloco;
  void Abrir(Bloco* b);
  void Fechar(Bloco* b);

  std::size_t tamanho_;     // rounded up to the alignment, and to hold a pointer
  std::size_t capacidade_;  // objects per block
  std::mutex trava_;
  Bloco* abertos_ = nullptr;   // blocks with room, the one to fill first at the head
  std::vector<void*> vazios_;  // empty blocks, the one kept whole first; never grows past its reserve
};

}  // namespace talvo::slip
