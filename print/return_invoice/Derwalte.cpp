// Edition derwalte: 66 lines of 140 columns at 6 lines per inch and 12 characters per inch, printed at
// once on the configured printer. Eighteen item lines a page from line 21, an item's ICMS observation on
// the line under it; a return of more runs on over further pages with its total carried, the boxes of a
// page that is not the last filled with asterisks. The return's state is written without a number.
#include "print/return_invoice/Derwalte.h"

#include "core/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/rdprint/Geometry.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/Strings.h"
#include "print/common/ContinuationPage.h"
#include "print/common/EditionRegistry.h"
#include "print/common/Masks.h"
#include "print/common/OwnQuery.h"
#include "print/plants/Derwalt.h"
#include "print/return_invoice/FormSources.h"
#include "print/return_invoice/Frame.h"

namespace talvo::devolucao {

namespace {

using enum TAjuste;

QStringList Itens() {
  QStringList sql = {
      "SELECT DEVOLUCAO_CLIENTE_ITEM.*, ",
      "       DEVOLUCAO_CLIENTE_ITEM.QUANTIDADE * DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO VALOR_TOTAL_PRODUTO, ",
      "       PRODUTO.CODIGO_PRODUTO,",
      "       PRODUTO.DESCRICAO_FATURAMENTO DESCRICAO_PRODUTO,",
      "       PRODUTO.CODIGO_UNIDADE_MEDIDA,",
      "       PRODUTO.ALIQUOTA_IPI,",
      "       CLASSIFICACAO_FISCAL.CODIGO_CLASSIFICACAO,",
      "       ITEM_GRUPO_ICMS.CODIGO_SITUACAO_TRIBUTARIA,",
      "       ITEM_GRUPO_ICMS.OBSERVACAO,",
      "       PRODUTO.EMBALAGEM,",
      "       ITEM_SAIDA_PRODUTO.DESCONTO,",
      "       ITEM_GRUPO_ICMS.ALIQUOTA ALIQUOTA_ICMS,",
      "       NOTA_SAIDA.NOTA_SAIDA"};
  // The product's fiscal classification, when it has one.
  QStringList origem = OrigemProdutos();
  origem.insert(origem.indexOf("       TALVO_VEN.PRODUTO,") + 1, "       TALVO_FIS.CLASSIFICACAO_FISCAL,");
  origem.insert(
      origem.indexOf(
          "   AND ITEM_SAIDA_PRODUTO.SEQUENCIAL_PRODUTO            = DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_PRODUTO") +
          1,
      "   AND CLASSIFICACAO_FISCAL.ID_CLASSIFICACAO_FISCAL (+) = PRODUTO.ID_CLASSIFICACAO_FISCAL ");
  // A product returned on several lines, or sold on several lines of its invoice, gives rows of one code: they
  // come in the order of the return's lines and then of the invoice's, whatever the database's plan.
  return sql << origem
             << " ORDER BY PRODUTO.CODIGO_PRODUTO, DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_ITEM,"
                " ITEM_SAIDA_PRODUTO.SEQUENCIAL_ITEM_SAIDA_PRODUTO";
}

// The volumes of the outgoing invoices the return refers to; empty when there is none.
QString Volumes(const TLinhaFonte& l) {
  auto volumes = ConsultaPropria({" SELECT SUM(ns.quantidade_volumes) volumes ", " FROM talvo_mat.nota_saida ns, ",
                                  "      talvo_ven.devolucao_cliente_nota dcn ",
                                  " WHERE dcn.id_devolucao_cliente = :id_devolucao_cliente ",
                                  " AND ns.sequencial_nota_saida =  dcn.sequencial_nota_saida "});
  volumes->ParamByName("id_devolucao_cliente").SetAsFloat(l.Registro.FieldByName("ID_DEVOLUCAO_CLIENTE").AsFloat());
  volumes->Open();
  return volumes->FieldByName("volumes").AsString();
}

// The entry invoice's number as its plain text, its last six characters when longer.
QString NumeroEntrada(const TLinhaFonte& l) { return rtl::FloatToStr(l.Documento.Numero).right(6); }

// The entry date in its first ten characters.
TFontesFamilia EntradaEmDez() {
  TFontesFamilia fontes = Fontes();
  fontes.Saida = Campo("DATA_ENTRADA", 10);
  return fontes;
}

const TTabelaTardia Cabecalho([] {
  return Junta(
      {{{"marca", 2, 109, Literal("X")}, {"numero", 3, 124, NumeroEntrada}}, derwalt::Cabeca(EntradaEmDez(), 25)});
});

// After a carry-over the CEP takes its hyphen, and the time of entry is that stored with the entry date.
const TTabela CabecalhoContinuacao =
    Alterada(Cabecalho, {Troca("endereco.cep", {"endereco.cep", 12, 104,
                                                [](const TLinhaFonte& l) {
                                                  const QString cep = Campo("CEP_CLIENTE")(l);
                                                  return rtl::Copy(cep, 1, 5) + "-" + rtl::Copy(cep, 6, 3);
                                                }}),
                         Troca("municipio.hora", {"municipio.hora", 14, 126, [](const TLinhaFonte& l) {
                                                    return rtl::Copy(Campo("DATA_ENTRADA")(l), 11, 8);
                                                  }})});

// A rate that is null prints its percent sign alone.
QString Aliquota(const TLinhaFonte& l) {
  const db::TField& aliquota = l.Registro.FieldByName("ALIQUOTA_ICMS");
  return aliquota.IsNull() ? QStringLiteral("%") : rtl::FormatFloat("0%", aliquota.AsFloat());
}

const TTabelaTardia Produto([] {
  return TTabela{
      {"produto.codigo", 0, 1, Campo("CODIGO_PRODUTO"), 8, AlinhaDireita},
      {"produto.descricao", 0, 10, Campo("DESCRICAO_PRODUTO", 50)},
      {"produto.classificacao", 0, 62, Campo("CODIGO_CLASSIFICACAO")},
      {"produto.cst", 0, 67, Campo("CODIGO_SITUACAO_TRIBUTARIA")},
      {"produto.unidade", 0, 74, Campo("CODIGO_UNIDADE_MEDIDA")},
      {"produto.quantidade", 0, 84, Valor("QUANTIDADE", "##0.000#"), 10, AlinhaDireita},
      {"produto.unitario", 0, 95, Valor("VALOR_UNITARIO", MascaraDinheiro), 10, AlinhaDireita},
      {"produto.total", 0, 115, Valor("VALOR_TOTAL_PRODUTO", MascaraDinheiro), 11, AlinhaDireita},
      {"produto.aliquota", 0, 132, Aliquota, 5, AlinhaDireita},
  };
});

// The return's remark, its lines joined, in three pieces of 80 characters.
TFonte Observacao(int pedaco) {
  return [pedaco](const TLinhaFonte& l) {
    return rtl::Copy(JuntaLinhas(l.Registro.FieldByName("OBSERVACAO").AsString()), pedaco * 80 + 1, 80);
  };
}

const TTabelaTardia Rodape([] {
  return TTabela(Junta({
      {
          {"observacao.1", 36, 30, Observacao(0)},
          {"observacao.2", 37, 30, Observacao(1)},
          {"observacao.3", 38, 30, Observacao(2)},
      },
      derwalt::Caixas({.CampoIpi = "VALOR_TOTAL_IPI", .LarguraIpi = 15, .Volumes = Volumes}),
  }));
});

const TTabelaTardia Numero([] { return TTabela{{"pe.numero", 62, 124, NumeroEntrada}}; });

// In place of the totals, carrier and volumes of a page that is not the return's last.
const TTabelaTardia Continuacao([] {
  return Junta({derwalt::Riscados(), {{"riscos.numero", 63, 124, NumeroEntrada}}});
});

// Lines 21 to 38, the carried total out at column 28 (a total of 0 too) and in at column 10 (unless 0).
const TQuebraAntes Quebra{.Capacidade = 18, .LinhaContinuacao = 21};
const TTransporte Transporte{.ColunaSaida = 28,
                             .ColunaEntrada = 10,
                             .MascaraSaida = QStringLiteral("##,###,##0.00"),
                             .MascaraEntrada = MascaraDinheiro,
                             .TextoSaida = QStringLiteral("A TRANSPORTAR....    "),
                             .TextoEntrada = QStringLiteral("DE TRANSPORTE .....  "),
                             .Saida = TTransportaQuando::Sempre,
                             .Entrada = TTransportaQuando::NaoZero};
const int ColunaObservacaoItem = 15;

void Corpo(TDevolucaoImpressa& devolucao) {
  db::TQuery& itens = devolucao.Itens;
  rdprint::TRDprint& rd = devolucao.RD;
  const auto observacao = [&]() -> db::TField& { return itens.FieldByName("OBSERVACAO"); };
  TPaginaCorrida p(&rd, Transporte, Quebra.LinhaContinuacao, [&] {
    ImprimeTabela(Continuacao, {devolucao.Cabecalho, devolucao});
    rd.NovaPagina();
    ImprimeTabela(CabecalhoContinuacao, {devolucao.Cabecalho, devolucao});
  });
  for (itens.First(); !itens.Eof(); itens.Next()) {
    const int linhas = observacao().IsNull() ? 1 : 2;
    const int linha = p.Reserva(Quebra, linhas);
    ImprimeTabela(Produto, {itens, devolucao}, linha);
    if (!observacao().IsNull())
      ImprimeTexto(rd, QStringLiteral("produto.observacao"), linha + 1, ColunaObservacaoItem,
                   JuntaLinhas(observacao().AsString()).left(80));
    p.Ocupa(linhas, linhas, itens.FieldByName("VALOR_TOTAL_PRODUTO").AsFloat());
  }
}

// Written unless the entry invoice or the return is cancelled.
bool NaoCancelada(db::TQuery& cabecalho) {
  return cabecalho.FieldByName("SITUACAO").AsString() != "C" &&
         cabecalho.FieldByName("SITUACAO_DEVOLUCAO").AsString() != "C";
}

// The return marked printed, in a transaction of its own committed once the report is out.
TEstadoAposSaida::TGravacao MarcaImpressa(TDevolucaoImpressa& devolucao) {
  const double id = devolucao.Cabecalho.FieldByName("ID_DEVOLUCAO_CLIENTE").AsFloat();
  return [id] {
    EmUmaTransacao([id] {
      auto update = ConsultaPropria({"UPDATE talvo_ven.devolucao_cliente ", "   SET situacao = 'I' ",
                                     " WHERE id_devolucao_cliente = :id_devolucao_cliente "});
      update->ParamByName("id_devolucao_cliente").SetAsFloat(id);
      update->ExecSQL();
    });
  };
}

TEdicaoNotaDevolucao Derwalte() {
  TEdicaoNotaDevolucao edicao;
  edicao.Geometria = TGeometria{.Linhas = 66, .Colunas = 140, .LPP = rdprint::Seis, .Fonte = rdprint::S12cpp};
  edicao.Dialogo = TDialogo::Nenhum;
  edicao.Consulta = {.ObservacaoDaDevolucao = true, .ClienteDoCadastro = true, .OrdemDaNotaEntrada = true};
  edicao.ConsultaItens = Itens;
  edicao.Cabecalho = Cabecalho;
  edicao.BaseItens = Quebra.LinhaContinuacao - 1;
  edicao.MaximoLinhasItens = Quebra.Capacidade;
  edicao.Produto = Produto;
  edicao.Rodape = Rodape;
  edicao.Referencias = {.Linha = 53, .Coluna = 23, .Maximo = 4};
  edicao.Numero = Numero;
  edicao.OutrasPaginas = {{"continuacao", Continuacao, {{0, 0}}, true},
                          {"cabecalho da continuacao", CabecalhoContinuacao, {{0, 0}}, true}};
  edicao.ImprimeCorpo = Corpo;
  edicao.ImprimeSegundaLista = SemBloco;
  edicao.AtualizaEstado = NaoCancelada;
  edicao.GravaNumero = false;
  edicao.GravaEstado = MarcaImpressa;
  // The remark shares the last item lines of a full last page: both print there.
  edicao.Sobreposicoes = {{"produto", "observacao"}};
  return edicao;
}

}  // namespace

}  // namespace talvo::devolucao

namespace talvo {

void ImprimeNotaDevolucaoDerwalte(host::TF_Devolucao_Nota_Saida* Form, rdprint::TRDprint* RDprint) {
  static const devolucao::TEdicaoNotaDevolucao edicao = devolucao::Derwalte();
  devolucao::ImprimeNotaDevolucao(edicao, *Form, *RDprint);
}

}  // namespace talvo

TALVO_EDICAO_2(41, ex_impressao_nota_devolucao_derwalte, talvo::ImprimeNotaDevolucaoDerwalte, TALVO_FORMA_DEVOLUCAO,
               TALVO_DOCUMENTO_DEVOLUCAO, talvo::devolucao::Leiaute(talvo::devolucao::Derwalte()));
