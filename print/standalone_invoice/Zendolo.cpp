// Edition zendolo, the canonical form: 100 lines of 165 columns, twenty item rows from line 35, the
// totals from line 61, the ICMS summary beside the additional observations from line 78.
#include "platform/rdprint/Geometry.h"
#include "print/common/EditionRegistry.h"
#include "print/standalone_invoice/Editions.h"
#include "print/standalone_invoice/FormSources.h"
#include "print/standalone_invoice/ZendoloFamily.h"

namespace talvo::avulsa {

// The fendris sources without substitution, with the weight mask given three decimal places.
TFontesFamilia FontesFendris() {
  TFontesFamilia fontes = SemSubstituicao(Fontes());
  fontes.MascaraPeso = "###.000";
  return fontes;
}

// Fills every part of the canonical profile: geometry, dispatch, top, invoices, item area, footer
// and lower blocks. Fendris and vostrin edit this value, so the cell names and positions set here
// are what their edits refer to.
TEdicaoNotaAvulsa Zendolo() {
  TEdicaoNotaAvulsa e = PerfilCanonico();
  e.Geometria = TGeometria{.Linhas = 100, .Colunas = 165, .LPP = rdprint::Oito, .Fonte = rdprint::S20cpp};
  // Plant 3 prints through ImprimeNotaAvulsaQuindar. Vostrin copies this entry unchanged.
  e.Despacho.Plantas = {{3, ImprimeNotaAvulsaQuindar}};
  // The number and "marca" cells come first, joined to the fendris head after zendolo's edits have
  // been applied to it.
  e.Topo = Junta({
      {
          {"numero", 4, 106, NumeroDocumento(), 0, TAjuste::Nenhum, rdprint::Comp12},
          {"marca", 6, 108, Literal("XX")},
      },
      Alterada(fendris::Cabeca(FontesFendris()), zendolo::Cabeca()),
  });
  for (int coluna : {59, 85, 113, 139}) e.Faturas.push_back(FaturaCanonica(26, coluna));
  e.Area.LinhaAntes = 34;
  // Every item cell sits at row offset 0 of its item line, from column 11 for the code to column
  // 157 for the rate.
  e.Area.Celulas = {
      {"produto.codigo", 0, 11, Campo("CODIGO_PRODUTO"), 7, TAjuste::CompletaEspacos},
      Numero("produto.quantidade", 0, 79, "QUANTIDADE", MascaraQuantidade, 7),
      {"produto.cst", 0, 91, Campo("CODIGO_SITUACAO_TRIBUTARIA")},
      {"produto.unidade", 0, 99, Campo("CODIGO_UNIDADE_MEDIDA", 3)},
      Numero("produto.peso", 0, 109, "PESO", "#####.00", 6),
      Numero("produto.unitario", 0, 124, "VALOR_UNITARIO", "###,###,##0.0000", 10),
      Numero("produto.total", 0, 145, "VALOR_TOTAL", MascaraDinheiro, 10),
      {"produto.aliquota", 0, 157, Valor("ICMS", "#0.0")},
  };
  // Description, observation and continuation lines all start at column 20.
  e.Area.ColunaDescricao = 20;
  e.Area.ColunaObservacao = 20;
  e.Area.ColunaContinuacao = 20;
  e.Rodape = Alterada(fendris::Caixas(FontesFendris()), zendolo::Caixas());
  e.Inferiores = {
      ObservacoesAdicionais(79, 12, 70),
      ResumoIcms(78, 97, {.Titulo = true, .PrimeiraLinha = 1, .Linha = CelulasResumo(1, 7, 20, 38, 55)}),
      LegendaNcm(85, 91),
  };
  return e;
}

}  // namespace talvo::avulsa

namespace talvo {

// Built on the first call and reused afterwards, the same way as vostrin's printer.
void ImprimeNotaAvulsaZendolo(rtl::TComponent* Owner, rdprint::TRDprint* Printer) {
  static const avulsa::TEdicaoNotaAvulsa edicao = avulsa::Zendolo();
  avulsa::ImprimeNotaAvulsa(edicao, Owner, Printer);
}

}  // namespace talvo

// Registers the edition as number 67, with its own separately built copy for the layout.
TALVO_EDICAO_2(67, ex_impressao_nota_avulsa_zendolo, talvo::ImprimeNotaAvulsaZendolo, TALVO_FORMA_NOTA_AVULSA,
               TALVO_DOCUMENTO_NOTA_AVULSA, talvo::avulsa::Leiaute(talvo::avulsa::Zendolo()));
