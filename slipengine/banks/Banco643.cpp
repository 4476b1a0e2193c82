/*
 * Supplies the boleto rules for bank 643 through FamiliaAgenciaCarteira. It passes a box of agency
 * and payee code without any digits and a printed nosso número of agency, wallet, number and
 * digit.
 */
#include "slipengine/banks/FamiliaAgenciaCarteira.h"
#include "slipengine/model/Registro.h"

namespace talvo::slip {
namespace {

using namespace campos;

// No agency or payee digit in this box.
QString AgenciaCodigoCedente(const TcbTitulo& t) { return Agencia(t, 4) + u'/' + CodigoCedente(t, 7); }

// The digit follows the nosso número with no hyphen.
QString NossoNumeroImpresso(const TcbTitulo& t) {
  return Agencia(t, 4) + u'/' + Carteira(t, 3) + u'/' + NossoNumero(t, 10) + DigitoDoTitulo(t);
}

}  // namespace

TALVO_BANCO(TcbBanco643) {
  // Passes false as the flag, unlike bank 604.
  return std::make_unique<FamiliaAgenciaCarteira>(
      QStringLiteral("643"), QStringLiteral("Banco Pine S/A"), Arquivos::Recusa,
      TextosAgenciaCarteira{AgenciaCodigoCedente, NossoNumeroImpresso, false},
      TBoletoDoBanco{.Logotipo = {.Entrega = QStringLiteral("imgNomeBancoEntregaPine"),
                                  .Recibo = QStringLiteral("imgNomeBancoPine1"),
                                  .Registro = QStringLiteral("imgNomeBancoPine2"),
                                  .Compensacao = QStringLiteral("imgNomeBancoPine3")}});
}

}  // namespace talvo::slip
