/*
 * Registers bank 212 on FamiliaAgenciaCarteira. It supplies the two slip texts made here, with
 * agency 5 and cedente 8 followed by its digit. The printed nosso número is agency 4 and its
 * digit, carteira 3, nosso número 10 and its digit. TextosOriginalABC also serves bank 246's
 * factory.
 */
#include "slipengine/banks/TextosOriginalABC.h"
#include "slipengine/model/Registro.h"

namespace talvo::slip {
namespace {

using namespace campos;

QString AgenciaCodigoCedente(const TcbTitulo& t) {
  return Agencia(t, 5) + u'/' + CodigoCedente(t, 8) + t.Cedente->DigitoCodigoCedente;
}

QString NossoNumeroImpresso(const TcbTitulo& t) {
  return Agencia(t, 4) + F(Conta(t).DigitoAgencia, 1) + u'/' + Carteira(t, 3) + u'/' + NossoNumero(t, 10) + u'-' +
         DigitoDoTitulo(t);
}

}  // namespace

TextosAgenciaCarteira TextosOriginalABC() { return {AgenciaCodigoCedente, NossoNumeroImpresso, true}; }

TALVO_BANCO(TcbBanco212) {
  return std::make_unique<FamiliaAgenciaCarteira>(
      QStringLiteral("212"), QStringLiteral(" Banco Original S/A"), Arquivos::Recusa, TextosOriginalABC(),
      TBoletoDoBanco{.Logotipo = {.Entrega = QStringLiteral("imgNomeBancoEntregaOriginal"),
                                  .Recibo = QStringLiteral("imgNomeBancoOriginal"),
                                  .Registro = QStringLiteral("imgNomeBancoOriginal2"),
                                  .Compensacao = QStringLiteral("imgNomeBancoOriginal3")}});
}

}  // namespace talvo::slip
