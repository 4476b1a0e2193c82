// Edition zendolo, the canonical form: 100 lines of 165 columns, twenty item rows from line 35, the
// totals from line 61, the ICMS summary beside the additional observations from line 78.
#include "core/ExportTable.h"
#include "print/standalone_invoice/Editions.h"
#include "print/standalone_invoice/ZendoloFamily.h"

namespace talvo::avulsa {

namespace {

const int Estilo12cpi = 32;

}  // namespace

TEdicaoZendolo Zendolo() {
  TEdicaoNotaAvulsa e = PerfilCanonico();
  e.Geometria = {100, 165, rdprint::Oito, rdprint::S20cpp};
  e.Despacho = {{3, ImprimeNotaAvulsaQuindar}};
  e.Topo = {
      {4, 106, NumeroDocumento(), 0, TAjuste::Nenhum, Estilo12cpi},
      {6, 108, Literal("XX")},
      {14, 12, Campo("DESCRICAO_NATUREZA_OPERACAO", 40)},
      {14, 58, NaturezaOperacao()},
      {18, 12, Campo("NOME_CLIENTE")},
      {18, 110, DocumentoCliente()},
      {18, 149, Data("DATA_EMISSAO")},
      {20, 149, Data("DATA_SAIDA")},
      {21, 12, Campo("ENDERECO_CLIENTE")},
      {21, 86, Campo("BAIRRO_CLIENTE")},
      {21, 120, Campo("CEP_CLIENTE")},
      {23, 12, Campo("CIDADE_CLIENTE")},
      {23, 66, Campo("FONE_CLIENTE")},
      {23, 97, Campo("UF_CLIENTE")},
      {23, 104, InscricaoCliente()},
  };
  for (int coluna : {59, 85, 113, 139}) e.Faturas.push_back(FaturaCanonica(26, coluna));
  e.Area.LinhaAntes = 34;
  e.Area.Celulas = {
      {0, 11, Campo("CODIGO_PRODUTO"), 7, TAjuste::CompletaEspacos},
      Numero(0, 79, "QUANTIDADE", "00#.###", 7),
      {0, 91, Campo("CODIGO_SITUACAO_TRIBUTARIA")},
      {0, 99, Campo("CODIGO_UNIDADE_MEDIDA", 3)},
      Numero(0, 109, "PESO", "#####.00", 6),
      Numero(0, 124, "VALOR_UNITARIO", "###,###,##0.0000", 10),
      Numero(0, 145, "VALOR_TOTAL", Dinheiro, 10),
      {0, 157, Valor("ICMS", "#0.0")},
  };
  e.Area.ColunaDescricao = 20;
  e.Area.ColunaObservacao = 20;
  e.Area.ColunaContinuacao = 20;
  e.Rodape = {
      {61, 23, Valor("BASE_ICMS", Dinheiro)},
      {61, 52, Valor("IMPOSTO_ICMS", Dinheiro)},
      {61, 83, Literal("0,00")},
      {61, 111, Literal("0,00")},
      {61, 141, Valor("TOTAL_PRODUTOS", Dinheiro)},
      {64, 23, FretePorContaDoComprador()},
      {64, 52, Literal("0,00")},
      {64, 83, Valor("DESPESAS_ACESSORIAS", Dinheiro)},
      {64, 111, Valor("VALOR_TOTAL_IPI", Dinheiro)},
      {64, 141, Valor("VALOR_TOTAL", Dinheiro)},
      {68, 12, Campo("RAZAO_SOCIAL_TRANSPORTADORA")},
      {68, 99, Campo("TIPO_FRETE")},
      {68, 104, Campo("PLACA_VEICULO"), 0, TAjuste::Nenhum, Estilo12cpi},
      {68, 133, Campo("CGC_TRANSPORTADORA")},
      {71, 12, Campo("ENDERECO_TRANSPORTADORA")},
      {71, 87, Campo("CIDADE_TRANSPORTADORA")},
      {71, 127, Campo("UF_TRANSPORTADORA")},
      {71, 133, Campo("INSCRICAO_ESTADUAL_TRANSP")},
      {73, 15, Campo("QUANTIDADE_VOLUMES")},
      {73, 28, Campo("ESPECIE_VOLUMES")},
      {73, 120, Valor("PESO_BRUTO", "###.000")},
      {73, 141, Valor("PESO_LIQUIDO", "###.000")},
  };
  return {e, {79, {78, 97, 79, CelulasResumo(98, 104, 117, 135, 152)}, 85, {91, 107, 123, 139}}};
}

TEdicaoNotaAvulsa ComInferiores(TEdicaoZendolo zendolo) {
  zendolo.Edicao.Inferiores = BlocosInferiores(zendolo.Inferiores);
  return zendolo.Edicao;
}

}  // namespace talvo::avulsa

namespace talvo {

void ImprimeNotaAvulsaZendolo(rtl::TComponent* Owner, rdprint::TRDprint* Printer) {
  static const avulsa::TEdicaoNotaAvulsa edicao = avulsa::ComInferiores(avulsa::Zendolo());
  avulsa::ImprimeNotaAvulsa(edicao, Owner, Printer);
}

}  // namespace talvo

TALVO_EXPORT_2(67, ex_impressao_nota_avulsa_zendolo, talvo::ImprimeNotaAvulsaZendolo);
