#pragma once
// The continuation pages of a document whose items run on: the total of an area carried out at the foot
// of a page ("A TRANSPORTAR...") and in at the head of the next ("DE TRANSPORTE..."), the boxes of a page
// that is not the last struck out, the page labels, and the header printed again. Each edition gives its columns, masks
// and boxes; its own break rule stays a short function of its own.
#include "print/common/CellTable.h"
#include "print/common/Masks.h"

#include <functional>

namespace talvo {

struct TTransporte {
  int ColunaSaida;
  int ColunaEntrada;
  QString MascaraSaida = QStringLiteral("##,###,##0.00");
  QString MascaraEntrada = MascaraDinheiro;
  QString TextoSaida = QStringLiteral("A TRANSPORTAR....    ");
  QString TextoEntrada = QStringLiteral("DE TRANSPORTE ..... ");
  bool MesmoZerado = false;  // the carried lines print also for a total of 0
};

// Nothing is carried for an area whose total is 0, unless the edition says so. True when the text was
// printed.
bool ImprimeATransportar(rdprint::TRDprint& rd, int linha, const TTransporte& transporte, double total);
bool ImprimeDeTransporte(rdprint::TRDprint& rd, int linha, const TTransporte& transporte, double total);

// The page label of a document of several pages: the text, the page number and the page count in the
// mask, and on a page that is not the last the continuation suffix ("Folha 01 / 03 - Continua...").
struct TRotuloFolha {
  int Linha;
  int Coluna;
  QString Texto = QStringLiteral("Folha ");
  QString Mascara = QStringLiteral("00");
  QString Separador = QStringLiteral(" / ");
  QString Continua = QStringLiteral(" - Continua...");
};

// The label of page `folha` of `folhas`; empty for a document of one page, which has none.
QString RotuloFolha(const TRotuloFolha& rotulo, int folha, int folhas);
// Prints it at its place; true when there was one.
bool ImprimeRotuloFolha(rdprint::TRDprint& rd, const TRotuloFolha& rotulo, int folha, int folhas);

// The item area of a document that runs on over as many pages as it needs: every page holds
// `Capacidade` lines after `LinhaAntes`, the carried-in line included. When a line is asked for and the
// page is full, the line that asked carries the total out, the page's boxes are struck out, the next
// page takes the header and the total carried in, and the line goes below it; a page therefore breaks
// only for a line that follows, never leaving an empty page.
struct TAreaContinua {
  int LinhaAntes;
  int Capacidade;
  TTransporte Transporte;
  TTabela Riscados;  // the boxes struck out on a page that is not the last
};

class TPaginacao {
 public:
  // `fonte`: the document and its header row, which the struck-out boxes read; `cabecalho` prints the
  // header of each further page.
  TPaginacao(const TLinhaFonte& fonte, const TAreaContinua& area, std::function<void()> cabecalho);
  // The line of the next line of the area, after a page break when the page is full.
  int Proxima();
  // The amount of a row, carried from page to page.
  void Soma(double valor) { total_ += valor; }
  int Linha() const { return linha_; }
  int Folha() const { return folha_; }
  double Total() const { return total_; }

 private:
  TLinhaFonte fonte_;
  const TAreaContinua& area_;
  std::function<void()> cabecalho_;
  int linha_;
  int naPagina_ = 0;
  int folha_ = 1;
  double total_ = 0;
};

// A box of a page that is not the last, struck out with a run of the character.
TCelula Riscado(int linha, int coluna, int largura, QChar caractere = u'*');

}  // namespace talvo
