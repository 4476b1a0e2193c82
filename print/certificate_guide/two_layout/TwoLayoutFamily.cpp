/*
 * Prints a certificate or guide on one of an edition's two pre-printed forms, and describes those
 * forms for the layout check. ImprimeDuasFormas picks the edible or inedible form from the
 * invoice's products and hands it to a TImpressao. TImpressao walks the report query's rows one
 * item per line from F, breaking pages with a footer and placing the observation text in reserved
 * rows. It closes the last page with strike-out and observation rows before the final footer. The
 * two Leiaute overloads turn the same forms into TLeiaute tables.
 */
#include "print/certificate_guide/two_layout/TwoLayoutFamily.h"

#include "core/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/Strings.h"
#include "print/certificate_guide/FormOperations.h"
#include "print/certificate_guide/ProductsCheck.h"

namespace talvo::certificado {

// Final, and any value outside the three cases, falls through to the Final table.
const TTabela& TRodapes::De(TCopiaRodape copia) const {
  switch (copia) {
    case TCopiaRodape::Quebra: return Quebra;
    case TCopiaRodape::Continuacao: return Continuacao;
    case TCopiaRodape::Final: break;
  }
  return Final;
}

TRodapes MesmoRodape(const TTabela& rodape) { return {rodape, rodape, rodape}; }

// Rounds up to whole rows: n = 250 and largura = 120 give (250 + 119) / 120 = 3. A text over 8
// rows (n = 961 at 120) reserves 0. A largura of 0 or less also returns 0 for any n, so the
// division never runs on it.
int LinhasReservadas(int n, int largura) {
  if (n <= 0 || n > 8 * largura) return 0;
  return (n + largura - 1) / largura;
}

namespace {

class TImpressao {
 public:
  TImpressao(const TEdicaoDuasFormas& edicao, const TFormaCertificado& forma, TFormulario*& form)
      : edicao_(edicao), forma_(forma), doc_{{*form->RDprint1, *form->Q_Relatorio}, form, {}, {}},
        F(forma.PrimeiraLinha), C(forma.Capacidade) {}

  void Executa() {
    db::TQuery& itens = doc_.Cabecalho;
    itens.First();
    IniciaEstadoDoFormulario(doc_.Form());
    doc_.Consignatario = itens.FieldByName("CONSIGNATARIO").AsString();
    doc_.Embarcador = itens.FieldByName("EMBARCADOR").AsString();

    texto_ = TextoObservacao();
    const int n = texto_.size();
    k_ = LinhasReservadas(n, edicao_.LarguraObservacao);
    R_ = n == 0 || k_ > 0 ? F + C - 1 - k_ : F;
    L_ = F;

    // count goes up before each item and this class never resets it, so the break test adds the
    // reserved rows to the items so far and waits for all C lines of the area to be used.
    int& count = doc_.LinhasItens;
    while (!itens.Eof()) {
      ++count;
      if (count + k_ > C && L_ - F == C) NovaPagina(TCopiaRodape::Quebra);
      ImprimeItem();
      itens.Next();
      ++L_;
      VerificarConsignatariosDiversos(doc_.Form());
      // The item that fills the lines above the reserved rows takes the observations below it.
      while (!texto_.isEmpty() && count == C - k_ && L_ > R_ && L_ - F < C) ImprimeLinhaObservacao();
    }
    // The first page kept the observations only when the document ended there.
    if (count != C - k_) texto_ = TextoObservacao();
    // The closing starts at L_, the line after the last item; the Final footer comes after it on
    // the same page.
    if (forma_.Fecho == TFecho::ObservacoesAposItens)
      FechaComObservacoesAposItens();
    else
      FechaComoAFamilia();
    ImprimeRodape(TCopiaRodape::Final);
  }

 private:
  void FechaComoAFamilia() {
    while (!texto_.isEmpty() || L_ - F < C) {
      if (L_ - F >= C && !texto_.isEmpty()) NovaPagina(TCopiaRodape::Continuacao);
      if (L_ - F < C && L_ <= R_) {
        Imprime("risco", L_, forma_.ColunaRisco, RepeteCaractere(u'x', edicao_.LarguraObservacao));
        ++L_;
      }
      if (L_ > R_ && L_ - F < C) ImprimeLinhaObservacao();
    }
  }

  // The observations follow the last item down to the end of the item area and go on on further pages
  // while text remains, so that none of it is lost; one strike-out row closes them when above R.
  void FechaComObservacoesAposItens() {
    while (!texto_.isEmpty()) {
      if (L_ - F >= C) NovaPagina(TCopiaRodape::Continuacao);
      ImprimeLinhaObservacao();
    }
    if (L_ <= R_) Imprime("risco", L_, forma_.ColunaRisco, RepeteCaractere(u'x', edicao_.LarguraObservacao));
  }

  QString TextoObservacao() { return rtl::Trim(doc_.Form().Memo1->Text); }

  void Imprime(const char* nome, int linha, int coluna, const QString& texto) {
    ImprimeTexto(doc_.RD, QString::fromLatin1(nome), linha, coluna + forma_.Deslocamento, texto, Estilo17cpp);
  }

  void ImprimeItem() {
    TFormulario& form = doc_.Form();
    ImprimeTabela(forma_.Item, {doc_.Cabecalho, doc_}, L_, forma_.Deslocamento);
    // Read before Executa calls Next, so the totals take the row just printed.
    form.TotalQuantidade += doc_.Cabecalho.FieldByName("QUANTIDADE").AsFloat();
    form.TotalPeso += doc_.Cabecalho.FieldByName("PESO").AsFloat();
  }

  // The next piece of the text, its line breaks as blanks; a blank line once the text is used up.
  void ImprimeLinhaObservacao() {
    const int largura = edicao_.LarguraObservacao;
    // Line breaks count toward the width, since the cut comes before RemoverQuebrasLinha. Once the
    // text is empty nothing prints, but L_ still advances.
    if (!texto_.isEmpty())
      Imprime("observacao", L_, forma_.ColunaObservacao,
              RemoverQuebrasLinha(doc_.Form(), rtl::Trim(rtl::Copy(texto_, 1, largura))));
    texto_ = texto_.mid(largura);
    ++L_;
  }

  void ImprimeRodape(TCopiaRodape copia) {
    ImprimeTabela(forma_.Rodape.De(copia), {doc_.Cabecalho, doc_}, 0, forma_.Deslocamento);
  }

  // The footer prints before the page changes and before ZeraTotaisDaPagina, so it lands on the
  // page it closes.
  void NovaPagina(TCopiaRodape copia) {
    ImprimeRodape(copia);
    L_ = F;
    doc_.RD.NovaPagina();
    ZeraTotaisDaPagina(doc_.Form());
  }

  const TEdicaoDuasFormas& edicao_;
  const TFormaCertificado& forma_;
  TCertificadoImpresso doc_;
  const int F, C;
  // k_ is the reserved observation rows, R_ the last strike-out line, and L_ the next line to
  // print.
  int k_ = 0, R_ = 0, L_ = 0;
  QString texto_;
};

}  // namespace

void ImprimeDuasFormas(const TEdicaoDuasFormas& edicao, TFormulario*& form) {
  if (edicao.Pagina) {
    form->RDprint1->TamanhoQteLPP = edicao.Pagina->Lpp;
    form->RDprint1->TamanhoQteLinhas = edicao.Pagina->Linhas;
  }
  const bool comestivel = ProdutosComestiveis(edicao.PrimeiraLinhaConsulta, *form);
  // The TImpressao is a temporary, so the edition and form it references outlive it.
  TImpressao(edicao, comestivel ? edicao.Comestivel : edicao.NaoComestivel, form).Executa();
}

namespace {

// The host's page holds every line of these forms; the columns past the form's 142 are dropped by the
// print component, which the editions' year cells allow for.
constexpr int LinhasDaPagina = 66;
constexpr int ColunasDoFormulario = 142;

// The source is an empty literal, so ImprimeTabela would print nothing from it; the table gives
// the check the row's column and width.
TTabela LinhaLivre(const QString& nome, int coluna, int largura) {
  return {{nome, 0, coluna, Literal({}), largura, TAjuste::Nenhum, Estilo17cpp}};
}

void AcrescentaForma(TLeiaute& leiaute, const TEdicaoDuasFormas& e, const TFormaCertificado& f, bool emLugar) {
  const auto linhas = [&] {
    auto bases = PorLinha(f.PrimeiraLinha - 1, f.Capacidade);
    for (auto& base : bases) base.second = f.Deslocamento;
    return bases;
  }();
  leiaute.Tabelas.push_back({"itens", f.Item, linhas, emLugar});
  // Observation and strike-out rows take the item rows' bases, since they print on those lines.
  leiaute.Tabelas.push_back(
      {"observacoes", LinhaLivre("observacao", f.ColunaObservacao, e.LarguraObservacao), linhas, true});
  leiaute.Tabelas.push_back({"riscos", LinhaLivre("risco", f.ColunaRisco, e.LarguraObservacao), linhas, true});
  const std::vector<std::pair<int, int>> base{{0, f.Deslocamento}};
  leiaute.Tabelas.push_back({"rodape", f.Rodape.Final, base, emLugar});
  leiaute.Tabelas.push_back({"rodape de quebra", f.Rodape.Quebra, base, true});
  leiaute.Tabelas.push_back({"rodape de continuacao", f.Rodape.Continuacao, base, true});
}

TLeiaute LeiauteVazio(const TEdicaoDuasFormas& e) {
  return {LinhasDaPagina, ColunasDoFormulario, {}, {e.Sobreposicoes, {"data.ano"}}};
}

}  // namespace

TLeiaute Leiaute(const TEdicaoDuasFormas& edicao) {
  TLeiaute leiaute = LeiauteVazio(edicao);
  AcrescentaForma(leiaute, edicao, edicao.Comestivel, false);
  AcrescentaForma(leiaute, edicao, edicao.NaoComestivel, true);
  return leiaute;
}

TLeiaute Leiaute(const TEdicaoDuasFormas& edicao, const TFormaCertificado& forma) {
  TLeiaute leiaute = LeiauteVazio(edicao);
  AcrescentaForma(leiaute, edicao, forma, false);
  return leiaute;
}

}  // namespace talvo::certificado
