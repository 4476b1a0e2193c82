// Edition sorvane: a selection whose highest company is 4 or 5 prints on that plant's form; every other
// one on the edition's own form of 86 lines by 160 columns: the total in words in up to three rows with
// the titles from the line of its last row, twenty body rows from line 33 closed by the CIF freight
// clause, the totals and carrier, the producer line, the ICMS summary with the additional observations
// below it, the NCM legend and a foot line with the customer and the total.
#include "platform/db/Query.h"
#include "platform/rdprint/Geometry.h"
#include "platform/rdprint/RDprint.h"
#include "print/common/AmountInWords.h"
#include "print/common/EditionRegistry.h"
#include "print/standalone_invoice/Editions.h"
#include "print/standalone_invoice/SorvaneForm.h"
#include "print/standalone_invoice/StandardQueries.h"

#include <algorithm>

namespace talvo::avulsa {

namespace {

using enum TAjuste;

const int LinhaExtenso = 25;
const int MaximoFaturas = 5;

const TTabelaTardia Topo([] { return TTabela{
    {"topo.numero", 4, 98, NumeroDocumento(), 0, Nenhum, rdprint::Comp12},
    {"topo.saida", 6, 98, Literal("XX")},
    {"natureza.descricao", 12, 1, Campo("DESCRICAO_NATUREZA_OPERACAO", 40)},
    {"natureza.cfop", 12, 52, CfopComPonto()},
    {"cliente.nome", 16, 1, Campo("NOME_CLIENTE")},
    {"cliente.documento", 16, 96, DocumentoDoCliente("CGC_CLIENTE", "TIPO_PESSOA")},
    {"cliente.emissao", 16, 140, Data("DATA_EMISSAO")},
    {"endereco.rua", 19, 1, Campo("ENDERECO_CLIENTE")},
    {"endereco.bairro", 19, 83, Campo("BAIRRO_CLIENTE")},
    {"endereco.cep", 19, 112, Campo("CEP_CLIENTE")},
    {"endereco.saida", 19, 140, Data("DATA_SAIDA")},
    {"municipio.cidade", 21, 1, Campo("CIDADE_CLIENTE")},
    {"municipio.fone", 21, 61, Campo("FONE_CLIENTE")},
    {"municipio.uf", 21, 89, Campo("UF_CLIENTE")},
    {"municipio.inscricao", 21, 96, InscricaoCliente()},
    {"municipio.hora", 21, 140, Campo("HORA_SAIDA")},
}; });

const TTabelaTardia Fatura([] { return TTabela(FaturaSorvane(0, 101, 123, 145)); });

const TTabelaTardia Item([] { return TTabela{
    {"item.codigo", 0, 1, Campo("CODIGO_PRODUTO"), 7, CompletaEspacos},
    Numero("item.quantidade", 0, 60, "QUANTIDADE", MascaraQuantidade, 7),
    {"item.classificacao", 0, 70, Campo("Codigo_Classificacao", 4)},
    {"item.cst", 0, 76, Campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {"item.unidade", 0, 84, Campo("CODIGO_UNIDADE_MEDIDA", 3)},
    Numero("item.peso", 0, 97, "PESO", "#####.00", 6),
    Numero("item.valor_unitario", 0, 113, "VALOR_UNITARIO", "###,###,##0.0000", 10),
    Numero("item.valor_total", 0, 135, "VALOR_TOTAL", MascaraDinheiro, 10),
    {"item.icms", 0, 149, Valor("ICMS", "#0.0")},
    {"item.ipi", 0, 155, Valor("IPI", "#0.0")},
}; });

const TTabelaTardia Rodape([] { return TTabela{
    {"totais.base_icms", 56, 19, Valor("BASE_ICMS", MascaraDinheiro)},
    {"totais.icms", 56, 50, Valor("IMPOSTO_ICMS", MascaraDinheiro)},
    {"totais.base_icms_st", 56, 85, Valor("BASE_ICMS_SUBSTITUICAO", MascaraDinheiro)},
    {"totais.icms_st", 56, 115, Valor("VALOR_ICMS_SUBSTITUICAO", MascaraDinheiro)},
    {"totais.produtos", 56, 145, Valor("TOTAL_PRODUTOS", MascaraDinheiro)},
    {"valores.frete", 59, 19, FretePorContaDoComprador()},
    {"valores.seguro", 59, 50, Literal("0,00")},
    {"valores.despesas", 59, 85, Valor("DESPESAS_ACESSORIAS", MascaraDinheiro)},
    {"valores.ipi", 59, 115, Valor("VALOR_TOTAL_IPI", MascaraDinheiro)},
    {"valores.nota", 59, 145, Valor("VALOR_TOTAL", MascaraDinheiro)},
    {"transportadora.nome", 63, 2, Campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {"transportadora.frete", 63, 95, Campo("TIPO_FRETE")},
    {"transportadora.placa", 63, 100, Campo("PLACA_VEICULO"), 0, Nenhum, rdprint::Comp12},
    {"transportadora.cnpj", 63, 126, Campo("CGC_TRANSPORTADORA")},
    {"endereco_transportadora.rua", 65, 2, Campo("ENDERECO_TRANSPORTADORA")},
    {"endereco_transportadora.cidade", 65, 90, Campo("CIDADE_TRANSPORTADORA")},
    {"endereco_transportadora.uf", 65, 120, Campo("UF_TRANSPORTADORA")},
    {"endereco_transportadora.inscricao", 65, 126, Campo("INSCRICAO_ESTADUAL_TRANSP")},
    {"volumes.quantidade", 68, 11, Campo("QUANTIDADE_VOLUMES")},
    {"volumes.especie", 68, 20, Campo("ESPECIE_VOLUMES")},
    {"volumes.peso_bruto", 68, 120, Valor("PESO_BRUTO", "###.00")},
    {"volumes.peso_liquido", 68, 146, Valor("PESO_LIQUIDO", "###.00")},
}; });

// The total in words on lines 25 to 27; the titles from the line of its last row (25 without words), five
// at most.
void ExtensoEFaturas(TNotaAvulsa& nota) {
  const QStringList fatias =
      FatiasDoExtenso(ExtensoEmMaiusculas(nota.Cabecalho.FieldByName("VALOR_TOTAL").AsFloat()), 80, 3);
  for (int n = 0; n < fatias.size(); ++n) nota.RD.Imp(LinhaExtenso + n, 14, fatias[n]);
  const int linha = LinhaExtenso + std::max<int>(0, fatias.size() - 1);
  auto faturas = AbrePorNota(Faturas(), "SEQUENCIAL_NOTA_SAIDA", nota.Cabecalho);
  for (int n = 0; n < MaximoFaturas && !faturas->Eof(); ++n, faturas->Next())
    ImprimeTabela(Fatura, {*faturas, nota}, linha + n);
}

// The summary's rows from line 72, no heading; the additional observations on the line after them, in
// two rows of 70.
TCelula ResumoEObservacoes(int linha, int coluna) {
  return Bloco("resumo", linha, coluna, [](const TLinhaFonte& l, int linha, int coluna) {
    const TNotaAvulsa& nota = static_cast<const TNotaAvulsa&>(l.Documento);
    auto resumo = AbrePorNota(ResumoICMS(), "SEQUENCIAL_NOTA_SAIDA", nota.Cabecalho);
    const TTabela celulas = CelulasResumo(0, 9, 22, 47, 64);
    for (; !resumo->Eof(); resumo->Next()) ImprimeTabela(celulas, {*resumo, nota}, ++linha, coluna);
    ImprimeObservacoesAdicionais(nota, linha + 1, 2, 70, 2);
  });
}

TTabela Inferiores() {
  TTabela t = {LinhaProdutorSorvane(71, 2), ResumoEObservacoes(71, 81), LegendaNcm(77, 84)};
  for (TCelula& c : RodapeClienteSorvane(86, 36, 104)) t.push_back(std::move(c));
  return t;
}

TEdicaoNotaAvulsa Sorvane() {
  TEdicaoNotaAvulsa e = PerfilPrimeiroFormulario();
  e.Despacho = DespachoSorvane();
  e.Cabecalho = ComValorIcmsSubstituicao(e.Cabecalho);
  e.Geometria = TGeometria{86, 160, rdprint::Oito, rdprint::S20cpp};
  e.Topo = Topo;
  e.Area.LinhaAntes = 32;
  e.Area.Celulas = Item;
  e.Area.ColunaDescricao = 11;
  e.Area.LarguraObservacao = 143;
  e.Area.LarguraCorpo = 150;
  e.Area.ColunaObservacao = 11;
  e.Area.ColunaContinuacao = 11;
  e.Corpo = [](TNotaAvulsa& nota) {
    ExtensoEFaturas(nota);
    ImprimeAreaItens(nota);
  };
  e.Rodape = Rodape;
  e.Inferiores = Inferiores();
  return e;
}

}  // namespace

}  // namespace talvo::avulsa

namespace talvo {

void ImprimeNotaAvulsaSorvane(rtl::TComponent* Owner, rdprint::TRDprint* Printer) {
  static const avulsa::TEdicaoNotaAvulsa edicao = avulsa::Sorvane();
  avulsa::ImprimeNotaAvulsa(edicao, Owner, Printer);
}

}  // namespace talvo

TALVO_EDICAO_2(75, ex_impressao_nota_avulsa_sorvane, talvo::ImprimeNotaAvulsaSorvane, TALVO_FORMA_NOTA_AVULSA,
               TALVO_DOCUMENTO_NOTA_AVULSA, talvo::avulsa::Leiaute(talvo::avulsa::Sorvane()));
