#include "print/certificate_guide/asterisk/AsteriskFamily.h"

#include "core/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/Strings.h"
#include "print/certificate_guide/FormOperations.h"
#include "print/certificate_guide/ProductsCheck.h"

namespace talvo::certificado {

namespace {

// The style of the item rows, strips, marks and footer cells; only the four place-and-date cells
// of RodapeAsteriscos use rdprint::Normal instead.
constexpr int E = Estilo17cpp;

// One print of one document. It holds references to the edition, the chosen form and the host's
// pointer, so it must not outlive the call that runs Executa. L_ is the next line to write and
// ultimo_ the line of the last item row.
class TImpressaoAsteriscos {
 public:
  TImpressaoAsteriscos(const TEdicaoAsteriscos& edicao, const TFormaAsteriscos& forma, TFormulario*& form)
      : e_(edicao), f_(forma), form_(form), doc_{{*form->RDprint1, *form->Q_Relatorio}, form, {}, {}},
        F(forma.PrimeiraLinha), C(forma.Capacidade), O(forma.Deslocamento) {}

  void Executa() {
    db::TQuery& itens = doc_.Cabecalho;
    itens.First();
    IniciaEstadoDoFormulario(Form());
    // This runs after IniciaEstadoDoFormulario, so the cut applies to this print's first
    // consignee, in the form itself, and doc_ copies the value already cut.
    if (e_.PrimeirosDoConsignatario > 0)
      Form().ConsignatarioInicial = Form().ConsignatarioInicial.left(e_.PrimeirosDoConsignatario);
    doc_.Consignatario = Form().ConsignatarioInicial;
    L_ = F;
    while (!itens.Eof()) {
      if (L_ - F == C) Quebra(ultimo_);
      ImprimeTabela(f_.Item, {itens, doc_}, L_, O);
      // The totals grow after the row is printed, and Quebra zeroes them only after its footer, so
      // each footer sums its own page's items.
      Form().TotalQuantidade += itens.FieldByName("QUANTIDADE").AsFloat();
      Form().TotalPeso += itens.FieldByName("PESO").AsFloat();
      itens.Next();
      ultimo_ = L_++;
      VerificarConsignatariosDiversos(Form());
    }
    // The memo becomes one text. It gets "OBS: " only when something besides blanks is left, and
    // an empty text prints no strips.
    QString texto = JuntaLinhas(rtl::Trim(Form().Memo1->Text));
    if (!rtl::Trim(texto).isEmpty()) texto = QStringLiteral("OBS: ") + texto;
    // A memo of blank lines is no observation: it begins no page.
    if (e_.ContinuaAposItens && !texto.isEmpty() && L_ - F == C) Quebra(ultimo_, *e_.ContinuaAposItens);
    const int W = f_.LarguraFaixa;
    while (!texto.isEmpty()) {
      if (L_ - F == C) {
        if (e_.ContinuaEntreFaixas)
          Quebra(F + C + f_.AvancoRodape);
        else
          Quebra();
      }
      // Each strip takes up to W characters and pads a short last piece with asterisks. For
      // example, 50 characters left with W = 130 print as those 50 plus 80 asterisks.
      const QString faixa = texto.left(W);
      texto.remove(0, W);
      Linha(faixa + RepeteCaractere(u'*', W - int(faixa.size())));
    }
    while (L_ - F < C) Linha(RepeteCaractere(u'*', W));
    Rodape();
  }

 private:
  TFormulario& Form() { return *form_; }

  void Linha(const QString& texto) {
    ImprimeTexto(doc_.RD, QStringLiteral("faixa"), L_++, O + f_.ColunaFaixa, texto, E);
  }

  void Rodape() { ImprimeTabela(f_.Rodape, {doc_.Cabecalho, doc_}, 0, O); }

  // The page's footer, "CONTINUA..." on line `linhaContinua` (none: unmarked) and the next page, whose
  // totals are 0 in the form at once.
  void Quebra(std::optional<int> linhaContinua = std::nullopt, int coluna = ColunaContinua) {
    // The order matters: the footer reads the totals before ZeroTotaisDaPagina clears them, and
    // the mark is printed on the old page before NovaPagina.
    Rodape();
    L_ = F;
    if (linhaContinua)
      ImprimeTexto(doc_.RD, QStringLiteral("continua"), *linhaContinua, O + coluna, QStringLiteral("CONTINUA..."), E);
    doc_.RD.NovaPagina();
    ZeraTotaisDaPagina(Form());
  }

  const TEdicaoAsteriscos& e_;
  const TFormaAsteriscos& f_;
  TFormulario*& form_;
  TCertificadoImpresso doc_;
  const int F, C, O;
  int L_ = 0, ultimo_ = 0;
};

// PorComestivel and PorSeletor dereference Segunda, so an edition that chooses by either must give
// a second form.
const TFormaAsteriscos& Escolhida(const TEdicaoAsteriscos& e, TFormulario& form, bool comestivel) {
  switch (e.Escolha) {
    case TEscolhaForma::PorComestivel: return comestivel ? e.Primeira : *e.Segunda;
    case TEscolhaForma::PorSeletor: return form.SeletorLayout != 0 ? e.Primeira : *e.Segunda;
    case TEscolhaForma::Unica: break;
  }
  return e.Primeira;
}

}  // namespace

void ImprimeAsteriscos(const TEdicaoAsteriscos& edicao, TFormulario*& form) {
  // Without a products check no query runs and comestivel stays false.
  const bool comestivel = edicao.ConsultaProdutos && ProdutosComestiveis(*edicao.ConsultaProdutos, *form);
  TImpressaoAsteriscos(edicao, Escolhida(edicao, *form, comestivel), form).Executa();
}

// A cell with a width is right-aligned in it: the weight in 15 columns, the quantity in the
// edition's LarguraQuantidade. Cells without a width are printed as they are.
TTabela RodapeAsteriscos(const TLugaresRodape& l, const TFontesRodape& f) {
  constexpr int D = rdprint::Normal;
  const struct {
    const char* nome;
    TLugar lugar;
    TFonte fonte;
    int largura = 0;
    int estilo = E;
  } celulas[] = {
      {"totais.notas", l.Notas, Campo("NOTAS")},
      {"totais.serie", l.Serie, TextoDe(&TFormulario::edSerie)},
      {"totais.peso", l.Peso, f.Peso, 15},
      {"totais.quantidade", l.Quantidade, f.Quantidade, f.LarguraQuantidade},
      {"totais.temperatura", l.Temperatura, TemperaturaSempre()},
      {"embarque.ponto", l.Embarque, Campo("PONTO_EMBARQUE")},
      {"embarque.remetente", l.Remetente, Campo("REMETENTE")},
      {"marca", l.Marca, f.Marca},
      {"consignatario", l.Consignatario, ConsignatarioInicial()},
      {"sif", l.Sif, SifDaMarcaOuDaOrigem()},
      {"embarcador", l.Embarcador, Campo("EMBARCADOR")},
      {"transporte", l.Transporte, TransporteRodoviario()},
      {"destino", l.Destino, Campo("DESTINO")},
      {"lacre.hora", l.HoraLacre, HoraLacre()},
      {"lacre.numero", l.NumeroLacre, TextoDe(&TFormulario::edNumeroLacre)},
      {"vias", l.Vias, Vias()},
      {"data.cidade", l.Cidade, f.Cidade, 0, D},
      {"data.dia", l.Dia, Hoje("DD"), 0, D},
      {"data.mes", l.Mes, MesDeHoje(), 0, D},
      {"data.ano", l.Ano, Hoje("YY"), 0, D},
  };
  TTabela tabela;
  for (const auto& c : celulas)
    if (c.lugar.Linha != 0)
      tabela.push_back({c.nome, c.lugar.Linha, c.lugar.Coluna, c.fonte, c.largura,
                        c.largura ? TAjuste::AlinhaDireita : TAjuste::Nenhum, c.estilo});
  return tabela;
}

namespace {

constexpr int LinhasDaPagina = 66;
constexpr int ColunasDoFormulario = 142;

// Registers one form's tables for the layout check. These are the item and strip rows on each item
// line, each CONTINUA... mark that Executa can print, and the footer, all moved by the form's
// offset.
void Acrescenta(TLeiaute& leiaute, const TEdicaoAsteriscos& e, const TFormaAsteriscos& f, bool emLugar) {
  auto linhas = PorLinha(f.PrimeiraLinha - 1, f.Capacidade);
  for (auto& base : linhas) base.second = f.Deslocamento;
  leiaute.Tabelas.push_back({"itens", f.Item, linhas, emLugar});
  leiaute.Tabelas.push_back(
      {"faixas", {{"faixa", 0, f.ColunaFaixa, Literal({}), f.LarguraFaixa, TAjuste::Nenhum, E}}, linhas, true});
  const auto marca = [&](int linha, int coluna) {
    leiaute.Tabelas.push_back({"continua",
                               {{"continua", linha, coluna, Literal({}), 11, TAjuste::Nenhum, E}},
                               {{0, f.Deslocamento}},
                               emLugar});
  };
  const int ultimaLinha = f.PrimeiraLinha + f.Capacidade - 1;
  marca(ultimaLinha, ColunaContinua);
  if (e.ContinuaAposItens) marca(ultimaLinha, *e.ContinuaAposItens);
  if (e.ContinuaEntreFaixas) marca(ultimaLinha + 1 + f.AvancoRodape, ColunaContinua);
  leiaute.Tabelas.push_back({"rodape", f.Rodape, {{0, f.Deslocamento}}, emLugar});
}

}  // namespace

TLeiaute Leiaute(const TEdicaoAsteriscos& edicao) {
  TLeiaute leiaute{LinhasDaPagina, ColunasDoFormulario, {}, {edicao.Sobreposicoes, edicao.AlemDaMargem}};
  // The mark stands on the last item row, or on a strip, beside their texts.
  leiaute.Declaracoes.Sobreposicoes.push_back({"continua", "produto"});
  leiaute.Declaracoes.Sobreposicoes.push_back({"continua", "faixa"});
  // A page ends with one mark, of the break among the items or of the one before the strips.
  leiaute.Declaracoes.Sobreposicoes.push_back({"continua", "continua"});
  // The first form's tables go in with emLugar false and the second's with true.
  Acrescenta(leiaute, edicao, edicao.Primeira, false);
  if (edicao.Segunda) Acrescenta(leiaute, edicao, *edicao.Segunda, true);
  return leiaute;
}

}  // namespace talvo::certificado
