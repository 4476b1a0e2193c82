// The sorvane exports choose the form by the company of the return the host's list stands on.
#include "ReturnFixture.h"

#include "platform/rtl/Exceptions.h"
#include "print/return_invoice/Sorvane.h"

#include <gtest/gtest.h>

namespace {

using TRotina = ReturnFixture::TRotina;

// Each form is known by where it marks the entry box.
struct TForma {
  int linha;
  int coluna;
};
constexpr TForma Tossin{3, 100}, Ruvet{2, 85}, Propria{6, 116}, Pardel{3, 112}, Kelmo{2, 115};

struct TCasoDespacho {
  const char* exportacao;
  TRotina rotina;
  int empresa;  // of the outgoing invoice return 1 refers to; 0: it refers to none
  TForma forma;
  bool aborta;  // the call ends with the silent abort
};

void PrintTo(const TCasoDespacho& c, std::ostream* os) { *os << c.exportacao << " company " << c.empresa; }

class Despacho : public ::testing::TestWithParam<TCasoDespacho> {
 protected:
  void Executa(const QString& sql) { f.db.RunScript(sql); }
  bool Marcada(const TForma& forma, std::size_t pagina = 0) const {
    return f.Texto(forma.linha, forma.coluna, pagina) == "XX";
  }
  ReturnFixture f;
};

TEST_P(Despacho, TheCurrentReturnsCompanyChoosesTheForm) {
  const TCasoDespacho& c = GetParam();
  if (c.empresa)
    Executa(QString("UPDATE TALVO_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = %1 WHERE SEQUENCIAL_NOTA_SAIDA = 201")
                .arg(c.empresa));
  else
    Executa("DELETE FROM TALVO_VEN.DEVOLUCAO_CLIENTE_NOTA WHERE ID_DEVOLUCAO_CLIENTE = 1");
  f.ListaEm(1);
  f.Seleciona({1});
  if (c.aborta)
    EXPECT_THROW(f.Imprime(c.rotina), rtl::EAbort);
  else
    EXPECT_NO_THROW(f.Imprime(c.rotina));
  ASSERT_EQ(f.sink.documents.size(), 1u);
  ASSERT_EQ(f.Paginas(), 1u);
  EXPECT_TRUE(Marcada(c.forma)) << f.Pagina().join("\n").toStdString();
  EXPECT_EQ(f.Mostrados(ui::DialogKind::Message), 0);
  // The states the form wrote stay, whichever way the call ended.
  EXPECT_EQ(f.Valor("SELECT SITUACAO FROM TALVO_VEN.DEVOLUCAO_CLIENTE WHERE ID_DEVOLUCAO_CLIENTE = 1").toString(), "I");
}

INSTANTIATE_TEST_SUITE_P(
    Sorvane, Despacho,
    ::testing::Values(TCasoDespacho{"sorvane", talvo::ImprimeNotaDevolucaoSorvane, 4, Tossin, true},
                      TCasoDespacho{"sorvane", talvo::ImprimeNotaDevolucaoSorvane, 5, Ruvet, true},
                      TCasoDespacho{"sorvane", talvo::ImprimeNotaDevolucaoSorvane, 7, Propria, false},
                      TCasoDespacho{"sorvane", talvo::ImprimeNotaDevolucaoSorvane, 0, Propria, false},
                      TCasoDespacho{"continuo", talvo::ImprimeNotaDevolucaoSorvaneContinuo, 4, Tossin, false},
                      TCasoDespacho{"continuo", talvo::ImprimeNotaDevolucaoSorvaneContinuo, 5, Ruvet, false},
                      TCasoDespacho{"continuo", talvo::ImprimeNotaDevolucaoSorvaneContinuo, 7, Ruvet, false},
                      TCasoDespacho{"continuo", talvo::ImprimeNotaDevolucaoSorvaneContinuo, 0, Ruvet, false},
                      TCasoDespacho{"pardel", talvo::ImprimeNotaDevolucaoSorvanePardel, 4, Tossin, true},
                      TCasoDespacho{"pardel", talvo::ImprimeNotaDevolucaoSorvanePardel, 5, Ruvet, true},
                      TCasoDespacho{"pardel", talvo::ImprimeNotaDevolucaoSorvanePardel, 7, Pardel, false},
                      TCasoDespacho{"pardel", talvo::ImprimeNotaDevolucaoSorvanePardel, 0, Pardel, false},
                      TCasoDespacho{"kelmo", talvo::ImprimeNotaDevolucaoSorvaneKelmo, 4, Tossin, true},
                      TCasoDespacho{"kelmo", talvo::ImprimeNotaDevolucaoSorvaneKelmo, 5, Ruvet, true},
                      TCasoDespacho{"kelmo", talvo::ImprimeNotaDevolucaoSorvaneKelmo, 7, Kelmo, false},
                      TCasoDespacho{"kelmo", talvo::ImprimeNotaDevolucaoSorvaneKelmo, 0, Kelmo, false}));

class DespachoDaLista : public ::testing::Test {
 protected:
  // Invoice 201 of company 7; return 6 refers to a new invoice 202 of company 4.
  DespachoDaLista() {
    f.DevolucaoComItens(1);
    f.db.RunScript(
        "UPDATE TALVO_MAT.NOTA_SAIDA SET CODIGO_EMPRESA = 7 WHERE SEQUENCIAL_NOTA_SAIDA = 201;"
        "INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, CODIGO_CLIENTE, "
        "SEQUENCIAL_CATEGORIA_PEDIDO) VALUES (202, 901, 4, 10, 1);"
        "UPDATE TALVO_VEN.DEVOLUCAO_CLIENTE_NOTA SET SEQUENCIAL_NOTA_SAIDA = 202 WHERE ID_DEVOLUCAO_CLIENTE = 6");
    f.Seleciona({1, 6});
  }
  ReturnFixture f;
};

// Every selected return prints on the form of the one the list stands on, whatever its own company.
TEST_F(DespachoDaLista, OneCompanyDecidesForTheWholeSelection) {
  f.ListaEm(1);
  EXPECT_NO_THROW(f.Imprime(talvo::ImprimeNotaDevolucaoSorvane));
  ASSERT_EQ(f.Paginas(), 2u);
  for (std::size_t pagina : {0u, 1u}) EXPECT_EQ(f.Texto(Propria.linha, Propria.coluna, pagina), "XX") << pagina;

  f.sink.documents.clear();
  f.ListaEm(6);
  EXPECT_THROW(f.Imprime(talvo::ImprimeNotaDevolucaoSorvane), rtl::EAbort);
  ASSERT_EQ(f.Paginas(), 2u);
  for (std::size_t pagina : {0u, 1u}) EXPECT_EQ(f.Texto(Tossin.linha, Tossin.coluna, pagina), "XX") << pagina;
}

// The continuous-form export and the plants guard the lookup: a failure shows a warning and counts as no
// company, so the continuous form prints on the ruvet form and the plants on their own.
TEST(DespachoGuardado, AFailedLookupWarnsAndGoesOn) {
  for (const auto& [rotina, forma] : {std::pair<TRotina, TForma>{talvo::ImprimeNotaDevolucaoSorvaneContinuo, Ruvet},
                                      std::pair<TRotina, TForma>{talvo::ImprimeNotaDevolucaoSorvanePardel, Pardel},
                                      std::pair<TRotina, TForma>{talvo::ImprimeNotaDevolucaoSorvaneKelmo, Kelmo}}) {
    ReturnFixture f;
    f.Seleciona({1});
    // The host's list was never opened: its current row cannot be read.
    EXPECT_NO_THROW(f.Imprime(rotina));
    ASSERT_EQ(f.Mostrados(ui::DialogKind::Message), 1);
    const ui::DialogRequest& aviso = f.responder.Shown().front();
    EXPECT_EQ(aviso.text, QString::fromUtf8("Nota Fiscal não encontrada para impressão."));
    EXPECT_EQ(aviso.caption, QString::fromUtf8(".:: Advertência ::."));
    EXPECT_EQ(aviso.icon, ui::mtWarning);
    ASSERT_EQ(f.Paginas(), 1u);
    EXPECT_EQ(f.Texto(forma.linha, forma.coluna), "XX");
  }
}

// The edition's own export does not guard it: the failure reaches the host before anything is printed.
TEST(DespachoGuardado, TheEditionsOwnExportLetsTheFailureThrough) {
  ReturnFixture f;
  f.Seleciona({1});
  EXPECT_THROW(f.Imprime(talvo::ImprimeNotaDevolucaoSorvane), std::exception);
  EXPECT_TRUE(f.sink.documents.empty());
  EXPECT_TRUE(f.responder.Shown().empty());
}

}  // namespace
