// Edition sorvane tossin, the first form: 96 lines of 150 columns; the number and the bills at the top,
// twenty item rows from line 22, the totals and carrier below them, the producer line and the tax
// summary side by side, the receipt stub and a second list of the items at the foot.
#include "core/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/Strings.h"
#include "print/common/EditionRegistry.h"
#include "print/standalone_invoice/Editions.h"
#include "print/standalone_invoice/FirstFormArea.h"
#include "print/standalone_invoice/SorvaneForm.h"

namespace talvo::avulsa {

namespace {

// A row of the second list, its columns counted from the list's.
const TTabelaTardia SegundaLista([] {
  return TTabela{
      {"lista.codigo", 0, 0, Campo("CODIGO_PRODUTO"), 7, TAjuste::CompletaEspacos},
      {"lista.descricao", 0, 8,
       [](const TLinhaFonte& l) {
         return rtl::Copy(JuntaLinhas(RemoveAcentosSimbolos(l.Registro.FieldByName("DESCRICAO").AsString())), 1, 50);
       }},
      Numero("lista.peso", 0, 92, "PESO", "#####.00", 6),
      Numero("lista.unitario", 0, 99, "VALOR_UNITARIO", "###,###,##0.0000", 12),
      Numero("lista.total", 0, 113, "VALOR_TOTAL", MascaraDinheiro, 10),
  };
});

// Every product row again, one per line from the block's line.
void SegundaListaDeItens(const TLinhaFonte& l, int linha, int coluna) {
  db::TQuery& itens = static_cast<const TNotaAvulsa&>(l.Documento).Itens;
  for (itens.First(); !itens.Eof(); itens.Next()) ImprimeTabela(SegundaLista, {itens, l.Documento}, linha++, coluna);
}

TTabela Inferiores() {
  TTabela t = {
      ProducaoSorvane(55, 5),
      ResumoIcms(55, 54, {.Titulo = false, .PrimeiraLinha = 0, .Linha = CelulasResumo(0, 9, 22, 41, 57)}),
      LegendaNcm(62, 54),
  };
  for (TCelula& c : CanhotoSorvane(66)) t.push_back(std::move(c));
  t.insert(t.end(), {
                        {"recibo.cliente", 70, 11, Campo("NOME_CLIENTE", 52)},
                        {"recibo.numero", 70, 75, NumeroDocumento()},
                        {"recibo.emissao", 70, 114, Data("DATA_EMISSAO")},
                        Bloco("lista", 72, 9, SegundaListaDeItens),
                    });
  return t;
}

TEdicaoNotaAvulsa SorvaneTossin() {
  TEdicaoNotaAvulsa e = PerfilPrimeiroFormulario();
  e.Geometria = TGeometria{.Linhas = 96, .Colunas = 150, .LPP = rdprint::Oito, .Fonte = rdprint::S20cpp};
  e.Topo = TopoTossin();
  // The fifth bill takes the right-hand columns of line 19.
  e.Faturas = {FaturaSorvane(17, 12, 38, 57), FaturaSorvane(17, 79, 104, 123), FaturaSorvane(18, 12, 38, 57),
               FaturaSorvane(18, 79, 104, 123), FaturaSorvane(19, 79, 104, 123)};
  e.Area.LinhaAntes = 21;
  e.Corpo = AreaDoPrimeiroFormulario(42);  // the totals take line 43
  e.Area.Celulas = ProdutoTossin();
  e.Area.ColunaDescricao = 16;
  e.Area.ColunaObservacao = 16;
  e.Area.ColunaContinuacao = 11;
  // The header is read without the withheld ICMS's own name.
  TFontesFamilia fontes = Fontes();
  fontes.IcmsSubstituicao = Valor("IMPOSTO_ICMS_SUBSTITUICAO", MascaraDinheiro);
  e.Rodape = tossin::Caixas(fontes, rdprint::Comp12);
  e.Inferiores = Inferiores();
  return e;
}

}  // namespace

}  // namespace talvo::avulsa

namespace talvo {

void ImprimeNotaAvulsaSorvaneTossin(rtl::TComponent* Owner, rdprint::TRDprint* Printer) {
  static const avulsa::TEdicaoNotaAvulsa edicao = avulsa::SorvaneTossin();
  avulsa::ImprimeNotaAvulsa(edicao, Owner, Printer);
}

}  // namespace talvo

TALVO_EDICAO_2(73, ex_impressao_nota_avulsa_sorvane_tossin, talvo::ImprimeNotaAvulsaSorvaneTossin,
               TALVO_FORMA_NOTA_AVULSA, TALVO_DOCUMENTO_NOTA_AVULSA,
               talvo::avulsa::Leiaute(talvo::avulsa::SorvaneTossin()));
