#pragma once
// The asterisk-filled family of certificates and guides: no line of a page's body area is left blank.
// Up to C item rows a page from line F; then the memo as one text after "OBS: ", in strips of W filled
// up with asterisks; then rows of asterisks down to the end of the area. A footer of the edition's own
// closes every page; a full page of items gets its footer, the mark "CONTINUA..." beside its last item
// and the next page.
//
// The certificates mark a page that breaks among the strips on the line where their footer leaves the
// line counter; the guides leave it unmarked, and break a full last page of items before the strips.
//
// The page totals are the form's TotalPeso and TotalQuantidade, written after each item row and set to
// 0 at each new page, and the form's first consignee is set afresh by each print: a footer never shows
// an earlier page's totals or an earlier document's consignee.
//
// The host owns the report: the print starts on its current page, adds lines and pages, and leaves the
// report open. The columns are absolute, moved by the form's own offset only.
#include "print/certificate_guide/CertificateCells.h"
#include "print/common/LayoutCheck.h"

#include <optional>

namespace talvo::certificado {

struct TFormaAsteriscos {
  int PrimeiraLinha;  // F
  int Capacidade;     // C
  int Deslocamento;   // added to every column the print places, its footer's included
  TTabela Item;       // at line 0
  int LarguraFaixa;   // W, of the strips and of the rows of asterisks
  int ColunaFaixa;
  TTabela Rodape;    // at its lines of the page
  int AvancoRodape;  // the lines the footer moves the line counter on from F + C
};

// The footer of these forms as a table of places: every edition prints the same cells, each at its
// own place; a place at line 0 leaves the cell out.
struct TLugar {
  int Linha = 0, Coluna = 0;
};
struct TLugaresRodape {
  TLugar Notas{}, Serie{}, Peso{}, Quantidade{}, Temperatura{};
  TLugar Embarque{}, Remetente{}, Marca{}, Consignatario{}, Sif{}, Embarcador{}, Transporte{}, Destino{};
  TLugar HoraLacre{}, NumeroLacre{}, Vias{};
  TLugar Cidade{}, Dia{}, Mes{}, Ano{};  // the place-and-date line, in 10 characters per inch
};
// What the cells that differ between editions read.
struct TFontesRodape {
  TFonte Quantidade;  // right-aligned in LarguraQuantidade
  int LarguraQuantidade;
  TFonte Marca = Campo("MARCA");
  TFonte Peso = TotalPesoPagina();  // right-aligned in 15
  TFonte Cidade = CidadeComVirgula();
};
// The footer's table: the totals, the first consignee and the current row's DESTINO, the seal time
// when it is not zero, today's day, month name and two-digit year.
TTabela RodapeAsteriscos(const TLugaresRodape& lugares, const TFontesRodape& fontes);

// Which form a print takes: the only one; the first for edible products, else the second; the first
// when the host's SeletorLayout is not zero, else the second.
enum class TEscolhaForma { Unica, PorComestivel, PorSeletor };

struct TEdicaoAsteriscos {
  std::optional<QString> ConsultaProdutos = {};  // the products check's first line; none: no check
  TEscolhaForma Escolha;
  TFormaAsteriscos Primeira;
  std::optional<TFormaAsteriscos> Segunda = {};
  bool ContinuaEntreFaixas;                   // certificates: a break among the strips is marked
  std::optional<int> ContinuaAposItens = {};  // guides: the mark's column when a full page breaks before the strips
  int PrimeirosDoConsignatario = 0;           // the first consignee cut to so many characters (0: whole)
  std::vector<std::pair<QString, QString>> Sobreposicoes = {};
  QStringList AlemDaMargem = {};
};

// The family's column of "CONTINUA..." beside a page's last item, before the form's offset.
constexpr int ColunaContinua = 125;

// Prints the document of the host's form. `form` is the host's variable. An edition with a products
// check refuses an invoice without products before it prints or writes anything.
void ImprimeAsteriscos(const TEdicaoAsteriscos& edicao, TFormulario*& form);

template <TEdicaoAsteriscos (*Descritor)()>
void ImprimeEdicaoAsteriscos(TFormulario*& form) {
  static const TEdicaoAsteriscos edicao = Descritor();
  ImprimeAsteriscos(edicao, form);
}

// The edition's layout: the first form in full, the second against the page only.
TLeiaute Leiaute(const TEdicaoAsteriscos& edicao);

}  // namespace talvo::certificado
