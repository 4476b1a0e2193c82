#pragma once
// The prints over a body block: the print lays out the item rows and the observations of each page and
// leaves the rest of the page to one of the form's body blocks, which it calls before each new page and
// once at the end, with the page's totals and the first row's consignee and destination in the form.
//
// Row family: an asterisk row closes the items, then up to three observation rows cut from the memo.
// Strip family: the memo as one text after "OBS: ", in strips of 150 filled up with asterisks, and the
// item lines left on the last page filled with asterisks.
//
// Columns are the edition's offset plus the table's; the blocks add the form's own offset.
#include "print/certificate_guide/CertificateCells.h"
#include "print/common/LayoutCheck.h"

#include <optional>

namespace talvo::certificado {

using TCorpo = void (*)(TFormulario& Self);

struct TGeometriaCorpo {
  int PrimeiraLinha;  // F
  int Deslocamento;   // O
};

// The columns of "CONTINUA..." on the last item line: a page break in the item loop, before the
// asterisk row, before each observation row.
struct TColunasContinua {
  int Itens, Fecho;
  int Observacoes[3];
};

struct TLinhasDeObservacao {
  TColunasContinua Continua;
  int Asteriscos, ColunaAsteriscos;
  int Largura;  // W: row k holds characters (k-1)W+1 to kW of the trimmed memo
};

struct TFaixas {
  bool QuebraAntes;       // a full last page breaks before the strips
  TCorpo CorpoDasFaixas;  // the block of a page break among the strips
};

struct TEdicaoSobreCorpo {
  TGeometriaCorpo Geometria;                       // with any billing method, or the others'
  std::optional<TGeometriaCorpo> ComMetodoC = {};  // set: the geometry of "METODO_C"
  int Capacidade;                                  // C
  TTabela Item;                                    // at line 0, columns before the offset
  TCorpo Corpo;
  std::optional<TLinhasDeObservacao> Linhas = {};  // the row family
  std::optional<TFaixas> Faixas = {};              // the strip family
  int ContinuaFaixas = 125;                        // strip family: the mark's column
  std::vector<std::pair<QString, QString>> Sobreposicoes = {};
};

void ImprimeSobreCorpo(const TEdicaoSobreCorpo& edicao, TFormulario*& form);

template <TEdicaoSobreCorpo (*Descritor)()>
void ImprimeEdicaoSobreCorpo(TFormulario*& form) {
  static const TEdicaoSobreCorpo edicao = Descritor();
  ImprimeSobreCorpo(edicao, form);
}

// The edition's layout: its item rows and the rows in their place, the marks and the block's table, in
// the geometry of any method, and those of "METODO_C" against the page only.
TLeiaute Leiaute(const TEdicaoSobreCorpo& edicao, const TTabela& corpo, const TTabela& corpoMetodoC = {});

}  // namespace talvo::certificado
