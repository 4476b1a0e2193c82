/*
 * Builds the nosso-número digit and the barcode free field for the banks of this family, and fills
 * the slip's boxes. The agency and nosso-número texts come from the function pointers in textos_;
 * the wallet, species and bank-use texts are common to every bank of the family.
 */
#include "slipengine/banks/FamiliaAgenciaCarteira.h"

namespace talvo::slip {

using namespace campos;

QString FamiliaAgenciaCarteira::CalcularDigitoNossoNumero(const TcbTitulo& t) const {
  return Modulo10(Agencia(t, 4) + Carteira(t, 3) + NossoNumero(t, 10));
}

QString FamiliaAgenciaCarteira::GetCampoLivreCodigoBarra(const TcbTitulo& t) const {
  // Agency 4, wallet 3, agreement code 7 and nosso número 10, then the digit, which runs over
  // agency, wallet and nosso número only.
  return Agencia(t, 4) + Carteira(t, 3) + F(t.Cedente->CodigoConvenio, 7) + NossoNumero(t, 10) +
         CalcularDigitoNossoNumero(t);
}

void FamiliaAgenciaCarteira::FormatarBoleto(const TcbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                                            QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco) const {
  AAgenciaCodigoCedente = textos_.agenciaCodigoCedente(t);
  ANossoNumero = textos_.nossoNumero(t);
  ACarteira = Carteira(t, 3);
  AEspecieDocumento = QStringLiteral("DM");
  AUsoBanco = textos_.usoBancoAparado ? UsoBancoAparado(t) : Conta(t).UsoBanco;
}

}  // namespace talvo::slip
