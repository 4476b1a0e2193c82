#pragma once
// A table row of a bank's rules: a title filled for the bank and what its rules must give for it.

#include "slipengine/model/Registro.h"
#include "slipengine/model/Titulo.h"

#include <gtest/gtest.h>
#include <functional>
#include <ostream>

namespace talvo::slip::teste {

using Preencher = std::function<void(TcbTitulo&)>;

struct CasoBanco {
  const char* nome;
  const char* banco;
  Preencher preencher;
  const char* digito;      // nullptr: not checked
  const char* campoLivre;  // nullptr: not checked
};

// The slip texts; nullptr means the rules leave the box as the caller set it.
struct CasoTextos {
  const char* nome;
  const char* banco;
  Preencher preencher;
  const char* agenciaCodigoCedente;
  const char* nossoNumero;
  const char* carteira;
  const char* especie;
  const char* usoBanco;
};

inline void PrintTo(const CasoBanco& c, std::ostream* os) { *os << c.banco << " " << c.nome; }
inline void PrintTo(const CasoTextos& c, std::ostream* os) { *os << c.banco << " " << c.nome; }

class RegrasDoBanco : public testing::TestWithParam<CasoBanco> {};
class TextosDoBoleto : public testing::TestWithParam<CasoTextos> {};

// A title of the bank, filled by the row.
void Preparar(TcbTitulo& titulo, const char* banco, const Preencher& preencher);

}  // namespace talvo::slip::teste
