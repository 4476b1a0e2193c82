// Edition morvalis: 66 lines of 160 columns at 6 lines per inch and 20 characters per inch; the
// installments run along the lines, thirteen item lines, no tax blocks.
#include "print/plants/Morvalis.h"
#include "platform/db/Query.h"
#include "platform/rdprint/Geometry.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/FormatFloat.h"
#include "print/common/EditionRegistry.h"
#include "print/common/Masks.h"
#include "print/outgoing_invoice/CifFreightNote.h"
#include "print/outgoing_invoice/FendrisFamily.h"
#include "print/outgoing_invoice/FormSources.h"

namespace talvo::saida {

namespace {

using enum TAjuste;

// True only when the field's value is above zero, so a zero or negative value reads as false.
bool Positivo(const TLinhaFonte& l, const char* campo) { return l.Registro.FieldByName(campo).AsFloat() > 0; }

const TTabelaTardia Numero([] { return morvalis::Numero(rdprint::Expandido); });

const TTabelaTardia Cabecalho([] { return Alterada(morvalis::Cabeca(Fontes()), {Para("municipio.uf", 16, 90)}); });

// Each title is one text along the lines from line 18, ten columns after the one before; a text that
// would pass column 146 starts the next line. Every title prints.
void ParcelasCorridas(TNotaImpressa& nota) {
  // Reads the invoice's titles from the host form's Q_Fatura as they stand.
  db::TQuery& fatura = *nota.Form.Q_Fatura;
  const TFonte titulo = TituloDaNota();
  const TFonte vencimento = Data("data_vencimento");
  int linha = 18;
  int coluna = 1;
  // The loop starts from the query's current record and leaves it at Eof, so a second call prints
  // nothing unless the query is moved back first.
  for (; !fatura.Eof(); fatura.Next()) {
    const QString texto = titulo({fatura, nota}) + "  " + vencimento({fatura, nota}) + "  " +
                          rtl::FormatFloat(MascaraDinheiro, fatura.FieldByName("valor").AsFloat());
    if (texto.size() + coluna > 146) {
      ++linha;
      coluna = 1;
    }
    ImprimeTexto(nota.RD, QStringLiteral("fatura"), linha, coluna, texto);
    // The ten-column gap is added after the text's own length.
    coluna += texto.size() + 10;
  }
}

const TTabelaTardia Produto([] { return morvalis::Produto(FontesProduto()); });

// The description prints from column 9, cut to 40 characters. The total prints at column 135,
// padded to 10, and only when TOTAL_ITEM is above zero, so a row with no value leaves that place
// blank.
const TLinhasDeTexto Textos{
    {{"descricao.texto", 0, 9, Campo("DESCRICAO", 40)},
     {"descricao.total", 0, 135,
      Quando([](const TLinhaFonte& l) { return Positivo(l, "TOTAL_ITEM"); }, Valor("TOTAL_ITEM", MascaraDinheiro)), 10,
      CompletaEspacos}},
    {11, true},
    135,
};

const TTabelaTardia Rodape([] {
  return Junta({
      morvalis::Totais(FreteDaNota(MascaraDinheiro)),
      morvalis::Transportadora(),
      morvalis::Volumes(
          Quando([](const TLinhaFonte& l) { return l.Registro.FieldByName("quantidade_volumes").AsFloat() != 0; },
                 Campo("quantidade_volumes")),
          QStringLiteral("###.00")),
      {
          {"volumes.marca", 50, 51, Campo("marca")},
          {"pedido", 51, 23,
           [](const TLinhaFonte& l) { return "Pedido No. - " + l.Registro.FieldByName("Numero_Pedido").AsString(); }},
      },
  });
});

TEdicaoNotaSaida Morvalis() {
  TEdicaoNotaSaida e;
  e.Geometria =
      TGeometria{.Linhas = 66, .Colunas = 160, .LPP = rdprint::Seis, .Fonte = rdprint::S20cpp, .Gerenciador = true};
  e.Numero = Numero;
  e.Cabecalho = Cabecalho;
  e.ImprimeParcelas = ParcelasCorridas;
  e.BaseItens = 21;
  e.MaximoLinhasItens = 13;
  e.Produto = Produto;
  e.ImprimeItem = [](TNotaImpressa& nota) { ImprimeItemComTextos(nota, Textos); };
  e.Observacao = FatiasIguais(143, 11);
  e.LimiteItens = NotaCifELimite(12, 11);
  e.Rodape = Rodape;
  return e;
}

}  // namespace

}  // namespace talvo::saida

namespace talvo {

void ImprimeNotaSaidaMorvalis(host::TF_Nota_Faturada*& F_Nota_Faturada) {
  // Built once on the first call, then reused by every later invoice.
  static const saida::TEdicaoNotaSaida edicao = saida::Morvalis();
  saida::ImprimeNotaSaida(edicao, F_Nota_Faturada);
}

}  // namespace talvo

// The layout given here comes from its own Morvalis() call, separate from the static edition used
// for printing.
TALVO_EDICAO_1(38, ex_ImpressaoNotaSaidaMorvalis, talvo::ImprimeNotaSaidaMorvalis, TALVO_FORMA_NOTA_FATURADA,
               TALVO_DOCUMENTO_NOTA_SAIDA, talvo::saida::Leiaute(talvo::saida::Morvalis()));
