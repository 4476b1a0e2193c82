/*
 * Supplies the boleto rules for bank 479 on TcbBancoRegras. The digit runs over an 8-position
 * nosso número. The free field carries the payee code, a 14-position nosso número, that digit and
 * a final "8".
 */
#include "slipengine/banks/Campos.h"
#include "slipengine/model/Registro.h"

namespace talvo::slip {
namespace {

using namespace campos;

class TcbBanco479Regras : public TcbBancoRegras {
 public:
  TcbBanco479Regras() : TcbBancoRegras(QStringLiteral("479"), QStringLiteral("Bank Boston"), Arquivos::Recusa) {}

  QString CalcularDigitoNossoNumero(const TcbTitulo& t) const override { return Modulo11(NossoNumero(t, 8), 9, false); }

  QString GetCampoLivreCodigoBarra(const TcbTitulo& t) const override {
    // Payee code 9, nosso número 14, digit 1 and "8" make 25 characters.
    return CodigoCedente(t, 9) + NossoNumero(t, 14) + CalcularDigitoNossoNumero(t) + u'8';
  }

  void FormatarBoleto(const TcbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                      QString& AEspecieDocumento, QString& AUsoBanco) const override {
    // Agency and payee code print raw, with no width or fill.
    AAgenciaCodigoCedente = Conta(t).CodigoAgencia + u'/' + t.Cedente->CodigoCedente;
    // Blank-filled on the left to 14, so short numbers print with leading spaces.
    ANossoNumero = FEspacos(t.NossoNumero, 14) + u'-' + DigitoDoTitulo(t);
    ACarteira = FEsquerdaEspacos(t.Carteira, 3);
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = UsoBancoAparado(t);
  }
};

}  // namespace

TALVO_BANCO(TcbBanco479) { return std::make_unique<TcbBanco479Regras>(); }

}  // namespace talvo::slip
