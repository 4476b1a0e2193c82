#pragma once
// A bank that exists only in the tests: its free field is the title's nosso número as it stands, so a
// test chooses the free field the barcode builder receives.

#include "slipengine/model/Modulos.h"
#include "slipengine/model/Registro.h"
#include "slipengine/model/Titulo.h"

namespace talvo::slip::teste {

inline const QString kBancoDeTeste = QStringLiteral("990");

class RegrasDeTeste : public TcbBancoRegras {
 public:
  RegrasDeTeste() : TcbBancoRegras(kBancoDeTeste, QStringLiteral("BANCO DE TESTE"), Arquivos::Nenhum) {}
  QString CalcularDigitoNossoNumero(const TcbTitulo& t) const override { return Modulo10(t.NossoNumero); }
  QString GetCampoLivreCodigoBarra(const TcbTitulo& t) const override { return t.NossoNumero; }
};

inline void RegistraBancoDeTeste() {
  RegistraBancos();
  if (!FindClass(QStringLiteral("TcbBanco") + kBancoDeTeste)) RegisterClass(std::make_unique<RegrasDeTeste>());
}

}  // namespace talvo::slip::teste
