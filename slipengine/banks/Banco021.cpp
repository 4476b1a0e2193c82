#include "slipengine/banks/Campos.h"
#include "slipengine/model/Registro.h"

namespace talvo::slip {
namespace {

using namespace campos;

// Weights 2, 1, ... from the right; a product above 9 counts as the product minus 9.
int Modulo10ASBACE(const QString& chave) {
  int soma = 0;
  int peso = 2;
  for (qsizetype i = chave.size() - 1; i >= 0; --i) {
    const int produto = Digito(chave[i]) * peso;
    soma += produto > 9 ? produto - 9 : produto;
    peso = 3 - peso;
  }
  return soma % 10 == 0 ? 0 : 10 - soma % 10;
}

// The two digits that close the free field. A remainder of 1 raises the first digit by one and the
// remainder is taken again; raising it changes the sum by 2, so this ends after one raise.
QString DigitosASBACE(const QString& chave) {
  int primeiro = Modulo10ASBACE(chave);
  int r = Modulo11(chave + QString::number(primeiro), 7, true).toInt();
  while (r == 1) {
    primeiro = (primeiro + 1) % 10;
    r = Modulo11(chave + QString::number(primeiro), 7, true).toInt();
  }
  return QString::number(primeiro) + QString::number(r == 0 ? 0 : 11 - r);
}

QString ChaveSemDigitos(const TcbTitulo& t) {
  const TcbContaBancaria& conta = Conta(t);
  return NossoNumero(t, 8) + F((conta.NumeroConta + conta.DigitoConta).left(11), 11) + QStringLiteral("4021");
}

class TcbBanco021Regras : public TcbBancoRegras {
 public:
  TcbBanco021Regras()
      : TcbBancoRegras(QStringLiteral("021"), QStringLiteral("BANESTES"), Arquivos::Recusa,
                       {.Modelo = TModeloBoleto::Boleto021}) {}

  QString CalcularDigitoNossoNumero(const TcbTitulo& t) const override {
    const QString primeiro = Modulo11(NossoNumero(t, 8), 9, false);
    return primeiro + Modulo11(NossoNumero(t, 8) + primeiro, 10, false);
  }

  QString GetCampoLivreCodigoBarra(const TcbTitulo& t) const override {
    const QString chave = ChaveSemDigitos(t);
    return chave + DigitosASBACE(chave);
  }

  // The slip prints the whole free field as the title's ASBACE key.
  QString ChaveASBACE(const QString& campoLivre) const override { return campoLivre; }

  void FormatarBoleto(const TcbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                      QString& AEspecieDocumento, QString& AUsoBanco) const override {
    AAgenciaCodigoCedente = Agencia(t, 4) + u'/' + CodigoCedente(t, 11) + u'-' + t.Cedente->DigitoCodigoCedente;
    ANossoNumero = NossoNumero(t, 8) + u'-' + DigitoDoTitulo(t);
    ACarteira = Carteira(t, 2);
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = UsoBancoAparado(t);
  }
};

}  // namespace

TALVO_BANCO(TcbBanco021) { return std::make_unique<TcbBanco021Regras>(); }

}  // namespace talvo::slip
