/*
 * Supplies the boleto rules for bank 275 on top of TcbBancoRegras, and the TALVO_BANCO block at
 * the end returns a fresh instance. The nosso número digit comes from DigitoReal. The free field
 * and the printed boxes are built from the same agency, account and nosso número fields.
 */
#include "slipengine/banks/Real.h"
#include "slipengine/model/Registro.h"

namespace talvo::slip {
namespace {

using namespace campos;

class TcbBanco275Regras : public TcbBancoRegras {
 public:
  TcbBanco275Regras() : TcbBancoRegras(QStringLiteral("275"), QStringLiteral("Banco Real S.A."), Arquivos::Recusa) {}

  QString CalcularDigitoNossoNumero(const TcbTitulo& t) const override { return DigitoReal(t); }

  QString GetCampoLivreCodigoBarra(const TcbTitulo& t) const override {
    // Agency 4, account 7, account digit 1 and nosso número 13 make 25 characters, each cut or
    // zero-filled by F.
    return Agencia(t, 4) + NumeroConta(t, 7) + F(Conta(t).DigitoConta, 1) + NossoNumero(t, 13);
  }

  void FormatarBoleto(const TcbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                      QString& AEspecieDocumento, QString& AUsoBanco) const override {
    AAgenciaCodigoCedente = Agencia(t, 4) + u'/' + NumeroConta(t, 7) + u'-' + Conta(t).DigitoConta;
    // The printed nosso número takes 15 positions, two more than the free field.
    ANossoNumero = NossoNumero(t, 15) + u'-' + DigitoDoTitulo(t);
    ACarteira = Carteira(t, 1);
    // This bank prints no document kind.
    AEspecieDocumento.clear();
    AUsoBanco = UsoBancoAparado(t);
  }
};

}  // namespace

TALVO_BANCO(TcbBanco275) { return std::make_unique<TcbBanco275Regras>(); }

}  // namespace talvo::slip
