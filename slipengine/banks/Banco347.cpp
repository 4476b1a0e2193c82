/*
 * Supplies the boleto rules for bank 347 on TcbBancoRegras. The nosso número digit runs over
 * wallet and nosso número, while the free field carries a separate Modulo10 digit over nosso
 * número, agency and payee code. The printed boxes reuse that free field digit and map the
 * document kind to a two-digit code.
 */
#include "slipengine/banks/Campos.h"
#include "slipengine/model/Registro.h"

namespace talvo::slip {
namespace {

using namespace campos;

class TcbBanco347Regras : public TcbBancoRegras {
 public:
  TcbBanco347Regras()
      : TcbBancoRegras(QStringLiteral("347"), QStringLiteral("SUDAMERIS"), Arquivos::RecusaRetornoComoRemessa) {}

  QString CalcularDigitoNossoNumero(const TcbTitulo& t) const override {
    // Wallet 2 and nosso número 6 give an 8-digit row for Modulo11.
    return Modulo11(Carteira(t, 2) + NossoNumero(t, 6), 9, false);
  }

  QString GetCampoLivreCodigoBarra(const TcbTitulo& t) const override {
    // Agency 4, payee code 7, field digit 1 and nosso número 13 make 25 characters.
    return Agencia(t, 4) + CodigoCedente(t, 7) + DigitoDoCampoLivre(t) + NossoNumero(t, 13);
  }

  void FormatarBoleto(const TcbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                      QString& AEspecieDocumento, QString& AUsoBanco) const override {
    // The printed nosso número carries no digit.
    ANossoNumero = NossoNumero(t, 13);
    AAgenciaCodigoCedente = Agencia(t, 4) + u'.' + CodigoCedente(t, 7) + u'.' + DigitoDoCampoLivre(t);
    // The wallet is blank-filled on the right, so "1" prints as "1 ".
    ACarteira = FEsquerdaEspacos(t.Carteira, 2);
    AUsoBanco = UsoBancoAparado(t);
    AEspecieDocumento = Especie(t.EspecieDocumento);
  }

 private:
  // The same three parts as the free field, with the nosso número moved to the front.
  static QString DigitoDoCampoLivre(const TcbTitulo& t) {
    return Modulo10(NossoNumero(t, 13) + Agencia(t, 4) + CodigoCedente(t, 7));
  }

  // Both duplicate kinds share one code each; any kind not listed yields an empty string.
  static QString Especie(TEspecieDocumento especie) {
    switch (especie) {
      case edDuplicataMercantil:
      case edDuplicataMercantialIndicacao: return QStringLiteral("01");
      case edDuplicataServico:
      case edDuplicataServicoIndicacao: return QStringLiteral("08");
      case edNotaSeguro: return QStringLiteral("03");
      case edRecibo: return QStringLiteral("05");
      default: return {};
    }
  }
};

}  // namespace

TALVO_BANCO(TcbBanco347) { return std::make_unique<TcbBanco347Regras>(); }

}  // namespace talvo::slip
