#include "slipengine/model/BlocosDeMemoria.h"

#include "slipengine/model/Titulo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
#include <vector>

namespace talvo::slip {
namespace {

constexpr std::size_t kTamanho = 3000;

// Every object filled with its own byte reads back whole: no two share a byte, across several blocks,
// each at the alignment asked; objects of an odd size are packed at it with no room between them.
TEST(BlocosDeMemoria, ObjetosSeparadosEAlinhadosEmVariosBlocos) {
  const struct {
    std::size_t tamanho, alinhamento, passo;
    int objetos;
  } casos[] = {
      {kTamanho, alignof(std::max_align_t), 3008, 2000},  // some 700 fit a block
      {664, 8, 664, 7000},                                // some 3150
      {661, 8, 664, 7000},
      {3, 1, sizeof(void*), 10},  // never less than the link a free object holds
  };
  for (const auto& c : casos) {
    BlocosDeMemoria memoria(c.tamanho, c.alinhamento);
    std::vector<unsigned char*> objetos;
    for (int i = 0; i < c.objetos; ++i) {
      auto* p = static_cast<unsigned char*>(memoria.Obter());
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % c.alinhamento, 0u) << c.tamanho;
      std::memset(p, i % 251, c.tamanho);
      objetos.push_back(p);
    }
    EXPECT_EQ(std::size_t(objetos[1] - objetos[0]), c.passo) << c.tamanho;
    for (size_t i = 0; i < objetos.size(); ++i) {
      const std::vector<unsigned char> esperado(c.tamanho, static_cast<unsigned char>(i % 251));
      ASSERT_EQ(std::memcmp(objetos[i], esperado.data(), c.tamanho), 0) << c.tamanho << " " << i;
    }
    for (unsigned char* p : objetos) memoria.Devolver(p);
  }
}

// Room given back is handed out again, in a block that still has other objects and after every block
// was emptied.
TEST(BlocosDeMemoria, DevolvidoServeDeNovo) {
  BlocosDeMemoria memoria(kTamanho);
  std::vector<void*> objetos;
  for (int i = 0; i < 1500; ++i) objetos.push_back(memoria.Obter());
  void* meio = objetos[700];
  memoria.Devolver(meio);
  EXPECT_EQ(memoria.Obter(), meio);

  for (void* p : objetos) memoria.Devolver(p);
  std::set<void*> distintos;
  for (int i = 0; i < 1500; ++i) distintos.insert(memoria.Obter());
  EXPECT_EQ(distintos.size(), 1500u);
  for (void* p : distintos) memoria.Devolver(p);
}

struct TituloComAnexo : TcbTitulo {
  char anexo[8192];
};

// A derived title is bigger than the blocks' objects: it lives elsewhere and overwrites no neighbour.
TEST(BlocosDeMemoria, TituloDerivadoNaoInvadeOsVizinhos) {
  auto antes = std::make_unique<TcbTitulo>();
  auto derivado = std::make_unique<TituloComAnexo>();
  auto depois = std::make_unique<TcbTitulo>();
  antes->SeuNumero = QStringLiteral("antes");
  depois->SeuNumero = QStringLiteral("depois");
  std::memset(derivado->anexo, 0x7F, sizeof derivado->anexo);
  EXPECT_EQ(antes->SeuNumero, "antes");
  EXPECT_EQ(depois->SeuNumero, "depois");
  std::unique_ptr<TcbTitulo> comoBase = std::move(derivado);
  comoBase.reset();  // deleted through the base, with its own size
  EXPECT_EQ(depois->SeuNumero, "depois");
}

}  // namespace
}  // namespace talvo::slip
