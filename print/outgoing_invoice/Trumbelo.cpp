// Edition trumbelo: marvosk's routine on a form of 96 lines of 175 columns at 8 lines per inch and 20
// characters per inch, through the spooler after the printer set-up. Twenty item rows a form from line
// 32, the ICMS groups' observations among them; no fiscal stamp, ICMS line or salesman. The stub names the
// customer's trade name and the vehicle.
#include "print/plants/Trumbelo.h"
#include "core/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/rdprint/Geometry.h"
#include "platform/rdprint/RDprint.h"
#include "print/common/EditionRegistry.h"
#include "print/common/Masks.h"
#include "print/common/PartySources.h"
#include "print/outgoing_invoice/FendrisFamily.h"
#include "print/outgoing_invoice/FormSources.h"
#include "print/outgoing_invoice/Marvosk.h"

namespace talvo::saida {

namespace {

using enum TAjuste;

// True only when the invoice header's TIPO_PESSOA is exactly "E"; the footer below prints the
// gross weight for these invoices alone.
bool Estrangeiro(const TLinhaFonte& l) { return l.Documento.Cabecalho.FieldByName("TIPO_PESSOA").AsString() == u"E"; }

const TTabelaTardia Cabecalho([] {
  return Junta(
      {trumbelo::Cabeca(FontesComDocumentoEmPedacos()), {{"municipio.hora", 20, 152, HoraComSegundosDoServidor()}}});
});

// One installment's place, both cells on the installment line: the value right-aligned in 10
// columns at `valor`, the due date at `data`; Parcela(52, 90) puts the value at column 52 and the
// date at column 90.
TTabela Parcela(int valor, int data) {
  return {{"fatura.valor", 0, valor, Valor("valor", MascaraDinheiro), 10, AlinhaDireita},
          {"fatura.vencimento", 0, data, Data("data_vencimento")}};
}

// A money value padded with blanks to 10 columns.
TCelula Dinheiro(const QString& nome, int linha, int coluna, const char* campo) {
  return {nome, linha, coluna, Valor(campo, MascaraDinheiro), 10, CompletaEspacos};
}

// Description rows show a total only when it is above zero; a zero or negative total leaves the
// box blank.
bool ComValor(const TLinhaFonte& l) { return l.Registro.FieldByName("TOTAL_ITEM").AsFloat() > 0; }
// Any nonzero discount counts, a negative one too.
bool ComDescontoSuframa(const TLinhaFonte& l) { return l.Registro.FieldByName("DESCONTO_SUFRAMA").AsFloat() != 0; }

// The ICMS rate is left blank whenever SemSuframaValido does not hold for the row.
const TTabelaTardia Produto([] {
  return TTabela{
      {"produto.codigo", 0, 1, Valor("CODIGO_PRODUTO", "#####"), 5, CompletaEspacos},
      {"produto.descricao", 0, 11, Campo("DESCRICAO", 27)},
      {"produto.peso", 0, 69, Valor("PESO_LIQUIDO", "##,###.000"), 12, CompletaEspacos},
      {"produto.classificacao", 0, 87, Campo("CODIGO_CLASSIFICACAO", 4)},
      {"produto.cst", 0, 93, Campo("CODIGO_SITUACAO_TRIBUTARIA")},
      {"produto.unidade", 0, 100, Campo("CODIGO_UNIDADE_MEDIDA", 3)},
      {"produto.quantidade", 0, 103, Valor("QUANTIDADE", "##,###.000"), 12, CompletaEspacos},
      {"produto.unitario", 0, 122, Valor("VALOR_UNITARIO", MascaraDinheiro), 9, CompletaEspacos},
      Dinheiro("produto.total", 0, 145, "TOTAL_ITEM"),
      {"produto.aliquota", 0, 160, Quando(SemSuframaValido, Valor("ALIQUOTA_ICMS", "#0")), 2, CompletaEspacos},
  };
});

// Observation rows print whole, however long.
const TTabelaTardia Observacao([] {
  // Width 0 with no adjustment, so the joined text is neither cut nor padded, in the 20-cpi
  // compressed font.
  return TTabela{
      {"observacao.texto", 0, 2, [](const TLinhaFonte& l) { return JuntaLinhas(Campo("OBSERVACAO_CORPO")(l)); }, 0,
       Nenhum, rdprint::Comp20},
      {"observacao.desconto", 0, 65, Quando(ComDescontoSuframa, Valor("DESCONTO_SUFRAMA", MascaraDinheiro)), 10,
       CompletaEspacos},
  };
});

// Shared by plain description rows at column 2 and by seal rows at column 11; both put the total
// at column 65.
TTabela Descricao(int coluna) {
  return {{"descricao.texto", 0, coluna, Campo("DESCRICAO", 40)},
          {"descricao.total", 0, 65, Quando(ComValor, Valor("TOTAL_ITEM", MascaraDinheiro)), 10, CompletaEspacos}};
}

// Kept as one table because it serves both the struck-out pages and the stub.
const TTabelaTardia Canhoto([] { return trumbelo::Canhoto(); });

// A voided page prints the struck boxes and still carries the stub.
TTabela Anulados() { return Junta({trumbelo::Riscados(), Canhoto}); }

const TTabelaTardia Rodape([] {
  return Junta({trumbelo::Caixas({
                    .Produtos = Valor("TOTAL_PRODUTOS", MascaraDinheiro),
                    .Frete = FreteDaNota(MascaraDinheiro),
                    .DocumentoTransportadora = DocumentoDaTransportadora(),
                    .InscricaoTransportadora = CampoSemZero("INSCRICAO_ESTADUAL_TRANSP"),
                    .Bruto = Quando(Estrangeiro, Valor("PESO_BRUTO", "###.00")),
                }),
                {{"volumes.marca", 72, 50, Campo("MARCA")}}});
});

}  // namespace

TEdicaoMarvosk Trumbelo() {
  TEdicaoMarvosk e;
  // The shared marvosk set-up runs first; every field assigned after it overrides what it filled
  // in.
  PreparaEdicaoMarvosk(e, false);
  e.ConsultaItens = ItensDaConsulta(&host::TF_Nota_Faturada::Q_Item_Nota_Geral);
  e.Geometria =
      TGeometria{.Linhas = 96, .Colunas = 175, .LPP = rdprint::Oito, .Fonte = rdprint::S20cpp, .Gerenciador = true};
  e.Cabecalho = Cabecalho;
  e.LinhaParcelas = 25;
  e.PosicoesParcela = {Parcela(52, 90), Parcela(120, 149)};
  // Twenty item rows a form in the 12-cpi compressed font.
  e.Folha = {31, 20, false, rdprint::Comp12};
  e.Produto = Produto;
  e.Observacao = Observacao;
  e.Descricao = Descricao(2);
  e.Lacre = Descricao(11);
  e.Anulados = Anulados();
  e.Rotulo = TRotuloFolha{89, 153, "", "00", " / ", ""};
  e.Rodape = Rodape;
  e.Canhoto = Canhoto;
  e.Ncm = {77, 2, 0, 1, 0};
  // The observation rows run under the SUFRAMA discount's box and on to the form's edge.
  e.Sobreposicoes = {{"observacao.texto", "observacao.desconto"}};
  // Only the observation text may run past the right margin.
  e.AlemDaMargem = {"observacao.texto"};
  return e;
}

}  // namespace talvo::saida

namespace talvo {

void ImprimeNotaSaidaTrumbelo(host::TF_Nota_Faturada*& F_Nota_Faturada) {
  // Built on the first call and reused for every later invoice.
  static const saida::TEdicaoMarvosk edicao = saida::Trumbelo();
  saida::ImprimeNotaMarvosk(edicao, F_Nota_Faturada);
}

}  // namespace talvo

// The layout is taken from a fresh edition, so it shows the same tables the print uses.
TALVO_EDICAO_1(20, ex_impressao_nota_saida_trumbelo, talvo::ImprimeNotaSaidaTrumbelo, TALVO_FORMA_NOTA_FATURADA,
               TALVO_DOCUMENTO_NOTA_SAIDA, talvo::saida::Leiaute(talvo::saida::Trumbelo()),
               .preview = talvo::Preview::MarksPrinted);
