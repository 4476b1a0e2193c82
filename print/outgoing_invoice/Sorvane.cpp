// Edition sorvane: the plants of companies 4 and 5 print on their own forms (the call handed over by
// the invoice on which the host's list stands); every other company prints on the 86-line form of 160
// columns, the only sorvane form that writes the total in words.
#include "core/Extenso.h"
#include "core/TextRoutines.h"
#include "host/form_classes/Edit.h"
#include "platform/db/Query.h"
#include "platform/rdprint/Geometry.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/Strings.h"
#include "print/common/AmountInWords.h"
#include "print/common/EditionRegistry.h"
#include "print/common/Masks.h"
#include "print/common/PartySources.h"
#include "print/common/PrefixedText.h"
#include "print/outgoing_invoice/CifFreightNote.h"
#include "print/outgoing_invoice/FendrisFamily.h"
#include "print/outgoing_invoice/SorvaneTossin.h"

#include <algorithm>

namespace talvo::saida {

namespace {

using enum TAjuste;

const TTabelaTardia Numero([] {
  return TTabela{
      {"numero", 4, 98, NumeroDocumento(), 0, Nenhum, rdprint::Expandido},
      {"marca", 6, 98, Literal("XX")},
      {"canhoto.cliente", 86, 36, Prefixado("Cliente: ", Campo("NOME_CLIENTE"), 60)},
      {"canhoto.valor", 86, 104, Prefixado("Valor Total: ", Valor("valor_total", MascaraDinheiro), 200)},
  };
});

const TTabelaTardia Cabecalho([] { return sorvane::Cabeca(Fontes()); });

// The total in words: three slices of 80 from line 25; the installments start on the line of the last
// printed slice, one a line, five at most.
constexpr int LinhaExtenso = 25;
constexpr int ColunaExtenso = 14;
constexpr int LarguraExtenso = 80;
constexpr int MaximoParcelas = 5;

const TTabelaTardia Fatura([] {
  return TTabela{
      {"fatura.numero", 0, 101, TituloDaNota()},
      {"fatura.vencimento", 0, 123, Data("data_vencimento")},
      {"fatura.valor", 0, 145, Valor("valor", MascaraDinheiro), 10, AlinhaDireita},
  };
});

// The host form's first amount-in-words field keeps the last invoice's words, upper-cased (letters a to
// z only); what prints is without accents.
void ExtensoEParcelas(TNotaImpressa& nota) {
  host::TF_Nota_Faturada& form = nota.Form;
  if (!form.Extenso1) form.Extenso1 = new TExtenso(&form);
  form.Extenso1->SetValue(nota.Cabecalho.FieldByName("valor_total").AsFloat());
  const QString palavras = rtl::UpperCase(form.Extenso1->Text());
  form.EditExtenso1->Text = palavras;
  const QStringList fatias = FatiasDoExtenso(palavras, LarguraExtenso, 3);
  for (int fatia = 0; fatia < fatias.size(); ++fatia)
    ImprimeTexto(nota.RD, QStringLiteral("extenso"), LinhaExtenso + fatia, ColunaExtenso, fatias[fatia]);
  const int linha = LinhaExtenso + std::max<int>(0, fatias.size() - 1);
  db::TQuery& fatura = *form.Q_Fatura;
  for (int n = 0; n < MaximoParcelas && !fatura.Eof(); ++n, fatura.Next())
    ImprimeTabela(Fatura, {fatura, nota}, linha + n);
}

const TTabelaTardia Produto([] { return sorvane::Produto(FontesProdutoSorvane()); });

const TLinhasDeTexto Textos{
    .Descricao = {{"descricao.texto", 0, 11, Campo("DESCRICAO", 50)},
                  {"descricao.total", 0, 135,
                   Quando([](const TLinhaFonte& l) { return l.Registro.FieldByName("TOTAL_ITEM").AsFloat() > 0; },
                          Valor("TOTAL_ITEM", MascaraDinheiro)),
                   10, AlinhaDireita}},
    .Corpo = {.Coluna = 11, .Conta = true},
    .ColunaDesconto = 135,
};

const TTabelaTardia Rodape([] {
  return Junta({
      sorvane::Caixas(Fontes()),
      {
          {"volumes.marca", 68, 51, Campo("marca")},
          {"pedido", 70, 23,
           [](const TLinhaFonte& l) { return "Pedido No. - " + l.Registro.FieldByName("Numero_Pedido").AsString(); }},
      },
  });
});

const TTabelaTardia Inferiores([] {
  return TTabela{
      LinhaProdutor(71, 2, 0, 1),
      LinhaSuframa(73, 2),
      ResumoIcmsDaNota(72, 81, {.Titulo = false, .PrimeiraLinha = 0, .Linha = CelulasResumo(0, 9, 22, 47, 64)}),
      PautaEmBlocos(72, 2, 24),
      LegendaNcmFendris(77, 84),
      Motorista(78, 2, 80),
  };
});

}  // namespace

TEdicaoNotaSaida Sorvane() {
  TEdicaoNotaSaida e;
  e.Despacho.Plantas = {{4, ImprimeNotaSaidaSorvaneTossin}, {5, ImprimeNotaSaidaSorvaneRuvet}};
  e.Geometria =
      TGeometria{.Linhas = 86, .Colunas = 160, .LPP = rdprint::Oito, .Fonte = rdprint::S20cpp, .Gerenciador = true};
  e.Numero = Numero;
  e.Cabecalho = Cabecalho;
  e.ImprimeParcelas = ExtensoEParcelas;
  e.Parcelas.Celulas = Fatura;
  for (int n = 0; n < MaximoParcelas + 2; ++n) e.Parcelas.Lugares.push_back({LinhaExtenso + n, 0});
  e.BaseItens = 32;
  e.MaximoLinhasItens = 20;
  e.Produto = Produto;
  e.ImprimeItem = [](TNotaImpressa& nota) { ImprimeItemComTextos(nota, Textos); };
  e.Observacao = FatiasIguais(143, 11);
  e.LimiteItens = NotaCifELimite(19, 11);
  e.Rodape = Rodape;
  e.Inferiores = Inferiores;
  return e;
}

}  // namespace talvo::saida

namespace talvo {

void ImprimeNotaSaidaSorvane(host::TF_Nota_Faturada*& F_Nota_Faturada) {
  static const saida::TEdicaoNotaSaida edicao = saida::Sorvane();
  saida::ImprimeNotaSaida(edicao, F_Nota_Faturada);
}

}  // namespace talvo

TALVO_EDICAO_1(31, ex_impressao_nota_saida_sorvane, talvo::ImprimeNotaSaidaSorvane, TALVO_FORMA_NOTA_FATURADA,
               TALVO_DOCUMENTO_NOTA_SAIDA, talvo::saida::Leiaute(talvo::saida::Sorvane()));
