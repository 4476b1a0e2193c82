/*
 * Supplies the boleto rules for bank 422 on TcbBancoRegras. The nosso número digit comes from
 * Modulo11Variante over 8 positions. The free field wraps agency, account, payee digit, nosso
 * número and that digit between a leading "7" and a trailing "2".
 */
#include "slipengine/banks/Campos.h"
#include "slipengine/model/Registro.h"

namespace talvo::slip {
namespace {

using namespace campos;

// The free field carries the account number where the printed box carries the payee code.
class TcbBanco422Regras : public TcbBancoRegras {
 public:
  TcbBanco422Regras() : TcbBancoRegras(QStringLiteral("422"), QStringLiteral("Banco Safra"), Arquivos::Recusa) {}

  QString CalcularDigitoNossoNumero(const TcbTitulo& t) const override {
    return Modulo11Variante(NossoNumero(t, 8), 9, false);
  }

  QString GetCampoLivreCodigoBarra(const TcbTitulo& t) const override {
    // 1 + agency 5 + account 8 + payee digit 1 + nosso número 8 + digit 1 + 1 make 25 characters;
    // F keeps only the last character of each digit.
    return u'7' + Agencia(t, 5) + NumeroConta(t, 8) + F(t.Cedente->DigitoCodigoCedente, 1) + NossoNumero(t, 8) +
           F(DigitoDoTitulo(t), 1) + u'2';
  }

  void FormatarBoleto(const TcbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                      QString& AEspecieDocumento, QString& AUsoBanco) const override {
    // Agency at 5 here as in the free field, while the code is at 8.
    AAgenciaCodigoCedente = Agencia(t, 5) + u'/' + CodigoCedente(t, 8) + u'-' + F(t.Cedente->DigitoCodigoCedente, 1);
    ANossoNumero = NossoNumero(t, 8) + u'-' + DigitoDoTitulo(t);
    ACarteira = Carteira(t, 2);
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = UsoBancoAparado(t);
  }
};

}  // namespace

TALVO_BANCO(TcbBanco422) { return std::make_unique<TcbBanco422Regras>(); }

}  // namespace talvo::slip
