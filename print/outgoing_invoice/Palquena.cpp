// Edition palquena: 66 lines of 96 columns at 12 characters per inch, descriptions, observations, the
// carrier line and the declaration at 17; printed from the host's key list on RDprint3. The invoice is
// numbered before it prints (its number is not on the form); sixteen item lines on the first form.
#include "print/plants/Palquena.h"
#include "core/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/rdprint/Geometry.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/Strings.h"
#include "print/common/EditionRegistry.h"
#include "print/common/Masks.h"
#include "print/common/OwnQuery.h"
#include "print/outgoing_invoice/DerwaltFamily.h"

namespace talvo::saida {

namespace {

using enum TAjuste;
using rdprint::Comp17;

// Header query, one row per invoice and its key. A linked rural property replaces the customer's
// address, district, registration, phone, city, postal code and state, and its name leads the
// address. With no carrier the name is 'O PROPRIO'. The driver comes from the load list, or else
// from the employee row. TIPO_FRETE 'C' becomes '1' and any other value '2'. Palquena() sets the
// key column and the ORDER BY for this query.
const QStringList CabecalhoSql = {
    "SELECT /*PRG #6467*/ N.SEQUENCIAL_NOTA_SAIDA,",
    "N.NOTA_SAIDA,",
    "N.SITUACAO,",
    "P.CODIGO_EMPRESA,",
    "P.SEQUENCIAL_PEDIDO,",
    "N.DATA_SAIDA, N.DATA_EMISSAO, N.TOTAL_PRODUTOS, N.VALOR_TOTAL, N.OBSERVACOES, N.DESCONTO, N.FRETE,",
    "N.DESPESAS_ACESSORIAS, N.OBSERVACOES_CORPO, N.OBSERVACOES_ADICIONAIS, N.QUANTIDADE_VOLUMES,",
    "N.ESPECIE_VOLUMES, N.MARCA,",
    "DECODE(N.TIPO_FRETE, 'C','1','2') TIPO_FRETE,",
    "N.PESO_BRUTO, N.PESO_LIQUIDO,",
    "C.RAZAO_SOCIAL  RAZAO_SOCIAL_CLIENTE,",
    "DECODE(PR.ID_PROPRIEDADE_RURAL,NULL,C.ENDERECO ||' '|| C.NUMERO,PR.NOME||'-'||PR.ENDERECO) ENDERECO_CLIENTE,",
    "DECODE(PR.ID_PROPRIEDADE_RURAL,NULL,C.BAIRRO,' ') BAIRRO_CLIENTE,",
    "C.CGC    CGC_CLIENTE,",
    "DECODE(PR.ID_PROPRIEDADE_RURAL,NULL,C.INSCRICAO_ESTADUAL,PR.INSCRICAO_ESTADUAL) INSCRICAO_ESTADUAL_CLIENTE,",
    "DECODE(PR.ID_PROPRIEDADE_RURAL,NULL,C.FONE,PR.FONE) FONE_CLIENTE,",
    "DECODE(PR.ID_PROPRIEDADE_RURAL,NULL,C.CIDADE,PR.CIDADE) CIDADE_CLIENTE,",
    "DECODE(PR.ID_PROPRIEDADE_RURAL,NULL,C.CEP,PR.CEP) CEP_CLIENTE,",
    "DECODE(PR.ID_PROPRIEDADE_RURAL,NULL,C.UF,PR.UF) UF_CLIENTE,",
    "C.TIPO_PESSOA,",
    "C.SUFRAMA,",
    "T.SEQUENCIAL_TRANSPORTADORA,",
    "(CASE WHEN (T.SEQUENCIAL_TRANSPORTADORA IS NULL) THEN 'O PROPRIO' ELSE T.RAZAO_SOCIAL END) "
    "RAZAO_SOCIAL_TRANSPORTADORA,",
    " DECODE(R.NOME_MOTORISTA, NULL, F.NOME, R.NOME_MOTORISTA) NOME_MOTORISTA,",
    " ((CASE WHEN (T.SEQUENCIAL_TRANSPORTADORA IS NULL) THEN 'O PROPRIO' ELSE T.RAZAO_SOCIAL END) ||' - '|| "
    "DECODE(R.NOME_MOTORISTA, NULL, F.NOME, R.NOME_MOTORISTA)) TRANSPORTATORA_E_MOTORISTA,",
    "T.ENDERECO ||' '|| T.NUMERO ENDERECO_TRANSPORTADORA,",
    "T.BAIRRO BAIRRO_TRANSPORTADORA, T.CIDADE CIDADE_TRANSPORTADORA, T.UF UF_TRANSPORTADORA,",
    "T.CGC CGC_TRANSPORTADORA,",
    "T.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,",
    "P.PEDIDO_CLIENTE, P.OBSERVACAO_NOTA, P.DESCONTO_ESPECIAL, P.NUMERO_PEDIDO,",
    "R.PLACA_VEICULO,",
    "TALVO_VEN.CODIGO_NATUREZA(N.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,",
    "TALVO_VEN.DESCRICAO_NATUREZA(N.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,",
    "TALVO_FIS.ALIQUOTA_ICMS(N.SEQUENCIAL_NOTA_SAIDA) ALIQUOTA_ICMS,",
    "TALVO_FIS.BASE_ICMS(N.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS,",
    "TALVO_FIS.VALOR_ICMS(N.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS,",
    "TALVO_FIS.VALOR_IPI(N.SEQUENCIAL_NOTA_SAIDA) VALOR_TOTAL_IPI",
    "FROM TALVO_MAT.NOTA_SAIDA N,",
    "     TALVO_FIN.CLIENTE C,",
    "     TALVO_AGR.PROPRIEDADE_RURAL PR,",
    "     TALVO_VEN.TRANSPORTADORA T,",
    "     TALVO_VEN.PEDIDO P,",
    "     TALVO_VEN.ROMANEIO R,",
    "     TALVO_VEN.ITEM_ROMANEIO I",
    "   , TALVO_RH.FUNCIONARIO F",
    "WHERE C.CODIGO_CLIENTE = N.CODIGO_CLIENTE",
    "  AND I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO",
    "  AND I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA",
    "  AND I.TIPO_ITEM IN ('GE','EX') ",
    "  AND T.SEQUENCIAL_TRANSPORTADORA (+) = N.SEQUENCIAL_TRANSPORTADORA",
    "  AND R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO",
    "  AND PR.ID_PROPRIEDADE_RURAL (+) = N.ID_PROPRIEDADE_RURAL",
    "  AND F.CODIGO_FUNCIONARIO(+) = R.CODIGO_MOTORISTA"};

// The index value at :p_data_base and the index description for the receivable titles of the
// invoice's order; FatorDoIndice reads only the first row.
const QStringList IndiceSql = {
    "SELECT /*PRG #6467*/ talvo_fin.valor_indice( t.codigo_indice, :p_data_base) valor_indice,",
    "       i.descricao",
    "  FROM talvo_fin.titulo_receber t,",
    "       talvo_mat.nota_saida n,",
    "       talvo_ven.pedido p,",
    "       talvo_fin.indice i,",
    "       talvo_fin.relacionamento_titulo_receber r",
    " WHERE t.sequencial_titulo_receber = r.sequencial_titulo_receber",
    "   AND r.sequencial_pedido         = p.sequencial_pedido",
    "   AND p.sequencial_pedido         = n.sequencial_pedido",
    "   AND t.codigo_indice             = i.codigo_indice",
    "   AND n.sequencial_nota_saida     = :p_sequencial_nota_saida"};

// Tags every "SELECT " on the first line only; sql must not be empty.
QStringList ComComentario(QStringList sql) {
  sql[0].replace("SELECT ", "SELECT /*PRG #6467*/ ");
  return sql;
}

// campo is kept as a pointer, so it must outlive the source; the string literals passed here do.
TFonte Juntas(const char* campo) {
  return [campo](const TLinhaFonte& l) { return JuntaLinhas(l.Registro.FieldByName(campo).AsString()); };
}

const TTabelaTardia Cabecalho([] {
  return Junta(
      {{{"marca", 2, 63, Literal("XX")}},
       palquena::Cabeca(
           {.Documento = DocumentoPorPessoa(), .Emissao = Data("DATA_EMISSAO"), .Saida = Data("DATA_SAIDA")})});
});

// An installment's value in the titles' index.
TFonte ValorNoIndice(const double& fator) {
  // fator is held by reference, so the double passed in must outlive every use of the table.
  // ImprimeNota keeps it alive with a local that lives through printing, and Leiaute with a
  // static. Example: VALOR_PARCELA 100 with fator 1.5 prints 150 through MascaraDinheiro.
  return [&fator](const TLinhaFonte& l) {
    return rtl::FormatFloat(MascaraDinheiro, l.Registro.FieldByName("VALOR_PARCELA").AsFloat() * fator);
  };
}

// Installment n (from 0) of four: down two lines, then the second column.
TTabela Parcela(int coluna, int vencimento, int valor, int largura, const double& fator) {
  // Every cell sits at row offset 0, so the caller's base line places the installment. The value
  // is right-aligned in largura columns.
  return {{"fatura.numero", 0, coluna, Campo("NUMERO_TITULO")},
          {"fatura.vencimento", 0, vencimento, Campo("VENCIMENTO")},
          {"fatura.valor", 0, valor, ValorNoIndice(fator), largura, AlinhaDireita}};
}

// The index of the invoice's titles: 1 for the real, when there is none or it has no value.
double FatorDoIndice(db::TQuery& cabecalho) {
  // Bound by the invoice key, with the emission date as the index's base date.
  auto q = ConsultaPropria(IndiceSql);
  q->ParamByName("p_sequencial_nota_saida").SetAsFloat(cabecalho.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsFloat());
  q->ParamByName("p_data_base").SetAsDateTime(cabecalho.FieldByName("DATA_EMISSAO").AsDateTime());
  q->Open();
  // 1 means the amounts print as stored. Example: a description "real" in any case gives 1 even
  // when valor_indice holds a value.
  if (q->IsEmpty() || q->FieldByName("descricao").AsString().toUpper() == u"REAL" ||
      q->FieldByName("valor_indice").IsNull())
    return 1;
  return q->FieldByName("valor_indice").AsFloat();
}

// 25 characters of the product name, "/", then 20 of its line: at most 46 characters, so the outer
// cut to 50 never shortens it. Example: "ADUBO" and "LINHA A" give "ADUBO/LINHA A".
QString NomeELinha(const TLinhaFonte& l) {
  return rtl::Copy(rtl::Copy(l.Registro.FieldByName("NOME_PRODUTO").AsString(), 1, 25) + "/" +
                       rtl::Copy(l.Registro.FieldByName("NOME_LINHA").AsString(), 1, 20),
                   1, 50);
}

// One row at offset 0 plus up to two observation rows, all placed from the line Reserva returns.
// The split at character 55 must match LinhasDaObservacao, or rows would print over the next item.
const TTabelaTardia Produto([] {
  return TTabela{
      {"produto.codigo", 0, 2, Campo("CODIGO_PRODUTO")},
      {"produto.nome", 0, 8, NomeELinha, 0, Nenhum, Comp17},
      {"produto.cst", 0, 48, Campo("CODIGO_SITUACAO_TRIBUTARIA")},
      {"produto.unidade", 0, 52, Campo("CODIGO_UNIDADE_MEDIDA")},
      {"produto.quantidade", 0, 55, Valor("QUANTIDADE", ",0.00"), 6, AlinhaDireita},
      {"produto.unitario", 0, 65, Valor("VALOR_UNITARIO", "#,##0.000000"), 12, AlinhaDireita},
      {"produto.total", 0, 79, Valor("VALOR_TOTAL_PRODUTO", "##,###,##0.00#"), 14, AlinhaDireita},
      {"produto.aliquota", 0, 92, Percentual("ALIQUOTA_ICMS", "##%"), 5, AlinhaDireita},
      // The product's observation, up to 175 characters on the two lines below.
      {"produto.observacao", 1, 7,
       [](const TLinhaFonte& l) { return rtl::Copy(l.Registro.FieldByName("OBSERVACAO_PRODUTO").AsString(), 1, 55); },
       0, Nenhum, Comp17},
      {"produto.observacao_resto", 2, 7,
       [](const TLinhaFonte& l) { return rtl::Copy(l.Registro.FieldByName("OBSERVACAO_PRODUTO").AsString(), 56, 120); },
       0, Nenhum, Comp17},
  };
});

// What a page that goes on and the last one share at their foot.
const TTabelaTardia Pe([] {
  return TTabela{
      {"pedido", 39, 8,
       [](const TLinhaFonte& l) { return "Nr. Pedido: " + l.Registro.FieldByName("NUMERO_PEDIDO").AsString(); }},
      {"registro", 40, 78, [](const TLinhaFonte&) { return palquena::RegistroMinisterio(); }},
  };
});

// The freight type's box two wide.
TTabela Anulado() { return palquena::Riscados(2); }

// The declaration and the return point, in slices of sixty characters, the last of forty.
TTabela Fatias() {
  TTabela t;
  for (int i = 0; i < 7; ++i)
    t.push_back({QStringLiteral("declaracao.%1").arg(i + 1), 53 + i, 2,
                 [i](const TLinhaFonte&) {
                   // i is captured by value, so each of the seven cells keeps its own slice.
                   return RemoveAcentosSimbolos(rtl::Copy(palquena::Declaracao(), 1 + 60 * i, i < 6 ? 60 : 40));
                 },
                 0, Nenhum, Comp17});
  return t;
}

// The foot's boxes, the first two amounts of each totals line further left than the form's boxes, the carrier
// with its driver.
const TTabelaTardia Totais([] {
  // The IPI box always shows "0,00". The carrier's document is read through the tagged entity
  // query.
  const TTabela caixas = palquena::Caixas({
      .Ipi = Literal("0,00"),
      .DocumentoTransportadora = DocumentoDaEntidadeTransportadora(ComComentario(EntidadeDaTransportadora())),
      .Volumes = Campo("QUANTIDADE_VOLUMES"),
  });
  return Junta(
      {Alterada(caixas, {Para("totais.base_icms", 42, 3), Para("totais.icms", 42, 22), Para("totais.frete", 44, 3),
                         Para("totais.seguro", 44, 22),
                         Troca("transportadora.nome", {"transportadora.nome", 47, 4,
                                                       Campo("TRANSPORTATORA_E_MOTORISTA"), 0, Nenhum, Comp17})}),
       {{"observacao_nota", 54, 10, Juntas("OBSERVACAO_NOTA")}}});
});

// Sixteen units a page from line 21, from line 22 on a further page; the total goes out a line below.
const TQuebraAntes Quebra{.Capacidade = 16, .LinhaContinuacao = 22, .AfastamentoSaida = 1};
// The amounts passed to Ocupa are carried across a page break: written at column 28 on the page
// left, and at column 1 after "DE TRANSPORTE" on the next.
const TTransporte Transporte{.ColunaSaida = 28,
                             .ColunaEntrada = 1,
                             .TextoEntrada = QStringLiteral("DE TRANSPORTE .....  "),
                             .Saida = TTransportaQuando::Sempre};

// The invoice marked printed and its number written on the product account entries of its order's
// lots, committed.
QStringList EstadoFinal(bool informada) {
  // A PL/SQL block. EstadoImpresso's lines, with a BEGIN padded by whether the invoice is
  // informed, must leave a statement open for the " WHERE" below to close. Then DOCUMENTO takes
  // the invoice number on the product account entries of the order's lot items, and the block
  // commits.
  return EstadoImpresso(informada, "/*PRG #6467*/ ",
                        informada ? "BEGIN                       " : "BEGIN              ") +
         QStringList{" WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida; ",
                     "    UPDATE /*PRG #6467*/ talvo_ven.conta_corrente_produto         ",
                     "       SET documento = TO_CHAR(:nota_saida)                       ",
                     "     WHERE sequencial_conta_corrente IN (",
                     " SELECT /*PRG #6467*/ l.sequencial_conta_corrente",
                     "   FROM talvo_ven.item_pedido_lote l, ",
                     "        talvo_ven.item_pedido i,      ",
                     "        talvo_mat.nota_saida n        ",
                     "  WHERE l.sequencial_item_pedido = i.sequencial_item_pedido ",
                     "    AND i.sequencial_pedido      = n.sequencial_pedido      ",
                     "    AND n.sequencial_nota_saida  = :sequencial_nota_saida  );",
                     "COMMIT;",
                     "END;"};
}

// 0 for null, 1 up to 55 characters (an empty string too), 2 beyond. Example: 60 characters give
// 2, so the item takes 3 lines.
int LinhasDaObservacao(db::TQuery& itens) {
  const db::TField& f = itens.FieldByName("OBSERVACAO_PRODUTO");
  if (f.IsNull()) return 0;
  return f.AsString().size() > 55 ? 2 : 1;
}

void ImprimeNota(TNotaDaLista& nota) {
  // Numbering comes before anything prints.
  NumeraPeloAtualizaNota(nota, TSaltoNumero::SeisZeros);
  // The one header row source serves every head and foot table of this invoice.
  const TLinhaFonte cabecalho{nota.Cabecalho, nota};
  ImprimeTabela(Cabecalho, cabecalho);

  db::TQuery& titulos = AbreDaNota(*nota.Form.Q_TituloNota, "SEQUENCIAL_NOTA_SAIDA", nota);
  const double fator = FatorDoIndice(nota.Cabecalho);
  const TTabela primeiraColuna = Parcela(2, 17, 31, 15, fator);
  const TTabela segundaColuna = Parcela(50, 65, 78, 21, fator);
  for (int n = 0; n < 4 && !titulos.Eof(); ++n, titulos.Next())
    ImprimeTabela(n < 2 ? primeiraColuna : segundaColuna, {titulos, nota}, 17 + n % 2);
  titulos.Close();

  TPaginaCorrida paginas(&nota.RD, Transporte, 21, [&] {
    ImprimeTabela(Pe, cabecalho);
    ImprimeTabela(Anulado(), cabecalho);
    nota.RD.NovaPagina();
    ImprimeTabela(Cabecalho, cabecalho);
  });
  db::TQuery& itens = AbreDaNota(*nota.Form.Q_Item_Pedido, "SEQ_NOTA", nota);
  for (; !itens.Eof(); itens.Next()) {
    // Rows that are no product print nothing but take their line of the page's budget.
    if (itens.FieldByName("ID_ITEM_SAIDA_PRODUTO").AsFloat() == 0) {
      paginas.Ocupa(0, 1);
      continue;
    }
    // Reserva breaks the page under Quebra when this many lines don't fit, and returns the line to
    // print on.
    const int linhas = 1 + LinhasDaObservacao(itens);
    const int linha = paginas.Reserva(Quebra, linhas);
    ImprimeTabela(Produto, {itens, nota}, linha);
    // The item's total joins the amount carried to the next page.
    paginas.Ocupa(linhas, linhas, itens.FieldByName("VALOR_TOTAL_PRODUTO").AsFloat());
  }

  db::TQuery& observacoes = AbreDaNota(*nota.Form.Q_Obs_Palquena, "SEQ_NOTA", nota);
  int linha = 33;
  for (; !observacoes.Eof(); observacoes.Next())
    ImprimeTexto(nota.RD, QStringLiteral("fiscais"), ++linha, 2,
                 JuntaLinhas(observacoes.FieldByName("OBSERVACAO").AsString()));

  // The last page gets the foot, totals and declaration; the freight box is struck only on pages
  // that go on.
  ImprimeTabela(Pe, cabecalho);
  ImprimeTabela(Totais, cabecalho);
  ImprimeTabela(Fatias(), cabecalho);
}

TEdicaoLista Palquena() {
  TEdicaoLista e;
  // 66 lines of 96 columns at 12 characters per inch.
  e.Geometria = TGeometria{.Linhas = 66, .Colunas = 96, .LPP = std::nullopt, .Fonte = rdprint::S12cpp};
  e.Dialogo = TDialogo::Setup;
  e.GravaAposPrevia = true;
  e.Cabecalho = CabecalhoSql;
  // Appended to CabecalhoSql, so invoices print by number, then by key.
  e.ColunaChave = "N.SEQUENCIAL_NOTA_SAIDA";
  e.Ordem = " ORDER BY N.NOTA_SAIDA, N.SEQUENCIAL_NOTA_SAIDA";
  e.Componente = [](host::TF_Nota_Faturada& form) -> rdprint::TRDprint& { return *form.RDprint3; };
  e.Imprime = ImprimeNota;
  // A nonzero NotaInformada chooses the informed form of EstadoFinal's block.
  e.Grava = [](TNotaDaLista& nota) {
    return MarcaImpressaEAvanca(nota, EstadoFinal(nota.Form.NotaInformada != 0), true);
  };
  // The order's note and the second slice of the declaration share line 54; an item's total field
  // ends where its rate's begins.
  e.Sobreposicoes = {{"observacao_nota", "declaracao"}, {"produto.total", "produto.aliquota"}};
  // The right-hand installment's value field is wider than the form: the blanks on its left carry it.
  e.AlemDaMargem = {"fatura.valor"};
  return e;
}

TLeiaute Leiaute() {
  const TEdicaoLista e = Palquena();
  // Static because Parcela's value source keeps a reference to the factor past this call.
  static const double fator = 1;
  return {66,
          96,
          {{"cabecalho", Cabecalho},
           {"parcelas", Parcela(2, 17, 31, 15, fator), PorLinha(16, 2)},
           {"parcelas_direita", Parcela(50, 65, 78, 21, fator), PorLinha(16, 2)},
           {"itens", Produto, {{20, 0}}},
           {"pe", Pe},
           {"totais", Totais},
           {"anulado", Anulado(), {{0, 0}}, true},
           {"declaracao", Fatias()}},
          e};
}

}  // namespace

}  // namespace talvo::saida

namespace talvo {

// The edition is built on the first call and reused after.
void ImprimeNotaSaidaPalquena(host::TF_Nota_Faturada*& F_Nota_Faturada) {
  static const saida::TEdicaoLista edicao = saida::Palquena();
  saida::ImprimeNotasSelecionadas(edicao, F_Nota_Faturada);
}

}  // namespace talvo

// Registers edition 17 with its layout; its preview is set to MarksPrinted, which matches
// GravaAposPrevia.
TALVO_EDICAO_1(17, ex_impressao_nota_saida_palquena, talvo::ImprimeNotaSaidaPalquena, TALVO_FORMA_NOTA_FATURADA,
               TALVO_DOCUMENTO_NOTA_SAIDA, talvo::saida::Leiaute(), .preview = talvo::Preview::MarksPrinted);
