#pragma once
// A block of a printed form as a table of cells: where each text goes, where it comes from and how it is
// shaped. The family frames walk the tables; an edition is mostly its tables, and a second edition that
// differs only in positions is the first one's tables with cells moved.
#include <QString>
#include <functional>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace db {
class TField;
class TQuery;
}  // namespace db
namespace rdprint {
class TRDprint;
}

namespace talvo {

// The document being laid out, as the cells and the blocks of a frame see it.
struct TDocumentoImpresso {
  rdprint::TRDprint& RD;
  db::TQuery& Cabecalho;  // the document's header row
  double Numero = 0;      // the number it prints under
  int Linha = 0;          // the line counter of the item area
  int LinhasItens = 0;    // the item lines the document has taken so far
};

// What a cell reads: the row of the block being printed and the document.
struct TLinhaFonte {
  db::TQuery& Registro;
  const TDocumentoImpresso& Documento;
};

using TFonte = std::function<QString(const TLinhaFonte&)>;

// A field of the row read by its name, looked up once per layout of the row's columns: a table reads
// the same fields of every row.
class TCampoDaLinha {
 public:
  explicit TCampoDaLinha(QString nome) : nome_(std::move(nome)) {}
  const db::TField& Em(db::TQuery& registro) const;

 private:
  QString nome_;
  mutable const db::TQuery* registro_ = nullptr;
  mutable quint64 leiaute_ = 0;
  mutable const db::TField* campo_ = nullptr;
};
// A block that lays itself out from its place (a list of rows, a legend), as one cell of a table.
using TBlocoImpresso = std::function<void(const TLinhaFonte&, int linha, int coluna)>;
using TCondicao = std::function<bool(const TLinhaFonte&)>;

// TerminaNaColuna places the text so that it ends at the cell's column, however long it is.
enum class TAjuste { Nenhum, AlinhaDireita, AlinhaEsquerda, CompletaEspacos, TerminaNaColuna };

// A cell is named "block.cell" ("cliente.nome"), so that a derived edition can change a cell or a
// whole block by name, and the layout check and the moves can say which cell they mean: every cell has
// a name.
struct TCelula {
  TCelula(QString nome, int linha, int coluna, TFonte fonte, int largura = 0, TAjuste ajuste = TAjuste::Nenhum,
          int estilo = 0)
      : Nome(std::move(nome)), Linha(linha), Coluna(coluna), Fonte(std::move(fonte)), Largura(largura), Ajuste(ajuste),
        Estilo(estilo) {}

  QString Nome;
  int Linha = 0;   // in a block printed per row, added to the row's line
  int Coluna = 0;  // in a block printed per column group, added to the group's column
  TFonte Fonte;
  int Largura = 0;
  TAjuste Ajuste = TAjuste::Nenhum;
  int Estilo = 0;        // style set of ImpF (rdprint::Expandido ...); 0 prints in the default pitch
  TBlocoImpresso Bloco;  // set: the cell is a block placed at its line and column
};
TCelula Bloco(const QString& nome, int linha, int coluna, TBlocoImpresso bloco);
using TTabela = std::vector<TCelula>;

// A table of an edition, built the first time a print reads it rather than while the library loads: the
// library holds a few hundred, and a print uses those of its edition only.
class TTabelaTardia {
 public:
  constexpr explicit TTabelaTardia(TTabela (*monta)()) : monta_(monta) {}
  operator const TTabela&() const { return (*this)(); }
  const TTabela& operator()() const {
    std::call_once(montada_, [this] { tabela_ = monta_(); });
    return tabela_;
  }
  TTabela::const_iterator begin() const { return (*this)().begin(); }
  TTabela::const_iterator end() const { return (*this)().end(); }
  const TCelula& operator[](std::size_t i) const { return (*this)()[i]; }

 private:
  TTabela (*monta_)();
  mutable std::once_flag montada_;
  mutable TTabela tabela_;
};

// Sources.
TFonte Campo(const QString& nome, int primeiros = 0);              // the field as text (its first characters)
TFonte Data(const QString& nome);                                  // a date in the short date format; none if null
TFonte Valor(const QString& nome, const QString& mascara);         // a number through a mask
TFonte ValorSemZero(const QString& nome, const QString& mascara);  // ... nothing when it is 0
TFonte Literal(const QString& texto);
TFonte NumeroDocumento();                              // the document's number, "000000"
TFonte Quando(TCondicao condicao, TFonte fonte);       // the source's text, or nothing
TFonte Prefixo(const QString& prefixo, TFonte fonte);  // the text, then the source's

// A text a frame places by itself, outside any table, named as the box it fills (`nome`, of the vocabulary).
void ImprimeTexto(rdprint::TRDprint& rd, const QString& nome, int linha, int coluna, const QString& texto,
                  int estilo = 0);

// Prints each cell of the table whose text is not empty, at its position plus the base.
void ImprimeTabela(const TTabela& tabela, const TLinhaFonte& linha, int baseLinha = 0, int baseColuna = 0);

// A change a derived edition makes to a table, naming a cell ("cliente.nome") or a block ("cliente"):
// each cell takes the first change that names it, so a change of one cell goes before that of its block.
struct TAlteracao {
  enum TTipo { Desloca, Para, Sem, Troca } Tipo;
  QString Nome;
  int Linha = 0;                // Desloca: lines to add; Para: the line
  int Coluna = 0;               // Desloca: columns to add; Para: the column, 0 keeps it
  std::optional<TCelula> Nova;  // Troca
};
TAlteracao Desloca(const QString& nome, int linhas, int colunas = 0);  // shifted
TAlteracao Para(const QString& nome, int linha, int coluna = 0);       // moved to a place
TAlteracao Sem(const QString& nome);                                   // left out
TAlteracao Troca(const QString& nome, TCelula nova);                   // another cell in its place

// The table with the changes made. A change that names no cell left to change is a mistake in an
// edition, not a layout: std::invalid_argument names it.
TTabela Alterada(TTabela tabela, const std::vector<TAlteracao>& alteracoes);
// A table of blocks, one after the other, printed in that order.
TTabela Junta(std::initializer_list<TTabela> blocos);
// True when the name is the cell's or that of its block.
bool Nomeia(const QString& nome, const TCelula& celula);

}  // namespace talvo
