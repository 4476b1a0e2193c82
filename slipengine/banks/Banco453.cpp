/*
 * Supplies the boleto rules for bank 453 on TcbBancoRegras. Contrato joins contract type, number
 * and digit into 10 characters. That string enters both the digit row and the free field. The
 * printed box shows account type and account instead, and the wallet box is always "CV".
 */
#include "slipengine/banks/Campos.h"
#include "slipengine/model/Registro.h"

namespace talvo::slip {
namespace {

using namespace campos;

// The digit and the free field carry the contract; the printed box the account.
class TcbBanco453Regras : public TcbBancoRegras {
 public:
  TcbBanco453Regras() : TcbBancoRegras(QStringLiteral("453"), QStringLiteral("BANCO RURAL"), Arquivos::Recusa) {}

  QString CalcularDigitoNossoNumero(const TcbTitulo& t) const override {
    // A Modulo10Pesos result of 3 gives digit "7"; 0 stays "0", as does any text toInt cannot
    // read.
    const int s = Modulo10Pesos(Agencia(t, 4) + Contrato(t) + NossoNumero(t, 7)).toInt();
    return QString::number(s == 0 ? 0 : 10 - s);
  }

  QString GetCampoLivreCodigoBarra(const TcbTitulo& t) const override {
    // "0", agency 3, contract 10, nosso número 7, digit 1 and "000" make 25; the agency is at 3
    // here but 4 in the digit row.
    return u'0' + Agencia(t, 3) + Contrato(t) + NossoNumero(t, 7) + F(DigitoDoTitulo(t), 1) + QStringLiteral("000");
  }

  void FormatarBoleto(const TcbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                      QString& AEspecieDocumento, QString& AUsoBanco) const override {
    AAgenciaCodigoCedente =
        Agencia(t, 4) + u' ' + F(Conta(t).TipoConta, 2) + u'.' + NumeroConta(t, 7) + u'-' + Conta(t).DigitoConta;
    ANossoNumero = NossoNumero(t, 7) + u'-' + DigitoDoTitulo(t);
    ACarteira = QStringLiteral("CV");
    AEspecieDocumento = QStringLiteral("DM");
    // Unlike the other boxes, UsoBanco is zero-filled to 10 rather than trimmed.
    AUsoBanco = F(Conta(t).UsoBanco, 10);
  }

 private:
  // Type 2 + number 7 + digit 1, each zero-filled on the left.
  static QString Contrato(const TcbTitulo& t) {
    const TcbContaBancaria& conta = Conta(t);
    return F(conta.TipoContrato, 2) + F(conta.NumeroContrato, 7) + F(conta.DigitoContrato, 1);
  }
};

}  // namespace

TALVO_BANCO(TcbBanco453) { return std::make_unique<TcbBanco453Regras>(); }

}  // namespace talvo::slip
