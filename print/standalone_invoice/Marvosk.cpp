// Edition marvosk: the combined goods-and-services form, 72 lines of 83 columns at 10 cpi through the
// spooler and always previewed. Goods fill ten rows from line 25 and services a box of five from line
// 39, interleaved and run on together over further sheets with both totals carried; a service with
// income tax withheld takes a row for the running withheld total. From line 59 the ICMS discounted to a
// public body or the reduced bases, the additional and the ICMS-group observations. An invoice is
// written back only once it is printed: the preview offers no printing.
#include "print/plants/Marvosk.h"
#include "core/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/rdprint/Geometry.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/Strings.h"
#include "print/common/EditionRegistry.h"
#include "print/common/PartySources.h"
#include "print/common/StruckBoxes.h"
#include "print/standalone_invoice/Blocks.h"
#include "print/standalone_invoice/CombinedForm.h"
#include "print/standalone_invoice/Editions.h"
#include "print/standalone_invoice/FormSources.h"
#include "print/standalone_invoice/StandardQueries.h"

namespace talvo::avulsa {

namespace {

const int C12 = rdprint::Comp12;
const int C17 = rdprint::Comp17;

const TTabelaTardia Cabeca([] { return marvosk::Cabeca(Fontes(), "NOME_CLIENTE", 52); });

TCelula Comp12(TCelula c) {
  c.Estilo = C12;
  return c;
}

// The quantity as entered, a column further right and narrower: a standalone row has no weight.
const TTabelaTardia LinhaProduto([] {
  return Alterada(
      marvosk::Itens(
          {.Codigo = Quando([](const TLinhaFonte& l) { return !l.Registro.FieldByName("CODIGO_PRODUTO").IsNull(); },
                            Valor("CODIGO_PRODUTO", "#####")),
           .CampoClassificacao = QStringLiteral("Codigo_Classificacao"),
           .CampoTotal = QStringLiteral("VALOR_TOTAL"),
           .Aliquota = Valor("ICMS", "#0")}),
      {Troca("produto.quantidade", Comp12(Numero("produto.quantidade", 0, 46, "QUANTIDADE", MascaraQuantidade, 7)))});
});

// The boxes of a sheet that is not the invoice's last, and the number in its stub.
const TTabelaTardia Riscos([] {
  return Junta(
      {marvosk::Riscados(), {{"riscos.numero", 69, 71, NumeroDocumento(), 0, TAjuste::Nenhum, rdprint::Expandido}}});
});

// A value of a statement of the invoice (its key bound to `parametro`), padded to 10; with
// `soComServicos`, nothing for an invoice without services.
TFonte Consulta(QStringList sql, QString parametro, QString campo, bool soComServicos = false) {
  return [=](const TLinhaFonte& l) -> QString {
    if (soComServicos && AbrePorNota(TotalDoTipo("VALOR_TOTAL_SERVICO", "S"), "Sequencial", l.Documento.Cabecalho)
                             ->FieldByName("VALOR_TOTAL_SERVICO")
                             .IsNull())
      return {};
    auto q = AbrePorNota(sql, parametro, l.Documento.Cabecalho);
    return CompletaEspacos(rtl::FormatFloat(MascaraDinheiro, q->FieldByName(campo).AsFloat()), 10);
  };
}

// The services' ISS and total, struck out on a sheet that goes on when the invoice has services.
const TTabelaTardia Servicos([] {
  return TTabela{
      {"servicos.iss", 42, 70, Consulta(ValorISS(), "SEQUENCIAL_NOTA_SAIDA", "VALOR_ISS", true)},
      {"servicos.total", 44, 70,
       Consulta(TotalDoTipo("VALOR_TOTAL_SERVICO", "S"), "Sequencial", "VALOR_TOTAL_SERVICO", true)},
  };
});

const TFormaCombinada Forma{
    .Areas = RegraCombinada(25, 39),
    .Cabeca = Cabeca,
    .Hora = {18, 74},
    .LinhaTitulos = 21,
    .LugaresTitulos = {{8, 19}, {34, 45}, {60, 71}},
    .LinhaProduto = LinhaProduto,
    .ColunaDescricao = 8,
    .ColunaServico = 8,
    .EstiloDescricao = C12,
    .Riscos = Riscos,
    .RiscosServicos = RiscadosSobre(Servicos, {{"servicos", 6}}),
};

// The ICMS of a sale to a public body, at the discount the invoice grants: each item's base less its
// reduction and the discount at its ICMS rate, at its IPI rate where the IPI is recovered, and at its
// ISS rate where it has one.
QStringList DescontoICMS() {
  const QString base =
      QStringLiteral("I.VALOR_TOTAL - I.VALOR_TOTAL * S.REDUCAO_BASE_ICMS / 100 - I.VALOR_TOTAL * D.PERCENTUAL / 100");
  const QStringList fontes = {
      "                    FROM TALVO_MAT.ITEM_NOTA_SERVICO I, TALVO_FIS.SITUACAO_TRIBUTARIA S,",
      "                         (SELECT NVL(SUM(A.PERCENTUAL),0) PERCENTUAL FROM TALVO_MAT.NOTA_SAIDA_DESCONTO A",
      "                           WHERE A.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida) D",
      "                   WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida",
      "                     AND S.CODIGO_SITUACAO_TRIBUTARIA = I.CODIGO_SITUACAO_TRIBUTARIA"};
  return QStringList{" SELECT SUM(X.VALOR_ICMS) VALOR_ICMS", "   FROM (",
                     "          SELECT (ROUND(V.BASE_CALCULO * V.ALIQUOTA) / 100 ) VALOR_ICMS ",
                     "            FROM (SELECT " + base + " BASE_CALCULO, I.ICMS ALIQUOTA"} +
         fontes +
         QStringList{"                  UNION ALL",
                     "                  SELECT I.VALOR_TOTAL - I.VALOR_TOTAL * D.PERCENTUAL / 100, I.IPI"} +
         fontes +
         QStringList{"                     AND I.VALOR_TOTAL > 0",
                     "                     AND (SELECT CONFIG_TALVO.RECUPERA_IPI FROM TALVO.CONFIG_TALVO) = 1",
                     "                  UNION ALL", "                  SELECT " + base + ", I.ISS"} +
         fontes + QStringList{"                     AND I.ISS > 0", "                 ) V", "        ) X"};
}

// The reduced ICMS bases of the invoice, one row per rate, when one of its items has a reduced base
// that its product's ICMS group reduces too.
QStringList BaseReduzida() {
  return {" SELECT V.ALIQUOTA,",
          "        'Base Calc.Reduzida' || V.aliquota || '%.R$' OBSERVACAO, ",
          "        SUM(V.BASE_CALCULO) BASE_CALCULO",
          "   FROM (SELECT DISTINCT T.ALIQUOTA, T.BASE_CALCULO",
          "           FROM TALVO_FIS.TRIBUTACAO_SAIDA T",
          "          WHERE T.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota",
          "            AND T.ALIQUOTA > 0",
          "            AND EXISTS (SELECT 1",
          "                          FROM TALVO_MAT.ITEM_NOTA_SERVICO I, TALVO_FIS.SITUACAO_TRIBUTARIA S,",
          "                               TALVO_VEN.PRODUTO P, TALVO_VEN.ITEM_GRUPO_ICMS G, TALVO_MAT.NOTA_SAIDA N,",
          "                               TALVO_FIN.CLIENTE C, TALVO_MAT.ESTADO E",
          "                         WHERE I.SEQUENCIAL_NOTA_SAIDA = T.SEQUENCIAL_NOTA_SAIDA",
          "                           AND S.CODIGO_SITUACAO_TRIBUTARIA = I.CODIGO_SITUACAO_TRIBUTARIA",
          "                           AND S.REDUCAO_BASE_ICMS > 0",
          "                           AND P.CODIGO_PRODUTO = I.CODIGO_PRODUTO",
          "                           AND G.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS",
          "                           AND N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA",
          "                           AND C.CODIGO_CLIENTE = N.CODIGO_CLIENTE",
          "                           AND E.UF = C.UF",
          "                           AND G.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO",
          "                           AND G.DESTINO = E.CODIGO_REGIAO_UF",
          "                           AND G.CODIGO_SITUACAO_TRIBUTARIA = I.CODIGO_SITUACAO_TRIBUTARIA",
          "                           AND G.REDUCAO > 0)",
          "        )V GROUP BY ALIQUOTA"};
}

// A row when an item of the invoice has a product that exists.
const QStringList VerificaProduto = {
    " SELECT DISTINCT NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA",
    "   FROM TALVO_MAT.NOTA_SAIDA, TALVO_MAT.ITEM_NOTA_SERVICO, TALVO_FIN.CLIENTE, TALVO_VEN.PRODUTO",
    "  WHERE CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE",
    "    AND ITEM_NOTA_SERVICO.SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA",
    "    AND PRODUTO.CODIGO_PRODUTO = ITEM_NOTA_SERVICO.CODIGO_PRODUTO",
    "    AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota"};

// From line 59: the ICMS discounted to a public body, or else the reduced bases; the additional
// observations after the discount, or when there are neither reduced bases nor products; then the
// observations of the ICMS groups. As many lines as the texts take.
TCelula AreaObservacoes() {
  return Bloco("observacoes", 59, 2, [](const TLinhaFonte& l, int linha, int coluna) {
    rdprint::TRDprint& rd = l.Documento.RD;
    db::TQuery& cabecalho = l.Documento.Cabecalho;
    bool adicionais = true;
    if (cabecalho.FieldByName("VENDA_ORGAO_PUBLICO").AsFloat() != 0) {
      auto desconto = AbrePorNota(DescontoICMS(), "sequencial_nota_saida", cabecalho);
      const double valor = desconto->FieldByName("VALOR_ICMS").AsFloat();
      if (valor > 0)
        rd.ImpF(linha++, coluna, "Valor do ICMS descontado R$ " + rtl::FormatFloat(MascaraResumo, valor), C12);
    } else {
      auto bases = AbrePorNota(BaseReduzida(), "sequencial_nota", cabecalho);
      for (; !bases->Eof(); bases->Next(), ++linha) {
        rd.ImpF(linha, coluna, bases->FieldByName("OBSERVACAO").AsString(), C17);
        rd.ImpF(linha, 29,
                CompletaEspacos(rtl::FormatFloat(MascaraDinheiro, bases->FieldByName("BASE_CALCULO").AsFloat()), 10),
                C17);
      }
      adicionais = bases->IsEmpty() && AbrePorNota(VerificaProduto, "sequencial_nota", cabecalho)->Eof();
    }
    if (adicionais)
      linha = ImprimeObservacoesAdicionais(static_cast<const TNotaAvulsa&>(l.Documento), linha, coluna, 70, 4, C17);
    auto icms = AbrePorNota(ObservacaoICMS(), "sequencial_nota", cabecalho);
    for (; !icms->Eof(); icms->Next())
      linha = ImprimePedacos(rd, JuntaLinhas(icms->FieldByName("OBSERVACAO").AsString()), linha, coluna, 70, 4, C17);
  });
}

// The body observation, its lines joined: characters `inicio` on, `tamanho` of them.
TFonte TrechoCorpo(int inicio, int tamanho) {
  return [=](const TLinhaFonte& l) {
    return rtl::Copy(JuntaLinhas(l.Registro.FieldByName("OBSERVACOES_CORPO").AsString()), inicio, tamanho);
  };
}

TEdicaoNotaAvulsa Marvosk() {
  TEdicaoNotaAvulsa e = EdicaoCombinada(
      Forma,
      TGeometria{.Linhas = 72, .Colunas = 83, .LPP = rdprint::Seis, .Fonte = rdprint::S10cpp, .Gerenciador = true});
  e.Rodape = Junta({{{"corpo.1", 36, 2, TrechoCorpo(1, 95), 0, TAjuste::Nenhum, C12},
                     {"corpo.2", 37, 2, TrechoCorpo(96, 95), 0, TAjuste::Nenhum, C12}},
                    Servicos});
  const TTabela caixas = marvosk::Caixas({
      .Produtos = Consulta(TotalDoTipo("VALOR_TOTAL_PRODUTO", "P"), "Sequencial", "VALOR_TOTAL_PRODUTO"),
      .Frete = Valor("FRETE", MascaraDinheiro),
      .DocumentoTransportadora = CnpjDaTransportadora(),
      .InscricaoTransportadora = Campo("INSCRICAO_ESTADUAL_TRANSP"),
      .Bruto = Valor("PESO_BRUTO", "###.00"),
  });
  e.Rodape = Junta({e.Rodape,
                    Alterada(caixas, {Para("endereco_transportadora.uf", 54, 62)}),
                    {{"volumes.marca", 56, 33, Campo("MARCA")}},
                    marvosk::Canhoto("NOME_CLIENTE")});
  e.Inferiores = {AreaObservacoes()};
  return e;
}

}  // namespace

}  // namespace talvo::avulsa

namespace talvo {

void ImprimeNotaAvulsaMarvosk(rtl::TComponent* Owner, rdprint::TRDprint* Printer) {
  static const avulsa::TEdicaoNotaAvulsa edicao = avulsa::Marvosk();
  avulsa::ImprimeNotaAvulsa(edicao, Owner, Printer);
}

}  // namespace talvo

TALVO_EDICAO_2(66, ex_impressao_nota_avulsa_marvosk, talvo::ImprimeNotaAvulsaMarvosk, TALVO_FORMA_NOTA_AVULSA,
               TALVO_DOCUMENTO_NOTA_AVULSA, talvo::avulsa::Leiaute(talvo::avulsa::Marvosk()));
