#include "slipengine/banks/FamiliaBradesco.h"
#include "slipengine/banks/Relogio.h"
#include "slipengine/model/Registro.h"

namespace talvo::slip {
namespace {

using namespace campos;

QString AnoCorrente() { return Hoje().toString(QStringLiteral("yy")); }

// Eight digits of the nosso número and their Modulo 11 variant, the key of correspondent 422.
QString NossoNumero422(const TcbTitulo& t) { return NossoNumero(t, 8) + Modulo11Variante(NossoNumero(t, 8), 9, false); }

// Every layout follows the account's correspondent bank, compared as it stands; empty is none.
class TcbBanco237Regras : public TcbBancoRegras {
 public:
  TcbBanco237Regras() : TcbBancoRegras(QStringLiteral("237"), QStringLiteral("BRADESCO S.A."), Arquivos::Nenhum) {}

  // Through correspondents 229 and 707 the bank box and the caption of the place of payment are their own.
  QString CodigoNoBoleto(const TcbTitulo& t) const override {
    const QString& correspondente = Conta(t).BancoCorrespondente;
    if (correspondente == u"229") return QStringLiteral("237-2");
    if (correspondente == u"707") return QStringLiteral("237-4");
    return {};
  }

  QString LegendaLocalPagamento(const TcbTitulo& t) const override {
    const QString& correspondente = Conta(t).BancoCorrespondente;
    return correspondente == u"229" || correspondente == u"707" ? QStringLiteral("Local de Pagamento") : QString();
  }

  QString CalcularDigitoNossoNumero(const TcbTitulo& t) const override {
    const QString& correspondente = Conta(t).BancoCorrespondente;
    if (correspondente == u"320")
      return DigitoP(Carteira(t, 2) + F(Conta(t).CodigoAgenciaCorrespondente, 2) + NossoNumero(t, 9));
    if (correspondente == u"422") return DigitoP(Carteira(t, 2) + AnoCorrente() + NossoNumero422(t));
    return DigitoP(Carteira(t, 2) + NossoNumero(t, 11));
  }

  QString GetCampoLivreCodigoBarra(const TcbTitulo& t) const override {
    const QString& correspondente = Conta(t).BancoCorrespondente;
    if (correspondente == u"229" || correspondente == u"707")
      return Agencia(t, 4) + Carteira(t, 2) + NossoNumero(t, 11) + CodigoCedente(t, 7) + u'0';
    if (correspondente == u"422")
      return Agencia(t, 4) + Carteira(t, 2) + AnoCorrente() + NossoNumero422(t) + NumeroConta(t, 7) + u'0';
    return CampoLivreBradesco(t);
  }

  void FormatarBoleto(const TcbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                      QString& AEspecieDocumento, QString& AUsoBanco) const override {
    const TcbContaBancaria& conta = Conta(t);
    AAgenciaCodigoCedente = Agencia(t, 4) + u'-' + conta.DigitoAgencia + u'/' + CodigoCedenteInteiro(t) + u'-' +
                            t.Cedente->DigitoCodigoCedente;
    AEspecieDocumento = QStringLiteral("DM");
    if (conta.BancoCorrespondente.isEmpty() && conta.NossoNumeroRegraPadrao == 1) {
      ANossoNumero =
          Carteira(t, 3) + u'/' + F(t.NossoNumero.left(4), 4) + u'/' + NossoNumero(t, 7) + u'-' + DigitoDoTitulo(t);
      ACarteira = Carteira(t, 3);
      UsoBancoSePreenchido(t, 7, AUsoBanco);
    } else if (conta.BancoCorrespondente != u"422") {
      ANossoNumero = Carteira(t, 2) + u'/' + NossoNumero(t, 11) + u'-' + DigitoDoTitulo(t);
      ACarteira = Carteira(t, 2);
      AUsoBanco = conta.UsoBanco;
    } else {
      // The printed inner digit runs over the nosso número as stored; the digit and the free field
      // over its last eight digits: they agree up to eight digits.
      ANossoNumero = Carteira(t, 2) + u'/' + AnoCorrente() + NossoNumero(t, 8) +
                     Modulo11Variante(t.NossoNumero, 9, false) + u'-' + DigitoDoTitulo(t);
      ACarteira = Carteira(t, 2);
      AUsoBanco = UsoBancoAparado(t).isEmpty() ? QStringLiteral("CIP130") : UsoBancoAparado(t);
    }
  }
};

}  // namespace

TALVO_BANCO(TcbBanco237) { return std::make_unique<TcbBanco237Regras>(); }

}  // namespace talvo::slip
