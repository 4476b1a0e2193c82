/*
 * Supplies the boleto rules for bank 756 on TcbBancoRegras. CalcularDigitoSicoob computes the
 * nosso número digit from agency, client code with digit, and nosso número. CedenteSicoob strips
 * and refills the payee code for the free field and the box. The digit is printed only when the
 * account asks for it.
 */
#include "slipengine/banks/Campos.h"
#include "slipengine/model/Registro.h"

namespace talvo::slip {
namespace {

using namespace campos;

// Agency (4), client (10) and nosso número (7) as one row weighted 3, 1, 9, 7, ... from the left.
QString CalcularDigitoSicoob(const QString& agencia, const QString& cliente, const QString& nossoNumero) {
  // The four weights repeat from the left, so positions 0, 4, 8, ... get 3.
  static const int kPesos[4] = {3, 1, 9, 7};
  // 4 + 10 + 7 = 21 digits, each zero-filled on the left.
  const QString linha = F(agencia, 4) + F(cliente, 10) + F(nossoNumero, 7);
  int soma = 0;
  for (qsizetype i = 0; i < linha.size(); ++i) soma += Digito(linha[i]) * kPesos[i % 4];
  const int r = soma % 11;
  // A sum of 47 leaves 3 and gives "8"; remainders 0 and 1 both give "0".
  return QString::number(r <= 1 ? 0 : 11 - r);
}

// Everything before the first "-" or non-zero digit of the payee code is dropped.
QString CedenteSicoob(const TcbTitulo& t) { return F(RemoverZerosEsquerda(t.Cedente->CodigoCedente), 6); }

class TcbBanco756Regras : public TcbBancoRegras {
 public:
  TcbBanco756Regras()
      : TcbBancoRegras(QStringLiteral("756"), QStringLiteral("SICOOB"), Arquivos::Nenhum,
                       {.Logotipo = {.Entrega = QStringLiteral("imgNomeBancoEntregaSicoob"),
                                     .Recibo = QStringLiteral("imgNomeBancoSicoob"),
                                     .Registro = QStringLiteral("imgNomeBancoSicoob2"),
                                     .Compensacao = QStringLiteral("imgNomeBancoSicoob3")}}) {}

  QString CalcularDigitoNossoNumero(const TcbTitulo& t) const override {
    // The client is payee code 9 plus its digit 1; the nosso número goes in raw and is sized
    // inside.
    return CalcularDigitoSicoob(Conta(t).CodigoAgencia, CodigoCedente(t, 9) + F(t.Cedente->DigitoCodigoCedente, 1),
                                t.NossoNumero);
  }

  // The parcel keeps its first three characters, zero-filled on the right: "1" is "100".
  QString GetCampoLivreCodigoBarra(const TcbTitulo& t) const override {
    // The wallet appears twice: wallet "1" gives "1" and "01". Wallet 1, agency 4, wallet 2, payee
    // 6, payee digit 1, nosso número 7, digit 1 and parcel 3 make 25 characters.
    return Carteira(t, 1) + Agencia(t, 4) + Carteira(t, 2) + CedenteSicoob(t) + F(t.Cedente->DigitoCodigoCedente, 1) +
           NossoNumero(t, 7) + F(DigitoDoTitulo(t), 1) + FEsquerda(t.Parcela, 3);
  }

  void FormatarBoleto(const TcbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                      QString& AEspecieDocumento, QString& AUsoBanco) const override {
    // The payee digit follows the code with no separator.
    AAgenciaCodigoCedente = Agencia(t, 4) + u'/' + CedenteSicoob(t) + t.Cedente->DigitoCodigoCedente;
    ANossoNumero = NossoNumero(t, 7);
    // Only a value of exactly 1 prints the digit.
    if (Conta(t).ImprimirDigitoBoleto == 1) ANossoNumero += u'-' + DigitoDoTitulo(t);
    ACarteira = Carteira(t, 1);
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = UsoBancoAparado(t);
  }
};

}  // namespace

TALVO_BANCO(TcbBanco756) { return std::make_unique<TcbBanco756Regras>(); }

}  // namespace talvo::slip
