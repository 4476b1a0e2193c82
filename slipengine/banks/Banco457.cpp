/*
 * Supplies the boleto rules for bank 457 on a FamiliaBradesco base, passing only the logo names.
 * Only FormatarBoleto is overridden, so the digit and the free field come from the base. The boxes
 * print agency and payee digits, wallet and nosso número.
 */
#include "slipengine/banks/FamiliaBradesco.h"
#include "slipengine/model/Registro.h"

namespace talvo::slip {
namespace {

using namespace campos;

class TcbBanco457Regras : public FamiliaBradesco {
 public:
  TcbBanco457Regras()
      : FamiliaBradesco(QStringLiteral("457"), QStringLiteral("UY3"), Arquivos::Nenhum,
                        {.Logotipo = {.Entrega = QStringLiteral("imgNomeBancoEntregaUY3"),
                                      .Recibo = QStringLiteral("imgNomeBancoUY3"),
                                      .Registro = QStringLiteral("imgNomeBancoUY32"),
                                      .Compensacao = QStringLiteral("imgNomeBancoUY33")}}) {}

  void FormatarBoleto(const TcbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                      QString& AEspecieDocumento, QString& AUsoBanco) const override {
    // Both digits are inserted as they stand, with no width, and the payee code is never cut.
    AAgenciaCodigoCedente = Agencia(t, 4) + u'-' + Conta(t).DigitoAgencia + u'/' + CodigoCedenteInteiro(t) + u'-' +
                            t.Cedente->DigitoCodigoCedente;
    // Wallet and 11-position nosso número, as "09/00000001234-5".
    ANossoNumero = Carteira(t, 2) + u'/' + NossoNumero(t, 11) + u'-' + DigitoDoTitulo(t);
    ACarteira = Carteira(t, 2);
    AEspecieDocumento = QStringLiteral("DM");
    // UsoBanco is copied untrimmed, spaces included.
    AUsoBanco = Conta(t).UsoBanco;
  }
};

}  // namespace

TALVO_BANCO(TcbBanco457) { return std::make_unique<TcbBanco457Regras>(); }

}  // namespace talvo::slip
