// Edition fendris: 100 lines of 165 columns at 8 lines per inch and 20 characters per inch.
#include "print/outgoing_invoice/Fendris.h"

#include "platform/db/Query.h"
#include "platform/rdprint/Geometry.h"
#include "print/common/EditionRegistry.h"
#include "print/common/Masks.h"
#include "print/common/PartySources.h"

namespace talvo::saida {

namespace {

using enum TAjuste;

const TTabelaTardia Numero([] {
  return TTabela{
      {"numero", 1, 127, NumeroDocumento(), 0, Nenhum, rdprint::Expandido},
  };
});

const TTabelaTardia Cabecalho([] { return fendris::Cabeca(Fontes()); });

// The first four titles, one per column.
const TParcelas Parcelas = {
    .Lugares = {{0, 59}, {0, 85}, {0, 113}, {0, 139}},
    .Celulas =
        {
            {"fatura.numero", 23, 0, TituloDaNota(), 20, AlinhaDireita},
            {"fatura.vencimento", 24, 0, Data("data_vencimento"), 20, AlinhaDireita},
            {"fatura.valor", 26, 0, Valor("valor", MascaraDinheiro), 20, AlinhaDireita},
        },
};

const TTabelaTardia Produto([] {
  return TTabela{
      {"produto.codigo", 0, 11, Valor("CODIGO_PRODUTO", "#######"), 7, CompletaEspacos},
      {"produto.descricao", 0, 20, Campo("DESCRICAO", 45)},
      {"produto.quantidade", 0, 79, ValorSemZero("QUANTIDADE", MascaraQuantidade), 7, CompletaEspacos},
      {"produto.cst", 0, 91, Campo("CODIGO_SITUACAO_TRIBUTARIA")},
      {"produto.unidade", 0, 99, Campo("CODIGO_UNIDADE_MEDIDA", 3)},
      {"produto.peso", 0, 109, Valor("PESO_LIQUIDO", "#####.00"), 7, CompletaEspacos},
      {"produto.unitario", 0, 124, Valor("VALOR_UNITARIO", MascaraDinheiro), 10, CompletaEspacos},
      {"produto.total", 0, 145, Valor("TOTAL_ITEM", MascaraDinheiro), 10, CompletaEspacos},
      {"produto.aliquota", 0, 157, Quando(SemSuframaValido, Valor("ALIQUOTA_ICMS", "#0.0"))},
  };
});

// The substitution boxes print as 0.
const TTabelaTardia Rodape([] {
  return Junta({
      fendris::Caixas(SemSubstituicao(Fontes())),
      {
          {"volumes.marca", 70, 59, Campo("marca")},
          {"pedido", 71, 43,
           [](const TLinhaFonte& l) { return "Pedido No. - " + l.Registro.FieldByName("Numero_Pedido").AsString(); }},
      },
  });
});

const TTabelaTardia Inferiores([] {
  return TTabela{
      LinhaSuframa(76, 12),
      ResumoIcmsFendris(75, 97),
      PautaFiscalFendris(75, 12),
      LegendaNcmFendris(82, 97),
  };
});

}  // namespace

TEdicaoNotaSaida Fendris() {
  TEdicaoNotaSaida edicao;
  edicao.Geometria =
      TGeometria{.Linhas = 100, .Colunas = 165, .LPP = rdprint::Oito, .Fonte = rdprint::S20cpp, .Gerenciador = true};
  edicao.Numero = Numero;
  edicao.Cabecalho = Cabecalho;
  edicao.Parcelas = Parcelas;
  edicao.BaseItens = 31;
  edicao.MaximoLinhasItens = 20;
  edicao.Produto = Produto;
  edicao.ImprimeItem = ImprimeItemFendris;
  edicao.Observacao = FatiasIguais(133, 20);
  edicao.Rodape = Rodape;
  edicao.Inferiores = Inferiores;
  return edicao;
}

}  // namespace talvo::saida

namespace talvo {

void ImprimeNotaSaidaFendris(host::TF_Nota_Faturada*& F_Nota_Faturada) {
  static const saida::TEdicaoNotaSaida edicao = saida::Fendris();
  saida::ImprimeNotaSaida(edicao, F_Nota_Faturada);
}

}  // namespace talvo

TALVO_EDICAO_1(21, ex_ImpressaoNotaSaidaFendris, talvo::ImprimeNotaSaidaFendris, TALVO_FORMA_NOTA_FATURADA,
               TALVO_DOCUMENTO_NOTA_SAIDA, talvo::saida::Leiaute(talvo::saida::Fendris()));
