/*
 * Builds the value sources and lower blocks that the standalone editions share. A source is a
 * callable that takes the current line (a record and its document) and returns text. A block cell,
 * made with Bloco, holds a callable that prints at the line and column it is handed. Each time a
 * block prints, it runs its query on the invoice's header record and writes through the document's
 * printer. ImprimePedacos is the slicing loop that the observation blocks share.
 */
#include "print/standalone_invoice/Blocks.h"

#include "core/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Strings.h"
#include "print/common/AmountInWords.h"
#include "print/standalone_invoice/StandardQueries.h"

#include <algorithm>

namespace talvo::avulsa {

namespace {

// The cast does no check, so every source built on it requires the line's document to be a
// TNotaAvulsa.
const TNotaAvulsa& Nota(const TLinhaFonte& l) { return static_cast<const TNotaAvulsa&>(l.Documento); }

}  // namespace

TFonte InscricaoCliente() {
  return InscricaoDoCliente("TIPO_PESSOA", [](const TLinhaFonte& l) { return Nota(l).InscricaoCliente; });
}

TFonte InscricaoLida() {
  return [](const TLinhaFonte& l) { return Nota(l).InscricaoCliente; };
}

// Example: code 5202 with description "DEVOLUCAO DE COMPRA PARA INDUSTRIALIZACAO" gives
// "5202-DEVOLUCAO DE COMPRA ", cut at the 25th character.
TFonte NaturezaComCodigoCortada() {
  return [](const TLinhaFonte& l) {
    return rtl::Copy(Campo("CODIGO_NATUREZA_OPERACAO")(l) + "-" + Campo("DESCRICAO_NATUREZA_OPERACAO")(l), 1, 25);
  };
}

// Reads the clock when the cell prints rather than any record field, so each reprint shows its own
// time.
TFonte HoraDaEstacao() {
  return [](const TLinhaFonte&) { return rtl::FormatDateTime(rtl::FormatSettings().LongTimeFormat, rtl::Now()); };
}

// Any TIPO_FRETE other than the exact string "2", empty included, gives the literal.
TFonte FretePorContaDoComprador() {
  return [](const TLinhaFonte& l) {
    return l.Registro.FieldByName("TIPO_FRETE").AsString() == "2" ? Valor("FRETE", MascaraDinheiro)(l)
                                                                  : QStringLiteral("0,00");
  };
}

TCelula Numero(const QString& nome, int linha, int coluna, const QString& campo, const QString& mascara, int largura) {
  return {nome, linha, coluna, Valor(campo, mascara), largura, TAjuste::CompletaEspacos};
}

// rtl::Copy counts from 1, hence k * largura + 1: with largura 70, piece 0 is characters 1-70 and
// piece 1 is 71-140. An empty piece does not advance the line, so a text that prints nothing
// returns the start line.
int ImprimePedacos(rdprint::TRDprint& rd, const QString& texto, int linha, int coluna, int largura, int pedacos,
                   int estilo) {
  for (int k = 0; k < pedacos; ++k) {
    const QString pedaco = rtl::Copy(texto, k * largura + 1, largura);
    if (pedaco.isEmpty()) continue;
    if (estilo)
      rd.ImpF(linha++, coluna, pedaco, estilo);
    else
      rd.Imp(linha++, coluna, pedaco);
  }
  return linha;
}

int ImprimeObservacoesAdicionais(const TNotaAvulsa& nota, int linha, int coluna, int largura, int pedacos, int estilo) {
  const db::TField& campo = nota.Cabecalho.FieldByName("OBSERVACOES_ADICIONAIS");
  // A null field prints nothing and returns the start line, just as an empty text would.
  if (campo.IsNull()) return linha;
  return ImprimePedacos(nota.RD, JuntaLinhas(campo.AsString()), linha, coluna, largura, pedacos, estilo);
}

TCelula ObservacoesAdicionais(int linha, int coluna, int largura, int pedacos, int estilo) {
  // The callable's own linha and coluna shadow the outer ones, so it prints wherever the block is
  // called, and a later move of the cell takes effect; the line it returns is dropped.
  return Bloco("observacoes", linha, coluna, [=](const TLinhaFonte& l, int linha, int coluna) {
    ImprimeObservacoesAdicionais(Nota(l), linha, coluna, largura, pedacos, estilo);
  });
}

TCelula ObservacoesCorpo(int linha, int coluna, int largura, int pedacos) {
  return Bloco("corpo", linha, coluna, [largura, pedacos](const TLinhaFonte& l, int linha, int coluna) {
    const QString texto = JuntaLinhas(l.Documento.Cabecalho.FieldByName("OBSERVACOES_CORPO").AsString());
    // Below the last item row when the rows reached the block's line.
    ImprimePedacos(l.Documento.RD, texto, std::max(linha, l.Documento.Linha), coluna, largura, pedacos);
  });
}

TCelula ExtensoEmLinhas(int linha, int coluna, int largura) {
  return Bloco("extenso", linha, coluna, [largura](const TLinhaFonte& l, int linha, int coluna) {
    for (const QString& fatia :
         FatiasDoExtenso(ExtensoEmMaiusculas(l.Documento.Cabecalho.FieldByName("VALOR_TOTAL").AsFloat()), largura))
      l.Documento.RD.Imp(linha++, coluna, fatia);
  });
}

TCelula ResumoIcms(int linha, int coluna, TResumoICMS forma) {
  return Bloco("resumo", linha, coluna, [forma = std::move(forma)](const TLinhaFonte& l, int linha, int coluna) {
    auto q = AbrePorNota(ResumoICMS(), "SEQUENCIAL_NOTA_SAIDA", l.Documento.Cabecalho);
    ImprimeResumoICMS(*q, forma, l, linha, coluna);
  });
}

TCelula LegendaNcm(int linha, int coluna, int maximo, int porLinha) {
  return Bloco("ncm", linha, coluna, [maximo, porLinha](const TLinhaFonte& l, int linha, int coluna) {
    auto q = AbrePorNota(Classificacao(), "SEQ_NOTA", l.Documento.Cabecalho);
    ImprimeLegendaNcm(*q, l.Documento.RD, linha, coluna, 16, maximo, porLinha);
  });
}

// Example with inicio 10, margem 80, intervalo 3 and 25-character texts: the first prints at 10,
// the second at 38 (ending at 63), and the third would end at 91, so it goes to column 10 of the
// next line.
TCelula FaturasCorridas(int linha, int coluna, int margem, int intervalo) {
  return Bloco("faturas", linha, coluna, [=](const TLinhaFonte& l, int linha, int inicio) {
    auto q = AbrePorNota(Faturas(), "SEQUENCIAL_NOTA_SAIDA", l.Documento.Cabecalho);
    int coluna = inicio;
    for (; !q->Eof(); q->Next()) {
      // Sources on this line read the title's record while keeping the invoice's document.
      const TLinhaFonte titulo{*q, l.Documento};
      const QString texto = Campo("numero_titulo")(titulo) + "  " + Data("data_vencimento")(titulo) + "  " +
                            Valor("VALOR", MascaraDinheiro)(titulo);
      if (coluna + texto.length() > margem) {
        ++linha;
        coluna = inicio;
      }
      l.Documento.RD.Imp(linha, coluna, texto);
      coluna += texto.length() + intervalo;
    }
  });
}

TTabela FaturaCanonica(int linha, int coluna) {
  return {{"fatura.numero", linha, coluna, Campo("numero_titulo"), 20, TAjuste::AlinhaDireita},
          {"fatura.vencimento", linha + 2, coluna, Data("data_vencimento"), 20, TAjuste::AlinhaDireita},
          {"fatura.valor", linha + 3, coluna, Valor("VALOR", MascaraDinheiro), 20, TAjuste::AlinhaDireita}};
}

}  // namespace talvo::avulsa
