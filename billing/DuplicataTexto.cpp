/*
 * Builds plain-text trade bills. Each row of the title query becomes a 36-line page whose lines
 * are filled from a TLayoutTexto, each piece being blanks followed by its source's text. The pages
 * are joined into one file, condensed mode switched on at each page's first line and off after the
 * last page, and sent to the text printer. The amount in words is rewritten for every title before
 * its page is built, because the layout's word sources read the form's rows by pointer.
 */
#include "billing/DuplicataTexto.h"

#include "billing/DuplicataComum.h"
#include "core/TextRoutines.h"
#include "host/form_classes/TF_Nota_Faturada.h"
#include "platform/db/Query.h"
#include "platform/rtl/Strings.h"
#include "print/common/ImpressoraTexto.h"

#include <vector>

namespace talvo::duplicata {

namespace {

constexpr int LinhasPorDuplicata = 36;
const QString CondensadoLiga = QStringLiteral("\x1b\x0f");     // ESC SI
const QString CondensadoDesliga = QStringLiteral("\x1b\x12");  // ESC DC2

}  // namespace

TFonte SemEspacos(const QString& campo) {
  return [campo](const TLinhaFonte& l) { return RemoveEspacos(l.Registro.FieldByName(campo).AsString()); };
}

std::vector<TTrecho> Valores(int margem, int antesDoVencimento) {
  // The invoice number is padded to six digits (42 prints as "000042"), with 17 blanks before the
  // value and before the title number.
  return {{margem, Valor(QStringLiteral("nota_saida"), QStringLiteral("000000"))},
          {17, Valor(QStringLiteral("valor"), QStringLiteral("###,###,##0.00"))},
          {17, Campo(QStringLiteral("numero_titulo"))},
          {antesDoVencimento, Data(QStringLiteral("data_vencimento"))}};
}

TLayoutTexto LinhasExtenso(const host::TF_Nota_Faturada& f, int linha, int margem) {
  TLayoutTexto linhas;
  for (const QString* texto : {&f.ExtensoLinha1, &f.ExtensoLinha2, &f.ExtensoLinha3})
    linhas.push_back({linha++, {{margem, [texto](const TLinhaFonte&) { return rtl::UpperCase(*texto); }}}});
  return linhas;
}

TLayoutTexto operator+(TLayoutTexto linhas, const TLayoutTexto& mais) {
  // Rows are appended in order; when two rows share a line number, the later one wins, since each
  // is assigned over the slot.
  linhas.insert(linhas.end(), mais.begin(), mais.end());
  return linhas;
}

void ImprimeDuplicatasDasNotas(host::TF_Nota_Faturada& f, const TLayoutTexto& layout) {
  db::TQuery& titulos = *f.Q_Impressao_Duplicata;
  // The host query's statement becomes f.SqlDuplicata plus the invoice filter and order.
  AbreTitulosDasNotas(titulos, f.SqlDuplicata);
  const auto marchant = DuplicatasMarchant(f, titulos);
  ImprimeDuplicatasTexto(f, marchant ? *marchant : titulos, layout, true);
}

void ImprimeDuplicatasTexto(host::TF_Nota_Faturada& f, db::TQuery& titulos, const TLayoutTexto& layout,
                            bool marcaImpressas) {
  const TDocumentoImpresso documento{*f.RDPrintDup, titulos};
  QStringList arquivo;
  std::vector<double> impressas;
  for (titulos.First(); !titulos.Eof(); titulos.Next()) {
    // The words come from this title's valor, before its lines are built.
    ExtensoTexto(f, titulos.FieldByName(QStringLiteral("valor")).AsFloat());
    QStringList linhas(LinhasPorDuplicata);
    linhas[0] = CondensadoLiga;
    for (const TLinhaTexto& linha : layout) {
      QString texto;
      // Pieces with 0 blanks join directly onto the text before them.
      for (const TTrecho& trecho : linha.Trechos) texto += Espacos(trecho.Brancos) + trecho.Fonte({titulos, documento});
      linhas[linha.Linha - 1] = texto;
    }
    arquivo += linhas;
    // Titles are only collected here; they are marked after the file has been sent.
    if (marcaImpressas) impressas.push_back(titulos.FieldByName(QStringLiteral("sequencial_titulo_receber")).AsFloat());
  }
  // With no titles, the file holds only the condensed-off code, and nothing is marked.
  arquivo << CondensadoDesliga;
  // Marked printed only once the printer has taken the file.
  EnviaTextoImpressora(arquivo);
  for (double sequencial : impressas) MarcaImpressa(sequencial);
}

}  // namespace talvo::duplicata
