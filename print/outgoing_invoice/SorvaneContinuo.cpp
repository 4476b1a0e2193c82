// Edition sorvane on its continuous form: 88 lines of 165 columns, the plants of companies 4 and 5 handed
// over as edition sorvane does; 25 item-area lines a page after line 27, the total carried out on line
// 53 and in on line 28 of the next page, asterisks in the total boxes of a page that is not the last.
#include "print/outgoing_invoice/SorvaneContinuo.h"
#include "core/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/rdprint/Geometry.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/Strings.h"
#include "print/common/EditionRegistry.h"
#include "print/common/Masks.h"
#include "print/common/OwnQuery.h"
#include "print/common/PartySources.h"
#include "print/common/PrefixedText.h"
#include "print/outgoing_invoice/SorvaneTossin.h"

#include <initializer_list>
#include <tuple>

namespace talvo::saida {

namespace {

using enum TAjuste;

const TTabelaTardia Pagina([] {
  return Junta({
      {
          {"marca", 3, 102, Literal("XX")},
          {"numero", 4, 147, NumeroDocumento(), 0, Nenhum, rdprint::Expandido},
      },
      sorvane_continuo::Cabeca(Fontes()),
      {{"canhoto.numero", 85, 147, NumeroDocumento(), 0, Nenhum, rdprint::Expandido}},
  });
});

const TTabelaTardia Fatura([] {
  return TTabela{
      {"fatura.numero", 0, 107, TituloDaNota()},
      {"fatura.vencimento", 0, 130, Data("data_vencimento")},
      {"fatura.valor", 0, 149, Valor("valor", MascaraDinheiro), 10, AlinhaDireita},
  };
});

// The net weight in ten places, or the billed quantity in eight.
TFonte PesoOuQuantidadeContinuo() {
  return [](const TLinhaFonte& l) {
    return l.Registro.FieldByName("CODIGO_UNIDADE_MEDIDA_FATURAM").IsNull()
               ? talvo::AlinhaDireita(Valor("PESO_LIQUIDO", "#####.00")(l), 10)
               : talvo::AlinhaDireita(Valor("QUANTIDADE", MascaraQuantidade)(l), 8);
  };
}

// The weight or the quantity already right-aligned to its own places.
const TTabelaTardia Produto([] {
  return Alterada(sorvane_continuo::Produto(FontesProdutoSorvane()),
                  {Troca("produto.peso", {"produto.peso", 0, 100, PesoOuQuantidadeContinuo()})});
});

const TLinhasDeTexto Textos{
    {{"descricao.texto", 0, 14, Campo("DESCRICAO", 50)},
     {"descricao.total", 0, 140,
      Quando([](const TLinhaFonte& l) { return l.Registro.FieldByName("TOTAL_ITEM").AsFloat() > 0; },
             Valor("TOTAL_ITEM", MascaraDinheiro)),
      10, AlinhaDireita}},
    {11, false},
    140,
};

// The company's state, of the invoice on which the host's list stands, decides the freight line.
void FreteContinuo(TNotaImpressa& nota, int linha) {
  auto empresa = ConsultaPropria({" SELECT /*PRG#6197*/ ns.codigo_empresa, e.uf", "   FROM talvo_mat.nota_saida ns,",
                                  "        talvo_fis.empresa e", "  WHERE ns.sequencial_nota_saida = :nota_saida",
                                  "   and  e.codigo_empresa = ns.codigo_empresa"});
  empresa->ParamByName("nota_saida")
      .SetAsFloat(nota.Form.Q_Nota_Fiscal->FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat());
  empresa->Open();
  if (empresa->Eof() || empresa->FieldByName("uf").AsString() != "MS") return NotaCif(11)(nota, linha);
  const double frete = nota.Cabecalho.FieldByName("FRETE").AsFloat();
  const double aliquota = nota.Form.Q_Frete->FieldByName("ALIQUOTA_ICMS").AsFloat();
  rdprint::TRDprint& rd = nota.RD;
  const rdprint::TRDprint::TNomeDaCelula nome(rd, QStringLiteral("icms_frete"));
  rd.Imp(linha, 11, QString::fromUtf8("Base Cálculo FRETE:"));
  rd.Imp(linha, 30, talvo::AlinhaDireita(rtl::FormatFloat("#,###,##0.00", frete), 9));
  rd.Imp(linha, 42, "Valor ICMS Frete:");
  rd.Imp(linha, 58, talvo::AlinhaDireita(rtl::FormatFloat("##,##0.00", frete * aliquota / 100), 9));
  rd.Imp(linha, 67, " Aliq:");
  rd.Imp(linha, 74, rtl::FormatFloat("##0.00", aliquota));
}

const TTabelaTardia Rodape([] {
  return Junta({
      sorvane_continuo::Caixas(Fontes()),
      {
          {"volumes.marca", 67, 55, Campo("marca")},
          {"pedido", 70, 23,
           [](const TLinhaFonte& l) { return "Pedido No. - " + l.Registro.FieldByName("Numero_Pedido").AsString(); }},
      },
  });
});

// The carrier's name and street are struck out from a column left of the form's other editions.
TAreaDoFormulario Area() {
  return {.LinhaAntes = 27,
          .Capacidade = 25,
          .Transporte = sorvane_continuo::Transporte(),
          .Riscados = Alterada(sorvane_continuo::Riscados(),
                               {Desloca("transportadora.nome", 0, -1), Desloca("endereco_transportadora.rua", 0, -1)})};
}

const TTabelaTardia Inferiores([] {
  return TTabela{
      LinhaProdutor(71, 3, 0, 1),
      LinhaSuframa(73, 3),
      ResumoIcmsDaNota(72, 87, {.Titulo = false, .PrimeiraLinha = 0, .Linha = CelulasResumo(0, 6, 23, 38, 56)}),
      PautaEmBlocos(72, 3, 24),
      LegendaNcmFendris(76, 88, LegendaNcmSemLimite),
      Motorista(78, 2, 80),
      {"canhoto.cliente", 85, 40, Prefixado("Cliente: ", Campo("NOME_CLIENTE"), 60)},
      {"canhoto.valor", 85, 108, Prefixado("Valor Total: ", Valor("valor_total", MascaraDinheiro), 200)},
  };
});

}  // namespace

TEdicaoContinua SorvaneContinuo() {
  TEdicaoContinua e;
  e.Despacho.Plantas = {{4, ImprimeNotaSaidaSorvaneTossin}, {5, ImprimeNotaSaidaSorvaneRuvet}};
  e.Geometria =
      TGeometria{.Linhas = 88, .Colunas = 165, .LPP = rdprint::Oito, .Fonte = rdprint::S20cpp, .Gerenciador = true};
  e.Pagina = Pagina;
  e.Extenso = {.Imprime = true, .LinhaAntes = 19, .Coluna = 17, .Largura = 80};
  e.Parcelas.Celulas = Fatura;
  e.Parcelas.Lugares = {{21, 0}, {22, 0}, {23, 0}, {24, 0}};
  e.Area = Area();
  e.Produto = Produto;
  e.Textos = Textos;
  e.ColunaObservacao = 14;
  e.Frete = FreteContinuo;
  e.Rodape = Rodape;
  e.Inferiores = Inferiores;
  // The ICMS summary has no bound of its own: its fifth row and on share lines with the NCM list.
  e.Sobreposicoes = {{"resumo", "ncm"}};
  return e;
}

}  // namespace talvo::saida

namespace talvo {

void ImprimeNotaSaidaSorvaneContinuo(host::TF_Nota_Faturada*& F_Nota_Faturada) {
  static const saida::TEdicaoContinua edicao = saida::SorvaneContinuo();
  saida::ImprimeNotaContinua(edicao, F_Nota_Faturada);
}

}  // namespace talvo

TALVO_EDICAO_1(30, ex_impressao_nota_saida_sorvane_continuo, talvo::ImprimeNotaSaidaSorvaneContinuo,
               TALVO_FORMA_NOTA_FATURADA, TALVO_DOCUMENTO_NOTA_SAIDA,
               talvo::saida::Leiaute(talvo::saida::SorvaneContinuo()));
