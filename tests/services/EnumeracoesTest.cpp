/*
 * Checks the enumerations of the shared compiled catalogue returned by Catalogo(). It checks their
 * counts overall, per namespace and per binding, and the value at chosen ordinals, spelled
 * exactly. It also checks that the load binding declares every enumeration its endpoint uses, and
 * under which name each binding declares UnidadeMedida.
 */
#include "services/transport/Catalogo.h"

#include <gtest/gtest.h>

#include <map>

using talvo::services::transport::Catalogo;
using talvo::services::transport::TCatalogo;

namespace {

// Full namespace strings, compared whole with each enumeration's Namespace.
const QString Embarcador =
    QStringLiteral("http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores");
const QString Dominio = QStringLiteral("http://schemas.datacontract.org/2004/07/Dominio.Enumeradores");

// The namespace counts add up to the total (80 + 24 + 1 = 105), while the binding counts add up to
// more (91 + 50 + 62 + 32 = 235), so one enumeration can be declared by several bindings, and
// WS_PamCard declares none.
TEST(Enumeracoes, CountsByNamespaceAndBinding) {
  const TCatalogo& c = Catalogo();
  EXPECT_EQ(c.Enumeracoes().size(), 105u);
  std::map<QString, int> porNamespace;
  for (const auto& e : c.Enumeracoes()) ++porNamespace[e.Namespace];
  EXPECT_EQ(porNamespace[Embarcador], 80);
  EXPECT_EQ(porNamespace[Dominio], 24);
  EXPECT_EQ(porNamespace[QStringLiteral("http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Enumerador")],
            1);
  EXPECT_EQ(c.Binding("WSCargas").Enumeracoes.size(), 91u);
  EXPECT_EQ(c.Binding("WSNFe").Enumeracoes.size(), 50u);
  EXPECT_EQ(c.Binding("WSCTe").Enumeracoes.size(), 62u);
  EXPECT_EQ(c.Binding("WSMDFe").Enumeracoes.size(), 32u);
  EXPECT_TRUE(c.Binding("WS_PamCard").Enumeracoes.empty());
}

TEST(Enumeracoes, ValuesStandAtTheirOrdinalsLetterForLetter) {
  const struct {
    const char* enumeracao;
    int ordinal;
    const char* valor;
  } casos[] = {
      {"TipoIntegracao", 116, "Deca"},
      {"TipoIntegracao", 27, "Quindarix"},
      {"TipoIntegracao", 94, "QuindarixOrdemEmbarque"},
      {"TipoEmbarcacao", 55, "Psv"},
      {"TipoEmbarcacao", 50, "LançamentoDeLinhas"},
      {"TipoContaBanco", 2, "Poupança"},
      {"InformacaoManuseio", 15, "Im99"},
      {"ParametroRateioFormula", 0, "todos"},
      {"TipoComponenteFrete", 0, "TODOS"},
      {"AcondicionamentoCarga", 0, "NaoDefinido"},
      {"DiaSemana", 0, "Domingo"},
      {"SituacaoCTeSefaz", 0, "Autorizada"},
      {"SituacaoFilial", 0, "SemSitaucao"},
      {"TipoPagamento", 1, "A_Pagar"},
      {"UnidadeMedida", 6, "M3_ST"},
  };
  for (const auto& caso : casos) {
    const auto* e = Catalogo().Enumeracao(QString::fromUtf8(caso.enumeracao));
    ASSERT_NE(e, nullptr) << caso.enumeracao;
    EXPECT_EQ(e->Values.value(caso.ordinal), QString::fromUtf8(caso.valor)) << caso.enumeracao;
  }
  // A size of 117 makes 116, the Deca case above, the last ordinal, and 56 does the same for
  // TipoEmbarcacao's 55.
  EXPECT_EQ(Catalogo().Enumeracao("TipoIntegracao")->Values.size(), 117);
  EXPECT_EQ(Catalogo().Enumeracao("TipoEmbarcacao")->Values.size(), 56);
  // Ordinal matches letter for letter, so the unaccented spelling is not found and gives -1.
  EXPECT_EQ(Catalogo().Enumeracao("TipoContaBanco")->Ordinal("Poupanca"), -1);
}

// The load endpoint's messages use these 71, in these namespaces; the load binding declares them all.
TEST(Enumeracoes, TheLoadEndpointsEnumerationsAreInTheLoadBinding) {
  // Of the 24 enumerations in the domain namespace these 19 are used, and 52 of the 80 under
  // Embarcador.
  const QStringList dominio{"FormaAverbacaoCTE", "OpcaoSimNao",           "StatusAverbacaoCTe",
                            "StatusMDFe",        "TipoAmbiente",          "TipoAverbacaoCTe",
                            "TipoCTE",           "TipoDocumentoAnulacao", "TipoDocumentoAverbacao",
                            "TipoDocumentoCTe",  "TipoImpressao",         "TipoPagamento",
                            "TipoPessoa",        "TipoPropostaFeeder",    "TipoProprietarioVeiculo",
                            "TipoSeguro",        "TipoServico",           "TipoTomador",
                            "UnidadeMedida"};
  const QStringList embarcador{"ClassificacaoNFe",
                               "DirecaoViagemMultimodal",
                               "FerroviaResponsavel",
                               "FretePrepaid",
                               "IndicadorIE",
                               "InformacaoManuseio",
                               "ModalidadePagamentoFrete",
                               "ModeloNotaFiscal",
                               "ModoCompraValePedagioTarget",
                               "ParametroRateioFormula",
                               "RegimeTributario",
                               "RetornoSolicitacaoCancelamento",
                               "SituacaoAlteracaoPedido",
                               "SituacaoCTeSefaz",
                               "SituacaoCancelamentoCarga",
                               "SituacaoCanhoto",
                               "SituacaoCarga",
                               "SituacaoDigitalizacaoCanhoto",
                               "SituacaoFilial",
                               "SituacaoNFeSefaz",
                               "SituacaoRetornoFreteRota",
                               "SituacaoTrackingDocumentacao",
                               "TipoArea",
                               "TipoCancelamentoCarga",
                               "TipoCanhoto",
                               "TipoCarroceria",
                               "TipoComponenteFrete",
                               "TipoContaBanco",
                               "TipoEmbarcacao",
                               "TipoEmissaoCTeDocumentos",
                               "TipoFavorecidoCIOT",
                               "TipoFilial",
                               "TipoIMO",
                               "TipoInclusaoPedagioBaseCalculoICMS",
                               "TipoIntegracao",
                               "TipoModal",
                               "TipoOperacaoNotaFiscal",
                               "TipoOutroDocumento",
                               "TipoPagamentoCIOT",
                               "TipoParentesco",
                               "TipoPropriedadeContainer",
                               "TipoPropriedadeVeiculo",
                               "TipoRodado",
                               "TipoServicoCarga",
                               "TipoTipoSubareaCliente",
                               "TipoTrackingDocumentacao",
                               "TipoTrafego",
                               "TipoUltimoPontoRoteirizacao",
                               "TipoVeiculo",
                               "UnidadeDeMedidaCTeAereo",
                               "UsoMaterial",
                               "Vazio"};
  // 19 + 52 = 71. The count guards both lists, so a name dropped from either one shows here before
  // the loop.
  ASSERT_EQ(dominio.size() + embarcador.size(), 71);
  QStringList naCarga;
  // The loop collects the enumeration's own name instead of the info's declared name, which can
  // differ, as UnidadeMedida2 shows below.
  for (const auto* info : Catalogo().Binding("WSCargas").Enumeracoes) naCarga.append(info->Enum->Name);
  for (const auto& [nomes, ns] : {std::pair{dominio, Dominio}, std::pair{embarcador, Embarcador}})
    for (const QString& nome : nomes) {
      EXPECT_TRUE(naCarga.contains(nome)) << nome.toStdString();
      // Besides being declared by WSCargas, each name must resolve to an enumeration of the
      // namespace of the list it comes from.
      EXPECT_EQ(Catalogo().Enumeracao(nome)->Namespace, ns) << nome.toStdString();
    }
}

// The declared name lives in info->Name and the enumeration's own name in info->Enum->Name. The
// map comparison requires all four bindings to declare it, WSCargas and WSCTe under
// UnidadeMedida2.
TEST(Enumeracoes, UnidadeMedidaIsDeclaredUnderAnotherNameInTheLoadAndCTeBindings) {
  std::map<QString, QString> declarado;
  for (const char* modulo : {"WSCargas", "WSNFe", "WSCTe", "WSMDFe"})
    for (const auto* info : Catalogo().Binding(modulo).Enumeracoes)
      if (info->Enum->Name == u"UnidadeMedida") declarado[modulo] = info->Name;
  EXPECT_EQ(declarado, (std::map<QString, QString>{{"WSCargas", "UnidadeMedida2"},
                                                   {"WSNFe", "UnidadeMedida"},
                                                   {"WSCTe", "UnidadeMedida2"},
                                                   {"WSMDFe", "UnidadeMedida"}}));
}

}  // namespace
