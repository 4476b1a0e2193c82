#pragma once
// The frame every standalone-invoice edition prints through. One call is one report (the cycle of
// print/common/ReportCycle.h): the company dispatch, the printer dialog, then per selected standalone
// invoice one page (or more, for an edition whose items run on) laid out from the edition's tables under
// the number it takes, and its printed state written once the report's output is accepted, after a
// preview too.
//
// Two profiles of the same skeleton: the first form (the sorvane layouts) and the canonical one (the
// zendolo family). They differ in a few columns of the header and item statements and in the rules of
// the item area; an edition takes a profile and sets its geometry, tables and variant points.
#include "print/common/CellTable.h"
#include "print/common/CompanyDispatch.h"
#include "print/common/ContinuationPage.h"
#include "print/common/ItemLimit.h"
#include "print/common/LayoutCheck.h"
#include "print/common/LayoutHelpers.h"
#include "print/common/Numbering.h"
#include "print/common/ReportCycle.h"
#include "print/standalone_invoice/SqlText.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace rtl {
class TComponent;
}

namespace talvo::avulsa {

struct TEdicaoNotaAvulsa;

// The invoice being laid out.
struct TNotaAvulsa : TDocumentoImpresso {
  rtl::TComponent* Owner;
  const TEdicaoNotaAvulsa& Edicao;
  db::TQuery& Itens;
  QString InscricaoCliente;          // the customer's state registration, as stored or as the database formats it
  db::TQuery* Parametros = nullptr;  // the edition's per-company switches, when it reads any
};

using TBloco = std::function<void(TNotaAvulsa&)>;
using TPrincipal = void (*)(rtl::TComponent*, rdprint::TRDprint*);

// The highest company code of the selection, which decides the layout of the whole call.
double EmpresaMaisAltaDaSelecao(rtl::TComponent*, rdprint::TRDprint*);

// The rules of the item area: items from the line after `LinhaAntes`, their descriptions in rows of
// `LarguraDescricao` (at most four), the body observation in two pieces and each ICMS observation in
// three of `LarguraObservacao`, every row counted against `Limite`.
struct TAreaItens {
  int LinhaAntes;
  TTabela Celulas;  // one item row, at line 0
  int ColunaDescricao;
  int LarguraDescricao;  // 0: the description is one of the row's cells, on the item's line only
  int LarguraObservacao;
  int ColunaObservacao;
  int ColunaContinuacao;  // the second and third pieces of an ICMS observation
  bool FreteCIF;          // the CIF freight line closes the area, counted
  int Limite = 20;
  int LarguraCorpo = 0;    // the body observation's pieces where not of LarguraObservacao
  int ColunaFreteCIF = 0;  // the CIF freight line where not at ColunaObservacao
};

// The item area of the forms whose items run on over further pages: a row per item from `PrimeiraLinha`
// on, its description (accents and symbols mapped, lines joined) in up to `Fatias` slices of
// `LarguraDescricao`, the first on the item's line and each further one on a row of its own.
struct TAreaTransportada {
  TRegraContinuacao Regra;
  int PrimeiraLinha;
  TTabela Celulas;  // one item row, at line 0
  int ColunaDescricao;
  int LarguraDescricao;
  int Fatias;
  TTabela Riscos;  // what a page left takes: its boxes struck out, the number at its foot
  // Set: the head of a continuation page, where it is not the first page's.
  std::optional<TTabela> TopoContinuacao{};
  // Set: under each item the product's observation (OBSERVACAO of the item statement), printed as it
  // stands: one row of its first `Primeira` characters, or, when longer, that row and one of the next
  // `Segunda`; the estimate of the invoice's rows counts a long one twice.
  struct TObservacaoProduto {
    int Coluna;
    int Estilo;
    bool SemAcentos = false;  // each row with accents and symbols mapped
    int Primeira = 55;
    int Segunda = 100;
  };
  std::optional<TObservacaoProduto> Observacao{};
  // Set: a row prints its values and adds to the total only when this holds for it and its description;
  // any other row is a text row: `CelulasTexto`, its description in up to `FatiasTexto` slices of
  // `LarguraTexto`.
  std::function<bool(db::TQuery& item, const QString& descricao)> ComValores{};
  TTabela CelulasTexto{};
  int LarguraTexto = 0;
  int FatiasTexto = 0;
};

// The cycle's defaults for this family: one report per call, opened even for an empty selection.
struct TEdicaoNotaAvulsa : TCiclo, TDeclaracoesLeiaute {
  TEdicaoNotaAvulsa() {
    AbreSemDocumentos = true;
    GravaAposPrevia = true;  // the edition's preview is a print
  }
  TTextoSql Cabecalho;        // the header statement
  TTextoSql Itens;            // the item statement
  QStringList ItensProprios;  // set: the item statement as a text of its own, its key bound to ParametroItens
  QString ParametroItens = QStringLiteral("SEQ_NOTA");
  TAreaItens Area;
  TTabela Topo;                  // head and customer, from the header row
  std::vector<TTabela> Faturas;  // one table per title slot, in the title query's order
  QStringList FaturasProprias;   // set: the title statement (its key bound to SEQUENCIAL_NOTA_SAIDA)
  TTabela Rodape;                // totals, carrier and volumes, from the header row
  TTabela Inferiores;            // the lower blocks

  // Variant points.
  TDespachoEmpresa<rtl::TComponent*, rdprint::TRDprint*> Despacho{EmpresaMaisAltaDaSelecao, {}};
  // The number drawn from the company's sequence as each unprinted invoice starts, unless the
  // configuration's controla_formulario is set; otherwise every invoice prints its own number.
  bool NumeraNaImpressao = false;
  bool PerguntaControle = true;  // false: controla_formulario is not asked, every unprinted invoice is numbered
  TSaltoNumero Salto = TSaltoNumero::Nenhum;  // of a number drawn
  // The customer's state registration as the database formats it for the customer's kind and state.
  bool InscricaoFormatada = false;
  QString CampoInscricao = QStringLiteral("INSCRICAO_ESTADUAL_CLIENTE");  // the header's registration column
  // The company's switches the invoice's cells read (parameter CODIGO_EMPRESA), opened per invoice.
  QStringList ParametrosNota;
  TBloco Corpo;  // the item area; empty: the profile's rules above
  // Set: the items run on over further pages by the carry-over rule, the head printed on each page.
  std::optional<TAreaTransportada> Transporte;
  // Set: the edition's own write-back of an invoice (its key, the number it printed under), in place of
  // the standard one; with
  // GravaImpressas it runs for invoices printed before too.
  std::function<void(double chave, double numero)> Atualiza;
  bool GravaImpressas = false;
  // Set: the header as the edition opens it (a statement of its own with its values bound), at its
  // first row.
  std::function<std::unique_ptr<db::TQuery>(rtl::TComponent* owner)> AbreCabecalho;
  // Set: an invoice that takes a number is numbered before it is laid out, preview or print, and this
  // writes the rest of its printed state (the header's row, the number) inside the binding transaction,
  // committed before the invoice's first cell; it takes no second binding after its layout. Without
  // `Atualiza` nothing is written after the output, and the report's pages all stand for invoices
  // written back; with it, that write-back follows the accepted output.
  std::function<void(db::TQuery& cabecalho, double numero)> NumeraAntes;
};

// The two profiles: statements and item-area rules, without positions.
TEdicaoNotaAvulsa PerfilPrimeiroFormulario();
TEdicaoNotaAvulsa PerfilCanonico();

// A statement of the invoice opened at its first row, the invoice's key bound to `parametro`.
std::unique_ptr<db::TQuery> AbrePorNota(const QStringList& sql, const QString& parametro, db::TQuery& cabecalho);
// The body observation in two pieces and each ICMS observation in three, from the line counter on, each
// piece counted as an item row.
void ImprimeObservacoesCorpo(TNotaAvulsa& nota);
// The item area by the rules of the edition's `Area`.
void ImprimeAreaItens(TNotaAvulsa& nota);
// The item area by the carry-over rule of the edition's `Transporte`; leaves the line counter after the
// last row.
void ImprimeItensTransportados(TNotaAvulsa& nota);

// The edition's tables where the frame places them, for the layout check.
TLeiaute Leiaute(const TEdicaoNotaAvulsa& edicao);

// Prints the host's selection with an edition.
void ImprimeNotaAvulsa(const TEdicaoNotaAvulsa& edicao, rtl::TComponent* owner, rdprint::TRDprint* rd);

}  // namespace talvo::avulsa
