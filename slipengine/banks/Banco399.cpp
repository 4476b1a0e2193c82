/*
 * Supplies the boleto rules for bank 399 on TcbBancoRegras, with CNR, payee-without-agency,
 * currency and kind set in the boleto options. CobrancaRegistrada chooses the case. A non-zero
 * value uses a 10-position nosso número with agency and ContaHsbc in the free field. Zero uses the
 * payee code, a shortened nosso número and the Julian date. Only a value of exactly 1 fills the
 * printed boxes.
 */
#include "slipengine/banks/Campos.h"
#include "slipengine/model/Registro.h"

namespace talvo::slip {
namespace {

using namespace campos;

// The account of the free field: correspondent 637 keeps six account digits when the account digit
// has one character.
QString ContaHsbc(const TcbTitulo& t) {
  const TcbContaBancaria& conta = Conta(t);
  // Other correspondents: account 5 plus digit zero-filled to 2, so "12345" with "6" gives
  // "1234506".
  if (conta.BancoCorrespondente != u"637") return NumeroConta(t, 5) + F(conta.DigitoConta, 2);
  // For 637 with a one-character digit: "123456" and "7" give "1234567".
  if (conta.DigitoConta.size() == 1) return NumeroConta(t, 6) + conta.DigitoConta;
  // For 637 with a longer digit the digit is appended as it stands.
  return NumeroConta(t, 5) + conta.DigitoConta;
}

// Registered collection is any value but 0 for the digit and the free field.
class TcbBanco399Regras : public TcbBancoRegras {
 public:
  TcbBanco399Regras()
      : TcbBancoRegras(
            QStringLiteral("399"), QStringLiteral("HSBC"), Arquivos::Recusa,
            {.Cnr = true,
             .CedenteSemAgencia = true,
             .LegendaLocalPagamento = QStringLiteral("Local de Pagamento (Pagar preferencialmente em agência do HSBC)"),
             .Moeda = QStringLiteral("REAL"),
             .EspecieDocumento = QStringLiteral("PD"),
             .NomeComLogo = true,
             .Logotipo = {.Entrega = QStringLiteral("imgNomeBancoEntrega"),
                          .Recibo = QStringLiteral("imgNomeBanco"),
                          .Registro = QStringLiteral("imgNomeBanco2"),
                          .Compensacao = QStringLiteral("imgNomeBanco03")}}) {}

  QString CalcularDigitoNossoNumero(const TcbTitulo& t) const override {
    // Registered: a 10-position nosso número with weight limit 7.
    if (t.CobrancaRegistrada != 0) return Modulo11(NossoNumero(t, 10), 7, false);
    // Unregistered: the raw nosso número, with no padding, and weight limit 9.
    return Modulo11(t.NossoNumero, 9, false);
  }

  QString GetCampoLivreCodigoBarra(const TcbTitulo& t) const override {
    if (t.CobrancaRegistrada != 0)
      return NossoNumero(t, 10) + Modulo11(NossoNumero(t, 10), 7, false) + Agencia(t, 4) + ContaHsbc(t) +
             QStringLiteral("001");
    // chopped drops the last three characters, or all of them when shorter, so "12345678" becomes
    // "12345" and then "0000000012345"; min keeps chopped from being asked for more than the size.
    return CodigoCedente(t, 7) + F(t.NossoNumero.chopped(std::min<qsizetype>(3, t.NossoNumero.size())), 13) +
           F(t.DataJuliana, 4) + u'2';
  }

  // Only a title of registered collection (exactly 1) gets the bank's boxes.
  void FormatarBoleto(const TcbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString&,
                      QString& AEspecieDocumento, QString& AUsoBanco) const override {
    // The kind is cleared before the registered check, so every title leaves this box empty.
    AEspecieDocumento.clear();
    if (t.CobrancaRegistrada != 1) return;
    const TcbContaBancaria& conta = Conta(t);
    // The same choice as ContaHsbc, printed with a hyphen before the digit.
    const bool seisDigitos = conta.BancoCorrespondente == u"637" && conta.DigitoConta.size() == 1;
    AAgenciaCodigoCedente = Agencia(t, 4) + u'/' +
                            (seisDigitos ? NumeroConta(t, 6) + u'-' + conta.DigitoConta
                                         : NumeroConta(t, 5) + u'-' + F(conta.DigitoConta, 2));
    ANossoNumero = NossoNumero(t, 10) + u'-' + DigitoDoTitulo(t);
    AUsoBanco = UsoBancoAparado(t);
  }
};

}  // namespace

TALVO_BANCO(TcbBanco399) { return std::make_unique<TcbBanco399Regras>(); }

}  // namespace talvo::slip
