// Edition zendolo, the canonical form: 100 lines of 165 columns, twenty item rows from line 35, the
// totals from line 61, the ICMS summary beside the additional observations from line 78.
#include "print/common/EditionRegistry.h"
#include "platform/rdprint/Geometry.h"
#include "print/standalone_invoice/Editions.h"
#include "print/standalone_invoice/ZendoloFamily.h"

namespace talvo::avulsa {

TEdicaoNotaAvulsa Zendolo() {
  TEdicaoNotaAvulsa e = PerfilCanonico();
  e.Geometria = TGeometria{100, 165, rdprint::Oito, rdprint::S20cpp};
  e.Despacho.Plantas = {{3, ImprimeNotaAvulsaQuindar}};
  e.Topo = {
      {"numero", 4, 106, NumeroDocumento(), 0, TAjuste::Nenhum, rdprint::Comp12},
      {"marca", 6, 108, Literal("XX")},
      {"natureza.descricao", 14, 12, Campo("DESCRICAO_NATUREZA_OPERACAO", 40)},
      {"natureza.cfop", 14, 58, CfopComPonto()},
      {"cliente.nome", 18, 12, Campo("NOME_CLIENTE")},
      {"cliente.documento", 18, 110, DocumentoDoCliente("CGC_CLIENTE", "TIPO_PESSOA")},
      {"cliente.emissao", 18, 149, Data("DATA_EMISSAO")},
      {"cliente.saida", 20, 149, Data("DATA_SAIDA")},
      {"endereco.rua", 21, 12, Campo("ENDERECO_CLIENTE")},
      {"endereco.bairro", 21, 86, Campo("BAIRRO_CLIENTE")},
      {"endereco.cep", 21, 120, Campo("CEP_CLIENTE")},
      {"municipio.cidade", 23, 12, Campo("CIDADE_CLIENTE")},
      {"municipio.fone", 23, 66, Campo("FONE_CLIENTE")},
      {"municipio.uf", 23, 97, Campo("UF_CLIENTE")},
      {"municipio.inscricao", 23, 104, InscricaoCliente()},
  };
  for (int coluna : {59, 85, 113, 139}) e.Faturas.push_back(FaturaCanonica(26, coluna));
  e.Area.LinhaAntes = 34;
  e.Area.Celulas = {
      {"produto.codigo", 0, 11, Campo("CODIGO_PRODUTO"), 7, TAjuste::CompletaEspacos},
      Numero("produto.quantidade", 0, 79, "QUANTIDADE", MascaraQuantidade, 7),
      {"produto.cst", 0, 91, Campo("CODIGO_SITUACAO_TRIBUTARIA")},
      {"produto.unidade", 0, 99, Campo("CODIGO_UNIDADE_MEDIDA", 3)},
      Numero("produto.peso", 0, 109, "PESO", "#####.00", 6),
      Numero("produto.unitario", 0, 124, "VALOR_UNITARIO", "###,###,##0.0000", 10),
      Numero("produto.total", 0, 145, "VALOR_TOTAL", MascaraDinheiro, 10),
      {"produto.aliquota", 0, 157, Valor("ICMS", "#0.0")},
  };
  e.Area.ColunaDescricao = 20;
  e.Area.ColunaObservacao = 20;
  e.Area.ColunaContinuacao = 20;
  e.Rodape = {
      {"totais.base_icms", 61, 23, Valor("BASE_ICMS", MascaraDinheiro)},
      {"totais.icms", 61, 52, Valor("IMPOSTO_ICMS", MascaraDinheiro)},
      {"totais.base_icms_st", 61, 83, Literal("0,00")},
      {"totais.icms_st", 61, 111, Literal("0,00")},
      {"totais.produtos", 61, 141, Valor("TOTAL_PRODUTOS", MascaraDinheiro)},
      {"valores.frete", 64, 23, FretePorContaDoComprador()},
      {"valores.seguro", 64, 52, Literal("0,00")},
      {"valores.despesas", 64, 83, Valor("DESPESAS_ACESSORIAS", MascaraDinheiro)},
      {"valores.ipi", 64, 111, Valor("VALOR_TOTAL_IPI", MascaraDinheiro)},
      {"valores.nota", 64, 141, Valor("VALOR_TOTAL", MascaraDinheiro)},
      {"transportadora.nome", 68, 12, Campo("RAZAO_SOCIAL_TRANSPORTADORA")},
      {"transportadora.frete", 68, 99, Campo("TIPO_FRETE")},
      {"transportadora.placa", 68, 104, Campo("PLACA_VEICULO"), 0, TAjuste::Nenhum, rdprint::Comp12},
      {"transportadora.cnpj", 68, 133, Campo("CGC_TRANSPORTADORA")},
      {"endereco_transportadora.rua", 71, 12, Campo("ENDERECO_TRANSPORTADORA")},
      {"endereco_transportadora.cidade", 71, 87, Campo("CIDADE_TRANSPORTADORA")},
      {"endereco_transportadora.uf", 71, 127, Campo("UF_TRANSPORTADORA")},
      {"endereco_transportadora.inscricao", 71, 133, Campo("INSCRICAO_ESTADUAL_TRANSP")},
      {"volumes.quantidade", 73, 15, Campo("QUANTIDADE_VOLUMES")},
      {"volumes.especie", 73, 28, Campo("ESPECIE_VOLUMES")},
      {"volumes.peso_bruto", 73, 120, Valor("PESO_BRUTO", "###.000")},
      {"volumes.peso_liquido", 73, 141, Valor("PESO_LIQUIDO", "###.000")},
  };
  e.Inferiores = {
      ObservacoesAdicionais(79, 12, 70),
      ResumoIcms(78, 97, {true, 1, CelulasResumo(1, 7, 20, 38, 55)}),
      LegendaNcm(85, 91),
  };
  return e;
}

}  // namespace talvo::avulsa

namespace talvo {

void ImprimeNotaAvulsaZendolo(rtl::TComponent* Owner, rdprint::TRDprint* Printer) {
  static const avulsa::TEdicaoNotaAvulsa edicao = avulsa::Zendolo();
  avulsa::ImprimeNotaAvulsa(edicao, Owner, Printer);
}

}  // namespace talvo

TALVO_EDICAO_2(67, ex_impressao_nota_avulsa_zendolo, talvo::ImprimeNotaAvulsaZendolo,
                TALVO_FORMA_NOTA_AVULSA, TALVO_DOCUMENTO_NOTA_AVULSA,
               talvo::avulsa::Leiaute(talvo::avulsa::Zendolo()));
