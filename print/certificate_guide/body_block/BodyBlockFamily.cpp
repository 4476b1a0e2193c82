/*
 * Prints the editions laid over a body block. TImpressaoSobreCorpo walks the report query from
 * line F at offset O and adds each row's QUANTIDADE and PESO to the form's totals. When C rows
 * fill a page, it calls the edition's block, writes "CONTINUA..." on the last item line and starts
 * a page with zeroed totals. After the items it closes with the row family's asterisk and
 * observation rows or with the strip family's strips, then calls the block once more for the last
 * page. Leiaute gives the layout check the same rows, marks and block, once for each geometry the
 * edition has.
 */
#include "print/certificate_guide/body_block/BodyBlockFamily.h"

#include "core/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/Strings.h"
#include "print/certificate_guide/FormOperations.h"
#include "print/certificate_guide/body_block/BodyBlocks.h"

namespace talvo::certificado {

namespace {

// The strip width is shared by the print and the layout: a strip at column O + 12 ends at 162,
// past the 142-column form, so "faixa" is declared beyond the margin.
constexpr int E = Estilo17cpp;
constexpr int LarguraFaixa = 150;
// The continuation marks after each of the three observation lines.
const char* const ObservacoesContinuadas[] = {"continua.observacao_1", "continua.observacao_2",
                                              "continua.observacao_3"};

}  // namespace

namespace {

// A one-shot printer. It keeps references to the edition and to the caller's form pointer, builds
// the print document from the form's RDprint1 and Q_Relatorio, and tracks the next line L_ and the
// last item line ultimo_.
class TImpressaoSobreCorpo {
 public:
  // F, O and C are fixed for the whole print. e_ is a reference, so the edition must outlive the
  // call to Executa.
  TImpressaoSobreCorpo(const TEdicaoSobreCorpo& edicao, const TGeometriaCorpo& geometria, TFormulario*& form)
      : e_(edicao), form_(form), doc_{{*form->RDprint1, *form->Q_Relatorio}, form, {}, {}}, F(geometria.PrimeiraLinha),
        O(geometria.Deslocamento), C(edicao.Capacidade) {}

  void Executa() {
    db::TQuery& itens = doc_.Cabecalho;
    // Trimmed once: both closing families read memo_, and an empty result means there is no
    // observation.
    memo_ = rtl::Trim(Form().Memo1->Text);
    L_ = F;
    itens.First();
    // The first row's consignee and destination, and totals of 0: an empty report shows nothing of an
    // earlier document.
    IniciaEstadoDoFormulario(Form());
    while (!itens.Eof()) {
      // The page is checked before each row, so a page holding exactly C items breaks only when
      // one more row arrives. With C = 12 and 12 rows, the loop ends with L_ - F == 12 and no
      // break, leaving the full page to the closing step.
      if (L_ - F == C) Quebra(e_.Linhas ? "continua.itens" : "continua.faixas", ContinuaDosItens());
      ImprimeTabela(e_.Item, {itens, doc_}, L_, O);
      // The totals grow only after the row prints, so a break before the next row hands the block
      // exactly this page's sums, which NovaPagina then zeroes.
      Form().TotalQuantidade += itens.FieldByName("QUANTIDADE").AsFloat();
      Form().TotalPeso += itens.FieldByName("PESO").AsFloat();
      itens.Next();
      // Remembers the line of the row just printed, where Quebra writes the continuation mark.
      ultimo_ = L_++;
      VerificarConsignatariosDiversos(Form());
    }
    // An edition without Linhas takes the strip family, which reads Faixas.
    if (e_.Linhas)
      FechaComLinhas(*e_.Linhas);
    else
      FechaComFaixas(*e_.Faixas);
    // This final block call prints the last page's totals and fixed fields.
    e_.Corpo(Form());
  }

 private:
  TFormulario& Form() { return *form_; }

  // The column of the mark for a break inside the item loop: the row family's own column, or the
  // strip family's ContinuaFaixas.
  int ContinuaDosItens() const { return e_.Linhas ? e_.Linhas->Continua.Itens : e_.ContinuaFaixas; }

  // A blank memo is no observation: it begins no page.
  void FechaComLinhas(const TLinhasDeObservacao& linhas) {
    // When the page is full and the memo is empty, nothing more prints. When the page is full and
    // the memo has text, the page breaks first so the observations have room.
    if (!memo_.isEmpty() || L_ - F < C) {
      if (L_ - F == C) Quebra("continua.fecho", linhas.Continua.Fecho);
      // On a page with no item rows (no items at all, or just after a break) the asterisk row is
      // left out.
      if (L_ != F)
        ImpF("asteriscos", O + linhas.ColunaAsteriscos, RepeteCaractere(u'*', linhas.Asteriscos), rdprint::Normal);
    }
    const int W = linhas.Largura;
    // Row k exists while the memo is longer than k·W. For example, with W = 126 a 200-character
    // memo gives rows at 0–125 and 126–199 and stops at k = 2, because 200 > 252 is false. Text
    // past 3·W never prints.
    for (int k = 0; k < 3 && memo_.size() > k * W; ++k) {
      if (L_ - F == C) Quebra(ObservacoesContinuadas[k], linhas.Continua.Observacoes[k]);
      ImpF("observacao", O + 15, RemoverQuebrasLinha(Form(), rtl::Trim(memo_.mid(k * W, W))), E);
    }
  }

  void FechaComFaixas(const TFaixas& faixas) {
    // Only a nonempty memo on a full page breaks here, with the edition's own block and a mark.
    // Otherwise a full page is left to the strip loop below, which breaks without a mark.
    if (faixas.QuebraAntes && !memo_.isEmpty() && L_ - F == C) Quebra("continua.faixas", e_.ContinuaFaixas);
    QString texto = JuntaLinhas(memo_);
    if (!rtl::Trim(texto).isEmpty()) texto = QStringLiteral("OBS: ") + texto;
    // Each strip is the next 150 characters padded with asterisks. A 160-character text gives one
    // full strip, then 10 characters and 140 asterisks.
    while (!texto.isEmpty()) {
      if (L_ - F == C) {
        // A break among the strips calls the strip family's own block, not e_.Corpo, and writes no
        // "CONTINUA...".
        faixas.CorpoDasFaixas(Form());
        L_ = F;
        NovaPagina();
      }
      const QString faixa = texto.left(LarguraFaixa);
      texto.remove(0, LarguraFaixa);
      ImpF("faixa", O + 12, faixa + RepeteCaractere(u'*', LarguraFaixa - int(faixa.size())), E);
    }
    while (L_ - F < C) ImpF("faixa", O + 12, RepeteCaractere(u'*', LarguraFaixa), E);
  }

  // Prints at L_ and advances it, so every closing row takes the next line. The name is the cell
  // name the layout declares.
  void ImpF(const char* nome, int coluna, const QString& texto, int estilo) {
    ImprimeTexto(doc_.RD, QString::fromLatin1(nome), L_++, coluna, texto, estilo);
  }

  // A new page's totals are 0 in the form at once, so that its block never shows an earlier page's.
  void NovaPagina() {
    doc_.RD.NovaPagina();
    ZeraTotaisDaPagina(Form());
  }

  // The mark of a page that goes on, named by the rows it stands after.
  void Quebra(const char* nome, int colunaContinua) {
    e_.Corpo(Form());
    L_ = F;
    ImprimeTexto(doc_.RD, QString::fromLatin1(nome), ultimo_, O + colunaContinua, QStringLiteral("CONTINUA..."), E);
    NovaPagina();
  }

  // References only: the edition and the caller's pointer must stay alive while Executa runs.
  const TEdicaoSobreCorpo& e_;
  TFormulario*& form_;
  TCertificadoImpresso doc_;
  const int F, O, C;
  int L_ = 0, ultimo_ = 0;
  QString memo_;
};

}  // namespace

// MetodoC reads the configuration only when the edition has a METODO_C geometry. Otherwise
// Geometria serves for every billing method.
void ImprimeSobreCorpo(const TEdicaoSobreCorpo& edicao, TFormulario*& form) {
  const TGeometriaCorpo& geometria = edicao.ComMetodoC && MetodoC() ? *edicao.ComMetodoC : edicao.Geometria;
  TImpressaoSobreCorpo(edicao, geometria, form).Executa();
}

namespace {

// The page size the layout check measures against: 66 lines of 142 columns.
constexpr int LinhasDaPagina = 66;
constexpr int ColunasDoFormulario = 142;

TTabela Livre(const QString& nome, int coluna, int largura, int estilo = E) {
  return {{nome, 0, coluna, Literal({}), largura, TAjuste::Nenhum, estilo}};
}

void Acrescenta(TLeiaute& leiaute, const TEdicaoSobreCorpo& e, const TGeometriaCorpo& g, const TTabela& corpo,
                bool emLugar) {
  // One row position for each item line, all moved by the geometry's offset.
  auto linhas = PorLinha(g.PrimeiraLinha - 1, e.Capacidade);
  for (auto& base : linhas) base.second = g.Deslocamento;
  const std::vector<std::pair<int, int>> ultima = {{g.PrimeiraLinha + e.Capacidade - 1, g.Deslocamento}};
  leiaute.Tabelas.push_back({"itens", e.Item, linhas, emLugar});
  TTabela marcas;
  const auto marca = [&](const char* onde, int coluna) {
    // Width 11 is the length of "CONTINUA...".
    marcas.push_back(Livre(QStringLiteral("continua.") + onde, coluna, 11)[0]);
  };
  if (e.Linhas) {
    const TLinhasDeObservacao& l = *e.Linhas;
    leiaute.Tabelas.push_back(
        {"asteriscos", Livre("asteriscos", l.ColunaAsteriscos, l.Asteriscos, rdprint::Normal), linhas, true});
    leiaute.Tabelas.push_back({"observacoes", Livre("observacao", 15, l.Largura), linhas, true});
    marca("itens", l.Continua.Itens);
    marca("fecho", l.Continua.Fecho);
    marca("observacao_1", l.Continua.Observacoes[0]);
    marca("observacao_2", l.Continua.Observacoes[1]);
    marca("observacao_3", l.Continua.Observacoes[2]);
  } else {
    leiaute.Tabelas.push_back({"faixas", Livre("faixa", 12, LarguraFaixa), linhas, true});
    marca("faixas", e.ContinuaFaixas);
  }
  // All marks share that single line, which is why Leiaute declares "continua" over "continua".
  leiaute.Tabelas.push_back({"continua", marcas, ultima, emLugar});
  // The block's lines and columns are absolute, so its table is placed at the origin.
  leiaute.Tabelas.push_back({"corpo", corpo, {{0, 0}}, emLugar});
}

}  // namespace

TLeiaute Leiaute(const TEdicaoSobreCorpo& edicao, const TTabela& corpo, const TTabela& corpoMetodoC) {
  TLeiaute leiaute{LinhasDaPagina, ColunasDoFormulario, {}, {SobreposicoesDosCorpos, AlemDaMargemDosCorpos}};
  // The mark stands on the last item row, over its texts.
  leiaute.Declaracoes.Sobreposicoes.push_back({"continua", "produto"});
  leiaute.Declaracoes.Sobreposicoes.push_back({"continua", "continua"});
  leiaute.Declaracoes.AlemDaMargem << "faixa";
  for (const auto& par : edicao.Sobreposicoes) leiaute.Declaracoes.Sobreposicoes.push_back(par);
  Acrescenta(leiaute, edicao, edicao.Geometria, corpo, false);
  // A second set of tables, in the METODO_C geometry with that method's block, is added only for
  // editions that have one. It carries emLugar set to true.
  if (edicao.ComMetodoC) Acrescenta(leiaute, edicao, *edicao.ComMetodoC, corpoMetodoC, true);
  return leiaute;
}

}  // namespace talvo::certificado
