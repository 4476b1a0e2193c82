/*
 * Supplies the boleto rules for bank 604 by handing FamiliaAgenciaCarteira two text builders and a
 * flag. The two builders produce the agency-payee box and the printed nosso número. The bank code,
 * name, file kind and logos go along in the same call.
 */
#include "slipengine/banks/FamiliaAgenciaCarteira.h"
#include "slipengine/model/Registro.h"

namespace talvo::slip {
namespace {

using namespace campos;

QString AgenciaCodigoCedente(const TcbTitulo& t) {
  // Agency "12", digit "3", code "456" and digit "7" give "00123/000004567".
  return Agencia(t, 4) + F(Conta(t).DigitoAgencia, 1) + u'/' + CodigoCedente(t, 8) +
         F(t.Cedente->DigitoCodigoCedente, 1);
}

QString NossoNumeroImpresso(const TcbTitulo& t) {
  // Agency with its digit, wallet 3, nosso número 10 and the title digit after a hyphen.
  return Agencia(t, 4) + F(Conta(t).DigitoAgencia, 1) + u'/' + Carteira(t, 3) + u'/' + NossoNumero(t, 10) + u'-' +
         DigitoDoTitulo(t);
}

}  // namespace

TALVO_BANCO(TcbBanco604) {
  // The flag passed here is true, where banks 643 and 707 pass false.
  return std::make_unique<FamiliaAgenciaCarteira>(
      QStringLiteral("604"), QStringLiteral("BANCO INDUSTRIAL DO BRASIL"), Arquivos::RecusaRetornoComoRemessa,
      TextosAgenciaCarteira{AgenciaCodigoCedente, NossoNumeroImpresso, true},
      TBoletoDoBanco{.Logotipo = {.Entrega = QStringLiteral("imgNomeBancoEntregaIndustrial"),
                                  .Recibo = QStringLiteral("imgNomeBancoIndustrial"),
                                  .Registro = QStringLiteral("imgNomeBancoIndustrial2"),
                                  .Compensacao = QStringLiteral("imgNomeBancoIndustrial3")}});
}

}  // namespace talvo::slip
