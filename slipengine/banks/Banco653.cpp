/*
 * Supplies the boleto rules for bank 653 on the cnab400 Itaú rules base with its logos. The nosso
 * número digit is a plain Modulo10 over 8 positions. The free field leaves that digit out and
 * carries the bank's company code instead.
 */
#include "slipengine/banks/Campos.h"
#include "slipengine/cnab/Cnab400.h"
#include "slipengine/model/Registro.h"

namespace talvo::slip {
namespace {

using namespace campos;

class TcbBanco653Regras : public cnab400::itau::TRegras {
 public:
  TcbBanco653Regras()
      : cnab400::itau::TRegras(QStringLiteral("653"), QStringLiteral("Banco Indusval S. A. - Voiter"), Arquivos::Cnab,
                               {.Logotipo = {.Entrega = QStringLiteral("imgNomeBancoEntregaVoiter"),
                                             .Recibo = QStringLiteral("imgNomeBancoVoiter"),
                                             .Registro = QStringLiteral("imgNomeBancoVoiter2"),
                                             .Compensacao = QStringLiteral("imgNomeBancoVoiter3")}}) {}

  // Only the 8-position nosso número enters the digit.
  QString CalcularDigitoNossoNumero(const TcbTitulo& t) const override { return Modulo10(NossoNumero(t, 8)); }

  QString GetCampoLivreCodigoBarra(const TcbTitulo& t) const override {
    // "30000", nosso número 8, company code 8 and "0000" make 25 characters, with no nosso número
    // digit.
    return QStringLiteral("30000") + NossoNumero(t, 8) + F(t.Cedente->CodigoEmpresaBanco, 8) + QStringLiteral("0000");
  }

  void FormatarBoleto(const TcbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                      QString& AEspecieDocumento, QString& AUsoBanco) const override {
    // The payee code takes 9 positions, and its digit is appended untrimmed.
    AAgenciaCodigoCedente = Agencia(t, 4) + u'/' + CodigoCedente(t, 9) + u'-' + t.Cedente->DigitoCodigoCedente;
    // Printed without the digit.
    ANossoNumero = NossoNumero(t, 8);
    ACarteira = Carteira(t, 3);
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = UsoBancoAparado(t);
  }
};

}  // namespace

TALVO_BANCO(TcbBanco653) { return std::make_unique<TcbBanco653Regras>(); }

}  // namespace talvo::slip
