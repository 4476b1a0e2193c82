/*
 * Supplies the boleto rules for bank 356 on TcbBancoRegras, with logos and the logo-with-name
 * flag. The nosso número digit is shared with bank 275 through DigitoReal. The free field and the
 * agency box each compute a Modulo10 over nosso número, agency and account.
 */
#include "slipengine/banks/Real.h"
#include "slipengine/model/Registro.h"

namespace talvo::slip {
namespace {

using namespace campos;

// The three digits run over the nosso número at 15, 13 and 7 positions; leading zeros leave a
// Modulo 10 unchanged, so they agree while the nosso número has at most 7 digits.
class TcbBanco356Regras : public TcbBancoRegras {
 public:
  TcbBanco356Regras()
      : TcbBancoRegras(QStringLiteral("356"), QStringLiteral("Banco Real ABN AMRO"), Arquivos::Recusa,
                       {.NomeComLogo = true,
                        .Logotipo = {.Entrega = QStringLiteral("imgNomeBancoEntregaReal"),
                                     .Recibo = QStringLiteral("imgNomeBancoReal"),
                                     .Registro = QStringLiteral("imgNomeBancoReal2"),
                                     .Compensacao = QStringLiteral("imgNomeBancoReal3")}}) {}

  // Same digit routine as bank 275.
  QString CalcularDigitoNossoNumero(const TcbTitulo& t) const override { return DigitoReal(t); }

  QString GetCampoLivreCodigoBarra(const TcbTitulo& t) const override {
    // Agency 4, account 7, the Modulo10 digit and nosso número 13 make 25 characters; agency and
    // account are formatted twice.
    return Agencia(t, 4) + NumeroConta(t, 7) + Modulo10(NossoNumero(t, 13) + Agencia(t, 4) + NumeroConta(t, 7)) +
           NossoNumero(t, 13);
  }

  void FormatarBoleto(const TcbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                      QString& AEspecieDocumento, QString& AUsoBanco) const override {
    // The box digit repeats the free field digit, computed here over the 7-position nosso número.
    AAgenciaCodigoCedente = Agencia(t, 4) + u'/' + NumeroConta(t, 7) + u'-' +
                            Modulo10(NossoNumero(t, 7) + Agencia(t, 4) + NumeroConta(t, 7));
    // Printed at 7 positions without a digit: "123" prints as "0000123".
    ANossoNumero = NossoNumero(t, 7);
    ACarteira = Carteira(t, 2);
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = UsoBancoAparado(t);
  }
};

}  // namespace

TALVO_BANCO(TcbBanco356) { return std::make_unique<TcbBanco356Regras>(); }

}  // namespace talvo::slip
