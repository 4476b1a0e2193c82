/*
 * Supplies the boleto rules for bank 707 through FamiliaAgenciaCarteira. Two text builders produce
 * the agency-payee box and the printed nosso número, with the agency digit in both. Only three
 * logo names are set, so Entrega keeps its default.
 */
#include "slipengine/banks/FamiliaAgenciaCarteira.h"
#include "slipengine/model/Registro.h"

namespace talvo::slip {
namespace {

using namespace campos;

QString AgenciaCodigoCedente(const TcbTitulo& t) {
  // The box separates the agency digit with a hyphen and keeps both digits raw.
  return Agencia(t, 4) + u'-' + Conta(t).DigitoAgencia + u'/' + CodigoCedente(t, 7) + u'-' +
         t.Cedente->DigitoCodigoCedente;
}

QString NossoNumeroImpresso(const TcbTitulo& t) {
  // Here the agency digit follows the agency with no hyphen.
  return Agencia(t, 4) + Conta(t).DigitoAgencia + u'/' + Carteira(t, 3) + u'/' + NossoNumero(t, 10) + u'-' +
         DigitoDoTitulo(t);
}

}  // namespace

TALVO_BANCO(TcbBanco707) {
  return std::make_unique<FamiliaAgenciaCarteira>(
      QStringLiteral("707"), QStringLiteral("DAYCOVAL"), Arquivos::Nenhum,
      TextosAgenciaCarteira{AgenciaCodigoCedente, NossoNumeroImpresso, false},
      TBoletoDoBanco{.Logotipo = {.Recibo = QStringLiteral("imgNomeBancoDaycoval1"),
                                  .Registro = QStringLiteral("imgNomeBancoDaycoval2"),
                                  .Compensacao = QStringLiteral("imgNomeBancoDaycoval3")}});
}

}  // namespace talvo::slip
