// Edition tulvena, prosk plant: 88 lines of 165 columns at 8 lines per inch and 20 characters per inch,
// through the spooler. The amount in words and the titles beside the head on the first page; the body
// (items, body and fiscal observations, the freight clause) runs on over as many pages as it needs, 32 rows
// on the first and 31 after the brought-forward total, the head and the customer on every page.
#include "core/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/Strings.h"
#include "print/common/ContinuationPage.h"
#include "print/common/EditionRegistry.h"
#include "print/plants/ContinuedForm.h"
#include "print/standalone_invoice/Blocks.h"
#include "print/standalone_invoice/Editions.h"
#include "print/standalone_invoice/RunningBody.h"
#include "print/standalone_invoice/SorvaneForm.h"

namespace talvo::avulsa {

namespace {

// Marker text that ComComentario attaches to the header and item statements of this edition, so
// both carry the same tag.
const QString Comentario = QStringLiteral("/*PRG#7962*/");
// Body rows on the first page. The same value bounds both the running body (Corpo.Linhas) and the
// edition's area (e.Area.Limite), so the two must stay equal.
const int LinhasPorPagina = 32;
const int LinhaAntesDoCorpo = 23;

// On every page.
const TTabelaTardia Cabeca([] {
  return TTabela{
      {"marca", 3, 107, Literal("XX")},
      {"numero", 3, 147, NumeroDocumento(), 0, TAjuste::Nenhum, rdprint::Negrito | rdprint::Comp12},
      {"canhoto.numero", 83, 147, NumeroDocumento(), 0, TAjuste::Nenhum, rdprint::Comp12},
      {"natureza.descricao", 9, 1, Campo("DESCRICAO_NATUREZA_OPERACAO", 40)},
      {"natureza.cfop", 9, 62, CfopComPonto()},
      {"cliente.nome", 12, 1, Campo("NOME_CLIENTE")},
      {"cliente.documento", 12, 112, DocumentoDoCliente("CGC_CLIENTE", "TIPO_PESSOA")},
      {"cliente.emissao", 12, 142, Data("DATA_EMISSAO")},
      {"endereco.rua", 14, 1, Campo("ENDERECO_CLIENTE")},
      {"endereco.bairro", 14, 83, Campo("BAIRRO_CLIENTE")},
      {"endereco.cep", 14, 120, Campo("CEP_CLIENTE")},
      {"endereco.saida", 14, 142, Data("DATA_SAIDA")},
      {"municipio.cidade", 16, 1, Campo("CIDADE_CLIENTE")},
      {"municipio.fone", 16, 72, Campo("FONE_CLIENTE")},
      {"municipio.uf", 16, 101, Campo("UF_CLIENTE")},
      {"municipio.inscricao", 16, 107, InscricaoCliente()},
      {"municipio.hora", 16, 142, Campo("HORA_SAIDA")},
  };
});

TTabela Titulo(int linha) {
  return {{"fatura.numero", linha, 107, Campo("numero_titulo")},
          {"fatura.vencimento", linha, 130, Data("data_vencimento")},
          {"fatura.valor", linha, 149, Valor("VALOR", MascaraDinheiro), 10, TAjuste::AlinhaDireita}};
}

// Shared by the item line's description cell and the running body's description width. If one
// changes alone, the first line of a description and its wrapped continuation no longer meet.
const int LarguraDescricao = 45;

const TTabelaTardia Item([] {
  return TTabela{
      {"produto.codigo", 0, 1, Campo("CODIGO_PRODUTO"), 8, TAjuste::CompletaEspacos},
      DescricaoNaLinhaDoItem(10, LarguraDescricao),
      {"produto.classificacao", 0, 66, Campo("Codigo_Classificacao", 5)},
      {"produto.cst", 0, 73, Campo("CODIGO_SITUACAO_TRIBUTARIA")},
      {"produto.unidade", 0, 79, Campo("CODIGO_UNIDADE_MEDIDA", 3)},
      {"produto.quantidade", 0, 85, Valor("QUANTIDADE", "000#.###"), 8, TAjuste::AlinhaDireita},
      {"produto.unitario", 0, 104, Valor("VALOR_UNITARIO", "###,###,##0.0000"), 10, TAjuste::AlinhaDireita},
      {"produto.total", 0, 136, Valor("VALOR_TOTAL", MascaraDinheiro), 10, TAjuste::AlinhaDireita},
      {"produto.aliquota", 0, 150, Valor("ICMS", "#0.0")},
      {"produto.ipi", 0, 157, Valor("IPI", "#0.0")},
  };
});

// The footer's boxes for a page that continues, each given by name, line, column and a width. The
// names and lines follow the footer cells in TulvenaProsk, so a moved footer cell needs its box
// moved here as well.
const TTabelaTardia Riscos([] {
  return talvo::Riscados({
      {"totais.base_icms", 59, 17, 8},
      {"totais.icms", 59, 50, 8},
      {"totais.base_st", 59, 82, 8},
      {"totais.icms_st", 59, 115, 8},
      {"totais.produtos", 59, 150, 8},
      {"totais.frete", 61, 17, 8},
      {"totais.seguro", 61, 50, 8},
      {"totais.despesas", 61, 82, 8},
      {"totais.ipi", 61, 115, 8},
      {"totais.nota", 61, 150, 8},
      {"transportadora.nome", 64, 3, 8},
      {"transportadora.placa", 64, 107, 8},
      {"transportadora.documento", 64, 135, 8},
      {"transportadora.frete", 64, 101, 1},
      {"endereco_transportadora.rua", 66, 3, 8},
      {"endereco_transportadora.cidade", 66, 76, 8},
      {"endereco_transportadora.inscricao", 66, 135, 8},
      {"endereco_transportadora.uf", 66, 129, 2},
      {"volumes.quantidade", 68, 5, 8},
      {"volumes.especie", 68, 27, 8},
      {"volumes.bruto", 68, 125, 8},
      {"volumes.liquido", 68, 150, 8},
  });
});

// The masks and padded labels for the carried-forward and brought-forward totals that the running
// body prints when an invoice runs past a page.
const TTransporte Transporte{10,
                             10,
                             QStringLiteral("##,###,##0.00"),
                             QStringLiteral("##,###,##0.00"),
                             QStringLiteral("A TRANSPORTAR....           "),
                             QStringLiteral("DE TRANSPORTE....           ")};

// 32 rows a page after line 23; the body observation at column 7, the ICMS groups' and the freight clause
// at 11.
const TCorpoCorrido Corpo{.LinhaAntes = LinhaAntesDoCorpo,
                          .Linhas = LinhasPorPagina,
                          .Transporte = Transporte,
                          .Riscos = Riscos,
                          .Cabeca = Cabeca,
                          .Item = Item,
                          .ColunaDescricao = 10,
                          .LarguraDescricao = LarguraDescricao,
                          .ColunaCorpo = 7,
                          .ColunaIcms = 11,
                          .ColunaFreteCIF = 11};

// Starts from the first-form profile and overrides its parts. Both the print entry and the layout
// registration build the edition through this function.
TEdicaoNotaAvulsa TulvenaProsk() {
  TEdicaoNotaAvulsa e = PerfilPrimeiroFormulario();
  e.Geometria =
      TGeometria{.Linhas = 88, .Colunas = 165, .LPP = rdprint::Oito, .Fonte = rdprint::S20cpp, .Gerenciador = true};
  // The ICMS-substitution value is added before the marker is attached, so the extended statement
  // is the one that carries the marker.
  e.Cabecalho = ComComentario(ComValorIcmsSubstituicao(e.Cabecalho), Comentario);
  e.Itens = ComComentario(e.Itens, Comentario);
  // Replaces the profile's head entirely; the amount in words is then appended to this table.
  e.Topo = Cabeca;
  // The invoice's total in words, 80 characters a line from line 19.
  e.Topo.push_back(ExtensoEmLinhas(19, 17));
  for (int linha = 18; linha <= 24; ++linha) e.Faturas.push_back(Titulo(linha));
  // The area takes the same start, cells and row limit as Corpo, so the area's description of the
  // body matches what ImprimeCorpoCorrido prints.
  e.Area.LinhaAntes = LinhaAntesDoCorpo;
  e.Area.Celulas = Item;
  e.Area.Limite = LinhasPorPagina;
  // The body is printed by the running routine with Corpo, not cell by cell from the area.
  e.Corpo = [](TNotaAvulsa& nota) { ImprimeCorpoCorrido(nota, Corpo); };
  // The footer is printed once, with the invoice's totals, carrier, volumes and the stub's
  // customer and value.
  e.Rodape = {
      {"totais.base_icms", 59, 17, Valor("BASE_ICMS", MascaraDinheiro)},
      {"totais.icms", 59, 50, Valor("IMPOSTO_ICMS", MascaraDinheiro)},
      {"totais.base_st", 59, 82, Valor("BASE_ICMS_SUBSTITUICAO", MascaraDinheiro)},
      {"totais.icms_st", 59, 115, Valor("VALOR_ICMS_SUBSTITUICAO", MascaraDinheiro)},
      {"totais.produtos", 59, 150, Valor("TOTAL_PRODUTOS", MascaraDinheiro)},
      {"totais.frete", 61, 17, FretePorContaDoComprador()},
      {"totais.seguro", 61, 50, Literal("0,00")},
      {"totais.despesas", 61, 82, Valor("DESPESAS_ACESSORIAS", MascaraDinheiro)},
      {"totais.ipi", 61, 115, Valor("VALOR_TOTAL_IPI", MascaraDinheiro)},
      {"totais.nota", 61, 150, Valor("VALOR_TOTAL", MascaraDinheiro)},
      {"transportadora.nome", 64, 3, Campo("RAZAO_SOCIAL_TRANSPORTADORA")},
      {"transportadora.frete", 64, 101, Campo("TIPO_FRETE")},
      {"transportadora.placa", 64, 107, Campo("PLACA_VEICULO"), 0, TAjuste::Nenhum, rdprint::Comp12},
      {"transportadora.documento", 64, 135, Campo("CGC_TRANSPORTADORA")},
      {"endereco_transportadora.rua", 66, 3, Campo("ENDERECO_TRANSPORTADORA")},
      {"endereco_transportadora.cidade", 66, 76, Campo("CIDADE_TRANSPORTADORA")},
      {"endereco_transportadora.uf", 66, 129, Campo("UF_TRANSPORTADORA")},
      {"endereco_transportadora.inscricao", 66, 135, Campo("INSCRICAO_ESTADUAL_TRANSP")},
      {"volumes.quantidade", 68, 5, Campo("QUANTIDADE_VOLUMES")},
      {"volumes.especie", 68, 27, Campo("ESPECIE_VOLUMES")},
      {"volumes.bruto", 68, 123, Valor("PESO_BRUTO", "###.00"), 10, TAjuste::AlinhaDireita},
      {"volumes.liquido", 68, 150, Valor("PESO_LIQUIDO", "###.00"), 10, TAjuste::AlinhaDireita},
      {"producao", 71, 3,
       [](const TLinhaFonte& l) {
         // Joins the company's name and its SIF field into one line of text, so an empty field
         // still leaves the fixed words in place.
         return "MERCADORIA PRODUZIDA POR " + Campo("RAZAO_SOCIAL_EMPRESA")(l) + " SIF " + Campo("SIF")(l);
       }},
      {"canhoto.cliente", 83, 35,
       [](const TLinhaFonte& l) { return rtl::Copy("Cliente: " + Campo("NOME_CLIENTE")(l), 1, 60); }},
      {"canhoto.valor", 83, 100,
       [](const TLinhaFonte& l) { return "Valor Total: " + Valor("VALOR_TOTAL", MascaraDinheiro)(l); }},
  };
  e.Inferiores = {ObservacoesAdicionais(72, 3, 70, 2)};
  // The seventh title stands on the line of the first body row, as the form has it.
  e.Sobreposicoes = {{"fatura", "produto"}};
  // The edition is returned by value; each caller gets its own copy.
  return e;
}

}  // namespace

}  // namespace talvo::avulsa

namespace talvo {

// Print entry for this edition.
void ImprimeNotaAvulsaTulvenaProsk(rtl::TComponent* Owner, rdprint::TRDprint* Printer) {
  // The edition is built on the first call and reused by every later print.
  static const avulsa::TEdicaoNotaAvulsa edicao = avulsa::TulvenaProsk();
  avulsa::ImprimeNotaAvulsa(edicao, Owner, Printer);
}

}  // namespace talvo

// Registers the edition under code 80. The layout comes from a separate call to TulvenaProsk()
// made at registration time.
TALVO_EDICAO_2(80, ex_ImpressaoNotaAvulsaTulvenaProsk, talvo::ImprimeNotaAvulsaTulvenaProsk, TALVO_FORMA_NOTA_AVULSA,
               TALVO_DOCUMENTO_NOTA_AVULSA, talvo::avulsa::Leiaute(talvo::avulsa::TulvenaProsk()));
