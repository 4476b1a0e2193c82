// Edition quelbra: the host's wide form as the host set its component up (72 lines of 170 columns at 20
// characters per inch), the printer asked once through the form's dialog, every invoice of the call on
// one report. The item columns move with the company's IPI switch, a promotional discount shows under
// the items where their count leaves room, and the lower block is the ICMS summary or the transport
// service by the company's share of the freight base.
#include "print/outgoing_invoice/Quelbra.h"

#include "core/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/rdprint/Geometry.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/Strings.h"
#include "print/common/EditionRegistry.h"
#include "print/common/EditionSettings.h"
#include "print/common/IcmsNotes.h"
#include "print/common/Masks.h"
#include "print/common/PartyDocument.h"
#include "print/common/TaxBlocks.h"
#include "print/outgoing_invoice/Caldrix.h"
#include "print/outgoing_invoice/FormSources.h"
#include "print/plants/Quelbra.h"

#include <functional>
#include <optional>

namespace talvo::saida {

namespace {

using enum TAjuste;
constexpr int LinhaItens = 27;  // the line before the first item row

const TNotaImpressa& Nota(const TLinhaFonte& l) { return static_cast<const TNotaImpressa&>(l.Documento); }
double Numero(db::TQuery& q, const char* campo) { return q.FieldByName(campo).AsFloat(); }
double Parametro(const TLinhaFonte& l, const char* campo) { return Numero(*Nota(l).Form.Q_Parametros, campo); }
bool ComIpi(const TLinhaFonte& l) { return Parametro(l, "IMPRIME_IPI_NOTA") == 1; }
QString Dinheiro(double valor) { return rtl::FormatFloat(MascaraDinheiro, valor); }

TFonte DocumentoPelaPessoa() {
  return [](const TLinhaFonte& l) {
    const QString documento = l.Registro.FieldByName("CGC_CLIENTE").AsString();
    return l.Registro.FieldByName("tipo_pessoa").AsString() == u"J" ? CortaCNPJ(documento) : CortaCPF(documento);
  };
}

const TTabelaTardia Cabecalho([] {
  return Junta(
      {quelbra::Cabeca(ComDocumento(Fontes(), DocumentoPelaPessoa(),
                                    [](const TLinhaFonte& l) {
                                      return l.Registro.FieldByName("tipo_pessoa").AsString() == u"J"
                                                 ? l.Registro.FieldByName("INSCRICAO_ESTADUAL_CLIENTE").AsString()
                                                 : QStringLiteral("ISENTO");
                                    }),
                       [](const TLinhaFonte& l) {
                         const double tipo = Parametro(l, "imprime_tipo_nota");
                         return tipo == 1 || tipo == 3;
                       }),
       {{"selo", 24, 9,
         Quando([](const TLinhaFonte& l) { return Parametro(l, "utiliza_selo_fiscal") == 1; },
                Prefixo("ESTA NF ACOMPANHA SELO FISCAL N. ", Campo("SELO_FISCAL")))},
        {"itens.ncm", 26, 65, Literal("NCM")}}});
});

TTabela Produto() {
  TTabela t = {
      {"produto.codigo", 0, 5, Valor("CODIGO_PRODUTO", "#######"), 7, CompletaEspacos},
      {"produto.descricao", 0, 15, Campo("DESCRICAO", 40)},
      {"produto.ncm", 0, 60, Campo("CODIGO_NCM"), 8, CompletaEspacos},
  };
  const TTabela colunas = quelbra::ColunasItem({.Peso = "PESO_LIQUIDO",
                                                .Total = "TOTAL_ITEM",
                                                .Icms = "ALIQUOTA_ICMS",
                                                .AliquotaIpi = "ALIQUOTA_IPI",
                                                .ValorIpi = "VALOR_IPI"},
                                               ComIpi);
  t.insert(t.end(), colunas.begin(), colunas.end());
  return t;
}

// The first line of the discount block by the item rows n printed from line 28: under the items while
// they leave room, else over their last lines.
int InicioDesconto(int n) {
  if (n <= 9) return 35;
  if (n == 10) return 28 + n;
  return n <= 12 ? 36 : 37;
}

// SUBTOTAL, the discount and the invoice's total; returns the block's last line.
int Desconto(TNotaImpressa& nota, double percentual) {
  rdprint::TRDprint& rd = nota.RD;
  const int linha = InicioDesconto(nota.LinhasItens);
  const double subtotal = Numero(*nota.Form.Q_Item_Nota, "TOTAL_PRODUTOS");
  const auto valor = [](double v) { return CompletaEspacosEsquerda(Dinheiro(v), 10); };
  rd.Imp(linha, 121, "SUBTOTAL.........: ");
  rd.Imp(linha, 147, valor(subtotal));
  rd.Imp(linha + 1, 121, "DESCONTO (" + rtl::FormatFloat("##0.00", percentual) + "%) :");
  rd.Imp(linha + 1, 147, valor(subtotal * percentual / 100));
  rd.Imp(linha + 2, 147, "................. ");
  rd.Imp(linha + 3, 121, "VALOR TOTAL......: ");
  rd.Imp(linha + 3, 147, valor(Numero(nota.Cabecalho, "valor_total")));
  return linha + 3;
}

int InicioObservacoes(int n, std::optional<int> fimDesconto) {
  if (n == 10) return fimDesconto.value_or(28 + n);
  return n >= 13 ? 41 : 39;
}

// Under the items: the discount block, then the body observation and the fiscal ones, a piece a line.
void DescontoEObservacoes(TNotaImpressa& nota) {
  const double percentual = Numero(nota.Cabecalho, "DESCONTO_PROMOCIONAL");
  std::optional<int> fimDesconto;
  if (percentual > 0) fimDesconto = Desconto(nota, percentual);
  nota.Linha = InicioObservacoes(nota.LinhasItens, fimDesconto);
  if (!nota.Cabecalho.FieldByName("OBSERVACOES_CORPO").IsNull()) {
    const rdprint::TRDprint::TNomeDaCelula nome(nota.RD, QStringLiteral("observacoes.corpo"));
    ImprimeObservacao(nota.Cabecalho.FieldByName("OBSERVACOES_CORPO").AsString(), nota,
                      {{150, 300, 450}, {9, 9, 9}, false});
  }
  db::TQuery& observacao = AbreObservacoes(nota);
  const rdprint::TRDprint::TNomeDaCelula nome(nota.RD, QStringLiteral("fiscais"));
  for (; !observacao.Eof(); observacao.Next())
    ImprimeObservacao(observacao.FieldByName("observacao").AsString(), nota, {{139, 278, 417}, {9, 9, 9}, false});
  AbrePesoNota(nota);
}

TFonte Zerado(TCondicao zero, TFonte fonte) {
  return [=](const TLinhaFonte& l) { return zero(l) ? QStringLiteral("0,00") : fonte(l); };
}

double Frete(const TLinhaFonte& l) { return l.Registro.FieldByName("frete").AsFloat(); }
bool CategoriaSerosa(const TLinhaFonte& l) { return l.Registro.FieldByName("categoria_serosa").AsInteger() == 1; }

TTabela Rodape() {
  return Junta(
      {{{"observacoes", 43, 45, Campo("observacoes")}},
       quelbra::TotaisPelaChave({.BaseIcms = Zerado(quelbra::IcmsSubstituido, Valor("BASE_ICMS", MascaraDinheiro)),
                                 .Icms = Zerado(
                                     [](const TLinhaFonte& l) {
                                       return quelbra::IcmsSubstituido(l) ||
                                              l.Registro.FieldByName("destaca_icms").AsFloat() != 1;
                                     },
                                     Valor("IMPOSTO_ICMS", MascaraDinheiro)),
                                 .Frete = Zerado(std::not_fn(CategoriaSerosa), Valor("frete", MascaraDinheiro))},
                                ComIpi),
       Alterada(quelbra::Caixas({
                    .Especie =
                        [](const TLinhaFonte& l) {
                          const QString especie = l.Registro.FieldByName("especie_volumes").AsString();
                          return especie.trimmed().isEmpty() ? QStringLiteral("DIVERSOS") : especie;
                        },
                    .Liquido =
                        [](const TLinhaFonte& l) {
                          const double somado = Numero(*Nota(l).Form.Q_PesoNota, "peso_liquido");
                          return rtl::FormatFloat(
                              "###.000", somado > 0 ? somado : l.Registro.FieldByName("peso_liquido").AsFloat());
                        },
                }),
                {Para("endereco_transportadora.uf", 52, 124)})});
}

QString Montante(const QString& mascara, double valor, int largura) {
  return talvo::AlinhaDireita(rtl::FormatFloat(mascara, valor), largura);
}

// The ICMS summary from line 57, a row a line below its heading; the company that prints its freight, or
// a category whose freight is part of the base, takes the freight out of the rows and shows it on a line of
// its own. Returns the last line printed.
int ResumoIcms(const TLinhaFonte& l) {
  const auto& form = Nota(l).Form;
  rdprint::TRDprint& rd = l.Documento.RD;
  const bool imprimeFrete = Parametro(l, "imprime_frete_nota") == 1;
  const bool serosa = CategoriaSerosa(l);
  const bool comFrete =
      (imprimeFrete || serosa) && !(serosa && l.Registro.FieldByName("CALCULA_ICMS_SOBRE_FRETE").AsFloat() == 0);
  const double frete = Frete(l);
  const double aliquotaFrete = Numero(*form.Q_Frete, "ALIQUOTA_ICMS");
  rd.Imp(57, 10, "Nat. Op. Base Calculo dos PRODUTOS   Valor do ICMS PRODUTOS  Aliquota");
  int linha = 57;
  db::TQuery& resumo = *form.Q_Resumo;
  resumo.Close();
  resumo.ParamByName("Sequencial_nota_saida").SetAsFloat(Numero(l.Registro, "sequencial_nota_saida"));
  resumo.Open();
  const TTabela celulas = comFrete ? CelulasResumoMenos(
                                         CelulasResumo(0, 9, 22, 47, 64), [frete](const TLinhaFonte&) { return frete; },
                                         [=](const TLinhaFonte&) { return aliquotaFrete * frete / 100; })
                                   : CelulasResumo(0, 9, 22, 47, 64);
  for (resumo.First(); !resumo.Eof(); resumo.Next()) ImprimeTabela(celulas, {resumo, l.Documento}, ++linha, 10);
  if (imprimeFrete || serosa) {
    ++linha;
    const rdprint::TRDprint::TNomeDaCelula nome(rd, QStringLiteral("icms_frete"));
    rd.Imp(linha, 10, "Base Cálculo FRETE:");
    rd.Imp(linha, 30, Montante("##,##0.00", frete, 9));
    rd.Imp(linha, 42, "Valor ICMS Frete:");
    rd.Imp(linha, 58, Montante("##,##0.00", aliquotaFrete * frete / 100, 9));
    rd.Imp(linha, 67, " Aliq:");
    rd.Imp(linha, 74, rtl::FormatFloat("##0.00", aliquotaFrete));
  }
  return linha;
}

// The freight the company retains ICMS on: what it costs, and for a customer of another state the base
// and the ICMS retained; who answers for the ICMS unless the addressee pays the freight.
int ServicoTransporte(const TLinhaFonte& l) {
  const auto& form = Nota(l).Form;
  rdprint::TRDprint& rd = l.Documento.RD;
  const double frete = Frete(l);
  rd.Imp(57, 10, TituloServicoTransporte);
  int linha = 58;
  rd.Imp(linha, 10, ValorDaPrestacao(frete));
  db::TQuery& empresa = *form.Q_PesquisaEmpresa;
  if (empresa.FieldByName("uf_empresa").AsString() != empresa.FieldByName("uf_nota").AsString()) {
    const double base = Parametro(l, "percentual_base") * frete / 100;
    rd.Imp(++linha, 10, BaseDoServico(base));
    rd.Imp(++linha, 10, IcmsASerRetido(Numero(*form.Q_Frete, "ALIQUOTA_ICMS") * base / 100));
  }
  ++linha;
  if (form.Q_Nota_Fiscal->FieldByName("tipo_frete").AsString() == u"F")
    rd.Imp(linha, 10, " ");
  else
    rd.Imp(linha, 10, ResponsavelPeloIcms + TextoDaEdicao("quelbra", "RazaoSocialResponsavelIcms"));
  return linha;
}

void AbrePesquisaEmpresa(const TLinhaFonte& l) {
  db::TQuery& empresa = *Nota(l).Form.Q_PesquisaEmpresa;
  empresa.Close();
  empresa.ParamByName("codigo_empresa").SetAsFloat(Numero(l.Registro, "Codigo_Empresa"));
  empresa.ParamByName("sequencial_nota_saida").SetAsFloat(Numero(l.Registro, "sequencial_nota_saida"));
  empresa.Open();
}

// From line 57 on, a line counter running through it: the summary or the transport service by the
// company's share of the freight base (nothing for any other share, the counter staying where the
// observations left it), then the company-6 ICMS base, the notice of the ICMS withheld, the receipt
// request and the order.
TCelula Inferior() {
  return Bloco("inferior", 57, 10, [](const TLinhaFonte& l, int, int coluna) {
    AbrePesquisaEmpresa(l);
    rdprint::TRDprint& rd = l.Documento.RD;
    const double percentual = Parametro(l, "PERCENTUAL_BASE");
    int linha = l.Documento.Linha;
    if (percentual == 0)
      linha = ResumoIcms(l);
    else if (percentual > 0 && Parametro(l, "imprime_frete_nota") == 1)
      linha = ServicoTransporte(l);
    if (const auto base = LinhaBaseIcmsEmpresaSeis(Numero(l.Registro, "sequencial_nota_saida")))
      rd.Imp(++linha, coluna, *base);
    if (RamoComImpostoRetido(Numero(l.Registro, "codigo_empresa")))
      for (const QString& texto : AvisoImpostoRetido) rd.Imp(++linha, coluna, texto);
    rd.Imp(++linha, coluna, PedidoDoCanhoto);
    ++linha;
    rd.Imp(linha, 10, "Pedido No. - " + l.Registro.FieldByName("Numero_Pedido").AsString());
    rd.Imp(linha, 33, " - " + l.Registro.FieldByName("sequencial_regiao_venda").AsString());
    rd.Imp(linha, 38, " - " + Data("data_pedido")(l));
  });
}

TEdicaoNotaSaida Quelbra() {
  TEdicaoNotaSaida e;
  e.Dialogo = TDialogo::DoFormulario;
  e.UmRelatorioPorChamada = true;
  e.AbreSemDocumentos = true;
  e.Numero = {quelbra::Numero("numero", 7, 148)};
  e.Cabecalho = Cabecalho;
  e.BaseItens = LinhaItens;
  e.MaximoLinhasItens = 10;  // lines 28 to 37; more run on over the discount block and the observations
  e.Produto = Produto();
  e.ConsultaItens = ItensPelosMetodos({"METODO_C", "METODO_F"});
  e.ImprimeItem = ProdutoNaLinha;
  e.LimiteItens = SemLimiteDeItens;
  e.ImprimeObservacoes = DescontoEObservacoes;
  e.RenumeraTitulos = [](TNotaImpressa&) {};
  e.ImprimeParcelas = [](TNotaImpressa&) {};
  e.Rodape = Rodape();
  e.Inferiores = {
      Inferior(),
      quelbra::Numero("canhoto.numero", 68, 107),
      {"canhoto.pedido", 69, 115,
       Quando([](const TLinhaFonte& l) { return l.Registro.FieldByName("Codigo_Empresa").AsInteger() == 60; },
              Prefixo("Pedido No. - ", Campo("Numero_Pedido")))},
  };
  // The two layouts of the item row and of the IPI boxes take the same places, one at a time.
  e.Sobreposicoes = {{"ipi", "simples"}};
  return e;
}

// The layout as the host form's component is designed.
TLeiaute LeiauteQuelbra() {
  TEdicaoNotaSaida e = Quelbra();
  e.Geometria = TGeometria{.Linhas = 72, .Colunas = 170, .LPP = rdprint::Seis, .Fonte = rdprint::S20cpp};
  return Leiaute(e);
}

}  // namespace

}  // namespace talvo::saida

namespace talvo {

void ImprimeNotaSaidaQuelbra(host::TF_Nota_Faturada*& F_Nota_Faturada) {
  static const saida::TEdicaoNotaSaida edicao = saida::Quelbra();
  saida::ImprimeNotaSaida(edicao, F_Nota_Faturada);
}

}  // namespace talvo

TALVO_EDICAO_1(15, ex_impressao_nota_saida_quelbra, talvo::ImprimeNotaSaidaQuelbra, TALVO_FORMA_NOTA_FATURADA,
               TALVO_DOCUMENTO_NOTA_SAIDA, talvo::saida::LeiauteQuelbra());
