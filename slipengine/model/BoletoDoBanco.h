#pragma once
// What a bank's printed slip does its own way, declared by the bank (TcbBancoRegras). A member left out
// is the common slip; "the common forms" are TBoleto and TBoletoSemRegistro, where the two banks with a
// form of their own (021, 104) print the common boxes whatever their bank says.

#include <QString>

namespace talvo::slip {

// The slip forms: the common one, the two banks' own, the one of a CNR title outside registered collection.
enum class TModeloBoleto { Boleto, Boleto021, Boleto104, SemRegistro };

// The components of the common forms that hold the bank's logo, part by part; the delivery receipt's empty
// when it holds none. A bank without a logo leaves them all empty.
struct TLogotipoDoBanco {
  QString Entrega{}, Recibo{}, Registro{}, Compensacao{};

  bool Tem() const { return !Recibo.isEmpty(); }
};

struct TBoletoDoBanco {
  // The form the bank's titles are printed on.
  TModeloBoleto Modelo = TModeloBoleto::Boleto;
  // A title outside registered collection (CobrancaRegistrada 0) is the bank's CNR slip: printed on
  // TBoletoSemRegistro, its nosso número there without the digit, no document boxes, no write-off code.
  bool Cnr = false;
  // The payee box holds the payee code alone, without the agency (the common forms).
  bool CedenteSemAgencia = false;
  // The place of payment as the title has it, not in capitals (the common forms).
  bool LocalPagamentoComoEsta = false;
  // Point size of the place of payment on the common forms.
  int PontosDoLocalPagamento = 8;
  // The place of payment's caption; empty: the common caption, which names the bank.
  QString LegendaLocalPagamento{};
  // The bank box's text on the common forms; empty: the code and its digit.
  QString CodigoNoBoleto{};
  // The currency box on the common forms; empty: "R$".
  QString Moeda{};
  // The document kind box on the common forms; empty: what the bank's boxes give.
  QString EspecieDocumento{};
  // The wallet printed as "RCR" on the common forms; empty: none.
  QString CarteiraRCR{};
  // The bank's name stays beside its logo; on TBoletoSemRegistro the logo is shown only then.
  bool NomeComLogo = false;
  // Point size of the bank's name on TBoleto (0: the form's own) and on TBoletoSemRegistro.
  int PontosDoNome = 0;
  int PontosDoNomeSemRegistro = 10;
  // On TBoletoSemRegistro the name is set in Arial 10 bold.
  bool NomeEmNegritoSemRegistro = false;
  // On TBoleto a title outside registered collection leaves the wallet and the amount boxes blank.
  bool SemValoresForaDoRegistro = false;
  // The title's instructions come before the standard observations on TBoleto.
  bool InstrucoesAntesDasObservacoes = false;
  TLogotipoDoBanco Logotipo{};
};

}  // namespace talvo::slip
