#pragma once
// The sources and lower blocks the standalone editions share, with the positions each edition gives.
#include "print/standalone_invoice/Frame.h"

#include <array>

namespace talvo::avulsa {

const QString Dinheiro = QStringLiteral("###,###,##0.00");

// The nature of operation's code trimmed, a point after its first character: " 5101" -> "5.101".
TFonte NaturezaOperacao();
// The customer's tax id as the frame cut it; "00.000.000/0000-00" for a foreign customer.
TFonte DocumentoCliente();
// The customer's state registration as the edition reads it; "ISENTO" for a foreign customer.
TFonte InscricaoCliente();
// The freight paid by the buyer (TIPO_FRETE 2); "0,00" otherwise.
TFonte FretePorContaDoComprador();
// A field through a mask, then padded on the left to a width (nothing cut).
TCelula Numero(int linha, int coluna, const QString& campo, const QString& mascara, int largura);

// The non-empty pieces of `largura` characters of a text (its first `pedacos`), one per line from
// `linha` at `coluna`. Returns the line after the last piece printed.
int ImprimePedacos(rdprint::TRDprint& rd, const QString& texto, int linha, int coluna, int largura, int pedacos);

// The additional observations, their lines joined, in six pieces of `largura` from `linha`, when the
// invoice has them; returns the line after the last piece printed.
int ImprimeObservacoesAdicionais(TNotaAvulsa& nota, int linha, int coluna, int largura);

// The ICMS rows of the invoice: the heading (none when LinhaTitulo is 0), then one row per line from
// PrimeiraLinha, as many as there are.
struct TResumoICMS {
  int LinhaTitulo;
  int ColunaTitulo;
  int PrimeiraLinha;
  TTabela Celulas;  // one row, at line 0
};
// The five columns of a summary row: nature, base, observation, tax, rate.
TTabela CelulasResumo(int natureza, int base, int observacao, int imposto, int aliquota);
void ImprimeResumoICMS(TNotaAvulsa& nota, const TResumoICMS& resumo);

// The classification legend: "code-NCM" in four slots per line on `linha` and the next; eight at most.
void ImprimeLegenda(TNotaAvulsa& nota, int linha, const std::array<int, 4>& colunas);

// The lower blocks of the canonical forms: the additional observations in rows of 70 at column 12, the
// ICMS summary and the classification legend (each left out when its line is 0).
struct TBlocosInferiores {
  int LinhaObservacoes;
  TResumoICMS Resumo;
  int LinhaLegenda;
  std::array<int, 4> ColunasLegenda;
};
// The edition's lower-blocks step for those positions.
TBloco BlocosInferiores(TBlocosInferiores blocos);

// A title slot of the canonical forms: number on `linha`, due date two lines and value three lines
// below, each right-justified to 20 at `coluna`.
TTabela FaturaCanonica(int linha, int coluna);

}  // namespace talvo::avulsa
