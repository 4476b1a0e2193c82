// Editions virtonel and virtonel new of the return invoice: 68 lines at 8 lines per inch and 17
// characters per inch, no printer dialog, the address of the entry invoice's rural property wherever it
// has one. Every return not yet printed takes the company's next number (never one whose last six
// digits are zero) before it is laid out, whatever the configuration; its item lines run on over
// further forms, nineteen on the first and eighteen after the brought-forward total, a return of up to
// twenty keeping them all on one form. The new form differs only in the item line, with the IPI.
#include "print/return_invoice/Virtonel.h"

#include "core/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/rdprint/Geometry.h"
#include "platform/rdprint/RDprint.h"
#include "print/common/EditionRegistry.h"
#include "print/common/Masks.h"
#include "print/common/NumberCells.h"
#include "print/common/StruckBoxes.h"
#include "print/plants/Virtonel.h"
#include "print/return_invoice/Frame.h"
#include "print/return_invoice/ReturnNumber.h"

namespace talvo::devolucao {

namespace {

using enum TAjuste;

// The entry box marked, the emission date as the field gives it, the entry date and its time.
const TTabela Cabecalho =
    Alterada(virtonel::Cabeca(),
             {Para("marca", 3, 112), Troca("cliente.emissao", {"cliente.emissao", 11, 126, Campo("DATA_EMISSAO")}),
              Troca("endereco.saida", {"endereco.saida", 13, 126, virtonel::DataEmTexto("DATA_ENTRADA", 1, 10)}),
              Troca("municipio.hora", {"municipio.hora", 15, 126, virtonel::DataEmTexto("DATA_ENTRADA", 11, 20)})});

const TTabelaTardia CabecalhoContinuacao([] { return TTabela(virtonel::CabecaContinuacao(Cabecalho)); });

const TTabelaTardia Produto([] {
  return TTabela{
      {"produto.codigo", 0, 24, Valor("CODIGO_PRODUTO", "######"), 7, AlinhaDireita},
      {"produto.descricao", 0, 33, Campo("DESCRICAO_PRODUTO", 25)},
      {"produto.cst", 0, 89, Campo("CODIGO_SITUACAO_TRIBUTARIA")},
      {"produto.quantidade", 0, 95, Valor("QUANTIDADE", "##0.000#"), 10, AlinhaDireita},
      {"produto.unitario", 0, 107, Valor("VALOR_UNITARIO", MascaraDinheiro), 10, AlinhaDireita},
      {"produto.total", 0, 122, Valor("VALOR_TOTAL_PRODUTO", MascaraDinheiro), 11, AlinhaDireita},
      {"produto.aliquota", 0, 133, Percentual("ALIQUOTA_ICMS", "###%"), 5, AlinhaDireita},
  };
});

const TTabelaTardia ProdutoNovo([] {
  return TTabela([] {
    TTabela t = Alterada(Produto, {Para("produto.cst", 0, 80), Para("produto.quantidade", 0, 88),
                                   Para("produto.unitario", 0, 96), Para("produto.total", 0, 111),
                                   Troca("produto.aliquota", {"produto.aliquota", 0, 123,
                                                              Percentual("ALIQUOTA_ICMS", "##%"), 3, AlinhaDireita})});
    t.push_back({"produto.ipi", 0, 127, Percentual("ALIQUOTA_IPI", "##%"), 3, AlinhaDireita});
    t.push_back({"produto.valor_ipi", 0, 129, Valor("VALOR_IPI", "###,##0.00"), 9, AlinhaDireita});
    return t;
  }());
});

bool ComObservacao(db::TQuery& item) { return !item.FieldByName("OBSERVACAO").IsNull(); }

// The observation of the item's ICMS rule, on the line below it.
const TTabelaTardia Observacao([] {
  return TTabela{{"observacao", 0, 33, [](const TLinhaFonte& l) {
                    return JuntaLinhas(l.Registro.FieldByName("OBSERVACAO").AsString()).left(80);
                  }}};
});

// A piece of 80 characters of the return's remark, its lines joined.
TFonte PedacoDoComentario(int pedaco) {
  return [pedaco](const TLinhaFonte& l) {
    return JuntaLinhas(l.Registro.FieldByName("OBSERVACAO").AsString()).mid(pedaco * 80, 80);
  };
}

const TTabelaTardia Rodape([] {
  return TTabela(Junta({
      {
          {"comentario.1", 36, 33, PedacoDoComentario(0)},
          {"comentario.2", 37, 33, PedacoDoComentario(1)},
          {"comentario.3", 38, 33, PedacoDoComentario(2)},
          {"transportadora.frete", 46, 91, Campo("TIPO_FRETE")},
      },
      // No substitution: its boxes print 0 at their left.
      Alterada(virtonel::Totais(), {Troca("totais.base_st", {"totais.base_st", 41, 72, Literal("0,00")}),
                                    Troca("totais.icms_st", {"totais.icms_st", 41, 94, Literal("0,00")})}),
      virtonel::Transportadora(),
      virtonel::Volumes(),
      virtonel::Pe(),
  }));
});

// A form that goes on: its boxes struck out (the products' and the invoice's totals a column to the
// left, the carrier's state in place of the plate), its foot.
const TTabelaTardia Continuacao([] {
  return TTabela(Junta({
      Alterada(virtonel::Riscados(), {Para("riscos.produtos", 41, 114), Para("riscos.nota", 43, 114)}),
      RiscadosSobre(virtonel::Transportadora(), {{"transportadora.uf", 3}}),
      {{"volumes.marca", 50, 64, Literal("DIVERSAS")}},
      virtonel::Pe(),
  }));
});

// From line 19, nineteen item lines a form and eighteen once a total was brought in; a form is left
// only for a line still to come. The total comes in on the first line of the next form that finds it
// other than 0.
const TRegraContinuacao Regra = [] {
  TTransporte transporte = virtonel::Transporte();
  transporte.Entrada = TTransportaQuando::NaoZero;
  return TRegraContinuacao{.Capacidade = 19,
                           .LinhaReinicio = 18,
                           .Transporte = transporte,
                           .TrazAdiante = true,
                           .SoComLinhaSeguinte = true,
                           .UmaPaginaAte = 20};
}();

double ValorDoItem(db::TQuery& item) { return item.FieldByName("VALOR_TOTAL_PRODUTO").AsFloat(); }

// An item and its observation line stay on one form; the check comes after both.
void Corpo(TDevolucaoImpressa& devolucao) {
  db::TQuery& itens = devolucao.Itens;
  int linhas = 0;
  for (itens.First(); !itens.Eof(); itens.Next()) linhas += ComObservacao(itens) ? 2 : 1;
  const TLinhaFonte cabecalho{devolucao.Cabecalho, devolucao};
  TContinuacao area(Regra, devolucao.RD, devolucao.Edicao.BaseItens + 1, linhas, [&] {
    ImprimeTabela(Continuacao, cabecalho);
    devolucao.RD.NovaPagina();
    ImprimeTabela(CabecalhoContinuacao, cabecalho);
  });
  for (itens.First(); !itens.Eof();) {
    ++area.LinhasPagina;
    ImprimeTabela(devolucao.Edicao.Produto, {itens, devolucao}, area.Linha);
    if (ComObservacao(itens)) {
      ++area.LinhasPagina;
      ImprimeTabela(Observacao, {itens, devolucao}, ++area.Linha);
    }
    area.Total += ValorDoItem(itens);
    itens.Next();
    area.Verifica(!itens.Eof());
  }
  devolucao.Linha = area.Linha;
}

// A return printed before is left as it stands; of the others, those whose entry invoice is neither
// printed nor cancelled are written.
bool PorImprimir(db::TQuery& cabecalho) { return !DevolucaoImpressa(cabecalho) && EntradaNaoImpressa(cabecalho); }

// The number of a return not yet printed is drawn whatever the configuration, but only where its state
// will be written: otherwise its entry invoice's own prints.
double Numero(db::TQuery& cabecalho) {
  static const TNumeracaoDevolucao numeracao{.Salto = TSaltoNumero::SeisZeros, .PelaConfiguracao = false};
  return NumeroNaImpressaoDaDevolucao(cabecalho, numeracao, PorImprimir);
}

TEdicaoNotaDevolucao Virtonel(bool novo) {
  TEdicaoNotaDevolucao e;
  // Wide enough for the number, the rates and the IPI value that the form's last boxes hold.
  e.Geometria = TGeometria{.Linhas = 68, .Colunas = 137, .LPP = rdprint::Oito, .Fonte = rdprint::S17cpp};
  e.Dialogo = TDialogo::Nenhum;
  e.Consulta = {.ObservacaoDaDevolucao = true,
                .ClienteDoCadastro = true,
                .OrdemDaNotaEntrada = true,
                .SemSubstituicao = true,
                .SemVolumes = true,
                .PropriedadeDaEntrada = true};
  e.Propriedade = nullptr;  // its own header takes the entry invoice's property
  e.ConsultaItens = [novo] { return ConsultaItensProdutos({.ValorPelaQuantidade = true, .IpiDoItem = novo}); };
  e.Cabecalho = Cabecalho;
  e.BaseItens = 18;
  e.MaximoLinhasItens = Regra.UmaPaginaAte;
  e.Produto = novo ? ProdutoNovo : Produto;
  e.Rodape = Rodape;
  e.OutrasPaginas = {{"observacao", Observacao, PorLinha(18, Regra.UmaPaginaAte), true},
                     {"continuacao", Continuacao, {{0, 0}}, true},
                     {"cabecalho continuado", CabecalhoContinuacao, {{0, 0}}, true}};
  e.AtualizaEstado = PorImprimir;
  e.NumeroDaDevolucao = Numero;
  e.ImprimeCorpo = Corpo;
  e.ImprimeReferencias = SemBloco;
  e.ImprimeSegundaLista = SemBloco;
  // The return's remark stands over the last item lines of a form that holds more than seventeen; on the
  // new form a right-aligned value's blanks run into the box before it: the quantity and the unit price,
  // the IPI rate and its value.
  e.Sobreposicoes = {{"produto.descricao", "comentario"}};
  if (novo)
    e.Sobreposicoes.insert(e.Sobreposicoes.end(),
                           {{"produto.quantidade", "produto.unitario"}, {"produto.ipi", "produto.valor_ipi"}});
  return e;
}

}  // namespace

}  // namespace talvo::devolucao

namespace talvo {

void ImprimeNotaDevolucaoVirtonel(host::TF_Devolucao_Nota_Saida* Form, rdprint::TRDprint* RDprint) {
  static const devolucao::TEdicaoNotaDevolucao edicao = devolucao::Virtonel(false);
  devolucao::ImprimeNotaDevolucao(edicao, *Form, *RDprint);
}

void ImprimeNotaDevolucaoVirtonelNovo(host::TF_Devolucao_Nota_Saida* Form, rdprint::TRDprint* RDprint) {
  static const devolucao::TEdicaoNotaDevolucao edicao = devolucao::Virtonel(true);
  devolucao::ImprimeNotaDevolucao(edicao, *Form, *RDprint);
}

}  // namespace talvo

TALVO_EDICAO_2(56, ex_impressao_nota_devolucao_virtonel, talvo::ImprimeNotaDevolucaoVirtonel, TALVO_FORMA_DEVOLUCAO,
               TALVO_DOCUMENTO_DEVOLUCAO, talvo::devolucao::Leiaute(talvo::devolucao::Virtonel(false)));
TALVO_EDICAO_2(55, ex_ImpressaoNotaDevolucaoVirtonelNovo, talvo::ImprimeNotaDevolucaoVirtonelNovo,
               TALVO_FORMA_DEVOLUCAO, TALVO_DOCUMENTO_DEVOLUCAO,
               talvo::devolucao::Leiaute(talvo::devolucao::Virtonel(true)));
