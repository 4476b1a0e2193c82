/*
 * Builds the SQL text a return's printing runs, each statement held as a list of lines. The header
 * statement starts from one fixed list and is then edited in place by Troca and Insere, which find
 * a line by its exact text. Each variant flag therefore edits lines as earlier flags left them, so
 * the order of the if blocks is part of the result. The item statements join product rows to
 * discount and remark rows by position, so every select of a union keeps the same column count.
 * Named parameters such as :ID_DEVOLUCAO_CLIENTE are left for the caller to bind.
 */
#include "print/return_invoice/Queries.h"

#include <stdexcept>

namespace talvo::devolucao {

// The outgoing invoices the return refers to, with their number and emission date, one row per
// link in DEVOLUCAO_CLIENTE_NOTA.
QStringList ConsultaReferencias() {
  return {" SELECT NS.NOTA_SAIDA, NS.DATA_EMISSAO", "  FROM TALVO_MAT.NOTA_SAIDA NS,",
          "       TALVO_VEN.DEVOLUCAO_CLIENTE_NOTA DCN", " WHERE NS.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA",
          "   AND DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE "};
}

// NVL turns each missing value into the text '0', so these six columns never come back null.
QStringList ConsultaPropriedade() {
  return {
      "select nvl(endereco,'0') endereco, nvl(bairro,'0') bairro, nvl(cidade,'0') cidade, nvl(cep,'0') cep, "
      "nvl(uf,'0') uf, nvl(inscricao_produtor,'0') inscricao_produtor  from talvo_coop.propriedade_rural",
      " where id_propriedade_rural  = :propriedade"};
}

// Each pair links a bind of EnderecoDaPropriedade (first string) to the ConsultaPropriedade column
// that fills it (second string). The link is by name, not by order. The list is built once, on the
// first call.
const std::vector<TColunaPropriedade>& ColunasPropriedade() {
  static const std::vector<TColunaPropriedade> colunas = {
      {"endereco_propriedade", "endereco"},
      {"bairro_propriedade", "bairro"},
      {"inscricao_propriedade", "inscricao_produtor"},
      {"cidade_propriedade", "cidade"},
      {"cep_propriedade", "cep"},
      {"uf_propriedade", "uf"},
  };
  return colunas;
}

namespace {

// A customer whose UF is 'EX' gets empty inscription, CEP and UF, while street, district and city
// stay. PropriedadeDaEntrada searches for these exact texts, trailing spaces included.
QStringList EnderecoDoCliente() {
  return {"       CLIENTE.ENDERECO ||' '|| CLIENTE.NUMERO ENDERECO_CLIENTE, ",
          "       CLIENTE.BAIRRO BAIRRO_CLIENTE, ",
          "       DECODE(CLIENTE.UF,'EX','',CLIENTE.INSCRICAO_ESTADUAL) INSCRICAO_ESTADUAL_CLIENTE, ",
          "       CLIENTE.CIDADE CIDADE_CLIENTE, ",
          "       DECODE(CLIENTE.UF,'EX','',CLIENTE.CEP) CEP_CLIENTE, ",
          "       DECODE(CLIENTE.UF,'EX','',CLIENTE.UF) UF_CLIENTE, "};
}

// The property's values are bound, never spliced into the statement: they are the user's text.
QStringList EnderecoDaPropriedade() {
  // These lines give the same six aliases as EnderecoDoCliente, so the rest of the statement reads
  // either block alike.
  return {"       :endereco_propriedade ENDERECO_CLIENTE,",
          "       :bairro_propriedade BAIRRO_CLIENTE,",
          "       :inscricao_propriedade INSCRICAO_ESTADUAL_CLIENTE,",
          "       :cidade_propriedade CIDADE_CLIENTE,",
          "       :cep_propriedade CEP_CLIENTE,",
          "       :uf_propriedade UF_CLIENTE,"};
}

// The line of the statement in place of `linha`: none, one or several.
void Troca(QStringList& sql, const QString& linha, const QStringList& novas) {
  // indexOf takes the first line equal to `linha`, spaces included; a later duplicate is never
  // touched.
  const qsizetype i = sql.indexOf(linha);
  // A missing line means a variant's target was changed by an earlier flag or never built.
  // Throwing here stops a half-edited statement from being returned.
  if (i < 0) throw std::logic_error("no line to change: " + linha.toStdString());
  // The new lines go in from position i in their order, so {a, b} in place of x turns [p, x, q]
  // into [p, a, b, q]. An empty list only deletes x.
  sql.remove(i);
  for (qsizetype k = 0; k < novas.size(); ++k) sql.insert(i + k, novas[k]);
}

// Keeps `depoisDe` and puts `nova` right after it; throws like Troca when `depoisDe` is absent.
void Insere(QStringList& sql, const QString& depoisDe, const QString& nova) { Troca(sql, depoisDe, {depoisDe, nova}); }

}  // namespace

// Covers every return whose id is listed in talvo.clausula_in under chave 0, so one run can read
// several returns.
QStringList ConsultaCabecalho(bool daPropriedade, const TVarianteCabecalho& variante) {
  // TIPO_FRETE is '1' for 'C' and '2' for any other value, null included. HORA_ENTRADA is the
  // database clock when the query runs.
  QStringList sql = {"SELECT DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE,",
                     "       DEVOLUCAO_CLIENTE.SITUACAO SITUACAO_DEVOLUCAO,",
                     "       NOTA_ENTRADA.OBSERVACOES,",
                     "       NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA,",
                     "       NOTA_ENTRADA.NOTA_ENTRADA,",
                     "       NOTA_ENTRADA.CODIGO_EMPRESA,",
                     "       NOTA_ENTRADA.CODIGO_FORNECEDOR,",
                     "       NOTA_ENTRADA.ESPECIE,",
                     "       NOTA_ENTRADA.SERIE,",
                     "       NOTA_ENTRADA.DATA_ENTRADA,",
                     "       NOTA_ENTRADA.DATA_EMISSAO,",
                     "       TO_CHAR(SYSDATE,'HH24:MI:SS') HORA_ENTRADA,",
                     "       NOTA_ENTRADA.TOTAL_PRODUTOS,",
                     "       NOTA_ENTRADA.VALOR_TOTAL,",
                     "       NOTA_ENTRADA.DESCONTOS DESCONTO,",
                     "       NOTA_ENTRADA.FRETE,",
                     "       NOTA_ENTRADA.DESPESAS_ACESSORIAS,",
                     "       (SELECT SUM(DCI.QUANTIDADE) QTDE ",
                     "          FROM TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM DCI, TALVO_VEN.DEVOLUCAO_CLIENTE_NOTA DCN ",
                     "         WHERE DCI.ID_DEVOLUCAO_CLIENTE_NOTA = DCN.ID_DEVOLUCAO_CLIENTE_NOTA ",
                     "           AND DCN.ID_DEVOLUCAO_CLIENTE      = DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE ",
                     "       ) QUANTIDADE_VOLUMES,",
                     "       NOTA_ENTRADA.ESPECIE_VOLUMES,",
                     "       NOTA_ENTRADA.SITUACAO,",
                     "       DECODE(NOTA_ENTRADA.TIPO_FRETE, 'C','1','2') TIPO_FRETE,",
                     "       NOTA_ENTRADA.SEQUENCIAL_LANCAMENTO,",
                     "       NOTA_ENTRADA.PESO_BRUTO,",
                     "       NOTA_ENTRADA.PESO_LIQUIDO,",
                     "       CLIENTE.CODIGO_CLIENTE,",
                     "       CLIENTE.SEQUENCIAL_MODELO_ROTULO,",
                     "       CLIENTE.SEQUENCIAL_REGIAO_VENDA,",
                     "       DEVOLUCAO_CLIENTE.TIPO_NOTA,",
                     "       ENTIDADE.CODIGO_ENTIDADE ||' - '|| ENTIDADE.NOME RAZAO_SOCIAL_CLIENTE,",
                     "       CLIENTE.NOME_FANTAZIA,"};
  // daPropriedade picks bound property values or the customer's own columns; only the customer's
  // lines can take PropriedadeDaEntrada below.
  sql << (daPropriedade ? EnderecoDaPropriedade() : EnderecoDoCliente());
  // Under METODO_C, CGC_CLIENTE is the entity's CPF_CNPJ with '.', '-' and '/' dropped by
  // TRANSLATE, so '12.345.678/0001-90' becomes '12345678000190'. Otherwise it is the customer's
  // CGC, and it is empty for UF 'EX' either way. The CASE spans three list elements, which
  // ClienteDoCadastro removes one by one. With no carrier, the outer join still gives the row and
  // the name reads 'O PROPRIO'.
  sql << QStringList{
      "       (CASE WHEN CONFIG_TALVO.CALCULO_FATURAMENTO IN ('METODO_C')",
      "THEN  DECODE(ENTIDADE.UF,'EX','',TRANSLATE(ENTIDADE.CPF_CNPJ,'0123456789.-/','0123456789'))",
      "ELSE  DECODE(CLIENTE.UF,'EX','',CLIENTE.CGC) END) CGC_CLIENTE,",
      "       CLIENTE.E_MAIL,",
      "       CLIENTE.FONE FONE_CLIENTE,",
      "       CLIENTE.FAX FAX_CLIENTE,",
      "       CLIENTE.CEP_COBRANCA,",
      "       CLIENTE.CIDADE_COBRANCA,",
      "       CLIENTE.CAIXA_POSTAL,",
      "       CLIENTE.ENDERECO_COBRANCA ||' '|| CLIENTE.NUMERO_COBRANCA ENDERECO_COBRANCA,",
      "       CLIENTE.BAIRRO_COBRANCA,",
      "       CLIENTE.UF_COBRANCA,",
      "       CLIENTE.E_MAIL_COBRANCA,",
      "       CLIENTE.FONE_COBRANCA,",
      "       CLIENTE.FAX_COBRANCA,",
      "       CLIENTE.CAIXA_POSTAL_COBRANCA,",
      "       CLIENTE.TIPO_PESSOA,",
      "       CLIENTE.CGC_MATRIZ,",
      "       CLIENTE.CODIGO_CONTA_CONTABIL,",
      "       CLIENTE.SUFRAMA,",
      "       CLIENTE.LIMITE_CREDITO,",
      "       CLIENTE.ID_ENTIDADE,",
      "       CLIENTE.PONTO_REFERENCIA,",
      "       TIPO_CLIENTE.DESCRICAO RAMO_ATIVIDADE,",
      "       TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA,",
      "       (CASE WHEN (TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA IS NULL) THEN 'O PROPRIO' "
      "ELSE TRANSPORTADORA.RAZAO_SOCIAL END) RAZAO_SOCIAL_TRANSPORTADORA,",
      "       TRANSPORTADORA.ENDERECO ||' '|| TRANSPORTADORA.NUMERO ENDERECO_TRANSPORTADORA,",
      "       TRANSPORTADORA.BAIRRO BAIRRO_TRANSPORTADORA,",
      "       TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA,",
      "       TRANSPORTADORA.CEP CEP_TRANSPORTADORA,",
      "       TRANSPORTADORA.UF UF_TRANSPORTADORA,",
      "       TRANSPORTADORA.CGC CGC_TRANSPORTADORA,",
      "       TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,",
      "       TRANSPORTADORA.TELEFONE FONE_TRANSPORTADORA,",
      "       TRANSPORTADORA.FAX FAX_TRANSPORTADORA,",
      "       TRANSPORTADORA.PLACA_VEICULO,",
      "       TALVO_MAT.F_NATUREZA_OPERACAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) CODIGO_NATUREZA_OPERACAO,",
      "       NATUREZA_OPERACAO.NOME DESCRICAO_NATUREZA_OPERACAO,",
      "       TALVO_MAT.F_ALIQUOTA_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) ALIQUOTA_ICMS,",
      "       TALVO_MAT.F_BASE_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) BASE_ICMS,",
      "       TALVO_MAT.F_VALOR_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) IMPOSTO_ICMS,",
      "       TALVO_MAT.F_VALOR_IPI(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) VALOR_TOTAL_IPI,",
      "       TALVO_FIS.BASE_ICMS_SUBSTITUICAO_ENTR(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) BASE_ICMS_SUBSTITUICAO,",
      "       TALVO_FIS.VALOR_ICMS_SUBSTITUICAO_ENTR(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) IMPOSTO_ICMS_SUBSTITUICAO",
      "  FROM TALVO.CONFIG_TALVO,",
      "       TALVO_VEN.TRANSPORTADORA,",
      "       TALVO_MAT.NATUREZA_OPERACAO,",
      "       TALVO_FIN.TIPO_CLIENTE,",
      "       TALVO_VEN.ENTIDADE,",
      "       TALVO_FIN.CLIENTE,",
      "       TALVO_MAT.NOTA_ENTRADA,",
      "       TALVO_VEN.DEVOLUCAO_CLIENTE",
      " WHERE TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA (+) = NOTA_ENTRADA.SEQUENCIAL_TRANSPORTADORA",
      "   AND NATUREZA_OPERACAO.CODIGO_NATUREZA_OPERACAO(+) = "
      "TALVO_MAT.NATUREZA_DEVOLUCAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA)",
      "   AND TIPO_CLIENTE.SEQUENCIAL_TIPO_CLIENTE (+) = CLIENTE.SEQUENCIAL_TIPO_CLIENTE ",
      "   AND ENTIDADE.ID_ENTIDADE   = CLIENTE.ID_ENTIDADE ",
      "   AND CLIENTE.CODIGO_CLIENTE =  NOTA_ENTRADA.CODIGO_CLIENTE",
      "   AND NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA = DEVOLUCAO_CLIENTE.SEQUENCIAL_NOTA_ENTRADA",
      "   AND DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE IN (select numero from talvo.clausula_in where chave = 0)"};
  // The column is then named OBSERVACAO, not OBSERVACOES.
  if (variante.ObservacaoDaDevolucao)
    Troca(sql, "       NOTA_ENTRADA.OBSERVACOES,", {"       DEVOLUCAO_CLIENTE.OBSERVACAO,"});
  if (variante.TipoPessoaTransportadora) {
    // The carrier's entity joins under a second alias with an outer join, so a note without a
    // carrier keeps its row with TIPO_PESSOA_TRANSP null.
    Insere(sql, "       TIPO_CLIENTE.DESCRICAO RAMO_ATIVIDADE,",
           "       ENTIDADE_TRANSPORTADORA.TIPO_ENTIDADE TIPO_PESSOA_TRANSP,");
    // The FROM list's last line has no comma, so it is rewritten with one before the new table.
    Troca(sql, "       TALVO_VEN.DEVOLUCAO_CLIENTE",
          {"       TALVO_VEN.DEVOLUCAO_CLIENTE,", "       TALVO_VEN.ENTIDADE ENTIDADE_TRANSPORTADORA "});
    Troca(sql, "   AND NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA = DEVOLUCAO_CLIENTE.SEQUENCIAL_NOTA_ENTRADA",
          {"   AND NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA = DEVOLUCAO_CLIENTE.SEQUENCIAL_NOTA_ENTRADA",
           "   AND TRANSPORTADORA.ID_ENTIDADE                    = ENTIDADE_TRANSPORTADORA.ID_ENTIDADE (+) "});
  }
  // The single CGC line written here, with its four spaces, is what PropriedadeDaEntrada later
  // replaces, so that flag needs this one set.
  if (variante.ClienteDoCadastro) {
    Troca(sql, "       ENTIDADE.CODIGO_ENTIDADE ||' - '|| ENTIDADE.NOME RAZAO_SOCIAL_CLIENTE,",
          {"       CLIENTE.RAZAO_SOCIAL  RAZAO_SOCIAL_CLIENTE,"});
    Troca(sql, "       (CASE WHEN CONFIG_TALVO.CALCULO_FATURAMENTO IN ('METODO_C')",
          {"       CLIENTE.CGC    CGC_CLIENTE,"});
    Troca(sql, "THEN  DECODE(ENTIDADE.UF,'EX','',TRANSLATE(ENTIDADE.CPF_CNPJ,'0123456789.-/','0123456789'))", {});
    Troca(sql, "ELSE  DECODE(CLIENTE.UF,'EX','',CLIENTE.CGC) END) CGC_CLIENTE,", {});
    // CONFIG_TALVO led the FROM list; the carrier takes its place with the FROM keyword, and the
    // carrier's own line goes next.
    Troca(sql, "  FROM TALVO.CONFIG_TALVO,", {"  FROM TALVO_VEN.TRANSPORTADORA,"});
    Troca(sql, "       TALVO_VEN.TRANSPORTADORA,", {});
    // Matches only the bare ENTIDADE line; the aliased ENTIDADE_TRANSPORTADORA line differs in
    // text and stays.
    Troca(sql, "       TALVO_VEN.ENTIDADE,", {});
    Troca(sql, "   AND ENTIDADE.ID_ENTIDADE   = CLIENTE.ID_ENTIDADE ", {});
  }
  if (variante.SemSubstituicao) {
    // VALOR_TOTAL_IPI becomes the last select column, so its trailing comma is dropped before
    // FROM.
    Troca(sql, "       TALVO_MAT.F_VALOR_IPI(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) VALOR_TOTAL_IPI,",
          {"       TALVO_MAT.F_VALOR_IPI(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) VALOR_TOTAL_IPI"});
    Troca(sql,
          "       TALVO_FIS.BASE_ICMS_SUBSTITUICAO_ENTR(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) BASE_ICMS_SUBSTITUICAO,",
          {});
    Troca(
        sql,
        "       TALVO_FIS.VALOR_ICMS_SUBSTITUICAO_ENTR(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) IMPOSTO_ICMS_SUBSTITUICAO",
        {});
  }
  if (variante.ValidadeSuframa) Insere(sql, "       CLIENTE.SUFRAMA,", "       CLIENTE.DATA_VALIDADE_SUFRAMA,");
  if (variante.SemVolumes) {
    // The first line of the five-line subquery becomes a constant zero under the same alias, and
    // the other four lines are deleted.
    Troca(sql, "       (SELECT SUM(DCI.QUANTIDADE) QTDE ", {"       0 QUANTIDADE_VOLUMES,"});
    for (const char* linha :
         {"          FROM TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM DCI, TALVO_VEN.DEVOLUCAO_CLIENTE_NOTA DCN ",
          "         WHERE DCI.ID_DEVOLUCAO_CLIENTE_NOTA = DCN.ID_DEVOLUCAO_CLIENTE_NOTA ",
          "           AND DCN.ID_DEVOLUCAO_CLIENTE      = DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE ",
          "       ) QUANTIDADE_VOLUMES,"})
      Troca(sql, linha, {});
  }
  // NVL prefers the entry invoice's rural property and falls back to the customer's value when the
  // note has no property, through the outer join. The 'EX' test still reads CLIENTE.UF. This block
  // rewrites the customer's address lines and the one-line CGC, so it needs daPropriedade false
  // and ClienteDoCadastro set; otherwise Troca throws.
  if (variante.PropriedadeDaEntrada) {
    Troca(sql, "       CLIENTE.ENDERECO ||' '|| CLIENTE.NUMERO ENDERECO_CLIENTE, ",
          {"       NVL(PROPRIEDADE_RURAL.ENDERECO,CLIENTE.ENDERECO ||' '|| CLIENTE.NUMERO) ENDERECO_CLIENTE, "});
    Troca(sql, "       CLIENTE.BAIRRO BAIRRO_CLIENTE, ",
          {"       NVL(PROPRIEDADE_RURAL.BAIRRO, CLIENTE.BAIRRO) BAIRRO_CLIENTE, "});
    Troca(sql, "       DECODE(CLIENTE.UF,'EX','',CLIENTE.INSCRICAO_ESTADUAL) INSCRICAO_ESTADUAL_CLIENTE, ",
          {"       DECODE(CLIENTE.UF,'EX','',NVL(PROPRIEDADE_RURAL.INSCRICAO_ESTADUAL,CLIENTE.INSCRICAO_ESTADUAL)) "
           "INSCRICAO_ESTADUAL_CLIENTE, "});
    Troca(sql, "       CLIENTE.CIDADE CIDADE_CLIENTE, ",
          {"       NVL(PROPRIEDADE_RURAL.CIDADE,CLIENTE.CIDADE) CIDADE_CLIENTE, "});
    Troca(sql, "       DECODE(CLIENTE.UF,'EX','',CLIENTE.CEP) CEP_CLIENTE, ",
          {"       DECODE(CLIENTE.UF,'EX','',NVL(PROPRIEDADE_RURAL.CEP,CLIENTE.CEP)) CEP_CLIENTE, "});
    Troca(sql, "       DECODE(CLIENTE.UF,'EX','',CLIENTE.UF) UF_CLIENTE, ",
          {"       DECODE(CLIENTE.UF,'EX','',NVL(PROPRIEDADE_RURAL.UF,CLIENTE.UF)) UF_CLIENTE, "});
    Troca(sql, "       CLIENTE.CGC    CGC_CLIENTE,", {"       NVL(PROPRIEDADE_RURAL.CNPJ,CLIENTE.CGC)   CGC_CLIENTE,"});
    Troca(sql, "       CLIENTE.FONE FONE_CLIENTE,",
          {"       NVL(PROPRIEDADE_RURAL.TELEFONE,CLIENTE.FONE) FONE_CLIENTE,"});
    // The table goes after NOTA_ENTRADA, whose line already ends in a comma.
    Insere(sql, "       TALVO_MAT.NOTA_ENTRADA,", "       TALVO_COOP.PROPRIEDADE_RURAL,");
    Insere(sql, "   AND NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA = DEVOLUCAO_CLIENTE.SEQUENCIAL_NOTA_ENTRADA",
           "   AND NOTA_ENTRADA.ID_PROPRIEDADE_RURAL = PROPRIEDADE_RURAL.ID_PROPRIEDADE_RURAL(+)");
  }
  if (variante.OrdemDaNotaEntrada) sql << "ORDER BY NOTA_ENTRADA.NOTA_ENTRADA  ";
  return sql;
}

namespace {

// The returned item's own columns, after the statement's `select`.
QStringList ColunasDoItem(const QString& select) {
  // These give positions 1 to 9 of every items statement; the union branches fill them with zeros
  // or nulls.
  return {select + " DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_ITEM,",
          "       DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_NOTA,",
          "       DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_PRODUTO,",
          "       DEVOLUCAO_CLIENTE_ITEM.QUANTIDADE,",
          "       DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO,",
          "       DEVOLUCAO_CLIENTE_ITEM.CODIGO_ALMOXARIFADO,",
          "       DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_CONTA_CORRENTE,",
          "       DEVOLUCAO_CLIENTE_ITEM.PESO,",
          "       DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_CONTA_CORRENTE_CANC,"};
}

// A product row's value, product and ICMS rule.
QStringList ColunasProduto() {
  // For a product sold in 'KG' the value is weight times unit price; otherwise it is quantity
  // times unit price. With weight 12.5, quantity 3 and price 4, that is 50 in KG and 12 otherwise.
  // ConsultaItensProdutos replaces this first line by position.
  return {
      "       DECODE(PRODUTO.CODIGO_UNIDADE_MEDIDA, 'KG', DEVOLUCAO_CLIENTE_ITEM.PESO * "
      "DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO, DEVOLUCAO_CLIENTE_ITEM.QUANTIDADE * "
      "DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO) VALOR_TOTAL_PRODUTO,",
      "       PRODUTO.CODIGO_PRODUTO,",
      "       PRODUTO.DESCRICAO_FATURAMENTO DESCRICAO_PRODUTO,",
      "       PRODUTO.CODIGO_UNIDADE_MEDIDA,",
      "       PRODUTO.CLASSIFICACAO_FISCAL,",
      "       ITEM_GRUPO_ICMS.CODIGO_SITUACAO_TRIBUTARIA,",
      "       ITEM_GRUPO_ICMS.OBSERVACAO,",
      "       PRODUTO.EMBALAGEM,",
      "       ITEM_SAIDA_PRODUTO.DESCONTO,",
      "       ITEM_GRUPO_ICMS.ALIQUOTA ALIQUOTA_ICMS,",
  };
}

}  // namespace

// The ICMS group item is chosen by the customer's state region and the outgoing invoice's order
// category. The FROM list ends on NOTA_SAIDA without a comma, and the WHERE clause is left open,
// so callers may swap that line or add AND lines after it.
QStringList OrigemProdutos() {
  return {"  FROM TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM,",
          "       TALVO_VEN.DEVOLUCAO_CLIENTE_NOTA,",
          "       TALVO_VEN.ITEM_SAIDA_PRODUTO,",
          "       TALVO_VEN.PRODUTO,",
          "       TALVO_FIN.CLIENTE,",
          "       TALVO_VEN.ITEM_GRUPO_ICMS,",
          "       TALVO_VEN.GRUPO_ICMS,",
          "       TALVO_MAT.ESTADO,",
          "       TALVO_MAT.NOTA_SAIDA",
          " WHERE DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_NOTA = DEVOLUCAO_CLIENTE_NOTA.ID_DEVOLUCAO_CLIENTE_NOTA",
          "   AND DEVOLUCAO_CLIENTE_NOTA.ID_DEVOLUCAO_CLIENTE      = :ID_DEVOLUCAO_CLIENTE",
          "   AND DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_PRODUTO        = PRODUTO.SEQUENCIAL_PRODUTO",
          "   AND ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA         = DEVOLUCAO_CLIENTE_NOTA.SEQUENCIAL_NOTA_SAIDA",
          "   AND ITEM_SAIDA_PRODUTO.SEQUENCIAL_PRODUTO            = DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_PRODUTO",
          "   AND ITEM_SAIDA_PRODUTO.SEQUENCIAL_NOTA_SAIDA         = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA",
          "   AND CLIENTE.CODIGO_CLIENTE                           = NOTA_SAIDA.CODIGO_CLIENTE",
          "   AND ESTADO.UF                                        = CLIENTE.UF",
          "   AND GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS                 = PRODUTO.SEQUENCIAL_GRUPO_ICMS",
          "   AND ITEM_GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS            = GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS",
          "   AND ITEM_GRUPO_ICMS.DESTINO                          = ESTADO.CODIGO_REGIAO_UF",
          "   AND ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO      = NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO"};
}

// Both selects have 21 columns. In each discount row the text falls at 12, DESCRICAO_PRODUTO, and
// the value at 21, VALOR_DESCONTO. Type 'ES' is left out.
QStringList ConsultaItens() {
  QStringList sql = ColunasDoItem("SELECT");
  sql << ColunasProduto();
  sql << QStringList{"       NOTA_SAIDA.NOTA_SAIDA,", "       0 VALOR_DESCONTO"};
  sql << OrigemProdutos();
  // ORDER BY 11, 1 sorts by product code, then item id. Discount rows have a null code, which
  // Oracle sorts last in ascending order. ConsultaItensCom finds this line by its exact text.
  sql << QStringList{" UNION ALL",
                     "SELECT 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,",
                     "       NULL,",
                     "       DECODE(NSD.TIPO,'PR', 'DESCONTO PROMOCIONAL.....:  ','CO', 'DESCONTO CONCEDIDO.......:  ')"
                     "||TRIM(TO_CHAR(NSD.PERCENTUAL,'990.00'))||'%',",
                     "       NULL, NULL, NULL, NULL, NULL,",
                     "       0, 0, 0,",
                     "       NSD.VALOR",
                     "  FROM TALVO_MAT.NOTA_SAIDA_DESCONTO NSD,",
                     "       TALVO_VEN.DEVOLUCAO_CLIENTE_NOTA DCN",
                     " WHERE NSD.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA",
                     "   AND NSD.TIPO                  <> 'ES'",
                     "   AND DCN.ID_DEVOLUCAO_CLIENTE  = :ID_DEVOLUCAO_CLIENTE",
                     " ORDER BY 11, 1"};
  return sql;
}

// Like ConsultaItens, but with order-item description and unit, reverse nature and fiscal
// classification, for 23 columns in every branch.
QStringList ConsultaItensDoPedido(bool ordenada) {
  QStringList sql = ColunasDoItem("SELECT DISTINCT");
  // The order item's billing unit decides between weight and quantity when it is set; when it is
  // null the product's unit decides. The nature prints without decimals when its first decimal is
  // zero, so 5202 uses '9999' and 5202.1 uses '9999.9'.
  sql << QStringList{
      "       DECODE(ITEM_PEDIDO.UNIDADE_MEDIDA_FATURAMENTO, NULL, DECODE(PRODUTO.CODIGO_UNIDADE_MEDIDA, 'KG', "
      "DEVOLUCAO_CLIENTE_ITEM.PESO * DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO, DEVOLUCAO_CLIENTE_ITEM.QUANTIDADE * "
      "DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO), ",
      "       DECODE(ITEM_PEDIDO.UNIDADE_MEDIDA_FATURAMENTO, 'KG', DEVOLUCAO_CLIENTE_ITEM.PESO * "
      "DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO, DEVOLUCAO_CLIENTE_ITEM.QUANTIDADE * "
      "DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO)) "
      "VALOR_TOTAL_PRODUTO, ",
      "       PRODUTO.CODIGO_PRODUTO,",
      "       DECODE(ITEM_PEDIDO.DESCRICAO_FATURAMENTO,NULL,PRODUTO.DESCRICAO_FATURAMENTO,"
      "ITEM_PEDIDO.DESCRICAO_FATURAMENTO) DESCRICAO_PRODUTO, ",
      "              DECODE( ITEM_SAIDA_PRODUTO.CODIGO_UNIDADE_MEDIDA, NULL, PRODUTO.CODIGO_UNIDADE_MEDIDA, "
      "ITEM_SAIDA_PRODUTO.CODIGO_UNIDADE_MEDIDA) CODIGO_UNIDADE_MEDIDA, ",
      "       DECODE(TRUNC(NA.CODIGO_NATUREZA_REVERSA - TRUNC(NA.CODIGO_NATUREZA_REVERSA),1),0,"
      "TO_CHAR(NA.CODIGO_NATUREZA_REVERSA,'9999')",
      "                                                    ,TO_CHAR(NA.CODIGO_NATUREZA_REVERSA,'9999.9')) "
      "CODIGO_NATUREZA_OPERACAO,",
      "       CF.CODIGO_CLASSIFICACAO CLASSIFICACAO_FISCAL,",
      "       DEVOLUCAO_CLIENTE_NOTA.SEQUENCIAL_NOTA_SAIDA,",
      "       ITEM_GRUPO_ICMS.CODIGO_SITUACAO_TRIBUTARIA,",
      "       ITEM_GRUPO_ICMS.OBSERVACAO,",
      "       PRODUTO.EMBALAGEM,",
      "       ITEM_SAIDA_PRODUTO.DESCONTO,",
      "       ITEM_GRUPO_ICMS.ALIQUOTA ALIQUOTA_ICMS,",
      "       NOTA_SAIDA.NOTA_SAIDA,",
      "       0 VALOR_DESCONTO",
  };
  QStringList origem = OrigemProdutos();
  // NOTA_SAIDA gets its comma and three tables follow; the AND lines below continue the open WHERE
  // clause.
  Troca(origem, "       TALVO_MAT.NOTA_SAIDA",
        {"       TALVO_MAT.NOTA_SAIDA,", "       TALVO_VEN.ITEM_PEDIDO,", "       TALVO_MAT.NATUREZA_OPERACAO NA,",
         "       TALVO_FIS.CLASSIFICACAO_FISCAL CF"});
  sql << origem;
  // Discount rows carry their value at position 10, VALOR_TOTAL_PRODUTO. The last branch adds a
  // 'Cod. Suframa' line when the order's category checks SUFRAMA, the customer has one and its
  // validity reaches the invoice's emission date.
  sql << QStringList{
      "   AND ITEM_PEDIDO.SEQUENCIAL_PEDIDO                    = NOTA_SAIDA.SEQUENCIAL_PEDIDO",
      "   AND ITEM_SAIDA_PRODUTO.SEQUENCIAL_PRODUTO            = "
      "NVL(ITEM_PEDIDO.SEQUENCIAL_PRODUTO_FATURAMENTO,ITEM_PEDIDO.SEQUENCIAL_PRODUTO)",
      "   AND NA.CODIGO_NATUREZA_OPERACAO                      = ITEM_GRUPO_ICMS.CODIGO_NATUREZA_OPERACAO",
      "   AND PRODUTO.ID_CLASSIFICACAO_FISCAL                  = CF.ID_CLASSIFICACAO_FISCAL(+)",
      "UNION ALL ",
      "SELECT NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,",
      "       NSD.VALOR,",
      "       NULL,",
      "       DECODE(NSD.TIPO,'PR', 'DESCONTO PROMOCIONAL.....:  ', ",
      "                       'CO', 'DESCONTO CONCEDIDO.......:  ', ",
      "                       'SF', 'DESCONTO DE ')||TRIM(TO_CHAR(NSD.PERCENTUAL,'990.00')||'% '||"
      "DECODE(NSD.TIPO, 'SF', '(Art. 84 do anexo I do RICMS)')) DESCRICAO_PRODUTO, ",
      "       NULL, NULL, NULL, NULL, NULL, NULL, NULL,",
      "       0, 0, 0, 0",
      "  FROM TALVO_MAT.NOTA_SAIDA_DESCONTO NSD, ",
      "       TALVO_VEN.DEVOLUCAO_CLIENTE_NOTA DCN ",
      " WHERE NSD.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA ",
      "   AND NSD.TIPO                  <> 'ES' ",
      "   AND DCN.ID_DEVOLUCAO_CLIENTE  = :ID_DEVOLUCAO_CLIENTE ",
      "UNION ALL ",
      "SELECT NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,",
      "       NULL,",
      "       NULL,",
      "       'Cod. Suframa: ' || CLIENTE.SUFRAMA DESCRICAO_PRODUTO,",
      "       NULL, NULL, NULL, NULL, NULL, NULL, NULL,",
      "       0, 0, 0, 0",
      "  FROM TALVO_MAT.NOTA_SAIDA, ",
      "       TALVO_VEN.PEDIDO, ",
      "       TALVO_FIN.CLIENTE, ",
      "       TALVO_VEN.CATEGORIA_PEDIDO, ",
      "       TALVO_VEN.DEVOLUCAO_CLIENTE_NOTA DCN ",
      " WHERE DCN.ID_DEVOLUCAO_CLIENTE               = :ID_DEVOLUCAO_CLIENTE ",
      "   AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA       = DCN.SEQUENCIAL_NOTA_SAIDA ",
      "   AND CLIENTE.CODIGO_CLIENTE                 = NOTA_SAIDA.CODIGO_CLIENTE ",
      "   AND NOTA_SAIDA.SEQUENCIAL_PEDIDO           = PEDIDO.SEQUENCIAL_PEDIDO ",
      "   AND NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO = CATEGORIA_PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO ",
      "   AND CATEGORIA_PEDIDO.VALIDA_SUFRAMA        = 1 ",
      "   AND CLIENTE.SUFRAMA                        IS NOT NULL ",
      "   AND CLIENTE.DATA_VALIDADE_SUFRAMA          >= NOTA_SAIDA.DATA_EMISSAO "};
  // The ORDER BY applies to the whole union.
  if (ordenada) sql << " ORDER BY 11, 1";
  return sql;
}

// Puts `programa` after the first word of the first line, past any leading spaces: ' SELECT
// NS.NOTA_SAIDA' with P becomes ' SELECT P NS.NOTA_SAIDA'. An empty `programa` or statement
// returns the list unchanged. `sql` is a copy, so the caller's list stays as it was.
QStringList Comentada(QStringList sql, const QString& programa) {
  if (programa.isEmpty() || sql.isEmpty()) return sql;
  QString& primeira = sql.first();
  qsizetype fim = 0;
  while (fim < primeira.size() && primeira[fim].isSpace()) ++fim;
  while (fim < primeira.size() && !primeira[fim].isSpace()) ++fim;
  primeira.insert(fim, " " + programa);
  return sql;
}

// Takes every item column through DEVOLUCAO_CLIENTE_ITEM.*, plus the product columns and the
// outgoing invoice's number.
QStringList ConsultaItensProdutos(const TVarianteProdutos& variante) {
  QStringList sql = {"SELECT DEVOLUCAO_CLIENTE_ITEM.*, "};
  sql << ColunasProduto();
  // Index 1 is ColunasProduto's value line; this variant drops the KG case and always multiplies
  // quantity by unit price.
  if (variante.ValorPelaQuantidade)
    sql.replace(
        1, "       DEVOLUCAO_CLIENTE_ITEM.QUANTIDADE * DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO VALOR_TOTAL_PRODUTO, ");
  if (variante.IpiDoItem)
    Troca(sql, "       ITEM_GRUPO_ICMS.ALIQUOTA ALIQUOTA_ICMS,",
          {"       ITEM_GRUPO_ICMS.ALIQUOTA ALIQUOTA_ICMS,", "       ITEM_SAIDA_PRODUTO.ALIQUOTA_IPI, ",
           "       ITEM_SAIDA_PRODUTO.VALOR_IPI, "});
  // This is the last column, without a comma, before OrigemProdutos' FROM.
  sql << "       NOTA_SAIDA.NOTA_SAIDA";
  sql << OrigemProdutos();
  sql << " ORDER BY DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_ITEM, PRODUTO.DESCRICAO_FATURAMENTO ";
  return sql;
}

// The remark is cut to 20 characters, and DISTINCT drops rows equal in all five columns.
QStringList ConsultaResumoIcms() {
  return {"SELECT DISTINCT CODIGO_NATUREZA_OPERACAO, ",
          "       BASE_CALCULO, ",
          "       ALIQUOTA, ",
          "       IMPOSTO_CREDITADO, ",
          "       SUBSTR(OBSERVACOES,1,20) OBSERVACAO ",
          "  FROM TALVO_MAT.TRIBUTACAO_ENTRADA ",
          " WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA ",
          "   AND CODIGO_TIPO_IMPOSTO = 1 ",
          "   AND CODIGO_TIPO_TRIBUTACAO = 3           "};
}

namespace {

// Piece `pedaco` (from 0) of each referenced invoice's body observation that reaches it.
QStringList PedacoObservacaoNota(int pedaco, bool ipi) {
  // The column count is 23 with IPI and 21 without, matching ConsultaItens. The text lands at 16,
  // OBSERVACAO, and the code at 11 is null. Piece 0 starts at character 1, piece 1 at 131 and
  // piece 2 at 261.
  QStringList sql = {" UNION ALL",
                     "SELECT 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,",
                     "       NULL,",
                     "       NULL,",
                     "       NULL, NULL, NULL,",
                     QStringLiteral("       SUBSTR(N.OBSERVACOES_CORPO,%1,130) OBSERVACAO,").arg(pedaco * 130 + 1),
                     "       NULL,",
                     "       0, 0, 0,",
                     ipi ? "       0, 0, 0" : "       0",
                     "  FROM TALVO_MAT.NOTA_SAIDA N,",
                     "       TALVO_VEN.DEVOLUCAO_CLIENTE_NOTA DCN",
                     " WHERE N.SEQUENCIAL_NOTA_SAIDA   = DCN.SEQUENCIAL_NOTA_SAIDA",
                     "   AND DCN.ID_DEVOLUCAO_CLIENTE  = :ID_DEVOLUCAO_CLIENTE",
                     "   AND N.OBSERVACOES_CORPO IS NOT NULL"};
  // A later piece is read only when the text reaches it, so a 200-character remark gives pieces 0
  // and 1 and no empty third row.
  if (pedaco > 0) sql << QStringLiteral("   AND LENGTH(N.OBSERVACOES_CORPO) > %1").arg(pedaco * 130);
  return sql;
}

}  // namespace

QStringList ConsultaItensCom(const TVarianteItens& variante) {
  QStringList sql = ConsultaItens();
  // The IPI columns go last in every select, where the positional selects take them too.
  if (variante.Ipi) {
    Troca(sql, "       0 VALOR_DESCONTO",
          {"       0 VALOR_DESCONTO,", "       ITEM_SAIDA_PRODUTO.VALOR_IPI,", "       PRODUTO.ALIQUOTA_IPI"});
    // NSD.VALOR is the discount branch's last column, so two zeros after it fill the IPI
    // positions.
    Troca(sql, "       NSD.VALOR", {"       NSD.VALOR, 0, 0"});
  }
  // The remark is hidden only when the group item is flagged 1 and the customer is not; every
  // other case keeps it.
  if (variante.RegimeDecreto)
    Troca(sql, "       ITEM_GRUPO_ICMS.OBSERVACAO,",
          {"       DECODE( ITEM_GRUPO_ICMS.REGIME_RICMS_DECRETO_49113, 1,                ",
           "                DECODE( CLIENTE.REGIME_RICMS_DECRETO_49113, 1,                ",
           "                        ITEM_GRUPO_ICMS.OBSERVACAO, NULL ), ITEM_GRUPO_ICMS.OBSERVACAO) OBSERVACAO, "});
  if (variante.ObservacoesDasNotas) {
    QStringList pedacos;
    // Three pieces of up to 130 characters each, so at most 390 characters of an invoice's body
    // remark are read.
    for (int pedaco = 0; pedaco < 3; ++pedaco) pedacos << PedacoObservacaoNota(pedaco, variante.Ipi);
    pedacos << " ORDER BY 11, 1";
    // The ORDER BY is put back after the pieces, so it still sorts the whole union.
    Troca(sql, " ORDER BY 11, 1", pedacos);
  }
  return sql;
}

// Both states for one return, bound as :chave, under the same two names the header statement uses.
QStringList ConsultaEstado() {
  return {"SELECT DEVOLUCAO_CLIENTE.SITUACAO SITUACAO_DEVOLUCAO,", "       NOTA_ENTRADA.SITUACAO",
          "  FROM TALVO_VEN.DEVOLUCAO_CLIENTE, TALVO_MAT.NOTA_ENTRADA",
          " WHERE NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA = DEVOLUCAO_CLIENTE.SEQUENCIAL_NOTA_ENTRADA",
          "   AND DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE = :chave"};
}

// Sets the return's SITUACAO to 'I' with :nota as its entry number. It raises the company's
// sequence to :nota only when the sequence is lower, since GREATEST never lowers it. The COMMIT
// inside ends the session's whole transaction, not just these two updates.
QStringList BlocoEstado() {
  return {" BEGIN  ",
          "  UPDATE TALVO_VEN.DEVOLUCAO_CLIENTE  ",
          "         SET SITUACAO = 'I', ",
          "             NUMERO_NOTA_ENTRADA = :nota ",
          "   WHERE ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE; ",
          " UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA ",
          "    SET SEQUENCIA_NOTA = GREATEST(SEQUENCIA_NOTA, :nota) ",
          "  WHERE CODIGO_EMPRESA = :empresa; ",
          " COMMIT;       ",
          " END;          "};
}

}  // namespace talvo::devolucao
