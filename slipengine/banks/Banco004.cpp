/*
 * Sets the slip rules of bank 004 and registers them through TALVO_BANCO. The nosso número is
 * always seven digits, with a Modulo11 digit over those seven. The free field joins agency 4,
 * account 7, account digit 1, nosso número 7, its digit 1, carteira 2 and "000", 25 positions in
 * all. The printed nosso número always carries its digit.
 */
#include "slipengine/banks/Campos.h"
#include "slipengine/model/Registro.h"

namespace talvo::slip {
namespace {

using namespace campos;

class TcbBanco004Regras : public TcbBancoRegras {
 public:
  TcbBanco004Regras()
      : TcbBancoRegras(QStringLiteral("004"), QStringLiteral("BANCO DO NORDESTE"), Arquivos::Recusa,
                       {.PontosDoNome = 8, .PontosDoNomeSemRegistro = 8}) {}

  QString CalcularDigitoNossoNumero(const TcbTitulo& t) const override { return Modulo11(NossoNumero(t, 7), 9, false); }

  QString GetCampoLivreCodigoBarra(const TcbTitulo& t) const override {
    return Agencia(t, 4) + NumeroConta(t, 7) + F(Conta(t).DigitoConta, 1) + NossoNumero(t, 7) +
           F(DigitoDoTitulo(t), 1) + Carteira(t, 2) + QStringLiteral("000");
  }

  void FormatarBoleto(const TcbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                      QString& AEspecieDocumento, QString& AUsoBanco) const override {
    AAgenciaCodigoCedente = Agencia(t, 4) + u'-' + Conta(t).DigitoAgencia + u'/' + CodigoCedente(t, 7) + u'-' +
                            t.Cedente->DigitoCodigoCedente;
    ANossoNumero = NossoNumero(t, 7) + u'-' + DigitoDoTitulo(t);
    ACarteira = Carteira(t, 2);
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = UsoBancoAparado(t);
  }
};

}  // namespace

TALVO_BANCO(TcbBanco004) { return std::make_unique<TcbBanco004Regras>(); }

}  // namespace talvo::slip
