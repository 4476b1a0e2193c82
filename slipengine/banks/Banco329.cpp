/*
 * Supplies the boleto rules for bank 329 on a FamiliaBradesco base, which also takes the printed
 * legend, code, ordering flag and logo names. Only FormatarBoleto is overridden here, so the digit
 * and the free field come from the base.
 */
#include "slipengine/banks/FamiliaBradesco.h"
#include "slipengine/model/Registro.h"

namespace talvo::slip {
namespace {

using namespace campos;

class TcbBanco329Regras : public FamiliaBradesco {
 public:
  TcbBanco329Regras()
      : FamiliaBradesco(QStringLiteral("329"), QStringLiteral("QI SCD"), Arquivos::Nenhum,
                        {.LegendaLocalPagamento = QStringLiteral("Local de Pagamento"),
                         .CodigoNoBoleto = QStringLiteral("329-8"),
                         .InstrucoesAntesDasObservacoes = true,
                         .Logotipo = {.Entrega = QStringLiteral("imgNomeBancoEntregaQI"),
                                      .Recibo = QStringLiteral("imgNomeBancoQI"),
                                      .Registro = QStringLiteral("imgNomeBancoQI2"),
                                      .Compensacao = QStringLiteral("imgNomeBancoQI3")}}) {}

  void FormatarBoleto(const TcbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                      QString& AEspecieDocumento, QString& AUsoBanco) const override {
    // CodigoCedenteInteiro never cuts a payee code longer than 7, so the box can grow beyond its
    // usual width.
    AAgenciaCodigoCedente = Agencia(t, 4) + u'/' + CodigoCedenteInteiro(t) + u'-' + t.Cedente->DigitoCodigoCedente;
    // left(11) keeps the first characters, not the last: "1234567890123" prints as "12345678901",
    // while a short "42" becomes "00000000042".
    ANossoNumero = F(t.NossoNumero.left(11), 11) + u'-' + DigitoDoTitulo(t);
    ACarteira = Carteira(t, 3);
    AEspecieDocumento = QStringLiteral("DM");
    // When the trimmed UsoBanco is blank, AUsoBanco keeps whatever the caller put in it.
    UsoBancoSePreenchido(t, 7, AUsoBanco);
  }
};

}  // namespace

TALVO_BANCO(TcbBanco329) { return std::make_unique<TcbBanco329Regras>(); }

}  // namespace talvo::slip
