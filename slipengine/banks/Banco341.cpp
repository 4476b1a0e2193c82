/*
 * Supplies the boleto rules for bank 341 on the cnab400 Itaú rules base, with the legend, logos
 * and the no-values-outside-registration flag passed up. The nosso número digit is a Modulo10 over
 * agency, account, wallet and nosso número. The free field reuses that digit and adds a second
 * Modulo10 over agency and account.
 */
#include "slipengine/banks/Campos.h"
#include "slipengine/cnab/Cnab400.h"
#include "slipengine/model/Registro.h"

namespace talvo::slip {
namespace {

using namespace campos;

// The account number enters the digit and the free field; the payee code only the printed box.
class TcbBanco341Regras : public cnab400::itau::TRegras {
 public:
  TcbBanco341Regras()
      : cnab400::itau::TRegras(QStringLiteral("341"), QStringLiteral("Banco Itaú S.A."), Arquivos::Cnab,
                               {.LegendaLocalPagamento = QStringLiteral(
                                    "Local de Pagamento (ATÉ O VENCIMENTO PAGUE PREFERENCIALMENTE NO ITAU)"),
                                .SemValoresForaDoRegistro = true,
                                .Logotipo = {.Entrega = QStringLiteral("imgNomeBancoEntregaItau"),
                                             .Recibo = QStringLiteral("imgNomeBancoItau"),
                                             .Registro = QStringLiteral("imgNomeBancoItau2"),
                                             .Compensacao = QStringLiteral("imgNomeBancoItau3")}}) {}

  QString CalcularDigitoNossoNumero(const TcbTitulo& t) const override {
    // 4 + 5 + 3 + 8 = 20 digits go into one Modulo10; changing any width changes the digit.
    return Modulo10(Agencia(t, 4) % NumeroConta(t, 5) % Carteira(t, 3) % NossoNumero(t, 8));
  }

  QString GetCampoLivreCodigoBarra(const TcbTitulo& t) const override {
    // Agency and account are formatted once because they appear twice, in the field and in its
    // second check digit.
    const QString agencia = Agencia(t, 4), conta = NumeroConta(t, 5);
    // Wallet 3, nosso número 8, digit 1, agency 4, account 5, agency-account digit 1 and "000"
    // make 25 characters.
    return Carteira(t, 3) % NossoNumero(t, 8) % CalcularDigitoNossoNumero(t) % agencia % conta %
           Modulo10(agencia % conta) % QStringLiteral("000");
  }

  void FormatarBoleto(const TcbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                      QString& AEspecieDocumento, QString& AUsoBanco) const override {
    AAgenciaCodigoCedente = Agencia(t, 4) + u'/' + CodigoCedente(t, 5) + u'-' + t.Cedente->DigitoCodigoCedente;
    // The printed nosso número carries the wallet first, as "109/00001234-5" for wallet 109 and
    // nosso número 1234.
    ANossoNumero = Carteira(t, 3) + u'/' + NossoNumero(t, 8) + u'-' + DigitoDoTitulo(t);
    ACarteira = Carteira(t, 3);
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = UsoBancoAparado(t);
  }
};

}  // namespace

TALVO_BANCO(TcbBanco341) { return std::make_unique<TcbBanco341Regras>(); }

}  // namespace talvo::slip
