/*
 * Sets the slip rules of bank 033 and registers them through TALVO_BANCO. The stored nosso
 * número's length picks a width of 7 or 12, and the check digit, the free field and the printed
 * number all follow that width. The free field is '9', cedente 7, nosso número 12, digit, '0' and
 * carteira 3, which is 25 positions.
 */
#include "slipengine/banks/Campos.h"
#include "slipengine/model/Registro.h"

namespace talvo::slip {
namespace {

using namespace campos;

// A nosso número of more than seven characters, as stored, is written at twelve digits.
int LarguraNossoNumero(const TcbTitulo& t) { return t.NossoNumero.size() > 7 ? 12 : 7; }

class TcbBanco033Regras : public TcbBancoRegras {
 public:
  TcbBanco033Regras()
      : TcbBancoRegras(QStringLiteral("033"), QStringLiteral("Santander"), Arquivos::Recusa,
                       {.CarteiraRCR = QStringLiteral("101"),
                        .PontosDoNomeSemRegistro = 15,
                        .Logotipo = {.Entrega = QStringLiteral("imgNomeBancoEntregaSantander"),
                                     .Recibo = QStringLiteral("imgNomeBancoSantander"),
                                     .Registro = QStringLiteral("imgNomeBancoSantander2"),
                                     .Compensacao = QStringLiteral("imgNomeBancoSantander3")}}) {}

  QString CalcularDigitoNossoNumero(const TcbTitulo& t) const override {
    return Modulo11(NossoNumero(t, LarguraNossoNumero(t)), 9, false);
  }

  QString GetCampoLivreCodigoBarra(const TcbTitulo& t) const override {
    const QString nosso =
        LarguraNossoNumero(t) == 12 ? NossoNumero(t, 12) : QStringLiteral("00000") + NossoNumero(t, 7);
    return u'9' + CodigoCedente(t, 7) + nosso + DigitoDoTitulo(t) + u'0' + Carteira(t, 3);
  }

  void FormatarBoleto(const TcbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                      QString& AEspecieDocumento, QString& AUsoBanco) const override {
    // A stored cedente code longer than seven characters prints at nine positions.
    AAgenciaCodigoCedente = Agencia(t, 4) + u'/' + CodigoCedente(t, t.Cedente->CodigoCedente.size() > 7 ? 9 : 7);
    ANossoNumero = NossoNumero(t, LarguraNossoNumero(t)) + u'-' + DigitoDoTitulo(t);
    ACarteira = Carteira(t, 3);
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = UsoBancoAparado(t);
  }
};

}  // namespace

TALVO_BANCO(TcbBanco033) { return std::make_unique<TcbBanco033Regras>(); }

}  // namespace talvo::slip
