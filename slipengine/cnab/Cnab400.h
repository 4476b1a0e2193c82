#pragma once
// The frame of the banks' CNAB400 files: header, one detail per title, trailer; the tables are the bank's.

#include "slipengine/cnab/RegistroFixo.h"
#include "slipengine/model/Cobranca.h"
#include "slipengine/model/Regras.h"

#include <utility>

namespace talvo::slip::cnab400 {

struct Remessa400 {
  const cnab::Registro& header;
  const cnab::Registro& detalhe;
  const cnab::Registro& trailer;
};

struct Retorno400 {
  const cnab::Registro& header;
  const cnab::Registro& detalhe;
  // Said after the file name when the first line is not a return header.
  const char* naoERetorno;
  // What every title read starts from, before the header fills it.
  void (*modelo)(TcbTitulo&) = nullptr;
  // A first line of another width is refused, and the layout set from it.
  bool confereLargura = false;
};

// "9", blanks, the record's sequence number: the trailer of every CNAB400 layout here.
extern const cnab::Registro Trailer;

// The sequence number of the record in its file, from 1.
cnab::Ligacao Sequencial();
// Inscription codes "01" CPF, "02" CNPJ, "03" other; read back, anything else is other.
QString Inscricao(TTipoInscricao tipo);
TTipoInscricao InscricaoLida(const QString& codigo);

// The amounts of a return detail from 176 to 292: fee, IOF, rebate, discount, interest, other credits.
cnab::Campos ValoresDoRetorno();

// "Titulo não pertence ao banco %s - %s" unless the title's bank is the rules' own.
void ConfereBanco(const TcbBancoRegras& banco, const TcbTitulo& titulo);

// Clears the lines; header from the first title, one detail per title (each of the bank's, refused
// otherwise), trailer. True.
bool Gerar(const TcbBancoRegras& banco, const Remessa400& layout, TcbCobranca& cobranca, LinhasDaRemessa& linhas);
// Clears the titles; checks the header, reads it, then every detail record ("1") into a new title up to
// the trailer ("9"), passing over blank lines and records of another digit. Refused, naming the line, and
// nothing taken: a record of another width or of a type that is not a digit, a trailer whose count is not
// the records up to it, a record after the trailer, a file without one, a field that does not convert.
bool Ler(const TcbBancoRegras& banco, const Retorno400& layout, TcbCobranca& cobranca, LinhasDoRetorno linhas);

// The layout of banks 341 and 653.
namespace itau {
extern const cnab::Registro HeaderRemessa, DetalheRemessa, HeaderRetorno, DetalheRetorno;
bool GerarRemessa(const TcbBancoRegras& banco, TcbCobranca& cobranca, LinhasDaRemessa& linhas);
bool LerRetorno(const TcbBancoRegras& banco, TcbCobranca& cobranca, LinhasDoRetorno linhas);

// The rules of a bank whose files are of this layout.
class TRegras : public TcbBancoRegras {
 public:
  using TcbBancoRegras::TcbBancoRegras;

  bool GerarRemessa(TcbCobranca& ACobranca, LinhasDaRemessa& Remessa) const override {
    return itau::GerarRemessa(*this, ACobranca, Remessa);
  }

  bool LerRetorno(TcbCobranca& ACobranca, LinhasDoRetorno Retorno) const override {
    return itau::LerRetorno(*this, ACobranca, std::move(Retorno));
  }
};
}  // namespace itau

}  // namespace talvo::slip::cnab400
