// Edition trumbelo: the combined goods-and-services form on 96 lines of 175 columns at 8 lines per inch
// and 20 cpi, the form's print dialog then the set-up, always previewed without a print button. Goods
// and services run as on marvosk's form; the goods statement also carries the invoice's ICMS-group
// observations, each an empty line of the goods area, printed as text after the body observation.
#include "print/plants/Trumbelo.h"
#include "core/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/rdprint/Geometry.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/Strings.h"
#include "print/common/EditionRegistry.h"
#include "print/common/PartySources.h"
#include "print/standalone_invoice/Blocks.h"
#include "print/standalone_invoice/CombinedForm.h"
#include "print/standalone_invoice/Editions.h"
#include "print/standalone_invoice/FormSources.h"
#include "print/standalone_invoice/StandardQueries.h"

namespace talvo::avulsa {

namespace {

const QString Programa = QStringLiteral("/*PRG#7962*/");

const TTabelaTardia Cabeca([] { return trumbelo::Cabeca(Fontes()); });

const TTabelaTardia LinhaProduto([] {
  return TTabela{
      {"produto.codigo", 0, 1,
       Quando([](const TLinhaFonte& l) { return !l.Registro.FieldByName("CODIGO_PRODUTO").IsNull(); },
              Valor("CODIGO_PRODUTO", "#####")),
       5, TAjuste::CompletaEspacos},
      Numero("produto.peso", 0, 69, "PESO", "##,###.000", 12),
      {"produto.classificacao", 0, 87, Campo("Codigo_Classificacao", 4)},
      {"produto.cst", 0, 93, Campo("CODIGO_SITUACAO_TRIBUTARIA")},
      {"produto.unidade", 0, 100, Campo("CODIGO_UNIDADE_MEDIDA", 3)},
      Numero("produto.quantidade", 0, 103, "QUANTIDADE", MascaraQuantidade, 7),
      Numero("produto.unitario", 0, 122, "VALOR_UNITARIO", MascaraDinheiro, 9),
      Numero("produto.total", 0, 145, "VALOR_TOTAL", MascaraDinheiro, 10),
      {"produto.aliquota", 0, 160, Valor("ICMS", "#0")},
  };
});

// On every sheet that is left, and on the last.
const TTabelaTardia Canhoto([] { return trumbelo::Canhoto(); });

TTabela Riscos() { return Junta({trumbelo::Riscados(), Canhoto}); }

const TFormaCombinada Forma{
    .Areas = RegraCombinada(31, 45),
    .Cabeca = Cabeca,
    .Hora = {20, 152},
    .LinhaTitulos = 25,
    .LugaresTitulos = {{90, 52}, {149, 120}},
    .LinhaProduto = LinhaProduto,
    .ColunaDescricao = 11,
    .ColunaServico = 8,
    .EstiloDescricao = 0,
    .Riscos = Riscos(),
    .RiscosServicos = {},
};

// The goods in the invoice's order, then one row of nothing but the observation for each distinct ICMS-group
// observation of the invoice. The union is ordered as a whole: without it the order of its rows is the
// engine's plan's, which put the goods the other way round on the server.
QStringList ItensComObservacoes() {
  // The observation last: the rows of the observations give it after their empty columns.
  TTextoSql produtos = ComColuna(ItensProduto(), {"ORDEM_ITEM", "NS.SEQUENCIAL_ITEM_NOTA_SERVICO"});
  produtos = ComColuna(produtos, {"OBSERVACOES_CORPO", "NULL"});
  produtos.Ordem.clear();
  QStringList vazias;
  for (const TColunaSql& c : produtos.Colunas) {
    if (c.Nome == u"OBSERVACOES_CORPO") continue;
    const bool numero = c.Nome == u"VALOR_TOTAL" || c.Nome == u"IRRF";
    vazias << (numero ? QStringLiteral("0 ") : QStringLiteral("NULL ")) + c.Nome;
  }
  QStringList sql = produtos.Linhas();
  sql << "UNION ALL"
      << "  SELECT DISTINCT " + vazias.join(", ") + ", ITEM_GRUPO_ICMS.OBSERVACAO OBSERVACOES_CORPO";
  const QStringList observacoes = ObservacaoICMS();
  for (qsizetype i = 2; i + 1 < observacoes.size(); ++i)
    sql << QString(observacoes[i]).replace(":sequencial_nota", ":seq_nota");
  sql << " ORDER BY ORDEM_ITEM, OBSERVACOES_CORPO";
  return sql;
}

// The rest of a text, trimmed, in rows of `largura` from the line on; returns the line after them.
int ImprimeEmLinhas(rdprint::TRDprint& rd, QString texto, int linha, int largura) {
  while (!rtl::Trim(texto).isEmpty()) {
    rd.Imp(linha++, 1, texto.left(largura));
    texto.remove(0, largura);
  }
  return linha;
}

// The body observation in rows of 150 and then each ICMS-group observation in rows of 145, from the
// goods line after the items (at the earliest the goods area's first), as far as they reach.
TCelula Observacoes() {
  return Bloco("corpo", 31, 1, [](const TLinhaFonte& l, int, int) {
    rdprint::TRDprint& rd = l.Documento.RD;
    int linha = ImprimeEmLinhas(rd, JuntaLinhas(l.Registro.FieldByName("OBSERVACOES_CORPO").AsString()),
                                l.Documento.Linha, 150);
    auto icms = AbrePorNota(ComComentario(ObservacaoICMS(), Programa), "sequencial_nota", l.Documento.Cabecalho);
    for (; !icms->Eof(); icms->Next())
      linha = ImprimeEmLinhas(rd, JuntaLinhas(icms->FieldByName("OBSERVACAO").AsString()), linha, 145);
  });
}

TFonte TotalProdutos() {
  return [](const TLinhaFonte& l) {
    auto q = AbrePorNota(TotalDoTipo("VALOR_TOTAL_PRODUTO", "P"), "Sequencial", l.Documento.Cabecalho);
    return rtl::FormatFloat(MascaraDinheiro, q->FieldByName("VALOR_TOTAL_PRODUTO").AsFloat());
  };
}

TEdicaoNotaAvulsa Trumbelo() {
  TEdicaoNotaAvulsa e = EdicaoCombinada(
      Forma,
      TGeometria{.Linhas = 96, .Colunas = 175, .LPP = rdprint::Oito, .Fonte = rdprint::S20cpp, .Gerenciador = true});
  e.Dialogo = TDialogo::DoFormularioESetup;
  e.ItensProprios = ItensComObservacoes();
  const TTabela caixas = trumbelo::Caixas({
      .Produtos = TotalProdutos(),
      .Frete = Valor("FRETE", MascaraDinheiro),
      .DocumentoTransportadora = CnpjDaTransportadora(),
      .InscricaoTransportadora = Campo("INSCRICAO_ESTADUAL_TRANSP"),
      .Bruto = Valor("PESO_BRUTO", "###.00"),
  });
  e.Rodape = Junta(
      {Alterada(caixas, {Para("totais.despesas", 63, 60)}), {{"volumes.marca", 72, 50, Campo("MARCA")}}, Canhoto});
  e.Inferiores = {Observacoes(), ObservacoesAdicionais(82, 26, 60, 2)};
  return e;
}

}  // namespace

}  // namespace talvo::avulsa

namespace talvo {

void ImprimeNotaAvulsaTrumbelo(rtl::TComponent* Owner, rdprint::TRDprint* Printer) {
  static const avulsa::TEdicaoNotaAvulsa edicao = avulsa::Trumbelo();
  avulsa::ImprimeNotaAvulsa(edicao, Owner, Printer);
}

}  // namespace talvo

TALVO_EDICAO_2(64, ex_impressao_nota_avulsa_trumbelo, talvo::ImprimeNotaAvulsaTrumbelo, TALVO_FORMA_NOTA_AVULSA,
               TALVO_DOCUMENTO_NOTA_AVULSA, talvo::avulsa::Leiaute(talvo::avulsa::Trumbelo()));
