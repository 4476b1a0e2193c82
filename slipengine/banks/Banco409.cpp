/*
 * Supplies the boleto rules for bank 409 on TcbBancoRegras. The nosso número digit is a Modulo11
 * over the 10-position nosso número. SuperDigito then checks "1", the nosso número and that digit
 * together. Both digits appear in the free field, which also carries the due date, and in the
 * printed nosso número.
 */
#include "slipengine/banks/Campos.h"
#include "slipengine/model/Registro.h"

namespace talvo::slip {
namespace {

using namespace campos;

// A 12-character row, "1" + nosso número 10 + digit, gives the second check digit.
QString SuperDigito(const TcbTitulo& t, const QString& digito) {
  return Modulo11(u'1' + NossoNumero(t, 10) + digito, 9, false);
}

class TcbBanco409Regras : public TcbBancoRegras {
 public:
  TcbBanco409Regras()
      : TcbBancoRegras(QStringLiteral("409"), QStringLiteral("UNIBANCO"), Arquivos::Recusa,
                       {.LocalPagamentoComoEsta = true,
                        .LegendaLocalPagamento =
                            QStringLiteral("Local de Pagamento:   Até o vencimento pagável em qualquer Banco.")}) {}

  QString CalcularDigitoNossoNumero(const TcbTitulo& t) const override {
    return Modulo11(NossoNumero(t, 10), 9, false);
  }

  QString GetCampoLivreCodigoBarra(const TcbTitulo& t) const override {
    // The digit is computed once so the field and SuperDigito use the same value.
    const QString digito = CalcularDigitoNossoNumero(t);
    // "04", yyMMdd 6, agency 4, agency digit 1, nosso número 10 and two digits make 25 characters.
    return QStringLiteral("04") + t.DataVencimento.toString(QStringLiteral("yyMMdd")) + Agencia(t, 4) +
           F(Conta(t).DigitoAgencia, 1) + NossoNumero(t, 10) + digito + SuperDigito(t, digito);
  }

  void FormatarBoleto(const TcbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                      QString& AEspecieDocumento, QString& AUsoBanco) const override {
    // The agency is blank-filled, not zero-filled, in this box only.
    AAgenciaCodigoCedente = FEspacos(Conta(t).CodigoAgencia, 4) + u'-' + F(Conta(t).DigitoAgencia, 1) + u'/' +
                            CodigoCedente(t, 6) + u'-' + F(t.Cedente->DigitoCodigoCedente, 1);
    const QString digito = DigitoDoTitulo(t);
    // Printed as "1/0000001234d/s", with the digit joined to the number and the super digit after
    // the slash.
    ANossoNumero = QStringLiteral("1/") + NossoNumero(t, 10) + digito + u'/' + SuperDigito(t, digito);
    ACarteira = FEsquerdaEspacos(t.Carteira, 3);
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = UsoBancoAparado(t);
  }
};

}  // namespace

TALVO_BANCO(TcbBanco409) { return std::make_unique<TcbBanco409Regras>(); }

}  // namespace talvo::slip
