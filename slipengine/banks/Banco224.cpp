/*
 * Registers bank 224 on FamiliaAgenciaCarteira with its own texts and Arquivos::Nenhum. The
 * cedente code takes nine positions, with its digit joined directly after. The printed nosso
 * número is agency/carteira/nosso número 10, a hyphen and its digit. No delivery logo is given.
 */
#include "slipengine/banks/FamiliaAgenciaCarteira.h"
#include "slipengine/model/Registro.h"

namespace talvo::slip {
namespace {

using namespace campos;

QString AgenciaCodigoCedente(const TcbTitulo& t) {
  return Agencia(t, 4) + u'/' + CodigoCedente(t, 9) + t.Cedente->DigitoCodigoCedente;
}

QString NossoNumeroImpresso(const TcbTitulo& t) {
  return Agencia(t, 4) + u'/' + Carteira(t, 3) + u'/' + NossoNumero(t, 10) + u'-' + DigitoDoTitulo(t);
}

}  // namespace

TALVO_BANCO(TcbBanco224) {
  return std::make_unique<FamiliaAgenciaCarteira>(
      QStringLiteral("224"), QStringLiteral("BANCO FIBRA"), Arquivos::Nenhum,
      TextosAgenciaCarteira{AgenciaCodigoCedente, NossoNumeroImpresso, false},
      TBoletoDoBanco{.Logotipo = {.Recibo = QStringLiteral("imgNomeBancoFibra1"),
                                  .Registro = QStringLiteral("imgNomebancoFibra2"),
                                  .Compensacao = QStringLiteral("imgNomeBancoFibra3")}});
}

}  // namespace talvo::slip
