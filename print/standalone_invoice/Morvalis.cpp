// Edition morvalis: 66 lines of 160 columns at 6 lines per inch and 20 characters per inch, through the
// spooler; the form of the edition's return invoice. The bills flow along the lines under the header,
// thirteen item-area rows from line 22, the totals, carrier and volumes, and nothing below them.
#include "platform/rdprint/Geometry.h"
#include "print/common/CarrierBlock.h"
#include "print/common/EditionRegistry.h"
#include "print/standalone_invoice/Blocks.h"
#include "print/standalone_invoice/Editions.h"

namespace talvo::avulsa {

namespace {

TEdicaoNotaAvulsa Morvalis() {
  TEdicaoNotaAvulsa e = PerfilCanonico();
  e.Geometria = TGeometria{66, 160, rdprint::Seis, rdprint::S20cpp, true};
  e.Topo = {
      {4, 96, Literal("XX")},
      {4, 128, NumeroDocumento(), 0, TAjuste::Nenhum, rdprint::Comp12},
      {9, 1, Campo("DESCRICAO_NATUREZA_OPERACAO", 40)},
      {9, 52, CfopComPonto()},
      {12, 1, Campo("NOME_CLIENTE")},
      {12, 96, DocumentoDoCliente("CGC_CLIENTE", "TIPO_PESSOA")},
      {12, 138, Data("DATA_EMISSAO")},
      {14, 1, Campo("ENDERECO_CLIENTE")},
      {14, 83, Campo("BAIRRO_CLIENTE")},
      {14, 111, Campo("CEP_CLIENTE")},
      {14, 138, Data("DATA_SAIDA")},
      {16, 1, Campo("CIDADE_CLIENTE")},
      {16, 68, Campo("FONE_CLIENTE")},
      {16, 89, Campo("UF_CLIENTE")},
      {16, 96, InscricaoCliente()},
      // However many there are: the form sets them no limit.
      FaturasCorridas(18, 1, 146, 10),
  };
  e.Area.LinhaAntes = 21;
  // The description whole, as stored; the quantity is not printed.
  e.Area.Celulas = {
      {"produto.codigo", 0, 1, Campo("CODIGO_PRODUTO"), 5, TAjuste::CompletaEspacos},
      {"produto.descricao", 0, 9, Campo("DESCRICAO")},
      {"produto.classificacao", 0, 76, Campo("Codigo_Classificacao", 4)},
      {0, 84, Campo("CODIGO_SITUACAO_TRIBUTARIA")},
      {0, 93, Campo("CODIGO_UNIDADE_MEDIDA", 3)},
      Numero("produto.peso", 0, 97, "PESO", "#####.00", 6),
      Numero("produto.valor_unitario", 0, 108, "VALOR_UNITARIO", "###,###,##0.0000", 10),
      Numero("produto.valor_total", 0, 127, "VALOR_TOTAL", MascaraDinheiro, 10),
      {0, 145, Valor("ICMS", "#0.0")},
  };
  e.Area.LarguraDescricao = 0;
  e.Area.ColunaObservacao = 9;
  e.Area.ColunaContinuacao = 9;
  e.Area.LarguraCorpo = 150;
  e.Area.LarguraObservacao = 143;
  e.Area.FreteCIF = true;
  e.Area.ColunaFreteCIF = 11;
  e.Area.Limite = 13;
  e.Rodape = Junta({
      {
          {41, 19, Valor("BASE_ICMS", MascaraDinheiro)},
          {41, 50, Valor("IMPOSTO_ICMS", MascaraDinheiro)},
          {41, 85, Literal("0,00")},
          {41, 115, Literal("0,00")},
          {41, 140, Valor("TOTAL_PRODUTOS", MascaraDinheiro)},
          {43, 19, FretePorContaDoComprador()},
          {43, 50, Literal("0,00")},
          {43, 85, Valor("DESPESAS_ACESSORIAS", MascaraDinheiro)},
          {43, 115, Valor("VALOR_TOTAL_IPI", MascaraDinheiro)},
          {43, 140, Valor("VALOR_TOTAL", MascaraDinheiro)},
      },
      Transportadora({46, 2, 73, 79, 105, 2, 70, 97, 105}, Campo("CGC_TRANSPORTADORA"), rdprint::Comp12),
      {
          {50, 11, Campo("QUANTIDADE_VOLUMES")},
          {50, 20, Campo("ESPECIE_VOLUMES")},
          {50, 105, Valor("PESO_BRUTO", "###.000")},
          {50, 138, Valor("PESO_LIQUIDO", "###.000")},
      },
  });
  // A description past column 75 runs under the classification, as the form prints it.
  e.Sobreposicoes = {{"produto.descricao", "produto.classificacao"}};
  return e;
}

}  // namespace

}  // namespace talvo::avulsa

namespace talvo {

void ImprimeNotaAvulsaMorvalis(rtl::TComponent* Owner, rdprint::TRDprint* Printer) {
  static const avulsa::TEdicaoNotaAvulsa edicao = avulsa::Morvalis();
  avulsa::ImprimeNotaAvulsa(edicao, Owner, Printer);
}

}  // namespace talvo

TALVO_EDICAO_2(85, ex_ImpressaoNotaAvulsaMorvalis, talvo::ImprimeNotaAvulsaMorvalis, TALVO_FORMA_NOTA_AVULSA,
               TALVO_DOCUMENTO_NOTA_AVULSA, talvo::avulsa::Leiaute(talvo::avulsa::Morvalis()));
