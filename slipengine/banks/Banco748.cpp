/*
 * Supplies the boleto rules for bank 748 on TcbBancoRegras. ChaveCedente supplies the payee key to
 * both the nosso número digit and the free field. That field ends with its own Modulo11 check
 * digit. The printed nosso número splits the raw number into a 2-character and a 6-character part.
 */
#include "slipengine/banks/Campos.h"
#include "slipengine/model/Registro.h"

namespace talvo::slip {
namespace {

using namespace campos;

// The payee code, or the account number when the code is zero.
QString ChaveCedente(const TcbTitulo& t) {
  const QString codigo = CodigoCedente(t, 5);
  // F keeps the last five characters, so "0" and also "100000" become "00000" and fall back to the
  // account.
  return codigo == u"00000" ? NumeroConta(t, 5) : codigo;
}

class TcbBanco748Regras : public TcbBancoRegras {
 public:
  TcbBanco748Regras()
      : TcbBancoRegras(QStringLiteral("748"), QStringLiteral("SICREDI"), Arquivos::Nenhum,
                       {.CodigoNoBoleto = QStringLiteral("748-X"),
                        .NomeEmNegritoSemRegistro = true,
                        .Logotipo = {.Entrega = QStringLiteral("imgNomeBancoEntregaSicredi"),
                                     .Recibo = QStringLiteral("imgNomeBancoSicredi"),
                                     .Registro = QStringLiteral("imgNomeBancoSicredi2"),
                                     .Compensacao = QStringLiteral("imgNomeBancoSicredi3")}}) {}

  QString CalcularDigitoNossoNumero(const TcbTitulo& t) const override {
    // Agency 4, post 2, key 5 and nosso número 8 form a 19-digit row.
    return Modulo11(Agencia(t, 4) + F(Conta(t).PostoAgencia, 2) + ChaveCedente(t) + NossoNumero(t, 8), 9, false);
  }

  // The field closes with its own check digit.
  QString GetCampoLivreCodigoBarra(const TcbTitulo& t) const override {
    // Exactly 1 gives "1", any other value "3". The title digit is appended to the raw nosso
    // número before F keeps the last 9, so "2300001" and "5" give "023000015". With wallet 1,
    // agency 4, post 2, key 5 and "10", the field reaches 24 characters.
    const QString campo = (t.CobrancaRegistrada == 1 ? u'1' : u'3') + Carteira(t, 1) +
                          F(t.NossoNumero + DigitoDoTitulo(t), 9) + Agencia(t, 4) + F(Conta(t).PostoAgencia, 2) +
                          ChaveCedente(t) + QStringLiteral("10");
    // The check runs over all 24 characters, making 25.
    return campo + Modulo11(campo, 9, false);
  }

  void FormatarBoleto(const TcbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                      QString& AEspecieDocumento, QString& AUsoBanco) const override {
    AAgenciaCodigoCedente = Agencia(t, 4) + u'.' + Conta(t).PostoAgencia + u'.' + CodigoCedente(t, 5);
    // "23000015" prints as "23/000015-d": the first two characters, then six from the third.
    ANossoNumero = F(t.NossoNumero.left(2), 2) + u'/' + F(t.NossoNumero.mid(2, 6), 6) + u'-' + DigitoDoTitulo(t);
    ACarteira = Carteira(t, 3);
    AEspecieDocumento = QStringLiteral("DM");
    UsoBancoSePreenchido(t, 7, AUsoBanco);
  }
};

}  // namespace

TALVO_BANCO(TcbBanco748) { return std::make_unique<TcbBanco748Regras>(); }

}  // namespace talvo::slip
