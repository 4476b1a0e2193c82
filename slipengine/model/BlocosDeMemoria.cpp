#include "slipengine/model/BlocosDeMemoria.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <new>

namespace talvo::slip {
namespace {

constexpr std::size_t kBloco = std::size_t(2) << 20;  // a huge page
constexpr std::size_t kInicio = 64;             // the block's own record, before its objects; their largest alignment
constexpr std::size_t kVaziosGuardados = 4096;  // 8 GB of empty blocks; past that they are unmapped

constexpr std::size_t Arredondado(std::size_t n, std::size_t a) { return (n + a - 1) / a * a; }

// A block of kBloco bytes aligned to kBloco, so that an object finds its block by its address.
void* Mapear() {
  const std::size_t dobro = 2 * kBloco;
  void* p = mmap(nullptr, dobro, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) throw std::bad_alloc();
  const auto inicio = reinterpret_cast<std::uintptr_t>(p);
  const std::uintptr_t alinhado = Arredondado(inicio, kBloco);
  if (alinhado > inicio) munmap(p, alinhado - inicio);
  if (const std::uintptr_t fim = alinhado + kBloco; fim < inicio + dobro)
    munmap(reinterpret_cast<void*>(fim), inicio + dobro - fim);
  // Only advice: without huge pages the block still works, page by page.
  madvise(reinterpret_cast<void*>(alinhado), kBloco, MADV_HUGEPAGE);
  return reinterpret_cast<void*>(alinhado);
}

}  // namespace

struct BlocosDeMemoria::Bloco {
  Bloco* anterior = nullptr;
  Bloco* proximo = nullptr;
  bool aberto = false;
  void* livres = nullptr;  // objects given back, each holding the next
  std::size_t usados = 0;  // objects handed out from the start of the block, in order
  std::size_t vivos = 0;
};

BlocosDeMemoria::BlocosDeMemoria(std::size_t tamanho, std::size_t alinhamento)
    : tamanho_(Arredondado(std::max(tamanho, sizeof(void*)), std::max(alinhamento, alignof(void*)))),
      capacidade_((kBloco - kInicio) / tamanho_) {
  static_assert(sizeof(Bloco) <= kInicio);
  if (capacidade_ == 0 || alinhamento > kInicio || (alinhamento & (alinhamento - 1)) != 0) throw std::bad_alloc();
  vazios_.reserve(kVaziosGuardados);  // Devolver runs inside operator delete: it must not allocate
}

BlocosDeMemoria::~BlocosDeMemoria() {
  for (void* b : vazios_) munmap(b, kBloco);
}

void BlocosDeMemoria::Abrir(Bloco* b) {
  b->anterior = nullptr;
  b->proximo = abertos_;
  if (abertos_) abertos_->anterior = b;
  abertos_ = b;
  b->aberto = true;
}

void BlocosDeMemoria::Fechar(Bloco* b) {
  (b->anterior ? b->anterior->proximo : abertos_) = b->proximo;
  if (b->proximo) b->proximo->anterior = b->anterior;
  b->aberto = false;
}

void* BlocosDeMemoria::Obter() {
  const std::lock_guard trava(trava_);
  Bloco* b = abertos_;
  if (!b) {
    void* vazio = vazios_.empty() ? Mapear() : vazios_.back();
    if (!vazios_.empty()) vazios_.pop_back();
    b = new (vazio) Bloco;  // the record anew: the system may have taken the old one's page
    Abrir(b);
  }
  void* p = b->livres;
  if (p)
    b->livres = *static_cast<void**>(p);
  else
    p = reinterpret_cast<char*>(b) + kInicio + b->usados++ * tamanho_;
  if (++b->vivos == capacidade_) Fechar(b);
  return p;
}

void BlocosDeMemoria::Devolver(void* p) {
  const std::lock_guard trava(trava_);
  auto* b = reinterpret_cast<Bloco*>(reinterpret_cast<std::uintptr_t>(p) & ~(kBloco - 1));
  *static_cast<void**>(p) = b->livres;
  b->livres = p;
  if (!b->aberto) Abrir(b);
  if (--b->vivos > 0) return;
  Fechar(b);
  if (vazios_.size() == vazios_.capacity()) {
    munmap(b, kBloco);
    return;
  }
  // The pages stay mapped, so that the next objects find them without a fault, unless the system
  // needed them meanwhile and gives zeroed ones instead.
  if (!vazios_.empty()) madvise(b, kBloco, MADV_FREE);
  vazios_.push_back(b);
}

}  // namespace talvo::slip
