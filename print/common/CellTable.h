#pragma once
// A block of a printed form as a table of cells: where each text goes, where it comes from and how it is
// shaped. The family frames walk the tables; an edition is mostly its tables, and a second edition that
// differs only in positions is the first one's tables with cells moved.
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace db {
class TQuery;
}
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
using TCondicao = std::function<bool(const TLinhaFonte&)>;

// TerminaNaColuna places the text so that it ends at the cell's column, however long it is.
enum class TAjuste { Nenhum, AlinhaDireita, AlinhaEsquerda, CompletaEspacos, TerminaNaColuna };

struct TCelula {
  int Linha = 0;  // in a block printed per row, added to the row's line
  int Coluna = 0;  // in a block printed per column group, added to the group's column
  TFonte Fonte;
  int Largura = 0;
  TAjuste Ajuste = TAjuste::Nenhum;
  int Estilo = 0;  // style set of ImpF; 0 prints in the default pitch
};
using TTabela = std::vector<TCelula>;

// Sources.
TFonte Campo(const QString& nome, int primeiros = 0);    // the field as text (its first characters)
TFonte Data(const QString& nome);                         // a date in the short date format; none if null
TFonte Valor(const QString& nome, const QString& mascara);   // a number through a mask
TFonte ValorSemZero(const QString& nome, const QString& mascara);  // ... nothing when it is 0
TFonte Literal(const QString& texto);
TFonte NumeroDocumento();                                 // the document's number, "000000"
TFonte Quando(TCondicao condicao, TFonte fonte);          // the source's text, or nothing

// Prints each cell of the table whose text is not empty, at its position plus the base.
void ImprimeTabela(const TTabela& tabela, const TLinhaFonte& linha, int baseLinha = 0, int baseColuna = 0);

// A move of a cell, or of every cell of a line when DeColuna is 0; ParaColuna 0 keeps the column.
struct TMovimento {
  int DeLinha, DeColuna, ParaLinha, ParaColuna;
};
// The table with each cell moved by the first move that names it.
TTabela Movida(TTabela tabela, const std::vector<TMovimento>& movimentos);
// The table with the cell at (linha, coluna) put in place of the one there, or left out when none.
TTabela Trocada(TTabela tabela, int linha, int coluna, std::optional<TCelula> nova);

}  // namespace talvo
