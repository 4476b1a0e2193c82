// Edition caldrix's transit guide: the rows in the order of the product code, 15 items a page from line
// 12 and no continuation mark, hostrel's observation block at column 5, the certificate's sender rule,
// and a footer of its own on lines 27 to 39.
#include "core/ExportTable.h"
#include "platform/db/Query.h"
#include "print/certificate_guide/continuation/ContinuationEditions.h"
#include "print/common/EditionRegistry.h"

namespace talvo::certificado {

namespace {

// Every cell prints in E except the day, month and year, which use D.
constexpr int E = Estilo17cpp;
constexpr int D = rdprint::Normal;

// The establishment of origin, or the plant's S.I.F. when the company has none.
TFonte Estabelecimento() {
  // Read at each footer from the row that footer is handed; an empty origin with SIF 123 prints
  // "S.I.F 123".
  return [](const TLinhaFonte& l) {
    const QString origem = l.Registro.FieldByName("ESTABELECIMENTO_ORIGEM").AsString();
    return origem.isEmpty() ? QStringLiteral("S.I.F ") + l.Registro.FieldByName("SIF").AsString() : origem;
  };
}

TTabela Rodape() {
  return {
      {"totais.notas", 27, 18, Campo("NOTAS"), 0, TAjuste::Nenhum, E},
      {"totais.serie", 27, 58, TextoDe(&TFormulario::edSerie), 0, TAjuste::Nenhum, E},
      {"totais.peso", 27, 76, TotalPesoPagina(), 15, TAjuste::AlinhaDireita, E},
      {"totais.quantidade", 27, 96, TotalQuantidadePagina(), 9, TAjuste::AlinhaDireita, E},
      {"totais.temperatura", 27, 122, TemperaturaSempre(), 0, TAjuste::Nenhum, E},
      {"origem.ponto", 29, 28, Campo("PONTO_EMBARQUE"), 0, TAjuste::Nenhum, E},
      {"origem.remetente", 29, 84, Remetente(), 0, TAjuste::Nenhum, E},
      {"carimbo", 31, 28, Literal("CARIMBO OFICIAL"), 0, TAjuste::Nenhum, E},
      {"consignatario", 31, 84, ConsignatarioInicial(), 0, TAjuste::Nenhum, E},
      {"estabelecimento", 32, 35, Estabelecimento(), 0, TAjuste::Nenhum, E},
      {"embarcador", 32, 86, EmbarcadorInicial(), 0, TAjuste::Nenhum, E},
      {"transporte.meio", 34, 33, TextoDe(&TFormulario::edMeioTransporte), 0, TAjuste::Nenhum, E},
      {"transporte.destino", 34, 84, Campo("DESTINO"), 0, TAjuste::Nenhum, E},
      {"lacre.hora", 35, 35, HoraLacreSempre(), 0, TAjuste::Nenhum, E},
      {"lacre.numero", 35, 84, Juntos({TextoDe(&TFormulario::edNumeroLacre), Literal(" / S.I.F "), Campo("SIF")}), 0,
       TAjuste::Nenhum, E},
      {"vias", 37, 74, Vias(), 0, TAjuste::Nenhum, E},
      {"data.cidade", 39, 72, Campo("CIDADE"), 0, TAjuste::Nenhum, E},
      {"data.dia", 39, 98, Hoje("DD"), 0, TAjuste::Nenhum, D},
      {"data.mes", 39, 110, MesDeHoje(), 0, TAjuste::Nenhum, D},
      {"data.ano", 39, 128, Hoje("YYYY"), 0, TAjuste::Nenhum, D},
  };
}

}  // namespace

TEdicaoContinuada GuiaCaldrix() {
  // Continua is not set, so a full page gets only its footer and the next page, and Leiaute adds
  // no mark. With the block, the 126-asterisk closing row is printed only when the memo is empty.
  TEdicaoContinuada e{.PrimeiraLinha = 12,
                      .Capacidade = 15,
                      .Item = LinhaDeItem(5, 76, 96, 115, 15, 9),
                      .Rodape = Rodape(),
                      .Fecho = {.Largura = 126, .Coluna = 5, .Estilo = E},
                      .Observacoes = TObservacoes::Quadro,
                      .Observacao = {.Largura = 126, .Coluna = 5, .Estilo = E},
                      .EmbarcadorDaEdicao = "caldrix"};
  // Executa wraps the host's query in one ordered by PRODUTO before it reads the first row.
  e.OrdenaPorProduto = true;
  return e;
}

}  // namespace talvo::certificado

namespace talvo {

void ImprimeGuiaTransitoAvulsoCaldrix(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao*& Form) {
  // The descriptor is built on the first print and kept for every later one.
  certificado::ImprimeEdicaoContinuada<certificado::GuiaCaldrix>(Form);
}

}  // namespace talvo

// The layout check is given the same descriptor that prints.
TALVO_EDICAO_1(96, ex_impressao_guia_transito_caldrix, talvo::ImprimeGuiaTransitoAvulsoCaldrix, TALVO_FORMA_CERTIFICADO,
               TALVO_DOCUMENTO_NOTA_AVULSA, talvo::certificado::Leiaute(talvo::certificado::GuiaCaldrix()));
