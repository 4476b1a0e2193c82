// Edition brevoca: a goods-and-services form of 88 lines by 166 columns at 12 cpi and 8 lpi, always in
// the preview after the form's print dialog. Goods taxed by ICMS above, services taxed by ISS below, each
// with its discount rows, both running on over further pages with their totals carried; the payment
// condition over six titles, the ISS box, the tax observations; the invoice's own number written back,
// the company's sequence left alone.
#include "core/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/rdprint/Geometry.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/Strings.h"
#include "print/common/EditionRegistry.h"
#include "print/common/OwnQuery.h"
#include "print/plants/ContinuedForm.h"
#include "print/standalone_invoice/Blocks.h"
#include "print/standalone_invoice/Editions.h"
#include "print/standalone_invoice/StandardQueries.h"

namespace talvo::avulsa {

namespace {

// Rows the goods area holds on a page; it is the first figure handed to the two-area rule in
// Areas.
const int LinhasProduto = 12;
// Steps the services area holds on a page. ImprimeServico prints a second description row only
// while the step count is still below this.
const int PassosServico = 13;
// Width of each description slice. Fatia pads to 38 but never cuts, so a full 45-character slice
// prints all 45.
const int LarguraDescricao = 45;

// Pads a text with spaces to a width, in front ("D") or behind; nothing is cut.
QString AlinhaTexto(const QString& texto, int largura, const QString& lado) {
  // Worked example: "12,50" at width 10 with "D" becomes five spaces then "12,50". Any side other
  // than "D" puts the spaces after the text.
  if (texto.length() >= largura) return texto;
  const QString espacos(largura - texto.length(), u' ');
  return lado == u"D" ? espacos + texto : texto + espacos;
}

// Formats the field as a float with the mask, then right-aligns it in the width. When the
// formatted text is wider than the width it prints whole and pushes past the column.
TFonte Direita(const QString& campo, const QString& mascara, int largura) {
  return [=](const TLinhaFonte& l) {
    return AlinhaTexto(rtl::FormatFloat(mascara, l.Registro.FieldByName(campo).AsFloat()), largura, "D");
  };
}

// The customer's CNPJ for a legal entity, anyone else's digits as a CPF.
TFonte DocumentoMascarado() {
  // Slices the stored digits with the 1-based Copy. A legal entity's "12345678000199" prints as
  // "12.345.678/0001-99". Anyone else's "12345678901" prints as "123.456.789-01".
  return [](const TLinhaFonte& l) {
    const QString d = l.Registro.FieldByName("CGC_CLIENTE").AsString();
    const auto c = [&](int de, int n) { return rtl::Copy(d, de, n); };
    if (l.Registro.FieldByName("TIPO_PESSOA").AsString() == u"J")
      return c(1, 2) + "." + c(3, 3) + "." + c(6, 3) + "/" + c(9, 4) + "-" + c(13, 2);
    return c(1, 3) + "." + c(4, 3) + "." + c(7, 3) + "-" + c(10, 2);
  };
}

// The cut applies to the joined "code-description" text, so a longer code leaves less room for the
// description.
TFonte Natureza(int largura) {
  return [largura](const TLinhaFonte& l) {
    return (l.Registro.FieldByName("CODIGO_NATUREZA_OPERACAO").AsString() + "-" +
            l.Registro.FieldByName("DESCRICAO_NATUREZA_OPERACAO").AsString())
        .left(largura);
  };
}

// Each cell gives its name, its absolute form line, its column and its source. The edition uses
// this table as its top, and the continuation head is derived from it.
const TTabelaTardia Cabecalho([] {
  return TTabela{
      {"numero", 3, 86, NumeroDocumento()},
      {"marca", 4, 63, Literal("XX")},
      {"natureza.descricao", 11, 1, Natureza(30)},
      {"natureza.cfop", 11, 33, Campo("CODIGO_NATUREZA_OPERACAO")},
      {"cliente.nome", 14, 2, Campo("NOME_CLIENTE")},
      {"cliente.documento", 14, 63, DocumentoMascarado()},
      {"cliente.emissao", 14, 86, Data("DATA_EMISSAO")},
      {"endereco.rua", 16, 2, Campo("ENDERECO_CLIENTE")},
      {"endereco.bairro", 16, 49, Campo("BAIRRO_CLIENTE")},
      {"endereco.cep", 16, 73, Campo("CEP_CLIENTE")},
      {"endereco.saida", 16, 86, Data("DATA_SAIDA")},
      {"municipio.cidade", 18, 2, Campo("CIDADE_CLIENTE")},
      {"municipio.fone", 18, 45, Campo("FONE_CLIENTE")},
      {"municipio.uf", 18, 59, Campo("UF_CLIENTE")},
      {"municipio.inscricao", 18, 63, InscricaoLida()},
  };
});
// The same head with the nature cut to 25 characters instead of 30. DeixaPagina prints it right
// after each page break.
const TTabelaTardia CabecalhoContinuacao([] {
  return TTabela(Alterada(Cabecalho, {Troca("natureza.descricao", {"natureza.descricao", 11, 1, Natureza(25)})}));
});

// A title: due date, then its value; the pairs fill two lines before the next pair.
TTabela Titulo(int linha, int coluna) {
  // The value starts 8 columns after the due date and is right-aligned in 13 columns.
  return {{"fatura.vencimento", linha, coluna, Data("DATA_VENCIMENTO")},
          {"fatura.valor", linha, coluna + 8, Direita("VALOR", MascaraDinheiro, 13)}};
}
const std::vector<TTabela> Titulos = {Titulo(21, 28), Titulo(22, 28), Titulo(21, 51),
                                      Titulo(22, 51), Titulo(21, 74), Titulo(22, 74)};

const TTabelaTardia Produto([] {
  return TTabela{
      {"produto.codigo", 0, 1,
       Quando([](const TLinhaFonte& l) { return !l.Registro.FieldByName("CODIGO_PRODUTO").IsNull(); },
              Direita("CODIGO_PRODUTO", "######", 6))},
      {"produto.cst", 0, 57, Campo("CODIGO_SITUACAO_TRIBUTARIA")},
      {"produto.unidade", 0, 62, Campo("CODIGO_UNIDADE_MEDIDA", 3)},
      {"produto.quantidade", 0, 65, Direita("QUANTIDADE", "00#.###", 7)},
      {"produto.unitario", 0, 74, Direita("VALOR_UNITARIO", "###,##0.0000", 10)},
      {"produto.total", 0, 84, Direita("VALOR_TOTAL", MascaraDinheiro, 10)},
      {"produto.aliquota", 0, 95, Direita("ICMS", "#0", 2)},
  };
});
// With 0 the whole description prints unpadded. With n, only its first n characters print, padded
// behind to 38.
TFonte DescricaoDesconto(int primeiros) {
  return [primeiros](const TLinhaFonte& l) {
    const QString d = RemoveAcentos(JuntaLinhas(l.Registro.FieldByName("DESCRICAO").AsString()));
    return primeiros ? AlinhaTexto(d.left(primeiros), 38, "E") : d;
  };
}
// The percentage comes from VALOR_UNITARIO, which ItensDoTipo fills with D.PERCENTUAL on its
// discount rows.
const TTabelaTardia DescontoProduto([] {
  return TTabela{
      {"desconto.descricao", 0, 8, DescricaoDesconto(0)},
      {"desconto.percentual", 0, 74, Direita("VALOR_UNITARIO", "##0.00%", 10)},
      {"desconto.valor", 0, 84, Direita("VALOR_TOTAL", MascaraDinheiro, 10)},
  };
});
// There is no code or description cell here. ImprimeServico writes the description itself at
// column 5, in slices.
const TTabelaTardia Servico([] {
  return TTabela{
      {"servico.quantidade", 0, 50, Direita("QUANTIDADE", "00#.###", 7)},
      {"servico.unitario", 0, 65, Direita("VALOR_UNITARIO", "###,##0.0000", 10)},
      {"servico.total", 0, 74, Direita("VALOR_TOTAL", MascaraDinheiro, 10)},
  };
});
const TTabelaTardia DescontoServico([] {
  return TTabela{
      {"desconto.descricao", 1, 8, DescricaoDesconto(36)},
      {"desconto.percentual", 1, 65, Direita("VALOR_UNITARIO", "##0.00%", 10)},
      {"desconto.valor", 1, 74, Direita("VALOR_TOTAL", MascaraDinheiro, 10)},
  };
});

// What a page that is not the invoice's last takes in its boxes.
TTabela Riscos() {
  // The positions match the Rodape cells of Brevoca() and the goods total printed in Corpo. A
  // continued page's boxes therefore carry these marks where the last page carries values.
  return talvo::Riscados({
      {"totais.base_icms", 58, 8, 6},
      {"totais.icms", 58, 24, 6},
      {"totais.base_st", 58, 50, 6},
      {"totais.icms_st", 58, 70, 6},
      {"totais.produtos", 58, 82, 6},
      {"totais.frete", 60, 8, 6},
      {"totais.seguro", 60, 24, 6},
      {"totais.despesas", 60, 50, 6},
      {"totais.ipi", 60, 70, 6},
      {"totais.nota", 60, 82, 6},
      {"transportadora.nome", 63, 4, 16},
      {"transportadora.frete", 63, 56, 1},
      {"transportadora.placa", 63, 60, 8},
      {"transportadora.documento", 63, 75, 8},
      {"endereco_transportadora.rua", 65, 4, 16},
      {"endereco_transportadora.cidade", 65, 48, 16},
      {"endereco_transportadora.uf", 65, 70, 2},
      {"endereco_transportadora.inscricao", 65, 75, 9},
      {"volumes.quantidade", 67, 10, 3},
      {"volumes.especie", 67, 20, 5},
      {"volumes.bruto", 67, 72, 7},
      {"volumes.liquido", 67, 85, 7},
  });
}
const TTabelaTardia RiscosServicos([] {
  // This is drawn only when the invoice has services. The marks sit at column 86, while
  // ImprimeTotaisServico prints the real values at column 84.
  return talvo::Riscados({{"iss.servicos", 53, 86, 6}, {"iss.valor", 48, 86, 6}});
});

// Goods and services both carried out at column 28 and brought in at column 2.
const TRegraDuasAreas Areas{LinhasProduto, PassosServico, 26, 42, {28, 2}, {28, 2}};

// Builds a UNION ALL of the type's item rows (TIPO 'I') and the invoice's discount rows (TIPO
// 'D'). The discounts join the items of the same type, so a type with no items gets no discounts,
// and DISTINCT keeps one row per discount however many items match. Both halves must list the same
// columns in the same order: four more for goods than for services. The discounts' '' sequence is
// NULL in Oracle, and NULLs sort last ascending, so the discounts come after the items.
QStringList ItensDoTipo(const QString& tipo) {
  const bool produto = tipo == u"P";
  QStringList sql{" SELECT", "    TO_CHAR(NS.SEQUENCIAL_ITEM_NOTA_SERVICO) SEQUENCIAL_ITEM_NOTA_SERVICO,",
                  "    'I' TIPO, ", "    NS.CODIGO_PRODUTO,"};
  // When the unit is '0', goods get zero for both quantity and unit price. Services zero only the
  // quantity.
  if (produto)
    sql += {"    LTRIM(NS.DESCRICAO) DESCRICAO,",
            "    DECODE(NS.CODIGO_UNIDADE_MEDIDA,'0',0,NS.QUANTIDADE) QUANTIDADE,", "    NS.PESO,",
            "    (CASE WHEN (NS.CODIGO_UNIDADE_MEDIDA <> '0') THEN NS.VALOR_UNITARIO ELSE 0 END) VALOR_UNITARIO,"};
  else
    sql += {"    NS.DESCRICAO,", "    DECODE(NS.CODIGO_UNIDADE_MEDIDA,'0',0,NS.QUANTIDADE) QUANTIDADE,", "    NS.PESO,",
            "    NS.VALOR_UNITARIO VALOR_UNITARIO,"};
  sql += {"    NS.VALOR_TOTAL,", "    NS.INSS,", "    NS.IRRF,", "    NS.ISS,", "    NS.IPI,"};
  // The last column before FROM carries no trailing comma, in each of the two variants.
  sql += produto ? QStringList{"    NS.ICMS,", "    NS.CODIGO_SITUACAO_TRIBUTARIA,", "    NS.CODIGO_UNIDADE_MEDIDA,",
                               "    NS.CODIGO_UNIDADE_MEDIDA CODIGO_UNIDADE"}
                 : QStringList{"    NS.ICMS "};
  sql += {" FROM TALVO_MAT.ITEM_NOTA_SERVICO NS",
          "WHERE SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA",
          "  AND TIPO = '" + tipo + "' ",
          "  UNION ALL ",
          " SELECT",
          "    DISTINCT '' SEQUENCIAL_ITEM_NOTA_SERVICO,",
          "    'D' TIPO, ",
          "    '' CODIGO_PRODUTO, ",
          "    DECODE(D.TIPO, 'PR', 'DESCONTO PROMOCIONAL', 'ES', '(#) DESCONTO ESPECIAL', 'CO', 'DESCONTO CONCEDIDO', "
          "'TR', 'DESCONTO PROMOCIONAL **' ,'' ) DESCRICAO,",
          "    0 QUANTIDADE,",
          "    0 PESO,",
          "    D.PERCENTUAL VALOR_UNITARIO, ",
          "    D.VALOR      VALOR_TOTAL,",
          "    0 INSS,",
          "    0 IRRF,",
          "    0 ISS,",
          "    0 IPI,"};
  // Placeholders matching the item half column for column.
  sql += produto ? QStringList{"    0 ICMS,", "    '' CODIGO_SITUACAO_TRIBUTARIA,", "    '' CODIGO_UNIDADE_MEDIDA,",
                               "    '' CODIGO_UNIDADE"}
                 : QStringList{"    0 ICMS "};
  sql += {" FROM TALVO_MAT.NOTA_SAIDA_DESCONTO D, TALVO_MAT.ITEM_NOTA_SERVICO I",
          "WHERE D.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA ", "AND D.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA ",
          "AND I.TIPO = '" + tipo + "' ", "ORDER BY SEQUENCIAL_ITEM_NOTA_SERVICO"};
  return sql;
}

// The titles linked to the invoice, earliest due first and then by number, so the six slots take
// the earliest ones.
QStringList FaturasBrevoca() {
  return {" SELECT  T.SEQUENCIAL_TITULO_RECEBER,  T.NUMERO_TITULO,   T.DATA_VENCIMENTO,  T.VALOR",
          "   FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R, TALVO_FIN.TITULO_RECEBER T",
          "  WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER",
          " AND   R.SEQUENCIAL_NOTA_SAIDA      = :SEQUENCIAL_NOTA_SAIDA ",
          " ORDER BY T.DATA_VENCIMENTO, T.NUMERO_TITULO  "};
}

// The invoice's two areas, with what its pages share.
struct TNotaBrevoca {
  // The invoice being printed: its printer (RD), head query, number and so on.
  TNotaAvulsa& Nota;
  // The shared pager: both item queries, the current lines, the counters and the carried totals.
  TDuasAreas& A;
  // "P" when there are goods, "S" when there are only services, empty when there are neither. It
  // picks which area the body observation follows.
  QString PrimeiroBloco;
  // The body observation already joined into one line by Corpo.
  QString ObservacaoCorpo;
  // The current goods item's prepared description, read again for each slice.
  QString DescricaoProduto{};

  void ImprimeProduto();
  void ImprimeServico();
  void DeixaPagina();
  void ImprimeObservacaoCorpo(int& linha);
};

// Strips accents and symbols, then joins the lines into one.
QString Preparada(const QString& descricao) { return JuntaLinhas(RemoveAcentosSimbolos(descricao)); }
// A 20-character text comes back with 18 spaces behind it. A 60-character text comes back as its
// first 45, unpadded.
QString Fatia(const QString& texto) { return AlinhaTexto(RemoveAcentos(texto.left(LarguraDescricao)), 38, "E"); }

// Every row of the goods takes its line of the area, a discount row left blank beside services too.
void TNotaBrevoca::ImprimeProduto() {
  rdprint::TRDprint& rd = Nota.RD;
  db::TQuery& p = A.Produtos;
  // Every row adds its VALOR_TOTAL, and a discount row adds its D.VALOR, to the carried goods
  // total.
  A.TotalProdutos += p.FieldByName("VALOR_TOTAL").AsFloat();
  // Counted before the row prints, whether or not the row puts anything on the line.
  ++A.LinhasProdutoPagina;
  if (p.FieldByName("TIPO").AsString() != u"I") {
    // With services present, the discount row still takes its line and its count but prints
    // nothing.
    if (A.Servicos.IsEmpty()) ImprimeTabela(DescontoProduto, {p, Nota}, A.LinhaProduto);
    return;
  }
  ImprimeTabela(Produto, {p, Nota}, A.LinhaProduto);
  DescricaoProduto = Preparada(p.FieldByName("DESCRICAO").AsString());
  ImprimeTexto(rd, QStringLiteral("produto.descricao"), A.LinhaProduto, 8, Fatia(DescricaoProduto));
  // Each extra slice of 45 goes on the line A.Prossegue leaves, up to five lines in all. Worked
  // example: a 100-character description prints characters 0–44, then 45–89 (100 > 45), then 90–99
  // (100 > 90), and stops because 100 > 135 fails. Anything past 225 characters never prints.
  for (int k = 1; k < 5 && DescricaoProduto.length() > k * LarguraDescricao; ++k) {
    A.Prossegue();
    ImprimeTexto(rd, QStringLiteral("produto.continuacao"), A.LinhaProduto, 8,
                 Fatia(DescricaoProduto.mid(k * LarguraDescricao)));
  }
}

// One step of the services area: an item's numbers and up to two rows of its description (the rest in
// the next step, or on the next page once the area is full), or a discount row under the line.
void TNotaBrevoca::ImprimeServico() {
  rdprint::TRDprint& rd = Nota.RD;
  db::TQuery& s = A.Servicos;
  QString& pendente = A.TextoPendente;
  ++A.LinhasServicoPasso;
  if (s.FieldByName("TIPO").AsString() == u"I") {
    // An empty pending text means a new item: its total and numbers print once. A non-empty one is
    // an item's leftover from the previous step or page, and only its description continues.
    if (pendente.isEmpty()) {
      A.TotalServicos += s.FieldByName("VALOR_TOTAL").AsFloat();
      ImprimeTabela(Servico, {s, Nota}, A.LinhaServico);
      pendente = Preparada(s.FieldByName("DESCRICAO").AsString());
    }
    ImprimeTexto(rd, QStringLiteral("servico"), A.LinhaServico, 5, Fatia(pendente));
    // Drops what just printed, so pendente always holds what is still unprinted.
    pendente.remove(0, LarguraDescricao);
    // A second row needs more than one character left and room in the page's steps. A single
    // leftover character waits for the next call.
    if (pendente.length() > 1 && A.LinhasServicoPasso < PassosServico) {
      ++A.LinhaServico;
      // The second row counts as a step of its own.
      ++A.LinhasServicoPasso;
      ImprimeTexto(rd, QStringLiteral("servico"), A.LinhaServico, 5, Fatia(pendente));
      pendente.remove(0, LarguraDescricao);
    }
    // The query moves on only once the description is used up. Otherwise the next call resumes the
    // same record. Worked example: a 120-character item prints 0–44 and 45–89 in one call, then
    // 90–119 in the next call, then advances.
    if (pendente.isEmpty()) s.Next();
  } else {
    ImprimeTabela(DescontoServico, {s, Nota}, A.LinhaServico);
    s.Next();
  }
  ++A.LinhaServico;
  --A.ServicosRestantes;
}

void TNotaBrevoca::DeixaPagina() {
  rdprint::TRDprint& rd = Nota.RD;
  // The ISS box is struck out only when the invoice has services.
  if (!A.Servicos.IsEmpty()) ImprimeTabela(RiscosServicos, {Nota.Cabecalho, Nota});
  // Built once, on the first page break of the run.
  static const TTabela riscos = Riscos();
  ImprimeTabela(riscos, {Nota.Cabecalho, Nota});
  // The number's last six digits: 1234567 prints as "234567".
  ImprimeTexto(rd, QStringLiteral("pe.numero"), 84, 87, rtl::FormatFloat("0", Nota.Numero).right(6));
  rd.NovaPagina();
  // The continuation head on the new page, with the shorter nature.
  ImprimeTabela(CabecalhoContinuacao, {Nota.Cabecalho, Nota});
}

// The body observation, one line: whole when short, else in rows of 90 from four lines further on.
void TNotaBrevoca::ImprimeObservacaoCorpo(int& linha) {
  const QString& texto = ObservacaoCorpo;
  // The line moves before the empty check, so even an empty observation takes its 1 or 4 lines in
  // the area. Worked example: 200 characters move the line by 4, then print 0–89, 90–179 and
  // 180–199 from that line. Nothing beyond 360 characters prints.
  linha += texto.length() > 90 ? 4 : 1;
  if (texto.isEmpty()) return;
  const rdprint::TRDprint::TNomeDaCelula nome(Nota.RD, QStringLiteral("observacoes.corpo"));
  if (texto.length() <= 90) {
    Nota.RD.Imp(linha, 7, texto);
    return;
  }
  for (int k = 0; k < 4 && texto.length() > k * 90; ++k) Nota.RD.Imp(linha + k, 7, texto.mid(k * 90, 90));
}

void ImprimeTitulos(TNotaAvulsa& nota) {
  auto faturas = AbrePorNota(FaturasBrevoca(), "SEQUENCIAL_NOTA_SAIDA", nota.Cabecalho);
  // With no titles, the condition line is left off as well.
  if (faturas->Eof()) return;
  ImprimeTexto(nota.RD, QStringLiteral("condicoes"), 21, 1,
               "Condicao.:" + nota.Cabecalho.FieldByName("DESCRICAO_PAGAMENTO").AsString());
  // At most six titles print; any further ones are left off.
  for (const TTabela& titulo : Titulos) {
    if (faturas->Eof()) break;
    ImprimeTabela(titulo, {*faturas, nota});
    faturas->Next();
  }
}

void ImprimeTotaisServico(TNotaAvulsa& nota) {
  // Both sums come from the database, not from the area's carried totals: the services total from
  // the items of type 'S', and the ISS from the outgoing taxation of the tax type the query names.
  // Corpo calls this only after the areas, so both land on the last page at column 84.
  auto total = AbrePorNota({"SELECT SUM(I.valor_total) valor_total_servico FROM TALVO_MAT.ITEM_NOTA_SERVICO I WHERE "
                            "I.sequencial_nota_saida = :Sequencial AND tipo = 'S'"},
                           "Sequencial", nota.Cabecalho);
  auto iss = AbrePorNota({"SELECT SUM(NVL(IMPOSTO_DEBITADO,0)) Valor_ISS", "  FROM TALVO_FIS.TRIBUTACAO_SAIDA",
                          " WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA", "   AND CODIGO_TIPO_IMPOSTO = 11"},
                         "SEQUENCIAL_NOTA_SAIDA", nota.Cabecalho);
  ImprimeTabela({{"iss.valor", 48, 84, Direita("Valor_ISS", MascaraDinheiro, 10)}}, {*iss, nota});
  ImprimeTabela({{"iss.servicos", 53, 84, Direita("valor_total_servico", MascaraDinheiro, 10)}}, {*total, nota});
}

void Corpo(TNotaAvulsa& nota) {
  ImprimeTitulos(nota);
  auto produtos = AbrePorNota(ItensDoTipo("P"), "SEQ_NOTA", nota.Cabecalho);
  auto servicos = AbrePorNota(ItensDoTipo("S"), "SEQ_NOTA", nota.Cabecalho);
  TDuasAreas a(Areas, nota.RD, *produtos, *servicos, 26, 42);
  // Priority goes to goods: with both goods and services, PrimeiroBloco is "P".
  TNotaBrevoca b{nota, a,
                 !produtos->IsEmpty()   ? "P"
                 : !servicos->IsEmpty() ? "S"
                                        : "",
                 JuntaLinhas(nota.Cabecalho.FieldByName("OBSERVACOES_CORPO").AsString())};
  // The callbacks capture a and b by reference, and both live until a.Imprime returns.
  a.ImprimeProduto = [&] { b.ImprimeProduto(); };
  a.ImprimeServico = [&] { b.ImprimeServico(); };
  a.FimServicos = [&] {
    // When there are only services, the observation follows them on the services area's line.
    if (b.PrimeiroBloco == u"S") b.ImprimeObservacaoCorpo(a.LinhaServico);
  };
  a.DeixaPagina = [&] { b.DeixaPagina(); };
  a.Imprime();
  // When there are goods, the observation follows them once the areas are done.
  if (b.PrimeiroBloco == u"P") b.ImprimeObservacaoCorpo(a.LinhaProduto);
  if (!servicos->IsEmpty()) ImprimeTotaisServico(nota);
  // The goods total is the sum of the 'P' items alone, so the discount rows that A.TotalProdutos
  // includes are left out of it. The Rodape has no cell for this box; it is printed only here.
  auto totalProdutos = AbrePorNota({"SELECT sum(valor_total) valor_total_produto FROM TALVO_MAT.ITEM_NOTA_SERVICO "
                                    "WHERE sequencial_nota_saida = :Sequencial AND tipo = 'P'"},
                                   "Sequencial", nota.Cabecalho);
  ImprimeTabela({{"totais.produtos", 58, 82, Valor("valor_total_produto", MascaraDinheiro)}}, {*totalProdutos, nota});
}

// Each tax observation at column 7 in four rows of 46 and one of 25, the rows with text only.
void ImprimeObservacaoImposto(const QString& texto, int& linha, rdprint::TRDprint& rd) {
  // The widths add up to 209, so text beyond 209 characters is dropped. Empty slices are skipped,
  // so linha moves only per printed row. Worked example: 60 characters print as rows of 46 and 14,
  // and linha grows by 2.
  const QString t = JuntaLinhas(texto);
  const int larguras[] = {46, 46, 46, 46, 25};
  int de = 0;
  for (int largura : larguras) {
    const QString fatia = t.mid(de, largura);
    de += largura;
    if (fatia.isEmpty()) continue;
    rd.Imp(linha, 7, fatia);
    ++linha;
  }
}

// The order category's ICMS observations joined by "/" (else the invoice's additional observations)
// from line 70, then the tax observations of the invoice's natures and taxes.
void DadosAdicionais(const TLinhaFonte& l, int linha, int coluna) {
  const TNotaAvulsa& nota = static_cast<const TNotaAvulsa&>(l.Documento);
  rdprint::TRDprint& rd = nota.RD;
  QString texto;
  {
    // The query sits in its own block, so it is released before the tax observations open theirs.
    auto icms =
        ConsultaPropria({"SELECT ig.observacao observacao",
                         "  FROM talvo_ven.item_grupo_icms ig, talvo_mat.item_nota_servico i, talvo_mat.nota_saida n",
                         " WHERE n.sequencial_categoria_pedido = ig.sequencial_categoria_pedido",
                         "   AND n.sequencial_nota_saida       = i.sequencial_nota_saida",
                         "   AND n.sequencial_nota_saida       = :p_sequencial_nota_saida",
                         // Each once, by the region and then the group of its first rule: DISTINCT alone
                         // leaves the order to the engine's plan.
                         " GROUP BY ig.observacao", " ORDER BY MIN(ig.destino), MIN(ig.sequencial_grupo_icms)"});
    icms->ParamByName("p_sequencial_nota_saida")
        .SetAsFloat(nota.Cabecalho.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat());
    icms->Open();
    for (; !icms->Eof(); icms->Next()) {
      // A "/" goes only between observations, never before the first.
      if (!texto.isEmpty()) texto += "/";
      texto += JuntaLinhas(icms->FieldByName("observacao").AsString());
    }
  }
  const db::TField& adicionais = nota.Cabecalho.FieldByName("OBSERVACOES_ADICIONAIS");
  // The invoice's additional observations stand in only when the order category gives no ICMS
  // observation.
  if (texto.isEmpty() && !adicionais.IsNull()) texto = JuntaLinhas(adicionais.AsString());
  // Up to 48 characters print on one line in the page's pitch. Longer text prints in compressed
  // pitch.
  if (!texto.isEmpty() && texto.length() <= 48) {
    rd.Imp(linha++, coluna, texto);
  } else if (!texto.isEmpty()) {
    // The slices start every 45 characters, and the fourth is 42 wide. Worked example: 100
    // characters print as 0–44, 45–89 and 90–99. The last row ends at character 177.
    const int larguras[] = {45, 45, 45, 42};
    for (int k = 0; k < 4 && texto.length() > k * 45; ++k)
      rd.ImpF(linha++, coluna, texto.mid(k * 45, larguras[k]), rdprint::Comp12);
  }
  // The tax observations go on from whatever line the text above left.
  try {
    auto impostos = ConsultaPropria(
        {"SELECT DISTINCT o.sequencial_natureza_operacao, o.observacao FROM talvo_mat.observacao_imposto o, "
         "talvo_fis.tributacao_saida trib WHERE o.sequencial_natureza_operacao = trib.codigo_natureza_operacao AND "
         "o.codigo_tipo_imposto          = trib.codigo_tipo_imposto AND trib.sequencial_nota_saida     = "
         ":sequencial_nota_saida"});
    impostos->ParamByName("sequencial_nota_saida")
        .SetAsFloat(nota.Cabecalho.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat());
    impostos->Open();
    for (; !impostos->Eof(); impostos->Next())
      ImprimeObservacaoImposto(impostos->FieldByName("observacao").AsString(), linha, rd);
  } catch (const std::exception&) {
    // The tax observations are a courtesy of the form: the invoice prints without them.
  }
}

// Printed, under the number it already has; its titles take that number, and the company's sequence
// is not touched.
void Atualiza(double chave, double numero) {
  // The three entries starting at the sequence UPDATE are taken out of the list. The rest runs as
  // one statement with the invoice's key and number bound as floats.
  QStringList sql = AtualizaNota(true);
  const int sequencia = sql.indexOf(" UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA ");
  sql.erase(sql.begin() + sequencia, sql.begin() + sequencia + 3);
  auto q = ConsultaPropria(sql);
  q->ParamByName("sequencial_nota_saida").SetAsFloat(chave);
  q->ParamByName("nota").SetAsFloat(numero);
  q->ExecSQL();
}

TEdicaoNotaAvulsa Brevoca() {
  // Starts from the canonical profile and changes only what this form needs.
  TEdicaoNotaAvulsa e = PerfilCanonico();
  e.Geometria = TGeometria{.Linhas = 88, .Colunas = 166, .LPP = rdprint::Oito, .Fonte = rdprint::S12cpp};
  e.Dialogo = TDialogo::DoFormulario;
  // The preview always shows, whatever the dialog chooses.
  e.PreviewForcado = true;
  TTextoSql& c = e.Cabecalho;
  // The head query gains the customer's name, and the payment and collection descriptions.
  c = ComColuna(c, {"NOME_CLIENTE", "ENTIDADE.NOME"});
  c = ComColuna(c, {"DESCRICAO_PAGAMENTO", "CP.DESCRICAO"}, "DESCRICAO_CATEGORIA");
  c = ComColuna(c, {"DESCRICAO_ESPECIE_COBRANCA", "EC.DESCRICAO"}, "DESCRICAO_PAGAMENTO");
  c = ComTabela(c, "TALVO_VEN.CONDICAO_PAGAMENTO CP");
  c = ComTabela(c, "TALVO_FIN.ESPECIE_COBRANCA EC");
  // The (+) outer joins keep an invoice without a payment condition or collection species in the
  // head query.
  c = ComCondicao(c, "CP.SEQUENCIAL_CONDICAO_PAGAMENTO(+)    = NOTA_SAIDA.SEQUENCIAL_CONDICAO_PAGAMENTO");
  c = ComCondicao(c, "EC.ID_ESPECIE_COBRANCA (+)             = NOTA_SAIDA.ID_ESPECIE_COBRANCA");
  e.InscricaoFormatada = true;
  e.Topo = Cabecalho;
  e.Corpo = Corpo;
  // This holds only on the last page; continued pages get the marks of Riscos at these same
  // positions. Base ST, ICMS ST and insurance are always printed as "0,00".
  e.Rodape = {
      {"totais.base_icms", 58, 8, Valor("BASE_ICMS", MascaraDinheiro)},
      {"totais.icms", 58, 24, Valor("IMPOSTO_ICMS", MascaraDinheiro)},
      {"totais.base_st", 58, 50, Literal("0,00")},
      {"totais.icms_st", 58, 70, Literal("0,00")},
      {"totais.frete", 60, 8, Valor("FRETE", MascaraDinheiro)},
      {"totais.seguro", 60, 24, Literal("0,00")},
      {"totais.despesas", 60, 50, Valor("DESPESAS_ACESSORIAS", MascaraDinheiro)},
      {"totais.ipi", 60, 70, Valor("VALOR_TOTAL_IPI", MascaraDinheiro)},
      {"totais.nota", 60, 82, Valor("VALOR_TOTAL", MascaraDinheiro)},
      {"transportadora.nome", 63, 4, Campo("RAZAO_SOCIAL_TRANSPORTADORA")},
      {"transportadora.frete", 63, 56, Campo("TIPO_FRETE")},
      {"transportadora.placa", 63, 60, Campo("PLACA_VEICULO")},
      {"transportadora.documento", 63, 75, Campo("CGC_TRANSPORTADORA")},
      {"endereco_transportadora.rua", 65, 4, Campo("ENDERECO_TRANSPORTADORA")},
      {"endereco_transportadora.cidade", 65, 48, Campo("CIDADE_TRANSPORTADORA")},
      {"endereco_transportadora.uf", 65, 70, Campo("UF_TRANSPORTADORA")},
      {"endereco_transportadora.inscricao", 65, 75, Campo("INSCRICAO_ESTADUAL_TRANSP")},
      {"volumes.quantidade", 67, 10, Campo("QUANTIDADE_VOLUMES")},
      {"volumes.especie", 67, 20, Campo("ESPECIE_VOLUMES")},
      {"volumes.bruto", 67, 72, Valor("PESO_BRUTO", "###.000")},
      {"volumes.liquido", 67, 85, Valor("PESO_LIQUIDO", "###.000")},
  };
  e.Inferiores = {Bloco("adicionais", 70, 7, DadosAdicionais), {"pe.numero", 84, 87, NumeroDocumento()}};
  e.Atualiza = Atualiza;
  return e;
}

}  // namespace

}  // namespace talvo::avulsa

namespace talvo {

void ImprimeNotaAvulsaBrevoca(rtl::TComponent* Owner, rdprint::TRDprint* Printer) {
  // Built once, on the first print. The registration below builds its own layout from a separate
  // Brevoca() call.
  static const avulsa::TEdicaoNotaAvulsa edicao = avulsa::Brevoca();
  avulsa::ImprimeNotaAvulsa(edicao, Owner, Printer);
}

}  // namespace talvo

TALVO_EDICAO_2(62, ex_impressao_nota_avulsa_brevoca, talvo::ImprimeNotaAvulsaBrevoca, TALVO_FORMA_NOTA_AVULSA,
               TALVO_DOCUMENTO_NOTA_AVULSA, talvo::avulsa::Leiaute(talvo::avulsa::Brevoca()));
