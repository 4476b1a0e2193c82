/*
 * Builds and prints the body blocks. Block A takes its cell contents from the ConteudoA map and
 * places them by a per-form list with two column sets, chosen by MetodoC; a column of 0 leaves the
 * cell out. Block B and the guide's block C are fixed cell tables. Each exported Imprimir…
 * function prints its table through ImprimeRodapeDoFormulario over the form's query, at the form's
 * DeslocamentoColuna. The same builders and the overlap and margin lists below feed the layout
 * check.
 */
#include "print/certificate_guide/body_block/BodyBlocks.h"

#include "core/SharedDb.h"
#include "platform/db/Query.h"
#include "print/certificate_guide/CertificateCells.h"

#include <map>

namespace talvo {

namespace certificado {

namespace {

constexpr int E = Estilo17cpp;
// Only the place-and-date cells print in this style; every other cell uses E.
constexpr int D = rdprint::Normal;  // the place-and-date line

// The static_cast relies on every table here printing through a TCertificadoImpresso, which
// ImprimeRodapeDoFormulario builds.
TFormulario& Form(const TLinhaFonte& l) { return static_cast<const TCertificadoImpresso&>(l.Documento).Form(); }

TFonte Rodoviario() { return Juntos({Literal("Rodoviário - "), TextoDe(&TFormulario::edMeioTransporte)}); }

// What block A prints in the cell of each name, on whichever form places it.
struct TConteudoA {
  // Source, width, style and condition of one named cell of block A, shared by both of A's tables.
  TFonte Fonte;
  // A nonzero width turns on right alignment in BlocoA; 0 prints the text as it comes.
  int Largura = 0;  // right-aligned to it
  int Estilo = E;
  // An empty condition prints always. A set condition wraps the source in Quando.
  TCondicao Condicao = {};
};

// Built once on first use. A name missing from the map makes at() throw std::out_of_range when a
// table is built.
const std::map<QString, TConteudoA>& ConteudoA() {
  static const std::map<QString, TConteudoA> conteudo = {
      {"totais.notas", {Campo("NOTAS")}},
      {"totais.serie", {TextoDe(&TFormulario::edSerie)}},
      {"totais.peso", {TotalPesoPagina(), 15}},
      {"totais.quantidade", {TotalQuantidadePagina(), 10}},
      {"totais.temperatura", {TemperaturaSempre()}},
      {"embarque.ponto", {Campo("PONTO_EMBARQUE")}},
      {"embarque.remetente", {Campo("REMETENTE")}},
      {"embarcador", {Campo("EMBARCADOR")}},
      {"origem", {OrigemComSif()}},
      {"empresa.cidade", {CidadeDaEmpresa(), 0, E, DadosDaEmpresa}},
      {"empresa.nome", {NomeDaEmpresa(), 0, E, DadosDaEmpresa}},
      {"edicao", {Literal("FALTERO")}},
      {"consignatario.diversos", {Literal("DIVERSOS"), 0, E, Diversos}},
      {"consignatario.nome", {ConsignatarioInicial(), 0, E, UmConsignatario}},
      {"sif.numero", {Literal("S.I.F. 4406"), 0, E, DadosDaEmpresa}},
      {"sif.empresa", {NomeDaEmpresa(), 0, E, DadosDaEmpresa}},
      {"transporte.rodoviario", {Rodoviario(), 0, E, DadosDaEmpresa}},
      {"transporte.meio", {TextoDe(&TFormulario::edMeioTransporte), 0, E, SemDadosDaEmpresa}},
      {"destino.diversos", {Literal("DIVERSOS"), 0, E, Diversos}},
      {"destino.nome", {Campo("DESTINO"), 0, E, UmConsignatario}},
      {"lacre.hora", {HoraLacreSempre()}},
      {"lacre.numero", {TextoDe(&TFormulario::edNumeroLacre)}},
      {"vias", {Vias()}},
      {"data.cidade", {CidadeComVirgula(), 0, D}},
      {"data.dia", {Hoje("DD"), 0, D}},
      {"data.mes", {MesExtensoDeHoje(), 0, D}},
      {"data.ano", {Hoje("YYYY"), 0, D}},
  };
  return conteudo;
}

// A cell of block A, in the order the form prints it: its place in set C and in set O; a column 0 prints
// nothing.
struct TLugarA {
  QString Nome;
  int LinhaC, ColunaC, LinhaO, ColunaO;
};

TTabela BlocoA(const std::vector<TLugarA>& lugares, bool metodoC) {
  TTabela tabela;
  for (const TLugarA& l : lugares) {
    const int coluna = metodoC ? l.ColunaC : l.ColunaO;
    if (coluna == 0) continue;
    const TConteudoA& c = ConteudoA().at(l.Nome);
    tabela.push_back({l.Nome, metodoC ? l.LinhaC : l.LinhaO, coluna, c.Condicao ? Quando(c.Condicao, c.Fonte) : c.Fonte,
                      c.Largura, c.Largura ? TAjuste::AlinhaDireita : TAjuste::Nenhum, c.Estilo});
  }
  return tabela;
}

// A cell of fixed text width 0 with no alignment. A condition, when given, wraps the source.
TCelula Celula(const QString& nome, int linha, int coluna, TFonte fonte, TCondicao condicao = {}, int estilo = E) {
  return {nome, linha, coluna, condicao ? Quando(condicao, fonte) : fonte, 0, TAjuste::Nenhum, estilo};
}

}  // namespace

// A null setting counts as any other method. Only the exact text "METODO_C" selects the second
// column set.
bool MetodoC() {
  const rtl::Variant metodo = LeConfiguracao(QStringLiteral("calculo_faturamento"));
  return !metodo.IsNull() && metodo.AsString() == u"METODO_C";
}

// The certificate's A has no "origem" or "data.cidade" in either set. The shipping point, sender
// and shipper print only in the METODO_C set.
TTabela CorpoCertificadoA(bool metodoC) {
  return BlocoA(
      {
          {"totais.notas", 23, 24, 23, 32},
          {"totais.serie", 23, 44, 23, 60},
          {"totais.peso", 23, 66, 23, 76},
          {"totais.quantidade", 23, 87, 23, 97},
          {"totais.temperatura", 23, 103, 23, 113},
          {"embarque.ponto", 26, 31, 26, 0},
          {"embarque.remetente", 26, 95, 26, 0},
          {"embarcador", 28, 97, 28, 0},
          {"empresa.cidade", 26, 37, 26, 37},
          {"empresa.nome", 26, 103, 26, 103},
          {"edicao", 27, 25, 27, 33},
          {"consignatario.diversos", 27, 89, 27, 103},
          {"consignatario.nome", 27, 99, 26, 95},
          {"sif.numero", 28, 47, 28, 47},
          {"sif.empresa", 28, 103, 28, 103},
          {"transporte.rodoviario", 29, 39, 29, 39},
          {"transporte.meio", 29, 28, 29, 35},
          {"destino.diversos", 29, 96, 29, 96},
          {"destino.nome", 29, 92, 29, 96},
          {"lacre.hora", 30, 38, 30, 47},
          {"lacre.numero", 30, 89, 30, 100},
          {"vias", 31, 79, 31, 87},
          {"data.dia", 34, 87, 34, 94},
          {"data.mes", 34, 97, 34, 106},
          {"data.ano", 34, 122, 34, 135},
      },
      metodoC);
}

TTabela CorpoB() {
  return {
      Celula("totais.notas", 38, 25, Campo("NOTAS")),
      Celula("totais.serie", 38, 83, TextoDe(&TFormulario::edSerie)),
      Celula("totais.temperatura", 38, 135, TemperaturaSempre()),
      Celula("embarque.ponto", 41, 34, Campo("PONTO_EMBARQUE")),
      Celula("embarque.remetente", 41, 101, Campo("REMETENTE")),
      Celula("consignatario", 42, 103, OuDiversos(ConsignatarioInicial())),
      Celula("dados.sif", 43, 41, Literal("S.I.F. 5173"), DadosDaEmpresa),
      Celula("dados.empresa", 43, 41, NomeDaEmpresa(), DadosDaEmpresa),
      Celula("dados.origem", 43, 41, OrigemComSif(), SemDadosDaEmpresa),
      Celula("embarcador", 43, 100, Campo("EMBARCADOR")),
      Celula("transporte.rodoviario", 44, 33, Rodoviario(), DadosDaEmpresa),
      Celula("transporte.meio", 44, 33, TextoDe(&TFormulario::edMeioTransporte), SemDadosDaEmpresa),
      Celula("transporte.destino", 44, 98, OuDiversos(Campo("DESTINO"))),
      Celula("lacre.hora", 45, 48, HoraLacreSempre()),
      Celula("lacre.numero", 46, 30, TextoDe(&TFormulario::edNumeroLacre)),
      Celula("vias", 47, 99, Vias()),
      Celula("data.cidade", 51, 68, CidadeComVirgula(), {}, D),
      Celula("data.dia", 51, 114, Hoje("DD"), {}, D),
      Celula("data.mes", 51, 125, MesExtensoDeHoje(), {}, D),
      Celula("data.ano", 51, 151, Hoje("YYYY"), {}, D),
  };
}

// The guide's A is laid out two lines higher in the METODO_C set for its lower cells, for example
// "lacre.hora" at 28 against 30. "origem" and "data.cidade" print only in that set.
TTabela CorpoGuiaTransitoA(bool metodoC) {
  return BlocoA(
      {
          {"totais.notas", 23, 25, 23, 32},
          {"totais.serie", 23, 55, 23, 60},
          {"totais.peso", 23, 71, 23, 76},
          {"totais.quantidade", 23, 92, 23, 97},
          {"totais.temperatura", 23, 107, 23, 113},
          {"embarque.ponto", 24, 31, 24, 0},
          {"embarque.remetente", 24, 95, 24, 0},
          {"embarcador", 26, 97, 26, 0},
          {"origem", 26, 41, 26, 0},
          {"empresa.cidade", 26, 37, 26, 37},
          {"empresa.nome", 26, 103, 26, 103},
          {"edicao", 25, 28, 27, 33},
          {"consignatario.diversos", 25, 98, 27, 103},
          {"consignatario.nome", 25, 98, 27, 103},
          {"sif.numero", 28, 47, 28, 47},
          {"sif.empresa", 28, 103, 28, 103},
          {"transporte.rodoviario", 29, 39, 29, 39},
          {"transporte.meio", 27, 30, 28, 35},
          {"destino.diversos", 27, 92, 27, 92},
          {"destino.nome", 27, 92, 29, 96},
          {"lacre.hora", 28, 40, 30, 47},
          {"lacre.numero", 28, 96, 30, 100},
          {"vias", 29, 80, 31, 87},
          {"data.cidade", 32, 25, 32, 0},
          {"data.dia", 32, 77, 34, 94},
          {"data.mes", 32, 95, 34, 106},
          {"data.ano", 32, 126, 34, 135},
      },
      metodoC);
}

// Block C takes its date from the row's DATA_EMISSAO instead of today. Its weight and quantity are
// right-aligned in widths 15 and 10.
TTabela CorpoGuiaTransitoC() {
  // The establishment typed in the form, when it holds any character, else the company's with the
  // typed S.I.F.
  const TFonte origem = [](const TLinhaFonte& l) {
    const QString digitado = Form(l).edtEstabelecimentoOrigem->Text;
    return digitado.isEmpty() ? OrigemComSif()(l) : digitado;
  };
  return {
      Celula("totais.notas", 24, 25, Campo("NOTAS")),
      Celula("totais.serie", 24, 55, TextoDe(&TFormulario::edSerie)),
      {"totais.peso", 24, 71, TotalPesoPagina(), 15, TAjuste::AlinhaDireita, E},
      {"totais.quantidade", 24, 89, TotalQuantidadePagina(), 10, TAjuste::AlinhaDireita, E},
      Celula("totais.temperatura", 24, 107, TemperaturaSempre()),
      Celula("embarque.ponto", 27, 28, Campo("PONTO_EMBARQUE")),
      Celula("embarque.remetente", 27, 88, Campo("REMETENTE")),
      Celula("embarcador", 29, 90, Campo("EMBARCADOR")),
      Celula("origem", 29, 36, origem),
      Celula("empresa.cidade", 29, 37, CidadeDaEmpresa(), DadosDaEmpresa),
      Celula("empresa.nome", 29, 103, NomeDaEmpresa(), DadosDaEmpresa),
      Celula("edicao", 28, 26, Literal("TRASKEL - S.I.F.: 6058")),
      Celula("consignatario", 28, 90, OuDiversos(ConsignatarioInicial())),
      Celula("sif.numero", 29, 47, Literal("S.I.F. 6058"), DadosDaEmpresa),
      Celula("sif.empresa", 29, 103, NomeDaEmpresa(), DadosDaEmpresa),
      Celula("transporte.rodoviario", 30, 39, Rodoviario(), DadosDaEmpresa),
      Celula("transporte.meio", 30, 27, TextoDe(&TFormulario::edMeioTransporte), SemDadosDaEmpresa),
      Celula("transporte.destino", 30, 87, OuDiversos(Campo("DESTINO"))),
      Celula("lacre.hora", 31, 38, HoraLacreSempre()),
      Celula("lacre.numero", 31, 89, TextoDe(&TFormulario::edNumeroLacre)),
      Celula("vias", 32, 78, Vias()),
      Celula("data.cidade", 35, 28, CidadeComVirgula(), {}, D),
      Celula("data.dia", 35, 73, DataDoCampo("DATA_EMISSAO", "DD"), {}, D),
      Celula("data.mes", 35, 96, MesExtensoDoCampo("DATA_EMISSAO"), {}, D),
      Celula("data.ano", 35, 121, DataDoCampo("DATA_EMISSAO", "YYYY"), {}, D),
  };
}

// Texts that share a place print under one condition each, but for the plant's number and its name,
// which block B and C print one over the other.
const std::vector<std::pair<QString, QString>> SobreposicoesDosCorpos = {{"consignatario", "consignatario"},
                                                                         {"destino", "destino"},
                                                                         {"dados", "dados"},
                                                                         {"transporte", "transporte"},
                                                                         {"empresa.nome", "sif.empresa"}};
// Block B's year at column 151 ends past the form's 142 columns.
const QStringList AlemDaMargemDosCorpos = {"data.ano"};

namespace {

// Blocks A, B and C move by the form's own DeslocamentoColuna.
void Imprime(const TTabela& corpo, TFormulario& Self) {
  ImprimeRodapeDoFormulario(corpo, Self, Self.DeslocamentoColuna);
}

}  // namespace

void ImprimeRodapeDoFormulario(const TTabela& rodape, TFormulario& Self, int baseColuna) {
  TFormulario* form = &Self;
  // The footers print the form's first consignee.
  TCertificadoImpresso doc{{*Self.RDprint1, *Self.Q_Relatorio}, form, Self.ConsignatarioInicial, {}};
  ImprimeTabela(rodape, {*Self.Q_Relatorio, doc}, 0, baseColuna);
}

}  // namespace certificado

void ImprimirCorpoCertificadoA(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao& Self) {
  // A is rebuilt on every call, because the billing method is read from the configuration each
  // time.
  certificado::Imprime(certificado::CorpoCertificadoA(certificado::MetodoC()), Self);
}

void ImprimirCorpoCertificadoB(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao& Self) {
  // Built on the first call and kept for the life of the program.
  static const TTabela corpo = certificado::CorpoB();
  certificado::Imprime(corpo, Self);
}

void ImprimirCorpoGuiaTransitoA(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao& Self) {
  certificado::Imprime(certificado::CorpoGuiaTransitoA(certificado::MetodoC()), Self);
}

// The transit guide's B is the certificate's B.
void ImprimirCorpoGuiaTransitoB(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao& Self) {
  ImprimirCorpoCertificadoB(Self);
}

void ImprimirCorpoGuiaTransitoC(host::TF_Rel_Nota_Avulsa_Certificado_Inspecao& Self) {
  // Built once, like B.
  static const TTabela corpo = certificado::CorpoGuiaTransitoC();
  certificado::Imprime(corpo, Self);
}

}  // namespace talvo
