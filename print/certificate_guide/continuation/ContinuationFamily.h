#pragma once
// The continuation family of certificates and guides: C item rows a page from line F; a full page gets
// its footer, the mark "CONTINUA..." and the next page; after the items a closing row of asterisks and
// the observations, then the last page's footer. Every footer shows the totals of its own page.
//
// The observations come either as up to three rows cut from the memo, or as the observation block: a
// row of asterisks, "Obs:" and the memo, in rows filled up with "X", printed at the bottom of every
// page whose items leave exactly its rows free, and after the last item down to the end of the area.
//
// The host owns the report: the print starts on its current page, adds lines and pages, and leaves the
// report open.
#include "platform/rdprint/Geometry.h"
#include "print/certificate_guide/CertificateCells.h"
#include "print/common/LayoutCheck.h"

#include <optional>

namespace talvo::certificado {

// The document as the family's footers see it.
struct TCertificadoContinuado : TCertificadoImpresso {
  QString Remetente;     // the sender fixed at the start
  bool ComMarca = true;  // a footer of a page break before the observations beyond the first row: false
  QString NotaDaQuebra;  // a footer closing an invoice of its own: its number, in place of NOTAS
};

// The line of the mark: the last item row's, the line after it, or the line after the item area.
enum class TLinhaContinua { UltimoItem, AposUltimoItem, AposArea };

struct TContinua {
  TLinhaContinua Linha;
  int Coluna;
  int Estilo;  // 0: Imp in the report's pitch
};

struct TLinhaDeTexto {  // a closing row, the observation rows
  int Largura;          // asterisks of a closing row, characters of an observation row
  int Coluna;
  int Estilo;
};

// The observations: up to three rows of the memo, or the observation block.
enum class TObservacoes { TresLinhas, Quadro };

struct TPaginaContinuada {
  int Linhas, Colunas;
  rdprint::TFonteTamanhoPadrao Fonte;
};

struct TEdicaoContinuada {
  int PrimeiraLinha;  // F
  int Capacidade;     // C
  TTabela Item;       // at line 0: the item row's line
  TTabela Rodape;
  std::optional<TContinua> Continua = {};
  TLinhaDeTexto Fecho;
  TObservacoes Observacoes;
  TLinhaDeTexto Observacao;
  // The section of the edition's firm name: set, a first row sent from the plant city "BERLOVETA" is
  // sent by company 3 and shipped by that firm.
  QString EmbarcadorDaEdicao = {};
  bool PaginaPorNota = false;     // each invoice number of the rows begins a page of its own
  bool Visualiza = false;         // the host's closing shows the preview
  bool OrdenaPorProduto = false;  // the rows in the order of the product code
  std::optional<TPaginaContinuada> Pagina = {};
  std::vector<std::pair<QString, QString>> Sobreposicoes = {};
};

// The family's sources.
TFonte Remetente();            // the sender fixed at the start
TFonte MarcaDaQuebra();        // MARCA, in the footers that print it
TFonte NotasOuNotaDaQuebra();  // NOTAS, or the number of the invoice a footer closes

// Closes the host's item query, wraps its statement in one ordered by product code and opens it again;
// the parameters keep their values.
void OrdenaConsultaPorProduto(db::TQuery& Query);

// Prints the document of the host's form. `form` is the host's variable.
void ImprimeContinuado(const TEdicaoContinuada& edicao, TFormulario*& form);

template <TEdicaoContinuada (*Descritor)()>
void ImprimeEdicaoContinuada(TFormulario*& form) {
  static const TEdicaoContinuada edicao = Descritor();
  ImprimeContinuado(edicao, form);
}

// The edition's layout for the layout check: item rows, the rows printed in their place, the mark and
// the footer, on the page of the host's form or the edition's own.
TLeiaute Leiaute(const TEdicaoContinuada& edicao);

}  // namespace talvo::certificado
