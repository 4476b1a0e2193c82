// Edition derwalt: 66 lines of 136 columns at 17 characters per inch, printed from the host's key list
// on RDprint2 under the invoice's own number or the host's running one; eighteen item lines a form.
#include "print/plants/Derwalt.h"
#include "core/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/rdprint/Geometry.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/DateTime.h"
#include "print/common/EditionRegistry.h"
#include "print/common/Masks.h"
#include "print/outgoing_invoice/DerwaltFamily.h"
#include "print/outgoing_invoice/FormSources.h"

namespace talvo::saida {

namespace {

using enum TAjuste;

// Only the carrier table is outer-joined, so an invoice without an order, a romaneio or a romaneio
// item of type GE or EX gives no header row. DECODE turns TIPO_FRETE 'C' into '1' and anything
// else, null included, into '2'. A missing carrier reads as 'O PROPRIO'.
const QStringList CabecalhoSql = {
    "SELECT NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA,",
    "       NOTA_SAIDA.NOTA_SAIDA, NOTA_SAIDA.DATA_SAIDA, NOTA_SAIDA.DATA_EMISSAO, NOTA_SAIDA.TOTAL_PRODUTOS,",
    "       NOTA_SAIDA.VALOR_TOTAL, NOTA_SAIDA.OBSERVACOES, NOTA_SAIDA.DESCONTO, NOTA_SAIDA.FRETE,",
    "       NOTA_SAIDA.DESPESAS_ACESSORIAS, NOTA_SAIDA.OBSERVACOES_CORPO, NOTA_SAIDA.OBSERVACOES_ADICIONAIS,",
    "       NOTA_SAIDA.QUANTIDADE_VOLUMES, NOTA_SAIDA.ESPECIE_VOLUMES, NOTA_SAIDA.MARCA,",
    "       DECODE(NOTA_SAIDA.TIPO_FRETE, 'C','1','2') TIPO_FRETE,",
    "       NOTA_SAIDA.PESO_BRUTO, NOTA_SAIDA.PESO_LIQUIDO,",
    "       CLIENTE.RAZAO_SOCIAL  RAZAO_SOCIAL_CLIENTE,",
    "       CLIENTE.ENDERECO ||' '|| CLIENTE.NUMERO ENDERECO_CLIENTE,",
    "       CLIENTE.BAIRRO BAIRRO_CLIENTE, CLIENTE.CGC    CGC_CLIENTE,",
    "       CLIENTE.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_CLIENTE, CLIENTE.FONE FONE_CLIENTE,",
    "       CLIENTE.CIDADE CIDADE_CLIENTE, CLIENTE.CEP CEP_CLIENTE, CLIENTE.TIPO_PESSOA, CLIENTE.UF UF_CLIENTE,",
    "       CLIENTE.SUFRAMA, TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA,",
    "       (CASE WHEN (TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA IS NULL) THEN 'O PROPRIO' ELSE "
    "TRANSPORTADORA.RAZAO_SOCIAL END) RAZAO_SOCIAL_TRANSPORTADORA,",
    "       TRANSPORTADORA.ENDERECO ||' '|| TRANSPORTADORA.NUMERO ENDERECO_TRANSPORTADORA,",
    "       TRANSPORTADORA.BAIRRO BAIRRO_TRANSPORTADORA, TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA,",
    "       TRANSPORTADORA.UF UF_TRANSPORTADORA, TRANSPORTADORA.CGC CGC_TRANSPORTADORA,",
    "       TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,",
    "       PEDIDO.PEDIDO_CLIENTE, PEDIDO.OBSERVACAO_NOTA, PEDIDO.DESCONTO_ESPECIAL,",
    "       ROMANEIO.PLACA_VEICULO,",
    "       TALVO_VEN.CODIGO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,",
    "       TALVO_VEN.DESCRICAO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,",
    "       TALVO_FIS.ALIQUOTA_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) ALIQUOTA_ICMS,",
    "       TALVO_FIS.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS,",
    "       TALVO_FIS.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS,",
    "       TALVO_FIS.VALOR_IPI(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) VALOR_TOTAL_IPI",
    "FROM TALVO_MAT.NOTA_SAIDA,",
    "TALVO_FIN.CLIENTE,",
    "TALVO_VEN.TRANSPORTADORA,",
    "TALVO_VEN.PEDIDO,",
    "TALVO_VEN.ROMANEIO,",
    "TALVO_VEN.ITEM_ROMANEIO",
    "WHERE CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE",
    "AND ITEM_ROMANEIO.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO",
    "AND ITEM_ROMANEIO.SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA",
    "AND ITEM_ROMANEIO.TIPO_ITEM IN ('GE','EX') ",
    "AND TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA (+) = PEDIDO.SEQUENCIAL_TRANSPORTADORA",
    "AND ROMANEIO.SEQUENCIAL_ROMANEIO = PEDIDO.SEQUENCIAL_ROMANEIO"};

TFonte Dinheiro(const char* campo) { return Valor(campo, MascaraDinheiro); }

const TTabelaTardia Cabecalho([] {
  return TTabela(Junta({
      {
          {"marca", 2, 90, Literal("XX")},
          {"numero", 3, 124, SeisUltimosDigitos()},
      },
      derwalt::Cabeca(ComDocumento(Fontes(), DocumentoPorPessoa())),
  }));
});

// Installment n (from 0): two a line from line 17, the odd ones on the left.
TTabela Parcela(int coluna, int largura) {
  // Number, due date and value sit at coluna, coluna + 22 and coluna + 42, the value right-aligned
  // in largura: the right column at 66 puts them at 66, 88 and 108.
  return {{"fatura.numero", 0, coluna, Campo("NUMERO_TITULO")},
          {"fatura.vencimento", 0, coluna + 22, Campo("VENCIMENTO")},
          {"fatura.valor", 0, coluna + 42, Dinheiro("VALOR_PARCELA"), largura, AlinhaDireita}};
}
const TTabelaTardia Esquerda([] { return TTabela(Parcela(2, 21)); });
const TTabelaTardia Direita([] { return TTabela(Parcela(66, 21)); });

const TTabelaTardia Produto([] {
  return TTabela{
      {"produto.codigo", 0, 1, Campo("CODIGO_PRODUTO"), 8, AlinhaDireita},
      {"produto.nome", 0, 10, Campo("NOME_PRODUTO", 50)},
      {"produto.classificacao", 0, 62, Campo("CLASSIFICACAO_FISCAL")},
      {"produto.cst", 0, 67, Campo("CODIGO_SITUACAO_TRIBUTARIA")},
      {"produto.unidade", 0, 74, Campo("CODIGO_UNIDADE_MEDIDA")},
      {"produto.quantidade", 0, 84, Valor("QUANTIDADE", ",0.00"), 6, AlinhaDireita},
      {"produto.unitario", 0, 95, Valor("VALOR_UNITARIO", "#,##0.00####"), 12, AlinhaDireita},
      {"produto.total", 0, 119, Valor("VALOR_TOTAL_PRODUTO", "##,###,##0.00#"), 14, AlinhaDireita},
      {"produto.aliquota", 0, 132, Percentual("ALIQUOTA_ICMS", "##%"), 5, AlinhaDireita},
  };
});

// A row that is no product leaves its line blank and prints its observation on the next.
const TTabelaTardia Observacao([] {
  // Offset 1 puts the observation on the line after the one reserved for the row, which is why
  // such rows reserve two.
  return TTabela{{"observacao", 1, 15,
                  [](const TLinhaFonte& l) { return JuntaLinhas(l.Registro.FieldByName("OBSERVACAO").AsString()); }}};
});

const TTabelaTardia Numero([] { return TTabela{{"pe.numero", 63, 124, SeisUltimosDigitos()}}; });

const TTabelaTardia Totais([] {
  return Junta({
      derwalt::Caixas(
          {.CampoIpi = "VALOR_TOTAL_IPI", .Documento = DocumentoDaEntidadeTransportadora(EntidadeDaTransportadora())}),
      {{"observacao_nota", 54, 10,
        [](const TLinhaFonte& l) { return JuntaLinhas(l.Registro.FieldByName("OBSERVACAO_NOTA").AsString()); }}},
  });
});

// Eighteen lines a page from line 21.
const TQuebraAntes Quebra{.Capacidade = 18, .LinhaContinuacao = 21};
// The carried-out amount goes at column 28 and the carried-in one at column 10, after
// TextoEntrada.
const TTransporte Transporte{.ColunaSaida = 28,
                             .ColunaEntrada = 10,
                             .TextoEntrada = QStringLiteral("DE TRANSPORTE .....  "),
                             .Saida = TTransportaQuando::Sempre};

void ImprimeNota(TNotaDaLista& nota) {
  NumeroDaNotaOuCorrente(nota);
  const TLinhaFonte cabecalho{nota.Cabecalho, nota};
  ImprimeTabela(Cabecalho, cabecalho);

  db::TQuery& titulos = AbreDaNota(*nota.Form.Q_TituloNota, "SEQUENCIAL_NOTA_SAIDA", nota);
  int n = 0;
  for (; !titulos.Eof(); titulos.Next(), ++n) ImprimeTabela(n % 2 ? Direita : Esquerda, {titulos, nota}, 17 + n / 2);
  titulos.Close();

  // On a page break the current page gets its struck-out boxes and its foot number before the new
  // page gets the header again.
  TPaginaCorrida paginas(&nota.RD, Transporte, 21, [&] {
    ImprimeTabela(derwalt::Riscados(), cabecalho);
    ImprimeTabela(Numero, cabecalho);
    nota.RD.NovaPagina();
    ImprimeTabela(Cabecalho, cabecalho);
  });
  db::TQuery& itens = AbreDaNota(*nota.Form.Q_Item_Pedido, "SEQ_NOTA", nota);
  for (; !itens.Eof(); itens.Next()) {
    const bool produto = itens.FieldByName("ID_ITEM_SAIDA_PRODUTO").AsFloat() != 0;
    // A product takes one line; a non-product row takes two when it has an observation (a blank
    // line plus the text) and one when it has none.
    const int ocupa = produto || itens.FieldByName("OBSERVACAO").IsNull() ? 1 : 2;
    const int linha = paginas.Reserva(Quebra, ocupa);
    ImprimeTabela(produto ? Produto : Observacao, {itens, nota}, linha);
    // Only product rows add to the carried total; observation rows add 0.
    paginas.Ocupa(ocupa, ocupa, produto ? itens.FieldByName("VALOR_TOTAL_PRODUTO").AsFloat() : 0);
  }
  // Totals and number print once, on the last page the items reached.
  ImprimeTabela(Totais, cabecalho);
  ImprimeTabela(Numero, cabecalho);
}

TEdicaoLista Derwalt() {
  TEdicaoLista e;
  e.Geometria = TGeometria{.Linhas = 66, .Colunas = 136, .LPP = std::nullopt, .Fonte = rdprint::S17cpp};
  e.Dialogo = TDialogo::Setup;
  e.GravaAposPrevia = true;
  // Header rows come from this query, keyed on ColunaChave and sorted by invoice number, then by
  // sequence.
  e.Cabecalho = CabecalhoSql;
  e.ColunaChave = "NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA";
  e.Ordem = " ORDER BY NOTA_SAIDA.NOTA_SAIDA, NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA";
  e.Componente = [](host::TF_Nota_Faturada& form) -> rdprint::TRDprint& { return *form.RDprint2; };
  e.Imprime = ImprimeNota;
  // The total's field ends where the rate's begins.
  e.Sobreposicoes = {{"produto.total", "produto.aliquota"}};
  // Marks this invoice printed through its sequence key; whether NotaInformada is nonzero is
  // passed to EstadoImpresso.
  e.Grava = [](TNotaDaLista& nota) {
    const bool informada = nota.Form.NotaInformada != 0;
    return MarcaImpressaEAvanca(
        nota, EstadoImpresso(informada, "") << " WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida ", false);
  };
  return e;
}

TLeiaute Leiaute() {
  // A fresh edition is built only for the layout check, apart from the static one the entry point
  // uses.
  const TEdicaoLista e = Derwalt();
  return {66,
          136,
          {{"cabecalho", Cabecalho},
           {"parcelas", Esquerda, PorLinha(16, 4)},
           {"parcelas_direita", Direita, PorLinha(16, 4)},
           {"itens", Produto, PorLinha(20, 18)},
           {"observacoes", Observacao, PorLinha(20, 17), true},
           {"totais", Totais},
           {"anulado", derwalt::Riscados(), {{0, 0}}, true},
           {"numero", Numero}},
          e};
}

}  // namespace

}  // namespace talvo::saida

namespace talvo {

void ImprimeNotaSaidaDerwalt(host::TF_Nota_Faturada*& F_Nota_Faturada) {
  // Built once, at the first call, and reused for every later print.
  static const saida::TEdicaoLista edicao = saida::Derwalt();
  saida::ImprimeNotasSelecionadas(edicao, F_Nota_Faturada);
}

}  // namespace talvo

// Registers the entry point with the layout from Leiaute() and the preview mode.
TALVO_EDICAO_1(18, ex_impressao_nota_saida_derwalt, talvo::ImprimeNotaSaidaDerwalt, TALVO_FORMA_NOTA_FATURADA,
               TALVO_DOCUMENTO_NOTA_SAIDA, talvo::saida::Leiaute(), .preview = talvo::Preview::MarksPrinted);
