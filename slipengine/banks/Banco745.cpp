/*
 * Supplies the boleto rules for bank 745 on TcbBancoRegras. The digit is Modulo11Padrao over an
 * 11-position nosso número. The free field puts "3", wallet, agreement code, nosso número and that
 * digit together. FormatarBoleto fills the document kind only for the two duplicate kinds.
 */
#include "slipengine/banks/Campos.h"
#include "slipengine/model/Registro.h"

namespace talvo::slip {
namespace {

using namespace campos;

class TcbBanco745Regras : public TcbBancoRegras {
 public:
  TcbBanco745Regras() : TcbBancoRegras(QStringLiteral("745"), QStringLiteral("CITIBANK"), Arquivos::Recusa) {}

  QString CalcularDigitoNossoNumero(const TcbTitulo& t) const override { return Modulo11Padrao(NossoNumero(t, 11)); }

  QString GetCampoLivreCodigoBarra(const TcbTitulo& t) const override {
    // 1 + wallet 3 + agreement 9 + nosso número 11 + digit 1 make 25 characters.
    return u'3' + Carteira(t, 3) + F(t.Cedente->CodigoConvenio, 9) + NossoNumero(t, 11) + CalcularDigitoNossoNumero(t);
  }

  // The wallet box is the caller's; the document kind too, but for the two kinds of duplicate.
  void FormatarBoleto(const TcbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString&,
                      QString& AEspecieDocumento, QString& AUsoBanco) const override {
    // The agreement code takes the place of the payee code in this box.
    AAgenciaCodigoCedente = Agencia(t, 4) + u'/' + F(t.Cedente->CodigoConvenio, 9);
    // Printed at 10 positions although the digit was computed over 11.
    ANossoNumero = NossoNumero(t, 10) + u'-' + DigitoDoTitulo(t);
    if (t.EspecieDocumento == edDuplicataMercantil)
      AEspecieDocumento = QStringLiteral("DM");
    else if (t.EspecieDocumento == edDuplicataMercantialIndicacao)
      AEspecieDocumento = QStringLiteral("DMI");
    AUsoBanco = UsoBancoAparado(t);
  }
};

}  // namespace

TALVO_BANCO(TcbBanco745) { return std::make_unique<TcbBanco745Regras>(); }

}  // namespace talvo::slip
