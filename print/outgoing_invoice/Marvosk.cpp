// Edition marvosk: 72 lines of 83 columns at 6 lines per inch and 10 characters per inch, through the
// spooler to the port of the invoice's billing type. Eleven item rows a form from line 25; below them the
// ICMS discounted to a public body or the reduced bases on line 59, the fiscal observations when the
// products' total is not the ICMS base, and the salesman and the order under the volumes.
#include "print/outgoing_invoice/Marvosk.h"

#include "core/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/rdprint/Geometry.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/FormatFloat.h"
#include "print/common/EditionRegistry.h"
#include "print/common/LayoutHelpers.h"
#include "print/common/Masks.h"
#include "print/common/OwnQuery.h"
#include "print/common/PartySources.h"
#include "print/outgoing_invoice/FendrisFamily.h"
#include "print/outgoing_invoice/FormSources.h"
#include "print/plants/ContinuedForm.h"
#include "print/plants/Marvosk.h"

namespace talvo::saida {

namespace {

using enum TAjuste;
const int C12 = rdprint::Comp12;
const int C17 = rdprint::Comp17;

// A foreign customer (TIPO_PESSOA "E") is the only case in which the gross weight box is filled.
bool Estrangeiro(const TLinhaFonte& l) { return l.Documento.Cabecalho.FieldByName("TIPO_PESSOA").AsString() == u"E"; }

// The plant's header, with the customer name field at width 52.
const TTabelaTardia Cabecalho([] { return marvosk::Cabeca(FontesComDocumentoEmPedacos(), "NOME_CLIENTE", 52); });

// Reads Q_Parametros on the host form, so ImprimeNota opens it before PrimeiraFolha prints. The
// cast holds because these tables only print for a TNotaImpressa.
bool SeloFiscalDaEmpresa(const TLinhaFonte& l) {
  const auto& form = static_cast<const TNotaImpressa&>(l.Documento).Form;
  return form.Q_Parametros->FieldByName("utiliza_selo_fiscal").AsFloat() == 1;
}

const TTabelaTardia PrimeiraFolha([] {
  return TTabela{
      {"municipio.hora", 18, 74, HoraComSegundosDoServidor()},
      {"selo", 19, 14, Quando(SeloFiscalDaEmpresa, Prefixo("ESTA NF ACOMPANHA SELO FISCAL N. ", Campo("SELO_FISCAL")))},
  };
});

TTabela Parcela(int data, int valor) {
  return {{"fatura.vencimento", 0, data, Data("data_vencimento")},
          {"fatura.valor", 0, valor, Valor("valor", MascaraDinheiro), 10, AlinhaDireita}};
}

// A description row with a zero or negative total prints no amount.
bool ComValor(const TLinhaFonte& l) { return l.Registro.FieldByName("TOTAL_ITEM").AsFloat() > 0; }
bool ComDescontoSuframa(const TLinhaFonte& l) { return l.Registro.FieldByName("DESCONTO_SUFRAMA").AsFloat() != 0; }

// The rate prints only when SemSuframaValido holds, two columns wide.
const TTabelaTardia Produto([] {
  return marvosk::Itens({.Codigo = Valor("CODIGO_PRODUTO", "#####"),
                         .CampoDescricao = QStringLiteral("DESCRICAO"),
                         .CampoClassificacao = QStringLiteral("CODIGO_CLASSIFICACAO"),
                         .CampoPeso = QStringLiteral("PESO_LIQUIDO"),
                         .CampoTotal = QStringLiteral("TOTAL_ITEM"),
                         .Aliquota = Quando(SemSuframaValido, Valor("ALIQUOTA_ICMS", "#0")),
                         .LarguraAliquota = 2});
});

// The observation text at column 2 in 17 cpi, and the SUFRAMA discount at column 65 only when it
// is not zero. The two are declared as overlapping in Marvosk().
const TTabelaTardia Observacao([] {
  return TTabela{
      {"observacao.texto", 0, 2, [](const TLinhaFonte& l) { return JuntaLinhas(Campo("OBSERVACAO_CORPO")(l)); }, 0,
       Nenhum, C17},
      {"observacao.desconto", 0, 65, Quando(ComDescontoSuframa, Valor("DESCONTO_SUFRAMA", MascaraDinheiro)), 10,
       CompletaEspacos, C12},
  };
});

const TTabelaTardia Descricao([] {
  return TTabela{
      {"descricao.texto", 0, 8, Campo("DESCRICAO", 40), 0, Nenhum, C12},
      {"descricao.total", 0, 65, Quando(ComValor, Valor("TOTAL_ITEM", MascaraDinheiro)), 10, CompletaEspacos, C12},
  };
});

const TTabelaTardia Canhoto([] { return marvosk::Canhoto("NOME_CLIENTE"); });

TTabela Anulados() {
  return Junta({{AvisoDeAutorizacao("anulados.autorizacao", 37, 8, C12)}, marvosk::Riscados(), Canhoto});
}

// The form's boxes, then the salesman and the order under the volumes.
const TTabelaTardia Rodape([] {
  return Junta({
      marvosk::Caixas({
          .Produtos = Valor("TOTAL_PRODUTOS", MascaraDinheiro),
          .Frete = FreteDaNota(MascaraDinheiro),
          .DocumentoTransportadora = DocumentoDaTransportadora(),
          .InscricaoTransportadora = CampoSemZero("INSCRICAO_ESTADUAL_TRANSP"),
          .Bruto = Quando(Estrangeiro, Valor("PESO_BRUTO", "###.00")),
      }),
      {
          {"volumes.marca", 56, 33, Campo("MARCA")},
          {"vendedor", 57, 13,
           [](const TLinhaFonte& l) {
             // The salesman's name and phone are concatenated directly after the label.
             return "Vendedor: " + Campo("NOME_FANTASIA_REPRESENTANTE", 30)(l) + Campo("FONE_REPRESENTANTE")(l);
           },
           0, Nenhum, C17},
          {"pedido.numero", 58, 7, Campo("NUMERO_PEDIDO"), 0, Nenhum, C17},
          {"pedido.representante", 58, 28, Campo("CODIGO_REPRESENTANTE"), 0, Nenhum, C17},
          {"pedido.sequencia", 58, 35, Prefixo("Seq.", Valor("ORDEM_CARREGAMENTO", "000"))},
      },
  });
});

// The joins of the items to their ICMS group: the order's category, the product's group, the
// customer's region.
const QStringList JuncaoGrupo = {"            AND %2.SEQUENCIAL_PRODUTO = %1.SEQUENCIAL_PRODUTO",
                                 "            AND %3.SEQUENCIAL_NOTA_SAIDA = %1.SEQUENCIAL_NOTA_SAIDA",
                                 "            AND %4.SEQUENCIAL_PEDIDO = %3.SEQUENCIAL_PEDIDO",
                                 "            AND %5.CODIGO_CLIENTE = %3.CODIGO_CLIENTE",
                                 "            AND %6.UF = %5.UF",
                                 "            AND %7.SEQUENCIAL_CATEGORIA_PEDIDO = %4.SEQUENCIAL_CATEGORIA_PEDIDO",
                                 "            AND %7.SEQUENCIAL_GRUPO_ICMS = %2.SEQUENCIAL_GRUPO_ICMS",
                                 "            AND %7.DESTINO = %6.CODIGO_REGIAO_UF"};

// Replaces each placeholder %n by the n-th alias. With {"IP","PR",...}, the first line becomes
// "AND PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO". The names are at most seven, so "%1" never
// meets a "%10".
QStringList Juncao(const QStringList& nomes) {
  QStringList linhas;
  for (QString linha : JuncaoGrupo) {
    for (qsizetype n = 0; n < nomes.size(); ++n) linha.replace(QStringLiteral("%%1").arg(n + 1), nomes[n]);
    linhas << linha;
  }
  return linhas;
}

// The ICMS of a sale to a public body: each item's on its base reduced by its group, at the group's rate.
QStringList IcmsOrgaoPublico() {
  return QStringList{
             " SELECT SUM(V.VALOR_ICMS) VALOR_ICMS",
             "   FROM (",
             "          SELECT ROUND(((IP.BASE_CALCULO - ROUND((IP.BASE_CALCULO * (IG.REDUCAO/100)),2)) * "
             "(IG.ALIQUOTA / 100 )),2) VALOR_ICMS",
             "           FROM TALVO_VEN.ITEM_GRUPO_ICMS IG, TALVO_MAT.ESTADO ES, TALVO_VEN.ITEM_SAIDA_PRODUTO IP,",
             "                TALVO_MAT.NOTA_SAIDA NS, TALVO_VEN.PEDIDO PE, TALVO_FIN.CLIENTE CL, TALVO_VEN.PRODUTO PR",
             "          WHERE IP.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida"} +
         Juncao({"IP", "PR", "NS", "PE", "CL", "ES", "IG"}) +
         QStringList{"             AND IG.ALIQUOTA                     > 0 ", "        )V"};
}

// The reduced ICMS bases of the invoice, one row per rate.
QStringList BasesReduzidas() {
  // DISTINCT keeps each (rate, base) pair of TRIBUTACAO_SAIDA once before summing per rate. The
  // label is built from the rate, for example 'Base C.Reduz.12%.R$'.
  return QStringList{" SELECT V.ALIQUOTA,",
                     "        'Base C.Reduz.' || V.aliquota || '%.R$' OBSERVACAO, ",
                     "        SUM(V.BASE_CALCULO) BASE_CALCULO",
                     "   FROM (",
                     "          SELECT DISTINCT TRIBUTACAO_SAIDA.ALIQUOTA,TRIBUTACAO_SAIDA.BASE_CALCULO",
                     "           FROM TALVO_VEN.ITEM_GRUPO_ICMS, TALVO_MAT.ESTADO, TALVO_VEN.ITEM_SAIDA_PRODUTO,",
                     "                TALVO_MAT.NOTA_SAIDA, TALVO_VEN.PEDIDO, TALVO_FIN.CLIENTE, TALVO_VEN.PRODUTO,",
                     "                TALVO_FIS.TRIBUTACAO_SAIDA",
                     "          WHERE ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida"} +
         Juncao({"ITEM_SAIDA_PRODUTO", "PRODUTO", "NOTA_SAIDA", "PEDIDO", "CLIENTE", "ESTADO", "ITEM_GRUPO_ICMS"}) +
         QStringList{"             AND RTRIM(TRIBUTACAO_SAIDA.OBSERVACOES) IS NOT NULL ",
                     "             AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = TRIBUTACAO_SAIDA.SEQUENCIAL_NOTA_SAIDA",
                     "             AND TRIBUTACAO_SAIDA.ALIQUOTA > 0 ",
                     "             AND ITEM_GRUPO_ICMS.REDUCAO   > 0 ", "        )V GROUP BY ALIQUOTA "};
}

// The caller owns the query. `sql` must name the parameter sequencial_nota_saida, as both
// statements here do.
std::unique_ptr<db::TQuery> AbreDaNota(const QStringList& sql, TNotaImpressa& nota) {
  auto q = ConsultaPropria(sql);
  q->ParamByName("sequencial_nota_saida").SetAsFloat(nota.Cabecalho.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat());
  q->Open();
  return q;
}

// Line 59: the ICMS discounted to a public body, or else the reduced bases (a third rate over the second).
void LinhaIcms(TNotaImpressa& nota) {
  rdprint::TRDprint& rd = nota.RD;
  // A sale to a public body never prints reduced bases. A discount of zero prints nothing at all.
  if (nota.Cabecalho.FieldByName("VENDA_ORGAO_PUBLICO").AsFloat() != 0) {
    auto icms = AbreDaNota(IcmsOrgaoPublico(), nota);
    const double valor = icms->Eof() ? 0 : icms->FieldByName("VALOR_ICMS").AsFloat();
    if (valor > 0) rd.ImpF(59, 2, "Valor do ICMS descontado R$ " + rtl::FormatFloat(MascaraResumo, valor), C12);
    return;
  }
  auto bases = AbreDaNota(BasesReduzidas(), nota);
  // The first rate prints at columns 2 and 15. Every later rate prints at the same offset of 25
  // (columns 27 and 40), so each one overwrites the one before.
  for (int deslocamento = 0; !bases->Eof(); bases->Next(), deslocamento = 25) {
    rd.ImpF(59, deslocamento + 2, bases->FieldByName("OBSERVACAO").AsString(), C17);
    rd.ImpF(59, deslocamento + 15,
            talvo::CompletaEspacos(rtl::FormatFloat(MascaraDinheiro, bases->FieldByName("BASE_CALCULO").AsFloat()), 10),
            C17);
  }
}

// The ICMS line, then from line 60 the fiscal observations, only when the products' total is not the
// ICMS base.
void AposItens(TNotaImpressa& nota) {
  LinhaIcms(nota);
  // The observations start at 60, after the ICMS line, whatever line the items reached.
  nota.Linha = 60;
  db::TQuery& observacao = *nota.Form.Q_Observacao;
  observacao.Close();
  // The statement is copied from Q_Observacao_MetodoC and opened even when the check below prints
  // nothing.
  observacao.SQL().SetText(nota.Form.Q_Observacao_MetodoC->SQL().Text());
  observacao.ParamByName("sequencial_nota_saida")
      .SetAsFloat(nota.Cabecalho.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat());
  observacao.Open();
  // An exact float comparison: only equal totals skip the observations.
  if (nota.Cabecalho.FieldByName("TOTAL_PRODUTOS").AsFloat() == nota.Cabecalho.FieldByName("BASE_ICMS").AsFloat())
    return;
  for (; !observacao.Eof(); observacao.Next())
    ImprimeObservacao(observacao.FieldByName("OBSERVACAO").AsString(), nota, {{70, 140, 210}, {2, 2, 2}, false, C17});
}

}  // namespace

TEdicaoMarvosk Marvosk() {
  TEdicaoMarvosk e;
  // With `true`, each invoice sets the spooler port of its billing type before its report opens.
  PreparaEdicaoMarvosk(e, true);
  e.ConsultaItens = ItensDaConsulta(&host::TF_Nota_Faturada::Q_Item_Nota_Marvosk);
  e.Geometria =
      TGeometria{.Linhas = 72, .Colunas = 83, .LPP = rdprint::Seis, .Fonte = rdprint::S10cpp, .Gerenciador = true};
  e.Cabecalho = Cabecalho;
  e.PrimeiraFolha = PrimeiraFolha;
  e.LinhaParcelas = 21;
  e.PosicoesParcela = {Parcela(8, 19), Parcela(34, 45), Parcela(60, 71)};
  e.Folha = {24, 11, false, C12};
  e.Produto = Produto;
  e.Observacao = Observacao;
  e.Descricao = Descricao;
  // Seal rows print in the description row's layout.
  e.Lacre = Descricao;
  e.AposItens = AposItens;
  // Printed only when the items took more than one form.
  e.Autorizacao = {AvisoDeAutorizacao("autorizacao", 37, 8)};
  e.Anulados = Anulados();
  e.Rotulo = TRotuloFolha{65, 13};
  e.Rodape = Rodape;
  e.Canhoto = Canhoto;
  e.Ncm = {0, 2, 16, 4, C17};
  // The form's quantity box runs into the unit value's at its widest; the observation rows run under
  // the SUFRAMA discount's box.
  e.Sobreposicoes = {{"produto.quantidade", "produto.unitario"}, {"observacao.texto", "observacao.desconto"}};
  return e;
}

}  // namespace talvo::saida

namespace talvo {

void ImprimeNotaSaidaMarvosk(host::TF_Nota_Faturada*& F_Nota_Faturada) {
  // Built once, on the first call, and reused by later ones.
  static const saida::TEdicaoMarvosk edicao = saida::Marvosk();
  saida::ImprimeNotaMarvosk(edicao, F_Nota_Faturada);
}

}  // namespace talvo

// The layout check builds its own edition from Marvosk(). The preview setting matches
// GravaAposPrevia, which writes the printed state after a preview.
TALVO_EDICAO_1(22, ex_impressao_nota_saida_marvosk, talvo::ImprimeNotaSaidaMarvosk, TALVO_FORMA_NOTA_FATURADA,
               TALVO_DOCUMENTO_NOTA_SAIDA, talvo::saida::Leiaute(talvo::saida::Marvosk()),
               .preview = talvo::Preview::MarksPrinted);
