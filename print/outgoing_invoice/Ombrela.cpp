// Edition ombrela: 66 lines by 160 columns at 20 characters per inch, one report per invoice under the
// number it already has. Item rows run on to further forms of 17 row units: the total so far carried out at
// the foot and in at the head, the header again, the boxes of every form but the last struck out and the
// form labelled "Folha nn / nn". Every invoice printed or previewed is written back as printed.
#include "print/outgoing_invoice/Ombrela.h"

#include "core/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/rdprint/Geometry.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/Strings.h"
#include "print/common/ContinuationPage.h"
#include "print/common/EditionRegistry.h"
#include "print/common/ItemUnit.h"
#include "print/common/Masks.h"
#include "print/common/OwnQuery.h"
#include "print/common/PartyDocument.h"
#include "print/common/PartySources.h"
#include "print/common/TaxBlocks.h"
#include "print/outgoing_invoice/FormSources.h"
#include "print/outgoing_invoice/Frame.h"
#include "print/outgoing_invoice/NcmCodes.h"
#include "print/plants/ContinuedForm.h"
#include "print/plants/Ombrela.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <tuple>

namespace talvo::saida {

namespace {

using enum TAjuste;
constexpr int Expandido = rdprint::Expandido;
constexpr int UnidadesPorFolha = 17;  // row units of a form; a continuation form gives one to the brought-forward line
constexpr int LinhaItens = 18;        // the line before the first item row

// The run-on state of the invoice being laid out (the host prints on its own thread, one invoice at a time).
// The area's rows count row units, its items the rows plus one per line break inside an observation row,
// its total TOTAL_ITEM of every row handled so far.
struct TFolhas {
  std::optional<TContinuacao> Area;
  int Folhas = 0;  // forms the invoice takes
};
TFolhas folhas;

const TNotaImpressa& Nota(const TLinhaFonte& l) { return static_cast<const TNotaImpressa&>(l.Documento); }
double Numero(db::TQuery& q, const char* campo) { return q.FieldByName(campo).AsFloat(); }
bool ProdutoDaLinha(db::TQuery& itens) { return !itens.FieldByName("CODIGO_PRODUTO").IsNull(); }
bool Observacao(db::TQuery& itens) { return !ProdutoDaLinha(itens) && !itens.FieldByName("OBSERVACAO_CORPO").IsNull(); }

}  // namespace

// "Folha 01 / 03".
const TRotuloFolha Folha{0, 2};

// The forms an invoice takes by the break rule: a form turns when its units are full and a row is still to
// come; the first form holds 17 units, each continuation form 16 below its brought-forward line. A count of
// 17 rows or fewer never turns.
int FolhasOmbrela(int unidades, int contagem) {
  if (unidades == 0) return 0;
  if (contagem <= UnidadesPorFolha || unidades <= UnidadesPorFolha) return 1;
  return 1 + int(std::ceil(double(unidades - UnidadesPorFolha) / (UnidadesPorFolha - 1)));
}

namespace {

TFonte NumeroDaNota() {
  return [](const TLinhaFonte& l) { return rtl::FormatFloat("000000", Numero(l.Documento.Cabecalho, "nota_saida")); };
}

TTabela CabecalhoPrimeira() {
  return Junta({
      {
          {"marca", 3, 103, Literal("XX"), 0, Nenhum, rdprint::Comp12},
          {"numero", 3, 144, NumeroDaNota(), 0, Nenhum, Expandido},
      },
      ombrela::Cabeca(Fontes()),
      {{"selo", 16, 10, SeloFiscal()}},
  });
}

const TTabelaTardia Cabecalho([] { return TTabela(CabecalhoPrimeira()); });
const TTabelaTardia CabecalhoContinuacao([] {
  return TTabela(Alterada(Cabecalho, {Para("cliente.emissao", 11, 148), Sem("selo")}));
});

const TTabelaTardia Produto([] {
  return TTabela{
      {"produto.codigo", 0, 2, Valor("CODIGO_PRODUTO", "#######"), 7, CompletaEspacos},
      {"produto.descricao", 0, 14, ombrela::DescricaoComQuantidade("DESCRICAO")},
      {"produto.classificacao", 0, 70, Campo("CODIGO_CLASSIFICACAO", 4)},
      {"produto.cst", 0, 77, Campo("CODIGO_SITUACAO_TRIBUTARIA")},
      {"produto.unidade", 0, 85, Campo("CODIGO_UNIDADE_MEDIDA", 3)},
      {"produto.peso", 0, 91, Quando(PorQuilo, Valor("PESO_LIQUIDO", "#,###,###.000")), 12, CompletaEspacos},
      {"produto.quantidade", 0, 94, Quando(std::not_fn(PorQuilo), ValorSemZero("QUANTIDADE", MascaraQuantidade)), 7,
       CompletaEspacos},
      {"produto.unitario", 0, 106, Valor("VALOR_UNITARIO", "###,###,##0.0000"), 10, CompletaEspacos},
      {"produto.total", 0, 126, Valor("TOTAL_ITEM", MascaraDinheiro), 10, CompletaEspacos},
      {"produto.aliquota", 0, 140, Valor("ALIQUOTA_ICMS", "#0.0")},
  };
});

// Discounts and the load's seal come as rows of text.
const TTabelaTardia Texto([] {
  return TTabela{
      {"texto.descricao", 0, 14, Campo("DESCRICAO", 40)},
      {"texto.total", 0, 126,
       Quando([](const TLinhaFonte& l) { return Numero(l.Registro, "TOTAL_ITEM") > 0; },
              Valor("TOTAL_ITEM", MascaraDinheiro)),
       10, CompletaEspacos},
  };
});

// Line 63 of every form.
const TTabelaTardia Canhoto([] {
  return ombrela::Canhoto(
      [](const TLinhaFonte& l) {
        return rtl::Copy("Cliente: " + l.Registro.FieldByName("NOME_CLIENTE").AsString(), 1, 60);
      },
      NumeroDaNota());
});

TTabela Caixas();

// The foot of a form that is not the invoice's last.
TTabela RodapeContinua() {
  return Junta(
      {{AvisoDeAutorizacao("continuacao.aviso", 39, 12)},
       ombrela::Riscados(Caixas()),
       {{"folha", 59, 2, [](const TLinhaFonte&) { return RotuloFolha(Folha, folhas.Area->Pagina, folhas.Folhas); }}},
       Canhoto});
}
const TTabelaTardia Continua([] { return TTabela(RodapeContinua()); });

// Before each item row and at each line break of an observation: when the form's units are full, the total
// so far goes out at its foot and the next form takes it in below its header, once it is above 0. No
// form beyond the ones counted is turned to.
const TRegraContinuacao Regra{.Capacidade = UnidadesPorFolha,
                              .LinhaReinicio = LinhaItens,
                              .Transporte = {.ColunaSaida = 28,
                                             .ColunaEntrada = 10,
                                             .TextoEntrada = QStringLiteral("DE TRANSPORTE .....  "),
                                             .Saida = TTransportaQuando::Sempre},
                              .TrazAdiante = true};

void Quebra(TNotaImpressa& nota) {
  TContinuacao& area = *folhas.Area;
  area.Linha = nota.Linha;
  area.Verifica(false);
  nota.Linha = area.Linha;
}

// An observation row, a line per carriage return; each line takes a row unit and may turn the form.
void ImprimeMultilinha(TNotaImpressa& nota, const QString& texto) {
  --nota.Linha;
  QString pendente;
  for (QChar c : texto) {
    if (c == u'\r') {
      Quebra(nota);
      ++folhas.Area->LinhasPagina;
      if (!pendente.isEmpty()) nota.RD.Imp(nota.Linha, 1, pendente);
      pendente.clear();
    } else if (c != u'\n') {
      pendente += c;
    }
  }
  if (pendente.isEmpty()) return;
  ++folhas.Area->LinhasPagina;
  nota.RD.Imp(++nota.Linha, 1, pendente);
}

// The units and the count of an observation text.
std::pair<int, int> UnidadesDoTexto(const QString& texto) {
  const int quebras = int(texto.count(u'\r'));
  const QString ultima = texto.mid(texto.lastIndexOf(u'\r') + 1).remove(u'\n');
  return {quebras + (ultima.isEmpty() ? 0 : 1), quebras};
}

// The item rows opened, counted and measured in forms before the first one prints.
void ConsultaItens(TNotaImpressa& nota) {
  ItensDoModelo(nota);
  db::TQuery& itens = *nota.Form.Q_Item_Nota;
  int unidades = 0;
  int contagem = 0;
  for (; !itens.Eof(); itens.Next()) {
    ++contagem;
    if (!Observacao(itens)) {
      ++unidades;
      continue;
    }
    const auto [u, quebras] = UnidadesDoTexto(itens.FieldByName("OBSERVACAO_CORPO").AsString());
    unidades += u;
    contagem += quebras;
  }
  itens.First();
  folhas.Folhas = FolhasOmbrela(unidades, contagem);
  folhas.Area.emplace(Regra, nota.RD, LinhaItens, contagem, [&nota] {
    ImprimeTabela(Continua, {nota.Cabecalho, nota});
    nota.RD.NovaPagina();
    ImprimeTabela(CabecalhoContinuacao, {nota.Cabecalho, nota});
  });
  folhas.Area->Paginas = std::max(folhas.Folhas, 1);
}

void ImprimeItem(TNotaImpressa& nota) {
  db::TQuery& itens = *nota.Form.Q_Item_Nota;
  --nota.Linha;  // the break rule moves the line itself
  Quebra(nota);
  if (Observacao(itens)) {
    ImprimeMultilinha(nota, itens.FieldByName("OBSERVACAO_CORPO").AsString());
  } else {
    ImprimeTabela(ProdutoDaLinha(itens) ? Produto : Texto, {itens, nota}, nota.Linha);
    ++folhas.Area->LinhasPagina;
  }
  folhas.Area->Total += Numero(itens, "TOTAL_ITEM");
}

// The fiscal observations from line 37, only when part of the products is out of the ICMS base.
void Observacoes(TNotaImpressa& nota) {
  nota.Linha = 37;
  db::TQuery& observacao = *nota.Form.Q_Observacao;
  observacao.Close();
  observacao.SQL().SetText(nota.Form.Q_Observacao_MetodoC->SQL().Text());
  observacao.ParamByName("sequencial_nota_saida").SetAsFloat(Numero(nota.Cabecalho, "SEQUENCIAL_NOTA_SAIDA"));
  observacao.Open();
  if (Numero(nota.Cabecalho, "total_produtos") == Numero(nota.Cabecalho, "BASE_ICMS")) return;
  for (observacao.First(); !observacao.Eof(); observacao.Next())
    ImprimeObservacao(observacao.FieldByName("OBSERVACAO").AsString(), nota, {{152, 304, 456}, {1, 1, 1}, false});
}

// The invoice keeps the number it has; one not yet printed without a number is refused, never marked
// printed under none.
bool MaisDeUmaFolha(const TLinhaFonte&) { return folhas.Folhas > 1; }

TTabela Caixas() {
  return ombrela::Caixas({.Frete = FreteDaNota(MascaraDinheiro),
                          .DocumentoTransportadora = DocumentoCortadoDaTransportadora(),
                          .Volumes = ValorSemZero("quantidade_volumes", "0"),
                          .MascaraPeso = QStringLiteral("###.00")});
}

TTabela RodapeFinal() {
  TCelula aviso = AvisoDeAutorizacao("cat", 39, 12);
  aviso.Fonte = Quando(MaisDeUmaFolha, aviso.Fonte);
  return Junta({{aviso},
                Caixas(),
                {{"volumes.marca", 51, 54, Campo("marca")},
                 {"pedido", 52, 30, Prefixo("Pedido No. - ", Campo("Numero_Pedido"))}}});
}

const TTabelaTardia ResumoOmbrela([] { return TTabela(CelulasResumo(0, 9, 22, 47, 64)); });

// A customer in the country: the ICMS summary when no part of the base is reduced. Leaves the line on its
// last row.
int ResumoICMS(const TLinhaFonte& l, int linha) {
  const auto& form = Nota(l).Form;
  if (form.Q_Parametros->FieldByName("PERCENTUAL_BASE").AsFloat() != 0) return linha;
  l.Documento.RD.Imp(54, 1, "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota");
  db::TQuery& resumo = *form.Q_Resumo;
  resumo.Close();
  resumo.ParamByName("Sequencial_nota_saida").SetAsFloat(Numero(l.Registro, "sequencial_nota_saida"));
  resumo.Open();
  linha = 54;
  for (resumo.First(); !resumo.Eof(); resumo.Next()) ImprimeTabela(ResumoOmbrela, {resumo, l.Documento}, ++linha, 1);
  return linha;
}

// A customer abroad: the contract's number and the order's note in slices of 79 from line 54.
void Exportacao(const TLinhaFonte& l) {
  rdprint::TRDprint& rd = l.Documento.RD;
  auto contrato =
      ConsultaPropria({"SELECT /*PRG#7592*/ TALVO_PCP.NUMERO_CONTRATO(N.SEQUENCIAL_NOTA_SAIDA) NUMERO_CONTRATO ",
                       "  FROM TALVO_MAT.NOTA_SAIDA N", " WHERE N.SEQUENCIAL_NOTA_SAIDA =:seq_nota_saida"});
  contrato->ParamByName("seq_nota_saida").SetAsFloat(Numero(l.Registro, "sequencial_nota_saida"));
  contrato->Open();
  rd.Imp(52, 60, contrato->FieldByName("Numero_Contrato").AsString());
  auto pedido =
      ConsultaPropria({" select /*PRG#7592*/ REPLACE(observacao_nota,CHR(13),'') observacao from talvo_ven.pedido ",
                       "  where sequencial_pedido = :sequencial "});
  pedido->ParamByName("sequencial").SetAsFloat(Numero(l.Registro, "sequencial_pedido"));
  pedido->Open();
  if (pedido->IsEmpty()) return;
  const QString nota = JuntaLinhas(RemoveAcentosSimbolos(pedido->FieldByName("observacao").AsString()));
  for (int n = 0; n < 5 && n * 79 < nota.size(); ++n) rd.Imp(54 + n, 1, nota.mid(n * 79, 79));
}

// The NCM codes of the items, four to a line on two lines; the ninth on are left out.
void ListaNcm(const TLinhaFonte& l, int linha) {
  auto codigos = AbreNcm("7592", Numero(l.Registro, "SEQUENCIAL_NOTA_SAIDA"));
  static constexpr int Colunas[] = {1, 18, 34, 50};
  int n = 0;
  for (; !codigos->Eof() && n < MaximoLegendaNcm; codigos->Next(), ++n)
    l.Documento.RD.Imp(linha + n / 4, Colunas[n % 4],
                       codigos->FieldByName("Codigo_Classificacao").AsString() + '-' +
                           codigos->FieldByName("Classificacao_Fiscal").AsString());
}

// Below the volumes, from where the fiscal observations left the line: the summary or the export texts,
// the last form's label, the NCM codes and line 63.
TCelula Inferior() {
  return Bloco("inferior", 54, 1, [](const TLinhaFonte& l, int, int) {
    int linha = l.Documento.Linha;
    bool sobreResumo = false;
    if (!l.Registro.FieldByName("UF_CLIENTE").AsString().isEmpty()) {
      linha = ResumoICMS(l, linha);
      sobreResumo = linha != l.Documento.Linha;
    } else {
      Exportacao(l);
      linha = 58;
    }
    // The label goes below the summary's last row, never over it.
    if (folhas.Folhas > 1)
      l.Documento.RD.Imp(linha += sobreResumo, Folha.Coluna, RotuloFolha(Folha, folhas.Folhas, folhas.Folhas));
    ListaNcm(l, linha + 1);
    ImprimeTabela(Canhoto, l);
  });
}

// Printed or previewed, reprinted or not: the invoice and its order are marked printed, in the company's
// series when it numbers its invoices, else series "1".
TEstadoAposSaida::TGravacao GravaImpressa(TNotaImpressa& nota) {
  const double chave = Numero(nota.Cabecalho, "sequencial_nota_saida");
  const double pedido = Numero(nota.Cabecalho, "sequencial_pedido");
  const int empresa = nota.Cabecalho.FieldByName("codigo_empresa").AsInteger();
  return [chave, pedido, empresa] {
    auto serie = ConsultaPropria({"select /*PRG#7592*/ controla_numeracao_nota, serie from talvo_ven.parametros ",
                                  " where codigo_empresa = :empresa "});
    serie->ParamByName("empresa").SetAsInteger(empresa);
    serie->Open();
    const bool controla = serie->FieldByName("controla_numeracao_nota").AsInteger() != 0;
    auto bloco =
        ConsultaPropria({" BEGIN ", " UPDATE /*PRG#7592*/ TALVO_MAT.NOTA_SAIDA ", "    SET SITUACAO = 'I', ",
                         "        SERIE    = :serie  ", "  WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida; ",
                         " UPDATE /*PRG#7592*/ TALVO_VEN.PEDIDO ", "    SET DATA_IMPRESSAO_NOTA = SYSDATE ",
                         "  WHERE SEQUENCIAL_PEDIDO = :sequencial_pedido; ", " COMMIT; ", " END; "});
    bloco->ParamByName("serie").SetAsString(controla ? serie->FieldByName("serie").AsString() : QStringLiteral("1"));
    bloco->ParamByName("sequencial_nota_saida").SetAsFloat(chave);
    bloco->ParamByName("sequencial_pedido").SetAsFloat(pedido);
    bloco->ExecSQL();
  };
}

TEdicaoNotaSaida Ombrela() {
  TEdicaoNotaSaida e;
  e.Geometria =
      TGeometria{.Linhas = 66, .Colunas = 160, .LPP = rdprint::Seis, .Fonte = rdprint::S20cpp, .Gerenciador = true};
  e.Dialogo = TDialogo::DoFormulario;
  e.PreviewSemImprimir = false;
  e.GravaAposPrevia = true;
  e.Cabecalho = Cabecalho;
  e.BaseItens = LinhaItens;
  e.MaximoLinhasItens = UnidadesPorFolha;
  e.Produto = Produto;
  e.ConsultaItens = ConsultaItens;
  e.ImprimeItem = ImprimeItem;
  e.ImprimeObservacoes = Observacoes;
  e.LimiteItens = SemLimiteDeItens;
  e.Numeracao = NumeroProprio;
  e.Rodape = RodapeFinal();
  e.Inferiores = {Inferior()};
  e.GravaEstado = GravaImpressa;
  // A row prints its weight (items sold by the kilo) or its quantity, never both.
  e.Sobreposicoes = {{"produto.peso", "produto.quantidade"}};
  return e;
}

}  // namespace

}  // namespace talvo::saida

namespace talvo {

void ImprimeNotaSaidaOmbrela(host::TF_Nota_Faturada*& F_Nota_Faturada) {
  static const saida::TEdicaoNotaSaida edicao = saida::Ombrela();
  saida::ImprimeNotaSaida(edicao, F_Nota_Faturada);
}

}  // namespace talvo

TALVO_EDICAO_1(32, ex_impressao_nota_saida_ombrela, talvo::ImprimeNotaSaidaOmbrela, TALVO_FORMA_NOTA_FATURADA,
               TALVO_DOCUMENTO_NOTA_SAIDA, talvo::saida::Leiaute(talvo::saida::Ombrela()),
               .preview = talvo::Preview::MarksPrinted);
