/*
 * Sets the slip rules of bank 104 and registers them through TALVO_BANCO. Besides the slip fields,
 * it writes remittance files and reads return files, passing them to the CNAB240 or CNAB400
 * routines in caixa. For remittances, the collection's LayoutArquivo chooses the routine. For
 * returns, the width of the first line chooses it.
 */
#include "platform/rtl/Exceptions.h"
#include "slipengine/banks/Campos.h"
#include "slipengine/cnab/Caixa.h"
#include "slipengine/model/Registro.h"

namespace talvo::slip {
namespace {

using namespace campos;

QString EspecieCaixa(TEspecieDocumento especie) {
  switch (especie) {
    case edApoliceSeguro: return QStringLiteral("AP");
    case edCheque: return QStringLiteral("CH");
    case edDuplicataMercantil: return QStringLiteral("DM");
    case edDuplicataMercantialIndicacao: return QStringLiteral("DMI");
    case edDuplicataRural: return QStringLiteral("DR");
    case edDuplicataServico: return QStringLiteral("DS");
    case edDuplicataServicoIndicacao: return QStringLiteral("DSI");
    case edFatura: return QStringLiteral("FAT");
    case edLetraCambio: return QStringLiteral("LC");
    case edMensalidadeEscolar: return QStringLiteral("ME");
    case edNotaCreditoComercial: return QStringLiteral("NCC");
    case edNotaCreditoExportacao: return QStringLiteral("NCE");
    case edNotaCreditoIndustrial: return QStringLiteral("NCI");
    case edNotaCreditoRural: return QStringLiteral("NCR");
    case edNotaDebito: return QStringLiteral("ND");
    case edNotaPromissoria: return QStringLiteral("NP");
    case edNotaPromissoriaRural: return QStringLiteral("NPR");
    case edNotaSeguro: return QStringLiteral("NS");
    case edParcelaConsorcio: return QStringLiteral("PC");
    case edRecibo: return QStringLiteral("RC");
    case edTriplicataMercantil: return QStringLiteral("TM");
    case edTriplicataServico: return QStringLiteral("TS");
    // A species not listed prints an empty species.
    default: return {};
  }
}

class TcbBanco104Regras : public TcbBancoRegras {
 public:
  TcbBanco104Regras()
      : TcbBancoRegras(QStringLiteral("104"), QStringLiteral("Caixa Econ. Federal"), Arquivos::Cnab,
                       {.Modelo = TModeloBoleto::Boleto104}) {}

  QString CalcularDigitoNossoNumero(const TcbTitulo& t) const override {
    return Modulo11(NossoNumero(t, 17), 9, false);
  }

  // The 17-digit nosso número is spread over the field: 3-5, 1, 6-8, 2, 9-17.
  QString GetCampoLivreCodigoBarra(const TcbTitulo& t) const override {
    const QString n = NossoNumero(t, 17);
    // Either form takes seven positions: seven code digits, or six plus the code's check digit.
    const QString cedente =
        t.Cedente->Cedente7posicoes ? CodigoCedente(t, 7) : CodigoCedente(t, 6) + F(t.Cedente->DigitoCodigoCedente, 1);
    // With n as d1 to d17, the field takes d3–d5, d1, d6–d8, d2 and d9–d17. With the 7 cedente
    // positions and the closing Modulo11 digit, that makes 25.
    const QString campo = cedente + n.mid(2, 3) + n.mid(0, 1) + n.mid(5, 3) + n.mid(1, 1) + n.mid(8, 9);
    return campo + Modulo11(campo, 9, false);
  }

  void FormatarBoleto(const TcbTitulo& t, QString& AAgenciaCodigoCedente, QString& ANossoNumero, QString& ACarteira,
                      QString& AEspecieDocumento, QString& AUsoBanco) const override {
    AAgenciaCodigoCedente = Agencia(t, 4) + u'/' + CodigoCedente(t, t.Cedente->Cedente7posicoes ? 7 : 6) + u'-' +
                            t.Cedente->DigitoCodigoCedente;
    ANossoNumero = NossoNumero(t, 17) + u'-' + DigitoDoTitulo(t);
    ACarteira = FEsquerdaEspacos(t.Carteira, 2);
    AUsoBanco = UsoBancoAparado(t);
    AEspecieDocumento = EspecieCaixa(t.EspecieDocumento);
  }
  // The collection's layout chooses the file: CNAB240 or CNAB400; any other writes nothing.
  bool GerarRemessa(TcbCobranca& ACobranca, LinhasDaRemessa& Remessa) const override {
    switch (ACobranca.LayoutArquivo) {
      case laCNAB240: return caixa::GerarRemessaCNAB240(*this, ACobranca, Remessa);
      case laCNAB400: return caixa::GerarRemessaCNAB400(*this, ACobranca, Remessa);
      case laOutro: break;
    }
    return false;
  }

  // The width of the first line chooses the reader, which sets the collection's layout.
  bool LerRetorno(TcbCobranca& ACobranca, LinhasDoRetorno Retorno) const override {
    // The titles are cleared before any line is checked, so a failed read leaves the collection
    // empty.
    ACobranca.Titulos().Clear();
    const QString* primeira = Retorno.Adiante(1);
    // A return with no lines is passed to cnab::RecusarVazio.
    if (!primeira) cnab::RecusarVazio();
    const int largura = int(primeira->size());
    switch (largura) {
      case 240: return caixa::LerRetornoCNAB240(*this, ACobranca, std::move(Retorno));
      case 400: return caixa::LerRetornoCNAB400(*this, ACobranca, std::move(Retorno));
      default: break;
    }
    // Any width other than 240 or 400, such as 200, sets the layout to laOutro and throws with
    // that width in the message.
    ACobranca.LayoutArquivo = laOutro;
    throw rtl::Exception(QStringLiteral("Tamanho de registro inválido: %1").arg(largura));
  }
};

}  // namespace

TALVO_BANCO(TcbBanco104) { return std::make_unique<TcbBanco104Regras>(); }

}  // namespace talvo::slip
