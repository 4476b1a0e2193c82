// Edition sorvane ruvet, also the company-5 layout of the sorvane editions: the first form of 96 lines
// of 150 columns on a shorter page than sorvane tossin's. Four bills at the top, eighteen item rows from
// line 21, the totals and carrier below them, the producer line and the tax summary from line 51, the
// classification legend and a receipt stub of one line; no second list of the items.
#include "platform/rdprint/Geometry.h"
#include "print/common/EditionRegistry.h"
#include "print/standalone_invoice/Editions.h"
#include "print/standalone_invoice/FirstFormArea.h"
#include "print/standalone_invoice/SorvaneForm.h"

namespace talvo::avulsa {

namespace {

const QString Comentario = QStringLiteral("/*PRG#7919*/");

// The header reads the withheld ICMS under a name of its own.
TTextoSql CabecalhoRuvet(TTextoSql sql) {
  return ComComentario(ComValorIcmsSubstituicao(sql), Comentario);
}

TEdicaoNotaAvulsa SorvaneRuvet() {
  TEdicaoNotaAvulsa e = PerfilPrimeiroFormulario();
  e.Cabecalho = CabecalhoRuvet(e.Cabecalho);
  e.Itens = ComComentario(e.Itens, Comentario);
  e.Geometria = TGeometria{96, 150, rdprint::Oito, rdprint::S20cpp};
  e.Topo = {
      {2, 85, Literal("XX")},
      {2, 120, NumeroDocumento(), 0, TAjuste::Nenhum, rdprint::Comp12},
      {7, 5, Campo("DESCRICAO_NATUREZA_OPERACAO", 40)},
      {7, 47, CfopComPonto()},
      {10, 5, Campo("NOME_CLIENTE")},
      {11, 88, DocumentoDoCliente("CGC_CLIENTE", "TIPO_PESSOA")},
      {11, 123, Data("DATA_EMISSAO")},
      {12, 5, Campo("ENDERECO_CLIENTE")},
      {13, 81, Campo("BAIRRO_CLIENTE")},
      {13, 103, Campo("CEP_CLIENTE")},
      {13, 123, Data("DATA_SAIDA")},
      {14, 5, Campo("CIDADE_CLIENTE")},
      {15, 61, Campo("FONE_CLIENTE")},
      {15, 81, Campo("UF_CLIENTE")},
      {15, 92, InscricaoCliente()},
      {15, 123, Campo("HORA_SAIDA")},
  };
  // A fifth bill has no slot.
  e.Faturas = {FaturaSorvane(17, 12, 38, 57), FaturaSorvane(17, 79, 104, 123), FaturaSorvane(18, 12, 38, 57),
               FaturaSorvane(18, 79, 104, 123)};
  e.Area.LinhaAntes = 20;
  // The totals take line 39 of this shorter form: the item area holds the eighteen lines above them,
  // the empty one before the observations included.
  e.Area.Limite = 18;
  e.Corpo = AreaDoPrimeiroFormulario(38);
  e.Area.Celulas = {
      {0, 6, Campo("CODIGO_PRODUTO"), 7, TAjuste::CompletaEspacos},
      Numero("produto.quantidade", 0, 72, "QUANTIDADE", MascaraQuantidade, 7),
      {0, 83, Campo("CODIGO_SITUACAO_TRIBUTARIA")},
      {0, 87, Campo("CODIGO_UNIDADE_MEDIDA", 3)},
      Numero("produto.peso", 0, 91, "PESO", "#####.00", 6),
      Numero("produto.valor_unitario", 0, 100, "VALOR_UNITARIO", "###,###,##0.0000", 12),
      Numero("produto.valor_total", 0, 118, "VALOR_TOTAL", MascaraDinheiro, 10),
      {0, 133, Valor("ICMS", "#0.0")},
  };
  e.Area.ColunaDescricao = 16;
  e.Area.ColunaObservacao = 16;
  e.Area.ColunaContinuacao = 11;
  e.Rodape = {
      {39, 21, Valor("BASE_ICMS", MascaraDinheiro)},
      {39, 46, Valor("IMPOSTO_ICMS", MascaraDinheiro)},
      {39, 75, Valor("BASE_ICMS_SUBSTITUICAO", MascaraDinheiro)},
      {39, 101, Valor("VALOR_ICMS_SUBSTITUICAO", MascaraDinheiro)},
      {39, 126, Valor("TOTAL_PRODUTOS", MascaraDinheiro)},
      {41, 21, FretePorContaDoComprador()},
      {41, 46, Literal("0,00")},
      {41, 75, Valor("DESPESAS_ACESSORIAS", MascaraDinheiro)},
      {41, 101, Valor("VALOR_TOTAL_IPI", MascaraDinheiro)},
      {41, 126, Valor("VALOR_TOTAL", MascaraDinheiro)},
      {44, 5, Campo("RAZAO_SOCIAL_TRANSPORTADORA")},
      {45, 89, Campo("TIPO_FRETE")},
      {45, 91, Campo("PLACA_VEICULO"), 0, TAjuste::Nenhum, rdprint::Comp12},
      {45, 120, Campo("CGC_TRANSPORTADORA")},
      {46, 5, Campo("ENDERECO_TRANSPORTADORA")},
      {47, 74, Campo("CIDADE_TRANSPORTADORA")},
      {47, 102, Campo("UF_TRANSPORTADORA")},
      {47, 120, Campo("INSCRICAO_ESTADUAL_TRANSP")},
      {48, 11, Campo("QUANTIDADE_VOLUMES")},
      {48, 32, Campo("ESPECIE_VOLUMES")},
      {49, 100, Valor("PESO_BRUTO", "###.00")},
      {49, 120, Valor("PESO_LIQUIDO", "###.00")},
  };
  e.Inferiores = {
      ProducaoSorvane(51, 5),
      ResumoIcms(52, 54, {false, 0, CelulasResumo(0, 9, 22, 41, 57)}),
      LegendaNcm(59, 54),
  };
  for (TCelula& c : CanhotoSorvane(64)) e.Inferiores.push_back(std::move(c));
  return e;
}

}  // namespace

}  // namespace talvo::avulsa

namespace talvo {

void ImprimeNotaAvulsaSorvaneRuvet(rtl::TComponent* Owner, rdprint::TRDprint* Printer) {
  static const avulsa::TEdicaoNotaAvulsa edicao = avulsa::SorvaneRuvet();
  avulsa::ImprimeNotaAvulsa(edicao, Owner, Printer);
}

}  // namespace talvo

TALVO_EDICAO_2(71, ex_impressao_nota_avulsa_sorvane_ruvet, talvo::ImprimeNotaAvulsaSorvaneRuvet,
               TALVO_FORMA_NOTA_AVULSA, TALVO_DOCUMENTO_NOTA_AVULSA,
               talvo::avulsa::Leiaute(talvo::avulsa::SorvaneRuvet()));
