/*
 * Builds the fixture for prints that carry a footer of their own, and the expected pages they are
 * checked against. Pagina returns a closure that lays out a page in order: the item rows from line
 * F, then the given strips, then asterisk rows up to line F + C, then each footer text at its
 * place in TFormaTeste::rodape, then any further cells. ConfereCasos runs each TCasoPaginas on a
 * fresh Asteriscos. For each case it sets the items, memo and layout selector, prints, and
 * compares every page.
 */
#include "AsteriskFixture.h"

#include "core/TextRoutines.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatFloat.h"

const QString Consignatario = "Casa de Carnes São Jorge Ltda";
const QString Matriz = "Frigorífico Teste Ltda";

// Fills the edits the footers read (transport, plate, seal, S.I.F., seal time) and adds invoice 2,
// number 700, of company 2, which cases with chave 2 select.
Asteriscos::Asteriscos() {
  form.edMeioTransporte->Text = "CAMINHAO";
  form.edPlaca->Text = "ABC-1234";
  form.edNumeroLacre->Text = "L-77";
  form.EdtSif->Text = "9999";
  form.AdrockDateTimeEdit3->Time = rtl::EncodeTime(14, 30, 0, 0);
  Nota(2, 700, 2);
}

TValoresRodape::TValoresRodape()
    : notas("500"), serie("1"), temperatura("0 GRAUS"), ponto("Campo Grande - MS"), remetente(Matriz), marca("TALVO"),
      consignatario(Consignatario), sif("TALVO - S.I.F 1234"), embarcador(Matriz),
      transporte("RODOVIARIO - CAMINHAO - ABC-1234"), destino("Curitiba - PR"), hora("14:30:00"), numero("L-77"),
      vias("03"), cidade(talvo::AlinhaDireita("Campo Grande", 24) + ","), dia("05"), mes(talvo::NomeMes(3)), ano("26") {
}

// Starts from the defaults and blanks every value taken from item-query rows, so only series,
// temperature, transport, seal and date survive. The S.I.F. keeps just its separator and the city
// keeps its 24 blanks and comma.
TValoresRodape TValoresRodape::SemLinha() {
  TValoresRodape v;
  v.notas = v.ponto = v.remetente = v.marca = v.consignatario = v.embarcador = v.destino = QString();
  v.sif = " - S.I.F ";
  v.cidade = QString(24, u' ') + ",";
  return v;
}

QString QuantidadeDoCertificado(double v) { return talvo::AlinhaDireita(rtl::FormatFloat(",0.000", v), 9); }
QString QuantidadeDaGuia(double v) { return Quantidade(v); }

QString Faixa(const QString& texto, int W) { return texto + QString(W - texto.size(), u'*'); }

TPagina Pagina(const TFormaTeste& f, const TValoresRodape& v) {
  return [f, v](int de, int ate, std::vector<QString> faixas, std::vector<TCelulaImpressa> outras) {
    TPaginaImpressa p(outras.begin(), outras.end());
    ItensEsperados(p, f.F, de, ate, f.colunas, f.deslocamento, 15, 10, f.natureza);
    // Strips start on the line after the items. For a page of no items (1, 0) the max(0, …) keeps
    // them on line F itself.
    int linha = f.F + std::max(0, ate - de + 1);
    for (const QString& faixa : faixas) p.push_back({linha++, f.deslocamento + f.colunaFaixa, faixa, E});
    for (; linha < f.F + f.C; ++linha) p.push_back({linha, f.deslocamento + f.colunaFaixa, QString(f.W, u'*'), E});
    // Without fixed totals the footer shows the sums of items de..ate, so a page (1, 0) shows the
    // sums of no items.
    const auto [peso, quantidade] =
        v.totais ? *v.totais : std::pair{Peso(PesoDosItens(de, ate)), f.quantidade(QuantidadeDosItens(de, ate))};
    const QString textos[] = {v.notas,  v.serie,         peso,     quantidade,   v.temperatura, v.ponto,   v.remetente,
                              v.marca,  v.consignatario, v.sif,    v.embarcador, v.transporte,  v.destino, v.hora,
                              v.numero, v.vias,          v.cidade, v.dia,        v.mes,         v.ano};
    for (std::size_t i = 0; i < f.rodape.size(); ++i) {
      const auto [l, c] = f.rodape[i];
      if (l != 0 && !textos[i].isEmpty()) p.push_back({l, f.deslocamento + c, textos[i], i >= 16 ? D : E});
    }
    return Ordenada(p);
  };
}

// prepara runs on the new fixture before the items, memo and selector are set and before the
// print.
void ConfereCasos(const std::vector<TCasoPaginas>& casos, const std::function<void(Asteriscos&)>& prepara) {
  for (const TCasoPaginas& caso : casos) {
    Asteriscos f;
    if (prepara) prepara(f);
    f.Itens(caso.itens, caso.produto, caso.chave);
    f.form.Memo1->Text = caso.memo;
    f.form.SeletorLayout = caso.seletor;
    f.Imprime(caso.rotina, caso.chave);
    f.ConferePaginas(caso.paginas, caso.nome);
  }
}
