/*
 * Prints observations and multi-line texts through the document's print component and moves its
 * line counter and item-line counter as it goes. It also prepares item descriptions and wraps text
 * into lines of a given width.
 */
#include "print/common/LayoutHelpers.h"

#include "platform/db/Query.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/Strings.h"

namespace talvo {

TFatiasObservacao FatiasIguais(int largura, int coluna) {
  // The bounds are 1, 2 and 3 times the width. Width 40 cuts characters 1-40, 41-80 and 81-120.
  return {{largura, 2 * largura, 3 * largura}, {coluna, coluna, coluna}, true};
}

void ImprimeObservacao(const QString& texto, TDocumentoImpresso& documento, const TFatiasObservacao& fatias) {
  const QString junto = JuntaLinhas(texto);
  int inicio = 0;
  for (int k = 0; k < 3; ++k) {
    // The piece starts at position inicio+1 and is bound minus inicio characters long. With inicio
    // 40 and bound 80 it covers characters 41 to 80. A piece left empty because the text ran out
    // takes no line.
    const QString pedaco = rtl::Copy(junto, inicio + 1, fatias.Limites[k] - inicio);
    inicio = fatias.Limites[k];
    if (pedaco.isEmpty()) continue;
    if (fatias.Estilo == 0)
      documento.RD.Imp(documento.Linha, fatias.Colunas[k], pedaco);
    else
      documento.RD.ImpF(documento.Linha, fatias.Colunas[k], pedaco, fatias.Estilo);
    ++documento.Linha;
    if (fatias.Conta) ++documento.LinhasItens;
  }
}

void ImprimeTextoMultilinha(const QString& texto, TDocumentoImpresso& documento, const TMultilinha& multilinha) {
  QString resto = RemoveAcentosSimbolos(texto);
  // Line feeds are dropped only when carriage returns mark the breaks, so CR LF text splits once
  // per line. Text with line feeds alone prints as one line.
  if (resto.contains(QChar(13))) resto.remove(QChar(10));
  while (!resto.isEmpty()) {
    const int cr = resto.indexOf(QChar(13));
    if (cr < 0) {
      documento.RD.Imp(documento.Linha, multilinha.Coluna, resto);
      return;
    }
    documento.RD.Imp(documento.Linha, multilinha.Coluna, resto.left(cr));
    resto = resto.mid(cr + 1);
    // When Proxima is set it supplies the next line and the item count is left alone. Otherwise
    // the counter steps by one.
    if (multilinha.Proxima) {
      documento.Linha = multilinha.Proxima();
      continue;
    }
    ++documento.Linha;
    if (multilinha.Conta) ++documento.LinhasItens;
  }
}

QString DescricaoDoItem(db::TQuery& item) {
  return JuntaLinhas(RemoveAcentosSimbolos(item.FieldByName("DESCRICAO").AsString()));
}

QStringList QuebraEmLinhas(const QString& texto, int largura) {
  QStringList linhas;
  qsizetype inicio = 0;
  qsizetype quebra = -1;  // the last blank or tab of the line, outside quotes
  QChar aspas;
  for (qsizetype i = 0; i < texto.size(); ++i) {
    // Once the current line would pass the width and a break point lies in it, the line is cut
    // after that blank. For "ab cd ef" with width 5, the cut at i=5 gives "ab ", and the rest is
    // "cd ef". With no blank since inicio, a long word runs on.
    if (i - inicio + 1 > largura && quebra >= inicio) {
      linhas << texto.mid(inicio, quebra - inicio + 1);
      inicio = quebra + 1;
    }
    const QChar c = texto[i];
    // Inside quotes only the matching closing quote counts, so blanks there never become break
    // points.
    if (!aspas.isNull()) {
      if (c == aspas) aspas = QChar();
    } else if (c == u'\'' || c == u'"') {
      aspas = c;
    } else if (c == u' ' || c == u'\t') {
      quebra = i;
    }
  }
  if (inicio < texto.size()) linhas << texto.mid(inicio);
  return linhas;
}

}  // namespace talvo
