// Edition ombrela: 66 lines of 160 columns at 6 lines per inch and 20 characters per inch, the form's
// print dialog and then the component's set-up. The body observation comes with the items as rows of
// their statement and prints at its own line breaks; the body runs on over pages, 17 lines on the first
// and 16 after the brought-forward total, the head, the customer and the stub on every page. No titles.
#include "print/plants/Ombrela.h"
#include "core/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/Strings.h"
#include "print/common/EditionRegistry.h"
#include "print/common/ItemUnit.h"
#include "print/common/PartySources.h"
#include "print/common/TaxBlocks.h"
#include "print/standalone_invoice/Blocks.h"
#include "print/standalone_invoice/Editions.h"
#include "print/standalone_invoice/FormSources.h"
#include "print/standalone_invoice/StandardQueries.h"

namespace talvo::avulsa {

namespace {

const QString Comentario = QStringLiteral("/*PRG#7593*/");
const int LinhasPrimeiraPagina = 17;
const int LarguraDescricao = 40;
const int C12 = rdprint::Comp12;

const TTabelaTardia Cabeca([] {
  return TTabela(Junta({
      {
          {"marca", 3, 103, Literal("XX"), 0, TAjuste::Nenhum, C12},
          {"numero", 3, 144, NumeroDocumento(), 0, TAjuste::Nenhum, C12},
      },
      ombrela::Cabeca(Fontes()),
  }));
});

// On every page.
const TTabelaTardia Canhoto([] { return ombrela::Canhoto(Campo("NOME_CLIENTE", 60), NumeroDocumento()); });

QString Descricao(db::TQuery& item) {
  return JuntaLinhas(RemoveAcentosSimbolos(item.FieldByName("DESCRICAO").AsString()));
}

// Items sold by weight print their quantity and weight; the others their quantity only when they have one.
const TTabelaTardia LinhaItem([] {
  return TTabela{
      {"produto.codigo", 0, 2, Campo("CODIGO_PRODUTO"), 7, TAjuste::CompletaEspacos},
      {"produto.descricao", 0, 14, [](const TLinhaFonte& l) { return Descricao(l.Registro).left(LarguraDescricao); },
       LarguraDescricao},
      {"produto.quantidade_peso", 0, 58, Quando(PorQuilo, Valor("QUANTIDADE", MascaraQuantidade)), 7,
       TAjuste::CompletaEspacos},
      {"produto.classificacao", 0, 70, Campo("Codigo_Classificacao", 4)},
      {"produto.cst", 0, 77, Campo("CODIGO_SITUACAO_TRIBUTARIA")},
      {"produto.unidade", 0, 85, Campo("CODIGO_UNIDADE_MEDIDA", 3)},
      {"produto.peso", 0, 91, Quando(PorQuilo, Valor("PESO", "#,###,###.000")), 12, TAjuste::CompletaEspacos},
      {"produto.quantidade", 0, 94,
       Quando([](const TLinhaFonte& l) { return !PorQuilo(l) && l.Registro.FieldByName("QUANTIDADE").AsFloat() != 0; },
              Valor("QUANTIDADE", MascaraQuantidade)),
       7, TAjuste::CompletaEspacos},
      Numero("produto.unitario", 0, 106, "VALOR_UNITARIO", "###,###,##0.0000", 10),
      Numero("produto.total", 0, 126, "VALOR_TOTAL", MascaraDinheiro, 10),
      {"produto.aliquota", 0, 140, Valor("ICMS", "#0.0")},
      {"produto.ipi", 0, 146, Valor("IPI", "#0.0")},
      Numero("produto.valor_ipi", 0, 150, "IPI_VALOR", MascaraDinheiro, 8),
  };
});

TTabela Caixas();
const TTabelaTardia Riscos([] { return ombrela::Riscados(Caixas()); });

// The items, then the pieces of 130 characters of the body observation, with its line breaks; a third
// key keeps the pieces in their order.
QStringList Itens() {
  QStringList sql{
      " SELECT /*PRG#7593*/ TMP.* ",
      "   FROM (SELECT NS.CODIGO_PRODUTO, NS.DESCRICAO,",
      "                DECODE(NS.CODIGO_UNIDADE_MEDIDA,'0',0,NS.QUANTIDADE) QUANTIDADE, NS.PESO,",
      "                (CASE WHEN (NS.CODIGO_UNIDADE_MEDIDA <> '0') THEN NS.VALOR_UNITARIO ELSE 0 END) "
      "VALOR_UNITARIO,",
      "                NS.VALOR_TOTAL, NS.INSS, NS.IRRF, NS.IPI, NS.IPI_VALOR, NS.ICMS,",
      "                NS.CODIGO_SITUACAO_TRIBUTARIA, NS.CODIGO_UNIDADE_MEDIDA,",
      "                CF.Codigo_Classificacao, P.Classificacao_Fiscal,",
      "                NULL OBSERVACAO_CORPO, NS.SEQUENCIAL_ITEM_NOTA_SERVICO, 0 PEDACO",
      "           FROM TALVO_MAT.ITEM_NOTA_SERVICO NS, TALVO_VEN.PRODUTO P, TALVO_FIS.CLASSIFICACAO_FISCAL CF",
      "          WHERE SEQUENCIAL_NOTA_SAIDA         = :SEQ_NOTA",
      "            AND P.Codigo_Produto (+)         = NS.Codigo_Produto",
      "            AND CF.Id_Classificacao_Fiscal(+) =  P.Id_Classificacao_Fiscal"};
  for (int pedaco = 1; pedaco <= 3; ++pedaco) {
    sql << "         UNION ALL"
        << "         SELECT NULL, NULL, 0, NULL, 0, 0, 0, 0, 0, 0, 0, NULL, NULL, NULL, NULL,"
        << QString("                SUBSTR(NOTA_SAIDA.OBSERVACOES_CORPO, %1, 130), NULL, %2")
               .arg((pedaco - 1) * 130 + 1)
               .arg(pedaco)
        << "           FROM TALVO_MAT.NOTA_SAIDA"
        << "          WHERE NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA"
        << "  AND NOTA_SAIDA.OBSERVACOES_CORPO IS NOT NULL     ";
    if (pedaco > 1) sql << QString("  AND LENGTH(NOTA_SAIDA.OBSERVACOES_CORPO) > %1   ").arg((pedaco - 1) * 130);
  }
  sql << "        ) TMP"
      << "ORDER BY TMP.SEQUENCIAL_ITEM_NOTA_SERVICO, TMP.PEDACO   ";
  return sql;
}

const TRegraContinuacao Continuacao{LinhasPrimeiraPagina, 18, TransporteCorrido};

struct TCorpo {
  TNotaAvulsa& Nota;
  TContinuacao Paginas;

  // A row on the next line, counted on the page it lands on.
  int Linha() {
    Paginas.Verifica(false);
    ++Paginas.LinhasPagina;
    return Paginas.Linha;
  }
  void Item(db::TQuery& item);
  void Observacao(const QString& pedaco);
};

void TCorpo::Item(db::TQuery& item) {
  ImprimeTabela(LinhaItem, {item, Nota}, Linha());
  Paginas.Total += item.FieldByName("VALOR_TOTAL").AsFloat();
  const QString descricao = Descricao(item);
  for (int k = 1; k < 5 && descricao.length() > k * LarguraDescricao; ++k) {
    ++Paginas.LinhasItens;
    ImprimeTexto(Nota.RD, QStringLiteral("produto.continuacao"), Linha(), 14,
                 rtl::Copy(descricao, k * LarguraDescricao + 1, LarguraDescricao));
  }
}

// A piece of the observation line by line at its carriage returns, line feeds dropped; a break that ends
// the piece leaves no empty line.
void TCorpo::Observacao(const QString& pedaco) {
  QStringList linhas = QString(pedaco).remove(u'\n').split(u'\r');
  if (linhas.size() > 1 && linhas.last().isEmpty()) linhas.removeLast();
  for (qsizetype k = 0; k < linhas.size(); ++k) {
    if (k > 0) ++Paginas.LinhasItens;
    const int linha = Linha();
    if (!linhas[k].isEmpty()) ImprimeTexto(Nota.RD, QStringLiteral("observacoes.corpo"), linha, 1, linhas[k]);
  }
}

void Corpo(TNotaAvulsa& nota) {
  const auto quebra = [&nota] {
    ImprimeTabela(Riscos, {nota.Cabecalho, nota});
    ImprimeTabela(Canhoto, {nota.Cabecalho, nota});
    nota.RD.NovaPagina();
    ImprimeTabela(Cabeca, {nota.Cabecalho, nota});
  };
  TCorpo c{nota, TContinuacao(Continuacao, nota.RD, 18, 0, quebra)};
  db::TQuery& itens = nota.Itens;
  for (itens.First(); !itens.Eof(); itens.Next()) ++c.Paginas.LinhasItens;
  // Told apart by the piece's number: an item without a product code is an item all the same.
  for (itens.First(); !itens.Eof(); itens.Next()) {
    if (itens.FieldByName("PEDACO").AsInteger() == 0)
      c.Item(itens);
    else
      c.Observacao(itens.FieldByName("OBSERVACAO_CORPO").AsString());
  }
}

// The fiscal observations in rows of 152 from line 37.
TCelula ObservacoesFiscais() {
  return Bloco("fiscais", 37, 1, [](const TLinhaFonte& l, int linha, int coluna) {
    auto icms = AbrePorNota(ObservacaoICMS(), "sequencial_nota", l.Documento.Cabecalho);
    for (; !icms->Eof(); icms->Next())
      linha = ImprimePedacos(l.Documento.RD, JuntaLinhas(icms->FieldByName("OBSERVACAO").AsString()), linha, coluna,
                             152, 3);
  });
}

// The ICMS summary from line 54, then the additional observations on the line after it: whole up to 78
// characters, else in rows of 79, a fifth only while it stays above the NCM legend.
TCelula ResumoEObservacoes() {
  return Bloco("resumo", 54, 2, [](const TLinhaFonte& l, int linha, int coluna) {
    auto resumo = AbrePorNota(ResumoICMS(), "SEQUENCIAL_NOTA_SAIDA", l.Documento.Cabecalho);
    if (!resumo->IsEmpty()) {
      l.Documento.RD.Imp(linha, coluna, "Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota");
      ImprimeResumoICMS(*resumo, {.Titulo = false, .PrimeiraLinha = 1, .Linha = CelulasResumo(0, 9, 22, 47, 64)}, l,
                        linha, coluna);
      int linhas = 0;
      for (resumo->First(); !resumo->Eof(); resumo->Next()) ++linhas;
      linha += linhas + 1;
    }
    const db::TField& adicionais = l.Registro.FieldByName("OBSERVACOES_ADICIONAIS");
    if (adicionais.IsNull()) return;
    const QString texto = JuntaLinhas(RemoveAcentosSimbolos(adicionais.AsString()));
    if (texto.length() <= 78) {
      l.Documento.RD.Imp(linha, 1, texto);
      return;
    }
    linha = ImprimePedacos(l.Documento.RD, texto, linha, 1, 79, 4);
    if (linha - 1 < 59) ImprimePedacos(l.Documento.RD, rtl::Copy(texto, 317, 79), linha, 1, 79, 1);
  });
}

TTabela Caixas() {
  return ombrela::Caixas({.Frete = Valor("FRETE", MascaraDinheiro),
                          .DocumentoTransportadora = DocumentoDaTransportadora(),
                          .Volumes = Campo("QUANTIDADE_VOLUMES"),
                          .MascaraPeso = QStringLiteral("###.000")});
}

TEdicaoNotaAvulsa Ombrela() {
  TEdicaoNotaAvulsa e = PerfilCanonico();
  e.Geometria = TGeometria{.Linhas = 66, .Colunas = 160, .LPP = rdprint::Seis, .Fonte = rdprint::S20cpp};
  e.Dialogo = TDialogo::DoFormularioESetup;
  e.Cabecalho =
      ComColuna(e.Cabecalho, {"TIPO_PESSOA_TRANSP", "ENTIDADE_TRANSPORTADORA.TIPO_ENTIDADE"}, "RAMO_ATIVIDADE");
  e.Cabecalho = ComTabela(e.Cabecalho, "TALVO_VEN.ENTIDADE ENTIDADE_TRANSPORTADORA");
  e.Cabecalho =
      ComCondicao(e.Cabecalho, "TRANSPORTADORA.ID_ENTIDADE = ENTIDADE_TRANSPORTADORA.ID_ENTIDADE (+)",
                  "NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 0)");
  e.Cabecalho = ComComentario(e.Cabecalho, Comentario);
  e.ItensProprios = Itens();
  e.Topo = Cabeca;
  e.Area.LinhaAntes = 18;
  e.Area.Celulas = LinhaItem;
  e.Area.Limite = LinhasPrimeiraPagina;
  e.Corpo = Corpo;
  e.Rodape = Junta({Canhoto, {ObservacoesFiscais()}, Caixas()});
  e.Inferiores = {ResumoEObservacoes(), Bloco("ncm", 59, 1, [](const TLinhaFonte& l, int linha, int) {
                    auto q = AbrePorNota(Classificacao(), "SEQ_NOTA", l.Documento.Cabecalho);
                    ImprimeLegendaNcm(*q, l.Documento.RD, linha, {1, 18, 34, 50});
                  })};
  // The weight and the quantity of an item in another unit never print together.
  e.Sobreposicoes = {{"produto.peso", "produto.quantidade"}};
  return e;
}

}  // namespace

}  // namespace talvo::avulsa

namespace talvo {

void ImprimeNotaAvulsaOmbrela(rtl::TComponent* Owner, rdprint::TRDprint* Printer) {
  static const avulsa::TEdicaoNotaAvulsa edicao = avulsa::Ombrela();
  avulsa::ImprimeNotaAvulsa(edicao, Owner, Printer);
}

}  // namespace talvo

TALVO_EDICAO_2(76, ex_impressao_nota_avulsa_ombrela, talvo::ImprimeNotaAvulsaOmbrela, TALVO_FORMA_NOTA_AVULSA,
               TALVO_DOCUMENTO_NOTA_AVULSA, talvo::avulsa::Leiaute(talvo::avulsa::Ombrela()));
