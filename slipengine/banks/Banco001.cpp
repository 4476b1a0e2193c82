/*
 * Sets the slip rules of bank 001 and registers them through TALVO_BANCO. The length of the
 * agreement code decides the nosso número width. A seven-character agreement uses 17 digits, and
 * the free field is six zeros, the nosso número and the carteira. Any other agreement uses 11
 * digits, followed by agency, cedente code and carteira. Both layouts add up to 25 positions:
 * 6+17+2 and 11+4+8+2.
 */
#include "slipengine/banks/Campos.h"
#include "slipengine/model/Registro.h"

namespace talvo::slip {
namespace {

using namespace campos;

// An agreement of exactly seven characters selects the 17-digit nosso número; the agreement itself
// then stays out of the free field.
bool ConvenioDeSete(const TcbTitulo& t) { return t.Cedente->CodigoConvenio.size() == 7; }

QString NossoNumeroDoConvenio(const TcbTitulo& t) { return NossoNumero(t, ConvenioDeSete(t) ? 17 : 11); }

class TcbBanco001Regras : public TcbBancoRegras {
 public:
  TcbBanco001Regras()
      : TcbBancoRegras(QStringLiteral("001"), QStringLiteral("Banco do Brasil SA"), Arquivos::Recusa,
                       {.PontosDoLocalPagamento = 7, .LegendaLocalPagamento = QStringLiteral("Local de Pagamento")}) {}

  // The digit is taken over the same width that the slip prints, 17 or 11.
  QString CalcularDigitoNossoNumero(const TcbTitulo& t) const override {
    return Modulo11(NossoNumeroDoConvenio(t), 9, false);
  }

  QString GetCampoLivreCodigoBarra(const TcbTitulo& t) const override {
    if (ConvenioDeSete(t)) return QStringLiteral("000000") % NossoNumero(t, 17) % Carteira(t, 2);
    return NossoNumero(t, 11) % Agencia(t, 4) % CodigoCedente(t, 8) % Carteira(t, 2);
  }

  void FormatarBoleto(const TcbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                      QString& AEspecieDocumento, QString& AUsoBanco) const override {
    AAgenciaCodigoCedente = Agencia(t, 4) + u'-' + Conta(t).DigitoAgencia + u'/' + CodigoCedente(t, 8) + u'-' +
                            t.Cedente->DigitoCodigoCedente;
    ANossoNumero = NossoNumeroDoConvenio(t);
    // The digit is appended only when the account's ImprimirDigitoBoleto is exactly 1.
    if (Conta(t).ImprimirDigitoBoleto == 1) ANossoNumero += u'-' + DigitoDoTitulo(t);
    ACarteira = Carteira(t, 2);
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = UsoBancoAparado(t);
  }
};

}  // namespace

TALVO_BANCO(TcbBanco001) { return std::make_unique<TcbBanco001Regras>(); }

}  // namespace talvo::slip
