// A bank that only this program links, added as every bank is: its rules and its one registration line.
// Its slip differs from the common one only by what it declares, so a filler that still asked for a
// bank code would print the common boxes here.
#include "TituloDeTeste.h"

#include "slipengine/banks/Campos.h"
#include "slipengine/model/Registro.h"
#include "slipengine/slip_forms/Escolha.h"

#include <gtest/gtest.h>

namespace talvo::slip {
namespace {

using namespace campos;

class TcbBanco991Regras : public TcbBancoRegras {
 public:
  TcbBanco991Regras()
      : TcbBancoRegras(QStringLiteral("991"), QStringLiteral("BANCO DECLARADO"), Arquivos::Nenhum,
                       {.Cnr = true,
                        .CedenteSemAgencia = true,
                        .LegendaLocalPagamento = QStringLiteral("Local de Pagamento (no banco declarado)"),
                        .CodigoNoBoleto = QStringLiteral("991-Z"),
                        .Moeda = QStringLiteral("REAL")}) {}

  QString CalcularDigitoNossoNumero(const TcbTitulo& t) const override { return Modulo10(t.NossoNumero); }
  QString GetCampoLivreCodigoBarra(const TcbTitulo& t) const override { return NossoNumero(t, 25); }
  // The boxes the slip works out are left as they are.
  void FormatarBoleto(const TcbTitulo&, QString&, QString&, QString&, QString& AEspecieDocumento,
                      QString&) const override {
    AEspecieDocumento = QStringLiteral("DM");
  }
};

}  // namespace

TALVO_BANCO(TcbBanco991) { return std::make_unique<TcbBanco991Regras>(); }

namespace {

QString Texto(const forms::TFormularioBoleto& f, const char* nome) { return f.Rotulo(QString::fromUtf8(nome)).Caption; }

TEST(BancoDeclarado, RegistersByItsOneLineBesideTheLibrarysBanks) {
  RegistraBancos();
  const TcbBancoRegras* regras = FindClass(QStringLiteral("TcbBanco991"));
  ASSERT_NE(regras, nullptr);
  EXPECT_EQ(regras->GetNomeBanco(), "BANCO DECLARADO");
  const QStringList codigos = BancosRegistrados();
  EXPECT_EQ(codigos.size(), 28);
  EXPECT_TRUE(codigos.contains("991"));
  EXPECT_TRUE(codigos.contains("341"));
}

TEST(BancoDeclarado, TheCommonSlipPrintsWhatTheBankDeclares) {
  TcbTitulo t;
  forms::PreencherTitulo(t, "991");
  const auto boleto = forms::BoletoPreenchido(t);
  ASSERT_NE(dynamic_cast<forms::TBoleto*>(boleto.get()), nullptr);
  for (const char* codigo : {"txtCodigoBanco", "txtCodigoBanco3"}) EXPECT_EQ(Texto(*boleto, codigo), "991-Z") << codigo;
  EXPECT_EQ(Texto(*boleto, "lblLocalPagamento3"), "Local de Pagamento (no banco declarado)");
  EXPECT_EQ(Texto(*boleto, "txtEspecieMoeda3"), "REAL");
  EXPECT_EQ(Texto(*boleto, "txtAgenciaCodigoCedente3"), "1234567");
  EXPECT_EQ(Texto(*boleto, "txtNossoNumero3"), "1234567-" + Modulo10("1234567"));
  EXPECT_EQ(Texto(*boleto, "txtCodigoBaixa3"), Texto(*boleto, "txtNossoNumero3"));
}

// Outside registered collection a bank that declares its CNR slip prints on the unregistered form.
TEST(BancoDeclarado, ACnrTitleOutsideRegisteredCollectionTakesTheUnregisteredForm) {
  TcbTitulo t;
  forms::PreencherTitulo(t, "991");
  t.CobrancaRegistrada = 0;
  const auto boleto = forms::BoletoPreenchido(t);
  ASSERT_NE(dynamic_cast<forms::TBoletoSemRegistro*>(boleto.get()), nullptr);
  EXPECT_EQ(Texto(*boleto, "txtNossoNumero3"), "1234567");
  EXPECT_EQ(Texto(*boleto, "txtCodigoBaixa3"), "");
  EXPECT_EQ(Texto(*boleto, "txtDataDocumento3"), "");
  EXPECT_EQ(Texto(*boleto, "txtCodigoBanco3"), "991-Z");
}

}  // namespace
}  // namespace talvo::slip
