// Edition brantel: its own form and its company-6 form. On brantel's, a row prints its values only when
// it is a product row with a quantity and a description of at most 200 characters; any other row is a
// text row, its description alone in slices of 140. The company-6 form prints every row's values with
// the IPI rate and value, honours the customer's decree regime in the fiscal observations and carries a
// line of the titles' due dates.
#include "print/standalone_invoice/Brantel.h"

#include "core/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/rdprint/Geometry.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/Strings.h"
#include "print/common/EditionRegistry.h"
#include "print/common/OwnQuery.h"
#include "print/plants/Brantel.h"
#include "print/standalone_invoice/CaldrixNorte.h"
#include "print/standalone_invoice/Editions.h"
#include "print/standalone_invoice/FormSources.h"
#include "print/standalone_invoice/StandardQueries.h"

#include <utility>

namespace talvo::avulsa {

namespace {

// An SQL comment that ComComentario adds to brantel's statements; the company-6 form rebuilds its
// header, item, fiscal, summary and NCM statements without it.
const QString Programa = QStringLiteral("/*PRG#6201*/");
// Used only by ResumoEAdicionais, to stop the fifth and later slices of the additional
// observations.
const int UltimaLinhaAdicionais = 57;
const QString TituloResumo = QStringLiteral("Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota");

// Example: a row of TIPO "P" with quantity 0 is a text row. The comparison is case-sensitive, so
// "p" also gives a text row. Brantel adds TIPO to the item statement for this test.
bool LinhaDeProduto(db::TQuery& item, const QString& descricao) {
  return item.FieldByName("QUANTIDADE").AsFloat() != 0 && item.FieldByName("TIPO").AsString() == u"P" &&
         descricao.length() <= 200;
}

// The company-6 form's ICMS-group entries: one flagged for the decree regime only for a customer under
// it, one flagged 0 for every customer.
QStringList ObservacaoICMSDoRegime() {
  QStringList sql = ObservacaoICMS();
  // Both lines go before the statement's last line, the second after the first, and their brackets
  // balance only together; the statement must have at least one line. A group entry whose flag is
  // neither 0 nor 1 is never selected.
  sql.insert(sql.size() - 1,
             "   AND (((ITEM_GRUPO_ICMS.REGIME_RICMS_DECRETO_49113 = 1) AND "
             "(CLIENTE.REGIME_RICMS_DECRETO_49113 = 1))");
  sql.insert(sql.size() - 1, "          OR (ITEM_GRUPO_ICMS.REGIME_RICMS_DECRETO_49113 = 0))");
  return sql;
}

// The distinct due dates of the invoice's titles, in date order.
const QStringList VencimentosNota = {
    "SELECT tr.Data_Vencimento                                             ",
    "  FROM TALVO_MAT.nota_saida ns, talvo_fin.titulo_receber tr, talvo_fin.relacionamento_titulo_receber rtr",
    " WHERE ns.CODIGO_EMPRESA = :codigo_empresa",
    "   AND ns.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida",
    "   AND ns.SEQUENCIAL_NOTA_SAIDA(+)     = rtr.SEQUENCIAL_NOTA_SAIDA    ",
    "   AND tr.sequencial_titulo_receber(+) = rtr.sequencial_titulo_receber",
    "   GROUP BY tr.Data_Vencimento                                        ",
    "   ORDER BY tr.Data_Vencimento"};

// "Data Vencimento: " with the one due date, or with each of several after " / ", cut to 60.
TCelula Vencimentos(int linha, int coluna) {
  return Bloco("vencimentos", linha, coluna, [](const TLinhaFonte& l, int linha, int coluna) {
    // The query is opened anew each time the block prints, with the company and invoice taken from
    // the line's record.
    auto q = ConsultaPropria(VencimentosNota);
    q->ParamByName("codigo_empresa").SetAsFloat(l.Registro.FieldByName("CODIGO_EMPRESA").AsFloat());
    q->ParamByName("sequencial_nota_saida").SetAsFloat(l.Registro.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat());
    q->Open();
    QStringList datas;
    // Rows with a null due date are left out, so they neither count nor print.
    for (q->First(); !q->Eof(); q->Next())
      if (!q->FieldByName("Data_Vencimento").IsNull()) datas << Data("Data_Vencimento")({*q, l.Documento});
    QString texto = QStringLiteral("Data Vencimento: ");
    // With dates A and B the text becomes "Data Vencimento:  / A / B"; with no dates, only the
    // label prints.
    if (datas.size() == 1) texto += datas[0];
    if (datas.size() > 1) texto += " / " + datas.join(" / ");
    l.Documento.RD.Imp(linha, coluna, rtl::Copy(texto, 1, 60));
  });
}

}  // namespace

TCelula ObservacoesFiscais(const QStringList& sql, int linha, int coluna, int abaixoDe) {
  return Bloco("fiscais", linha, coluna, [=](const TLinhaFonte& l, int linha, int coluna) {
    if (abaixoDe && l.Documento.Linha < abaixoDe) linha = l.Documento.Linha + 1;
    auto q = AbrePorNota(sql, "sequencial_nota", l.Documento.Cabecalho);
    for (; !q->Eof(); q->Next()) {
      const QString texto = JuntaLinhas(q->FieldByName("OBSERVACAO").AsString());
      // The slices hold 139, 159 and 152 characters. Text past character 450 is not printed, and
      // the lines run on from one observation to the next.
      for (const auto& [inicio, fim] : {std::pair{1, 139}, {140, 298}, {299, 450}}) {
        const QString fatia = rtl::Copy(texto, inicio, fim - inicio + 1);
        if (!fatia.isEmpty()) l.Documento.RD.Imp(linha++, coluna, fatia);
      }
    }
  });
}

TCelula ResumoEAdicionais(const QStringList& sql, int linha, int coluna, int aposResumo) {
  return Bloco("resumo", linha, coluna, [=](const TLinhaFonte& l, int linha, int coluna) {
    auto resumo = AbrePorNota(sql, "SEQUENCIAL_NOTA_SAIDA", l.Documento.Cabecalho);
    int atual = linha;
    if (!resumo->IsEmpty()) {
      // With coluna 3, d is -1, so the offsets -1, 8, 21, 46 and 63 land at columns 2, 11, 24, 49
      // and 66.
      const int d = 2 - coluna;  // the rows stand at column 2 whatever the heading's column
      ImprimeResumoICMS(*resumo,
                        {.Titulo = true,
                         .PrimeiraLinha = 1,
                         .Linha = CelulasResumo(d, d + 9, d + 22, d + 47, d + 64),
                         .TextoTitulo = TituloResumo},
                        l, linha, coluna);
      // With no summary rows, the observations start at the heading's own line.
      atual = linha + aposResumo;
    }
    // Read from the line's record, whereas ImprimeObservacoesAdicionais reads the document header.
    const db::TField& adicionais = l.Registro.FieldByName("OBSERVACOES_ADICIONAIS");
    if (adicionais.IsNull()) return;
    const QString texto = JuntaLinhas(adicionais.AsString());
    for (int k = 0; k < 7; ++k) {
      const QString fatia = rtl::Copy(texto, k * 70 + 1, 70);
      if (fatia.isEmpty() || (k >= 4 && atual + k - 1 >= UltimaLinhaAdicionais)) break;
      l.Documento.RD.Imp(atual + k, coluna, fatia);
    }
  });
}

TCelula LegendaNcm(const QStringList& sql, int linha, const std::array<int, 4>& colunas) {
  // The column the block is called with is ignored: the legend always uses the four given columns,
  // so only a change of line reaches it.
  return Bloco("ncm", linha, colunas[0], [=](const TLinhaFonte& l, int linha, int) {
    auto q = AbrePorNota(sql, "SEQ_NOTA", l.Documento.Cabecalho);
    ImprimeLegendaNcm(*q, l.Documento.RD, linha, colunas);
  });
}

// Each call builds new sources; Brantel calls it a second time only to take the code source for
// text rows.
brantel::TFontesItens FontesDosItens() {
  return {.Codigo = Campo("CODIGO_PRODUTO"),
          .Peso = Valor("PESO", "#####.00"),
          .LarguraPeso = 6,
          .Classificacao = Campo("Codigo_Classificacao", 4),
          .Quantidade = Valor("QUANTIDADE", MascaraQuantidade),
          .MascaraUnitario = QStringLiteral("###,###,##0.0000"),
          .CampoTotal = QStringLiteral("VALOR_TOTAL"),
          .CampoIcms = QStringLiteral("ICMS"),
          .Ipi = Valor("IPI", "#0.0"),
          .ValorIpi = Valor("IPI_VALOR", MascaraDinheiro)};
}

namespace {

// A continued page's boxes struck out where the edition's boxes (`rodape`) stand, and the number.
TTabela Riscos(const TTabela& rodape, int linhaNumero, int colunaNumero) {
  return Junta(
      {brantel::Riscados(rodape, "riscos"),
       {{"riscos.numero", linhaNumero, colunaNumero, NumeroDocumento(), 0, TAjuste::Nenhum, rdprint::Expandido}}});
}

}  // namespace

// e.Transporte must be set, as it is dereferenced. The boxes are changed before Riscos reads them,
// so the strike-outs follow the moved boxes. Emptying CelulasTexto leaves no text-row cells.
void NaOutraForma(TEdicaoNotaAvulsa& e, TTabela itens, const std::vector<TAlteracao>& caixas, int linhaNumero,
                  int colunaNumero) {
  TAreaTransportada& area = *e.Transporte;
  area.Celulas = std::move(itens);
  area.Fatias = 5;
  area.ComValores = {};
  area.CelulasTexto = {};
  e.Rodape = Alterada(e.Rodape, caixas);
  area.Riscos = Riscos(e.Rodape, linhaNumero, colunaNumero);
}

TEdicaoNotaAvulsa Brantel() {
  TEdicaoNotaAvulsa e = PerfilCanonico();
  e.Geometria = TGeometria{.Linhas = 66, .Colunas = 166, .LPP = rdprint::Seis, .Fonte = rdprint::S20cpp};
  e.Dialogo = TDialogo::DoFormularioESetup;
  // Company 6 prints through the company-6 form instead of this edition.
  e.Despacho.Plantas = {{6, ImprimeNotaAvulsaBrantelQuimica}};
  e.Cabecalho = ComComentario(e.Cabecalho, Programa);
  // Adds TIPO, read from NS.TIPO, which LinhaDeProduto tests.
  e.Itens = ComComentario(ComColuna(e.Itens, {"TIPO", "NS.TIPO"}, "CODIGO_UNIDADE_MEDIDA"), Programa);
  e.Topo = brantel::Cabeca(Fontes(), rdprint::Comp12, 106, rdprint::Comp12);
  e.Rodape = brantel::Caixas({.Frete = Valor("FRETE", MascaraDinheiro),
                              .Volumes = Campo("QUANTIDADE_VOLUMES"),
                              .MascaraPeso = QStringLiteral("###.000")});
  // Set after e.Rodape, since Riscos reads the boxes as they stand at this point.
  e.Transporte = TAreaTransportada{
      .Regra = RegraDaFamilia(12, 20),
      .PrimeiraLinha = 20,
      .Celulas = brantel::Itens(FontesDosItens()),
      .ColunaDescricao = 12,
      .LarguraDescricao = 40,
      .Fatias = 10,
      .Riscos = Riscos(e.Rodape, 62, 142),
      .ComValores = LinhaDeProduto,
      .CelulasTexto = {brantel::Codigo(FontesDosItens().Codigo)},
      .LarguraTexto = 140,
      .FatiasTexto = 10,
  };
  // Last-page order: fiscal observations at 32, body at 35, summary at 50, NCM legend at 57. The
  // stub's number moves to 62, 142, where a continued page prints its number.
  e.Inferiores =
      Junta({{ObservacoesFiscais(ComComentario(ObservacaoICMS(), Programa), 32, 6), ObservacoesCorpo(35, 2, 150, 2),
              ResumoEAdicionais(ComComentario(ResumoICMS(), Programa), 50, 2, 3),
              LegendaNcm(ComComentario(Classificacao(), Programa), 57, {2, 18, 34, 50})},
             Alterada(brantel::Canhoto("VALOR_TOTAL"), {Para("canhoto.numero", 62, 142)})});
  return e;
}

namespace {

TEdicaoNotaAvulsa BrantelQuimica() {
  TEdicaoNotaAvulsa e = Brantel();
  e.Dialogo = TDialogo::DoFormulario;
  // Emptied so that the company-6 form has no dispatch of its own.
  e.Despacho.Plantas = {};
  e.Cabecalho =
      ComColuna(Cabecalho(), {"REGIME_RICMS_DECRETO_49113", "CLIENTE.REGIME_RICMS_DECRETO_49113"}, "PONTO_REFERENCIA");
  // The inner ComColuna runs first, so ALIQUOTA_IPI already exists when the outer one places
  // VALOR_IPI after it.
  e.Itens =
      ComColuna(ComColuna(SemColunas(ItensNota(), {"IPI_VALOR"}), {"ALIQUOTA_IPI", "NS.IPI"}, "Classificacao_Fiscal"),
                {"VALOR_IPI", "NS.IPI_VALOR"}, "ALIQUOTA_IPI");
  e.Topo = Alterada(e.Topo, brantel::CabecaQuimica());
  // Regra and ColunaDescricao are set after NaOutraForma, which leaves them as Brantel had them.
  NaOutraForma(e, brantel::ItensQuimica(FontesDosItens()), brantel::CaixasQuimica(), 62, 142);
  e.Transporte->Regra = RegraDaFamilia(13, 19);
  e.Transporte->ColunaDescricao = 22;
  // Cells are found by name: the fiscal, summary and NCM blocks are replaced with ones over this
  // form's statements, and the body and stub cells are moved.
  e.Inferiores = Alterada(e.Inferiores, {
                                            Troca("fiscais", ObservacoesFiscais(ObservacaoICMSDoRegime(), 35, 6, 23)),
                                            Para("corpo", 35, 4),
                                            Troca("resumo", ResumoEAdicionais(ResumoICMS(), 51, 3, 3)),
                                            Troca("ncm", LegendaNcm(Classificacao(), 57, {3, 18, 34, 50})),
                                            Para("canhoto.cliente", 62, 31),
                                            Para("canhoto.valor", 62, 96),
                                        });
  // The due-date line is not among brantel's cells, so it is appended rather than changed.
  e.Inferiores.push_back(Vencimentos(56, 5));
  return e;
}

}  // namespace

}  // namespace talvo::avulsa

namespace talvo {

// Each edition is built once, on its first call; Owner and Printer are passed on as given.
void ImprimeNotaAvulsaBrantelQuimica(rtl::TComponent* Owner, rdprint::TRDprint* Printer) {
  static const avulsa::TEdicaoNotaAvulsa edicao = avulsa::BrantelQuimica();
  avulsa::ImprimeNotaAvulsa(edicao, Owner, Printer);
}

void ImprimeNotaAvulsaBrantel(rtl::TComponent* Owner, rdprint::TRDprint* Printer) {
  static const avulsa::TEdicaoNotaAvulsa edicao = avulsa::Brantel();
  avulsa::ImprimeNotaAvulsa(edicao, Owner, Printer);
}

}  // namespace talvo

// Only the brantel printer is registered, under 69; the company-6 form is reached through
// brantel's dispatch.
TALVO_EDICAO_2(69, ex_impressao_nota_avulsa_brantel, talvo::ImprimeNotaAvulsaBrantel, TALVO_FORMA_NOTA_AVULSA,
               TALVO_DOCUMENTO_NOTA_AVULSA, talvo::avulsa::Leiaute(talvo::avulsa::Brantel()));
// Reached only through brantel's company dispatch: its layout is checked all the same.
TALVO_LEIAUTE_LINHA(ImprimeNotaAvulsaBrantelQuimica, talvo::avulsa::Leiaute(talvo::avulsa::BrantelQuimica()));
