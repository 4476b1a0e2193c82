// Edition caldrix-north: 66 lines of 166 columns at 12 cpi, eleven item rows from line 22 that run on
// over further pages, the totals from line 40, the carrier from line 45, the number again at the foot.
#include "print/standalone_invoice/CaldrixNorte.h"

#include "core/SharedDb.h"
#include "platform/db/Query.h"
#include "platform/rdprint/Geometry.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Strings.h"
#include "print/common/EditionRegistry.h"
#include "print/common/PartyDocument.h"
#include "print/standalone_invoice/Editions.h"
#include "print/standalone_invoice/StandardQueries.h"

namespace talvo::avulsa {

namespace {

// Hours and minutes of the server's clock, read for each head printed.
TFonte HoraCurtaDoServidor() {
  // Keeps the first five characters of the formatted server time, so "14:05:33" prints "14:05".
  return [](const TLinhaFonte&) { return rtl::Copy(rtl::FormatDateTime("tt", DataServidor()), 1, 5); };
}

}  // namespace

// Twelve columns, each first taken as itself. Then two are replaced: when the unit is '0', both
// quantity and unit price read as zero. The items come in their sequence order.
TTextoSql ItensReduzidos() {
  TTextoSql sql;
  for (const char* nome : {"CODIGO_PRODUTO", "DESCRICAO", "QUANTIDADE", "PESO", "VALOR_UNITARIO", "VALOR_TOTAL", "INSS",
                           "IRRF", "IPI", "ICMS", "CODIGO_SITUACAO_TRIBUTARIA", "CODIGO_UNIDADE_MEDIDA"})
    sql.Colunas.push_back({nome, {}});
  // ComColuna replaces the expression of the column with this name.
  sql = ComColuna(sql, {"QUANTIDADE", "DECODE(CODIGO_UNIDADE_MEDIDA,'0',0,QUANTIDADE)"});
  sql = ComColuna(sql, {"VALOR_UNITARIO", "(CASE WHEN (CODIGO_UNIDADE_MEDIDA <> '0') THEN VALOR_UNITARIO ELSE 0 END)"});
  sql.Tabelas = {"TALVO_MAT.ITEM_NOTA_SERVICO"};
  sql.Condicoes = {"SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA"};
  sql.Ordem = "SEQUENCIAL_ITEM_NOTA_SERVICO";
  return sql;
}

TRegraContinuacao RegraDaFamilia(int capacidade, int reinicio) {
  // Capacity is the item rows per page, and LinhaReinicio the line a page's items restart from.
  // The carried total leaves at column 28 and comes in at column 10 behind the label, and it is
  // carried on every page break.
  return {.Capacidade = capacidade,
          .LinhaReinicio = reinicio,
          .Transporte = {.ColunaSaida = 28,
                         .ColunaEntrada = 10,
                         .TextoEntrada = QStringLiteral("DE TRANSPORTE .....  "),
                         .Saida = TTransportaQuando::Sempre}};
}

// The customer's document is cut as a CNPJ for TIPO_PESSOA "J", otherwise as a CPF.
TFonte DocumentoCortado() {
  return [](const TLinhaFonte& l) {
    const QString documento = l.Registro.FieldByName("CGC_CLIENTE").AsString();
    return l.Registro.FieldByName("TIPO_PESSOA").AsString() == u"J" ? PedacosCNPJ(documento) : PedacosCPF(documento);
  };
}

TEdicaoNotaAvulsa CaldrixNorte() {
  TEdicaoNotaAvulsa e = PerfilCanonico();
  // No lines-per-inch is set, so the form keeps the printer's default spacing.
  e.Geometria = TGeometria{.Linhas = 66, .Colunas = 166, .LPP = std::nullopt, .Fonte = rdprint::S12cpp};
  e.Dialogo = TDialogo::DoFormulario;
  // The number is taken when the invoice prints.
  e.NumeraNaImpressao = true;
  e.InscricaoFormatada = true;
  e.Cabecalho = ComColuna(e.Cabecalho, {"NOME_CLIENTE", "ENTIDADE.NOME"});
  // Replaces the canonical item query with the reduced one above.
  e.Itens = ItensReduzidos();
  e.Topo = {
      {"marca", 2, 61, Literal("XX")},
      {"numero", 2, 88, NumeroDocumento()},
      {"natureza.descricao", 7, 2, Campo("DESCRICAO_NATUREZA_OPERACAO", 28)},
      {"natureza.cfop", 7, 31, Campo("CODIGO_NATUREZA_OPERACAO")},
      {"cliente.nome", 10, 2, Campo("NOME_CLIENTE")},
      {"cliente.documento", 10, 62, DocumentoCortado()},
      {"cliente.emissao", 10, 86, Data("DATA_EMISSAO")},
      {"endereco.rua", 12, 2, Campo("ENDERECO_CLIENTE")},
      {"endereco.bairro", 12, 53, Campo("BAIRRO_CLIENTE")},
      {"endereco.cep", 12, 73, Campo("CEP_CLIENTE")},
      {"endereco.saida", 12, 86, Data("DATA_SAIDA")},
      {"municipio.cidade", 14, 2, Campo("CIDADE_CLIENTE")},
      {"municipio.fone", 14, 37, Campo("FONE_CLIENTE")},
      {"municipio.uf", 14, 57, Campo("UF_CLIENTE")},
      {"municipio.inscricao", 14, 62, InscricaoLida()},
      {"municipio.hora", 14, 86, HoraCurtaDoServidor()},
  };
  TAreaTransportada area{
      .Regra = RegraDaFamilia(11, 21),
      .PrimeiraLinha = 22,
      .Celulas =
          {
              {"produto.codigo", 0, 1,
               Quando([](const TLinhaFonte& l) { return !l.Registro.FieldByName("CODIGO_PRODUTO").IsNull(); },
                      Valor("CODIGO_PRODUTO", "#####")),
               5, TAjuste::CompletaEspacos},
              {"produto.cst", 0, 51, Campo("CODIGO_SITUACAO_TRIBUTARIA")},
              {"produto.unidade", 0, 55, Campo("CODIGO_UNIDADE_MEDIDA", 3)},
              Numero("produto.quantidade", 0, 57, "QUANTIDADE", MascaraQuantidade, 7),
              Numero("produto.peso", 0, 65, "PESO", "#####.00", 6),
              Numero("produto.unitario", 0, 72, "VALOR_UNITARIO", "###,##0.00", 8),
              Numero("produto.total", 0, 83, "VALOR_TOTAL", MascaraDinheiro, 10),
              {"produto.aliquota", 0, 94, Valor("ICMS", "#0")},
          },
      .ColunaDescricao = 7,
      .LarguraDescricao = 40,
      .Fatias = 5,
      .Riscos =
          {
              {"riscos.totais.base_icms", 40, 14, Literal("******")},
              {"riscos.totais.icms", 40, 30, Literal("******")},
              {"riscos.totais.base_st", 40, 55, Literal("******")},
              {"riscos.totais.icms_st", 40, 70, Literal("******")},
              {"riscos.totais.produtos", 40, 82, Literal("******")},
              {"riscos.totais.frete", 42, 14, Literal("******")},
              {"riscos.totais.seguro", 42, 30, Literal("******")},
              {"riscos.totais.despesas", 42, 55, Literal("******")},
              {"riscos.totais.ipi", 42, 70, Literal("******")},
              {"riscos.totais.nota", 42, 82, Literal("******")},
              {"riscos.transportadora.nome", 45, 4, Literal("****************")},
              {"riscos.transportadora.frete", 45, 57, Literal("**")},
              {"riscos.transportadora.placa", 45, 59, Literal("********")},
              {"riscos.transportadora.documento", 45, 75, Literal("********")},
              {"riscos.endereco_transportadora.rua", 47, 4, Literal("****************")},
              {"riscos.endereco_transportadora.cidade", 47, 48, Literal("****************")},
              {"riscos.endereco_transportadora.uf", 47, 70, Literal("***")},
              {"riscos.endereco_transportadora.inscricao", 47, 75, Literal("*********")},
              {"riscos.volumes.quantidade", 49, 10, Literal("***")},
              {"riscos.volumes.especie", 49, 20, Literal("*****")},
              {"riscos.volumes.bruto", 49, 67, Literal("*******")},
              {"riscos.volumes.liquido", 49, 84, Literal("*******")},
              {"riscos.numero", 61, 86, NumeroDocumento()},
          },
  };
  // The carried area replaces any default item area of the profile.
  e.Transporte = area;
  e.Rodape = {
      {"totais.base_icms", 40, 14, Valor("BASE_ICMS", MascaraDinheiro)},
      {"totais.icms", 40, 30, Valor("IMPOSTO_ICMS", MascaraDinheiro)},
      {"totais.base_st", 40, 55, Literal("0,00")},
      {"totais.icms_st", 40, 70, Literal("0,00")},
      {"totais.produtos", 40, 82, Valor("TOTAL_PRODUTOS", MascaraDinheiro)},
      {"totais.frete", 42, 14, Valor("FRETE", MascaraDinheiro)},
      {"totais.seguro", 42, 30, Literal("0,00")},
      {"totais.despesas", 42, 55, Valor("DESPESAS_ACESSORIAS", MascaraDinheiro)},
      {"totais.ipi", 42, 70, Valor("VALOR_TOTAL_IPI", MascaraDinheiro)},
      {"totais.nota", 42, 82, Valor("VALOR_TOTAL", MascaraDinheiro)},
      {"transportadora.nome", 45, 4, Campo("RAZAO_SOCIAL_TRANSPORTADORA")},
      {"transportadora.frete", 45, 57, Campo("TIPO_FRETE")},
      {"transportadora.placa", 45, 59, Campo("PLACA_VEICULO")},
      {"transportadora.documento", 45, 75, Campo("CGC_TRANSPORTADORA")},
      {"endereco_transportadora.rua", 47, 4, Campo("ENDERECO_TRANSPORTADORA")},
      {"endereco_transportadora.cidade", 47, 48, Campo("CIDADE_TRANSPORTADORA")},
      {"endereco_transportadora.uf", 47, 70, Campo("UF_TRANSPORTADORA")},
      {"endereco_transportadora.inscricao", 47, 75, Campo("INSCRICAO_ESTADUAL_TRANSP")},
      {"volumes.quantidade", 49, 10, Campo("QUANTIDADE_VOLUMES")},
      {"volumes.especie", 49, 20, Campo("ESPECIE_VOLUMES")},
      {"volumes.bruto", 49, 67, Valor("PESO_BRUTO", "###.000")},
      {"volumes.liquido", 49, 84, Valor("PESO_LIQUIDO", "###.000")},
  };
  e.Inferiores = {
      ObservacoesCorpo(34, 7, 90, 4),
      ObservacoesAdicionais(53, 2, 42, 4),
      {"pe.numero", 61, 86, NumeroDocumento()},
  };
  return e;
}

}  // namespace talvo::avulsa

namespace talvo {

void ImprimeNotaAvulsaCaldrixNorte(rtl::TComponent* Owner, rdprint::TRDprint* Printer) {
  // Built once, on the first print. The registration builds its layout from a separate
  // CaldrixNorte() call.
  static const avulsa::TEdicaoNotaAvulsa edicao = avulsa::CaldrixNorte();
  avulsa::ImprimeNotaAvulsa(edicao, Owner, Printer);
}

}  // namespace talvo

TALVO_EDICAO_2(81, ex_impressao_nota_avulsa_caldrixnorte, talvo::ImprimeNotaAvulsaCaldrixNorte, TALVO_FORMA_NOTA_AVULSA,
               TALVO_DOCUMENTO_NOTA_AVULSA, talvo::avulsa::Leiaute(talvo::avulsa::CaldrixNorte()));
