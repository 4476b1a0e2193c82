/*
 * Prints one document per call. ImprimeContinuado first sets the preview and the page size on the
 * host's report. A TImpressaoContinuada then walks the host's query: it writes item rows at the
 * next free line, closes full pages, and after the last row prints the closing row and the
 * observations. Footers are tables whose sources read the print's TCertificadoContinuado through
 * the row they are handed, so a flag set on doc_ just before a footer changes what that footer
 * shows. Leiaute describes the same rows, mark and footer for the layout check.
 */
#include "print/certificate_guide/continuation/ContinuationFamily.h"

#include "core/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/Strings.h"
#include "print/certificate_guide/FormOperations.h"
#include "print/common/EditionSettings.h"
#include "print/common/OwnQuery.h"

namespace talvo::certificado {

namespace {

// Every source below assumes the row's document is a TCertificadoContinuado, so they suit only the
// tables this print fills with its own doc_.
const TCertificadoContinuado& Documento(const TLinhaFonte& l) {
  return static_cast<const TCertificadoContinuado&>(l.Documento);
}

// A block row is this wide; the block begins with one row of asterisks.
constexpr int LarguraQuadro = 126;

}  // namespace

TFonte Remetente() {
  return [](const TLinhaFonte& l) { return Documento(l).Remetente; };
}

// ComMarca is false only in the last footer and in the footer of a break before the second or
// third observation row, so those footers leave MARCA out.
TFonte MarcaDaQuebra() {
  return [](const TLinhaFonte& l) {
    return Documento(l).ComMarca ? l.Registro.FieldByName("MARCA").AsString() : QString();
  };
}

TFonte NotasOuNotaDaQuebra() {
  return [](const TLinhaFonte& l) {
    const QString& nota = Documento(l).NotaDaQuebra;
    return nota.isEmpty() ? l.Registro.FieldByName("NOTAS").AsString() : nota;
  };
}

void OrdenaConsultaPorProduto(db::TQuery& Query) {
  Query.Close();
  const QString texto = Query.SQL().Text();
  Query.SQL().SetText(QStringLiteral("SELECT * FROM ( ") + texto + QStringLiteral(" ) ORDER BY PRODUTO"));
  Query.Open();
}

namespace {

// L_ is the next line to write and ultimo_ the line of the last item. R_ counts the block's rows
// and quadro_ holds what is left of the block. e_ is a reference, so the edition must outlive the
// print.
class TImpressaoContinuada {
 public:
  TImpressaoContinuada(const TEdicaoContinuada& edicao, TFormulario*& form)
      : e_(edicao), doc_{{{*form->RDprint1, *form->Q_Relatorio}, form, {}, {}}, {}, true, {}}, F(edicao.PrimeiraLinha),
        C(edicao.Capacidade) {}

  void Executa() {
    db::TQuery& itens = doc_.Cabecalho;
    memo_ = rtl::Trim(Form().Memo1->Text);
    quadro_ = NovoQuadro();
    // The block's rows are rounded up. A 100-character memo makes 126 + 4 + 100 = 230 characters,
    // and (230 + 125) / 126 = 2 rows.
    R_ = memo_.isEmpty() ? 0 : (int(quadro_.size()) + LarguraQuadro - 1) / LarguraQuadro;
    if (e_.OrdenaPorProduto) OrdenaConsultaPorProduto(itens);
    itens.First();
    // The first row's consignee and destination go into the form before its first check.
    IniciaEstadoDoFormulario(Form());
    doc_.Consignatario = itens.FieldByName("CONSIGNATARIO").AsString();
    RemetenteEEmbarcador();
    double nota = e_.PaginaPorNota && !itens.Eof() ? itens.FieldByName("NOTAS").AsFloat() : 0;

    L_ = F;
    while (!itens.Eof()) {
      if (e_.PaginaPorNota) {
        const double atual = itens.FieldByName("NOTAS").AsFloat();
        // An invoice change closes the page with a footer that shows the old number, with no
        // CONTINUA mark. The number is then cleared, so later footers show NOTAS again.
        if (atual != nota) {
          doc_.NotaDaQuebra = rtl::FloatToStr(nota);
          ImprimeRodape();
          doc_.NotaDaQuebra.clear();
          L_ = F;
          IniciaPagina();
          nota = atual;
        }
      }
      // The check comes before printing, so a page breaks only when another item follows; a full
      // last page keeps its footer for the closing.
      if (L_ - F == C) Quebra();
      ImprimeTabela(e_.Item, {itens, doc_}, L_);
      // Totals are added after the row is printed and zeroed only once a footer has read them, so
      // each footer counts its own page.
      Form().TotalQuantidade += itens.FieldByName("QUANTIDADE").AsFloat();
      Form().TotalPeso += itens.FieldByName("PESO").AsFloat();
      ultimo_ = L_++;
      if (e_.Observacoes == TObservacoes::Quadro) QuadroAoFimDaArea();
      itens.Next();
      VerificarConsignatariosDiversos(Form());
    }
    if (e_.Observacoes == TObservacoes::Quadro)
      FechaComQuadro();
    else
      FechaComTresLinhas();
    doc_.ComMarca = false;
    ImprimeRodape();
  }

 private:
  TFormulario& Form() { return doc_.Form(); }

  void RemetenteEEmbarcador() {
    db::TQuery& itens = doc_.Cabecalho;
    const QString remetente = itens.FieldByName("REMETENTE").AsString();
    if (!e_.EmbarcadorDaEdicao.isEmpty() && remetente == u"BERLOVETA") {
      auto empresa = ConsultaPropria({"Select Razao_Social", "  from talvo_fis.empresa", " where codigo_empresa = 3"});
      empresa->Open();
      doc_.Remetente = empresa->FieldByName("Razao_Social").AsString();
      doc_.Embarcador = TextoDaEdicao(e_.EmbarcadorDaEdicao, QStringLiteral("Embarcador"));
    } else {
      doc_.Remetente = remetente;
      doc_.Embarcador = itens.FieldByName("EMBARCADOR").AsString();
    }
  }

  // A blank memo is no observation: it neither keeps the closing row away nor begins a page.
  void FechaComTresLinhas() {
    // With an empty memo, a full page gets nothing more and no break. Otherwise a full page breaks
    // first, and since L_ then equals F the closing row is left out, as it is when the query had
    // no rows.
    if (!memo_.isEmpty() || L_ - F < C) {
      if (L_ - F == C) Quebra();
      if (L_ != F) ImprimeFecho();
    }
    // Row k holds characters (k-1)W+1 to kW of the trimmed memo, so that none is lost or repeated.
    const int W = e_.Observacao.Largura;
    // Only three rows are printed. With W = 126, a 300-character memo gives rows of 126, 126 and
    // 48 characters, and a memo of 126 or fewer gives one row.
    for (int k = 0; k < 3 && memo_.size() > k * W; ++k) {
      if (L_ - F == C) {
        doc_.ComMarca = k == 0;
        Quebra();
      }
      Imprime("observacao", e_.Observacao, RemoverQuebrasLinha(Form(), rtl::Trim(memo_.mid(k * W, W))));
    }
  }

  void FechaComQuadro() {
    // The block begins with its own asterisk row, so the closing row is printed only for an empty
    // memo. A full page, or one with no rows, gets neither.
    if (memo_.isEmpty() && L_ - F < C && L_ != F) ImprimeFecho();
    if (L_ - F < C && L_ != F)
      while (!memo_.isEmpty() && L_ - F < C) ImprimeLinhaDoQuadro();
  }

  QString NovoQuadro() const {
    return RepeteTexto(QStringLiteral("*"), LarguraQuadro) + QStringLiteral("Obs:") + memo_;
  }

  // Items that leave exactly the block's rows free take the block below them; the next item begins a
  // page. Every character of the block is printed.
  void QuadroAoFimDaArea() {
    // With C = 12 and R_ = 2, the block fills lines F + 10 and F + 11 after a page's tenth item;
    // the page is then full and the next item breaks it. quadro_ is rebuilt for that next page.
    if (R_ == 0 || L_ - F != C - R_) return;
    while (!quadro_.isEmpty()) ImprimeLinhaDoQuadro();
    quadro_ = NovoQuadro();
  }

  // Once the block is used up, a row is all "X".
  void ImprimeLinhaDoQuadro() {
    // A 230-character block prints a row of 126 asterisks, then its last 104 characters followed
    // by 22 X.
    if (quadro_.size() < LarguraQuadro)
      quadro_ += RepeteTexto(QStringLiteral("X"), LarguraQuadro - int(quadro_.size()));
    Imprime("observacao", e_.Observacao, rtl::Trim(RemoverQuebrasLinha(Form(), quadro_.left(LarguraQuadro))));
    quadro_.remove(0, LarguraQuadro);
  }

  void ImprimeFecho() { Imprime("fecho", e_.Fecho, RepeteCaractere(u'*', e_.Fecho.Largura)); }

  void Imprime(const char* nome, const TLinhaDeTexto& linha, const QString& texto) {
    ImprimeTexto(doc_.RD, QString::fromLatin1(nome), L_, linha.Coluna, texto, linha.Estilo);
    ++L_;
  }

  void ImprimeRodape() { ImprimeTabela(e_.Rodape, {doc_.Cabecalho, doc_}); }

  void IniciaPagina() {
    doc_.RD.NovaPagina();
    ZeraTotaisDaPagina(Form());
  }

  // The footer and then the mark go onto the page being closed. The mark's line comes from ultimo_
  // or F + C, not from the reset L_.
  void Quebra() {
    ImprimeRodape();
    L_ = F;
    if (const auto& marca = e_.Continua) {
      const int linha = marca->Linha == TLinhaContinua::UltimoItem       ? ultimo_
                        : marca->Linha == TLinhaContinua::AposUltimoItem ? ultimo_ + 1
                                                                         : F + C;
      const QString texto = QStringLiteral("CONTINUA...");
      ImprimeTexto(doc_.RD, QStringLiteral("continua"), linha, marca->Coluna, texto, marca->Estilo);
    }
    IniciaPagina();
  }

  const TEdicaoContinuada& e_;
  TCertificadoContinuado doc_;
  const int F, C;
  int L_ = 0, R_ = 0, ultimo_ = 0;
  QString memo_, quadro_;
};

}  // namespace

void ImprimeContinuado(const TEdicaoContinuada& edicao, TFormulario*& form) {
  if (edicao.Visualiza) form->RDprint1->OpcoesPreview.Preview = true;
  if (const auto& pagina = edicao.Pagina) {
    form->RDprint1->TamanhoQteLinhas = pagina->Linhas;
    form->RDprint1->TamanhoQteColunas = pagina->Colunas;
    form->RDprint1->FonteTamanhoPadrao = pagina->Fonte;
  }
  TImpressaoContinuada(edicao, form).Executa();
}

namespace {

// The page of the host's form.
constexpr int LinhasDoFormulario = 44;
constexpr int ColunasDoFormulario = 142;

TTabela Linha(const QString& nome, const TLinhaDeTexto& linha) {
  return {{nome, 0, linha.Coluna, Literal({}), linha.Largura, TAjuste::Nenhum, linha.Estilo}};
}

}  // namespace

TLeiaute Leiaute(const TEdicaoContinuada& e) {
  TLeiaute leiaute{e.Pagina ? e.Pagina->Linhas : LinhasDoFormulario,
                   e.Pagina ? e.Pagina->Colunas : ColunasDoFormulario,
                   {},
                   {e.Sobreposicoes, {}}};
  const auto linhas = PorLinha(e.PrimeiraLinha - 1, e.Capacidade);
  leiaute.Tabelas.push_back({"itens", e.Item, linhas});
  leiaute.Tabelas.push_back({"fecho", Linha("fecho", e.Fecho), linhas, true});
  leiaute.Tabelas.push_back({"observacoes", Linha("observacao", e.Observacao), linhas, true});
  if (const auto& marca = e.Continua) {
    const int linha = e.PrimeiraLinha + e.Capacidade - (marca->Linha == TLinhaContinua::UltimoItem ? 1 : 0);
    leiaute.Tabelas.push_back(
        {"continua", {{"continua", 0, marca->Coluna, Literal({}), 11, TAjuste::Nenhum, marca->Estilo}}, {{linha, 0}}});
  }
  leiaute.Tabelas.push_back({"rodape", e.Rodape});
  return leiaute;
}

}  // namespace talvo::certificado
