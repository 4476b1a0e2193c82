/*
 * Builds the standard queries of the standalone invoice print: the invoice header and the product
 * items as TTextoSql, which editions edit by column, table or condition, and the other statements
 * as fixed lines. The header joins the invoice to customer, entity, carrier, order category,
 * configuration, customer type, rural property, postal code and city, naming each result column as
 * the forms read it. ItensProduto is ItensNota with columns added through ComColuna, while
 * ItensServico writes out the same column names for service items. The statements take their keys
 * through bind parameters, and AtualizaNota and RenumeraTitulosNota produce PL/SQL blocks that
 * mark an invoice printed and renumber its receivable titles.
 */
#include "print/standalone_invoice/StandardQueries.h"

namespace talvo::avulsa {

namespace {

// Each name becomes a column of that result name read as tabela.nome: ("CLIENTE", {"SUFRAMA"})
// renders "CLIENTE.SUFRAMA SUFRAMA".
std::vector<TColunaSql> Colunas(const QString& tabela, const QStringList& nomes) {
  std::vector<TColunaSql> colunas;
  for (const QString& nome : nomes) colunas.push_back({nome, tabela + '.' + nome});
  return colunas;
}

// Appends in order, since the vector's order is the SELECT list's.
void Junta(std::vector<TColunaSql>& a, const std::vector<TColunaSql>& b) { a.insert(a.end(), b.begin(), b.end()); }

// The open head of a DECODE: with no rural property on the invoice it yields the first branch each
// use supplies (the entity's value), otherwise the second (the property's); each use closes the
// parenthesis.
const QString SemPropriedade = QStringLiteral("DECODE(NOTA_SAIDA.ID_PROPRIEDADE_RURAL,NULL,");

}  // namespace

// The highest company code among the invoices listed under key 0, kept as lines with a space
// before SELECT.
QStringList EmpresaNotas() {
  return {" SELECT max(codigo_empresa) codigo_empresa", "   FROM talvo_mat.nota_saida",
          "  WHERE sequencial_nota_saida in (select numero from talvo.clausula_in where chave = 0)"};
}

// The column names here are what ComColuna's depoisDe and SemColunas match against; removing or
// renaming one makes an edition's edit throw.
TTextoSql Cabecalho() {
  TTextoSql sql;
  auto& c = sql.Colunas;
  c = Colunas("NOTA_SAIDA", {"SEQUENCIAL_NOTA_SAIDA",
                             "NOTA_SAIDA",
                             "SEQUENCIAL_PEDIDO",
                             "CODIGO_FORNECEDOR",
                             "ESPECIE",
                             "SERIE",
                             "DATA_SAIDA",
                             "DATA_EMISSAO",
                             "TOTAL_PRODUTOS",
                             "VALOR_TOTAL",
                             "OBSERVACOES",
                             "DESCONTO",
                             "FRETE",
                             "DESPESAS_ACESSORIAS",
                             "OBSERVACOES_LIVROS_FISCAIS",
                             "OBSERVACOES_CORPO",
                             "OBSERVACOES_ADICIONAIS",
                             "QUANTIDADE_VOLUMES",
                             "ESPECIE_VOLUMES",
                             "MARCA",
                             "SITUACAO",
                             "PRORROGACAO_VENCIMENTO",
                             "DESCONTO_VALOR",
                             "SEQUENCIAL_ROMANEIO"});
  // Freight type 'C' prints as '1'; any other value, null included, as '2'.
  c.push_back({"TIPO_FRETE", "DECODE(NOTA_SAIDA.TIPO_FRETE, 'C','1','2')"});
  Junta(c, Colunas("NOTA_SAIDA", {"SEQUENCIAL_LANCAMENTO", "PESO_BRUTO", "PESO_LIQUIDO", "CODIGO_EMPRESA"}));
  // The entity code and name joined by " - ", e.g. "123 - NAME".
  c.push_back({"NOME_CLIENTE", "ENTIDADE.CODIGO_ENTIDADE ||' - '|| ENTIDADE.NOME"});
  Junta(c, Colunas("CLIENTE", {"CODIGO_CLIENTE", "SEQUENCIAL_MODELO_ROTULO", "SEQUENCIAL_REGIAO_VENDA"}));
  c.push_back({"RAZAO_SOCIAL_CLIENTE", "CLIENTE.RAZAO_SOCIAL"});
  c.push_back({"NOME_FANTAZIA", "CLIENTE.NOME_FANTAZIA"});
  c.push_back({"ENDERECO_CLIENTE", SemPropriedade + "ENTIDADE.ENDERECO ||' '|| ENTIDADE.NUMERO, "
                                                    "PROPRIEDADE_RURAL.ENDERECO ||' '|| PROPRIEDADE_RURAL.NUMERO)"});
  c.push_back({"BAIRRO_CLIENTE", SemPropriedade + "ENTIDADE.BAIRRO, '')"});
  // Under the billing method METODO_C the document comes from the entity with '.', '-' and '/'
  // dropped by TRANSLATE, which removes characters that have no counterpart; otherwise the
  // customer's CGC. Both are blank for UF 'EX'.
  c.push_back({"CGC_CLIENTE",
               "DECODE(CONFIG_TALVO.CALCULO_FATURAMENTO, 'METODO_C', "
               "DECODE(ENTIDADE.UF,'EX','',TRANSLATE(ENTIDADE.CPF_CNPJ,'0123456789.-/','0123456789')), "
               "DECODE(CLIENTE.UF,'EX','',CLIENTE.CGC))"});
  c.push_back({"INSCRICAO_ESTADUAL_CLIENTE", SemPropriedade + "DECODE(ENTIDADE.UF,'EX','',ENTIDADE.RG_INSCRICAO), "
                                                              "PROPRIEDADE_RURAL.INSCRICAO_PRODUTOR)"});
  c.push_back({"E_MAIL", "CLIENTE.E_MAIL"});
  c.push_back({"FONE_CLIENTE", "DECODE(ENTIDADE.UF,'EX','',ENTIDADE.FONE)"});
  c.push_back({"FAX_CLIENTE", "CLIENTE.FAX"});
  c.push_back({"CEP_COBRANCA", "CLIENTE.CEP_COBRANCA"});
  // With a rural property the city comes from table C, reached through the property's postal code.
  c.push_back({"CIDADE_CLIENTE", SemPropriedade + "ENTIDADE.CIDADE, C.DESCRICAO)"});
  Junta(c, Colunas("CLIENTE", {"CIDADE_COBRANCA", "CAIXA_POSTAL"}));
  c.push_back({"ENDERECO_COBRANCA", "CLIENTE.ENDERECO_COBRANCA ||' '|| CLIENTE.NUMERO_COBRANCA"});
  Junta(c, Colunas("CLIENTE", {"BAIRRO_COBRANCA", "UF_COBRANCA"}));
  c.push_back({"CEP_CLIENTE", SemPropriedade + "DECODE(ENTIDADE.UF,'EX','',ENTIDADE.CEP), PROPRIEDADE_RURAL.CEP)"});
  Junta(c, Colunas("CLIENTE",
                   {"E_MAIL_COBRANCA", "FONE_COBRANCA", "FAX_COBRANCA", "CAIXA_POSTAL_COBRANCA", "TIPO_PESSOA"}));
  c.push_back({"UF_CLIENTE", SemPropriedade + "DECODE(ENTIDADE.UF,'EX','',ENTIDADE.UF), C.UF)"});
  Junta(c,
        Colunas("CLIENTE", {"CGC_MATRIZ", "CODIGO_CONTA_CONTABIL", "SUFRAMA", "LIMITE_CREDITO", "PONTO_REFERENCIA"}));
  c.push_back({"RAMO_ATIVIDADE", "TIPO_CLIENTE.DESCRICAO"});
  // "O PROPRIO" is what the carrier name reads when the outer join finds no carrier.
  Junta(c, ColunasTransportadora(QStringLiteral("O PROPRIO")));
  c.push_back({"PLACA_VEICULO", "NOTA_SAIDA.PLACA_VEICULO"});
  c.push_back({"OBSERVACAO_NOTA", "NOTA_SAIDA.OBSERVACOES_CORPO"});
  c.push_back({"DESCRICAO_CATEGORIA", "CATEGORIA_PEDIDO.DESCRICAO"});
  Junta(c, ColunasNaturezaIcms());
  const QString nota = QStringLiteral("(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA)");
  // The IPI total from the fiscal function for the invoice, or the value stored on the invoice
  // when the function gives 0.
  c.push_back({"VALOR_TOTAL_IPI",
               "DECODE(TALVO_FIS.VALOR_IPI" + nota + ",0,NOTA_SAIDA.VALOR_IPI,TALVO_FIS.VALOR_IPI" + nota + ")"});
  // Aliased tables ("CEP", "C") are referred to by alias in columns and conditions, and SemTabela
  // must give the whole text, alias included.
  sql.Tabelas = {"TALVO_MAT.NOTA_SAIDA",       "TALVO_FIN.CLIENTE",           "TALVO_VEN.TRANSPORTADORA",
                 "TALVO_VEN.CATEGORIA_PEDIDO", "TALVO.CONFIG_TALVO",          "TALVO_VEN.ENTIDADE",
                 "TALVO_FIN.TIPO_CLIENTE",     "TALVO_PEC.PROPRIEDADE_RURAL", "TALVO_FIN.CEP CEP",
                 "TALVO_FIN.CIDADE C"};
  // The (+) marks Oracle outer joins, so a missing carrier, customer type, rural property, postal
  // code or city leaves the invoice in; the customer and category joins are inner. ComCondicao's
  // antesDe must match these texts exactly, the doubled space of the first included.
  sql.Condicoes = {"CLIENTE.CODIGO_CLIENTE =  NOTA_SAIDA.CODIGO_CLIENTE",
                   "TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA (+) = NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA",
                   "CLIENTE.SEQUENCIAL_TIPO_CLIENTE = TIPO_CLIENTE.SEQUENCIAL_TIPO_CLIENTE (+)",
                   "NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO = CATEGORIA_PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO",
                   "NOTA_SAIDA.ID_PROPRIEDADE_RURAL = PROPRIEDADE_RURAL.ID_PROPRIEDADE_RURAL(+)",
                   "CLIENTE.ID_ENTIDADE(+) = ENTIDADE.ID_ENTIDADE",
                   "PROPRIEDADE_RURAL.CEP = CEP.CEP(+)",
                   "CEP.CODIGO_CIDADE = C.ID_CIDADE(+)",
                   "NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 0)",
                   "NOTA_SAIDA.ORIGEM = 'M'"};
  // The invoices of a call are numbered in the order they come in: by key, on any engine and whatever
  // order an update left their rows in.
  sql.Ordem = "NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA";
  return sql;
}

// The text given is put between quotes in the SQL as it stands and read whenever the invoice has
// no carrier.
std::vector<TColunaSql> ColunasTransportadora(const QString& semTransportadora) {
  std::vector<TColunaSql> c;
  c.push_back({"SEQUENCIAL_TRANSPORTADORA", "TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA"});
  c.push_back({"RAZAO_SOCIAL_TRANSPORTADORA", "(CASE WHEN (TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA IS NULL) THEN '" +
                                                  semTransportadora + "' ELSE TRANSPORTADORA.RAZAO_SOCIAL END)"});
  c.push_back({"ENDERECO_TRANSPORTADORA", "TRANSPORTADORA.ENDERECO ||' '|| TRANSPORTADORA.NUMERO"});
  // Five columns named field plus "_TRANSPORTADORA", e.g. CEP_TRANSPORTADORA from
  // TRANSPORTADORA.CEP.
  for (const char* campo : {"BAIRRO", "CIDADE", "CEP", "UF", "CGC"})
    c.push_back({QString(campo) + "_TRANSPORTADORA", QString("TRANSPORTADORA.") + campo});
  // This one breaks the pattern: INSCRICAO_ESTADUAL_TRANSP.
  c.push_back({"INSCRICAO_ESTADUAL_TRANSP", "TRANSPORTADORA.INSCRICAO_ESTADUAL"});
  c.push_back({"FONE_TRANSPORTADORA", "TRANSPORTADORA.TELEFONE"});
  c.push_back({"FAX_TRANSPORTADORA", "TRANSPORTADORA.FAX"});
  return c;
}

// Operation nature and ICMS figures come from functions called with the invoice key, so each
// header row gets its own.
std::vector<TColunaSql> ColunasNaturezaIcms() {
  const QString nota = QStringLiteral("(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA)");
  return {{"CODIGO_NATUREZA_OPERACAO", "TALVO_VEN.CODIGO_NATUREZA" + nota},
          {"DESCRICAO_NATUREZA_OPERACAO", "TALVO_VEN.DESCRICAO_NATUREZA" + nota},
          {"ALIQUOTA_ICMS", "TALVO_FIS.ALIQUOTA_ICMS" + nota},
          {"BASE_ICMS", "TALVO_FIS.BASE_ICMS" + nota},
          {"IMPOSTO_ICMS", "TALVO_FIS.VALOR_ICMS" + nota}};
}

// Items of the invoice bound to :SEQ_NOTA, in item order. Quantity and unit price read 0 for unit
// code '0', and product and classification are outer joined, so an item without them still comes
// back with nulls in those columns.
TTextoSql ItensNota() {
  TTextoSql sql;
  sql.Colunas = {{"CODIGO_PRODUTO", "NS.CODIGO_PRODUTO"},
                 {"DESCRICAO", "NS.DESCRICAO"},
                 {"QUANTIDADE", "DECODE(NS.CODIGO_UNIDADE_MEDIDA,'0',0,NS.QUANTIDADE)"},
                 {"PESO", "NS.PESO"},
                 {"VALOR_UNITARIO", "(CASE WHEN (NS.CODIGO_UNIDADE_MEDIDA <> '0') THEN NS.VALOR_UNITARIO ELSE 0 END)"}};
  Junta(sql.Colunas, Colunas("NS", {"VALOR_TOTAL", "INSS", "IRRF", "IPI", "IPI_VALOR", "ICMS",
                                    "CODIGO_SITUACAO_TRIBUTARIA", "CODIGO_UNIDADE_MEDIDA"}));
  sql.Colunas.push_back({"Codigo_Classificacao", "CF.Codigo_Classificacao"});
  sql.Colunas.push_back({"Classificacao_Fiscal", "P.Classificacao_Fiscal"});
  sql.Tabelas = {"TALVO_MAT.ITEM_NOTA_SERVICO NS", "TALVO_VEN.PRODUTO P", "TALVO_FIS.CLASSIFICACAO_FISCAL CF"};
  sql.Condicoes = {"SEQUENCIAL_NOTA_SAIDA         = :SEQ_NOTA", "P.Codigo_Produto (+)         = NS.Codigo_Produto",
                   "CF.Id_Classificacao_Fiscal(+) =  P.Id_Classificacao_Fiscal"};
  sql.Ordem = "SEQUENCIAL_ITEM_NOTA_SERVICO";
  return sql;
}

namespace {

// Prints the nature code with no decimal when its first decimal digit is 0 and with one otherwise:
// 5102 gives ' 5102', 5102.1 gives '5102.1', the leading space being TO_CHAR's sign position.
const QString NaturezaDoItem = QStringLiteral(
    "DECODE(TRUNC(NS.CODIGO_NATUREZA_OPERACAO - TRUNC(NS.CODIGO_NATUREZA_OPERACAO),1),0,"
    "TO_CHAR(NS.CODIGO_NATUREZA_OPERACAO,'9999'),TO_CHAR(NS.CODIGO_NATUREZA_OPERACAO,'9999.9'))");

}  // namespace

// TIPO 'I' goes after CODIGO_PRODUTO, the nature after QUANTIDADE and the item key, as text, at
// the end; only product items (TIPO 'P') are kept, ordered by the qualified key.
TTextoSql ItensProduto() {
  TTextoSql sql = ComColuna(ItensNota(), {"TIPO", "'I'"}, "CODIGO_PRODUTO");
  sql = ComColuna(sql, {"CODIGO_NATUREZA_OPERACAO", NaturezaDoItem}, "QUANTIDADE");
  sql = ComColuna(sql, {"SEQUENCIAL_ITEM_NOTA_SERVICO", "TO_CHAR(NS.SEQUENCIAL_ITEM_NOTA_SERVICO)"});
  sql = ComCondicao(sql, "NS.TIPO = 'P'");
  sql.Ordem = "NS.SEQUENCIAL_ITEM_NOTA_SERVICO";
  return sql;
}

// Service items (TIPO 'S') under the column names of ItensProduto, in another order; with no
// product joined, the classification columns are the constants 0 and ''.
QStringList ItensServico() {
  return {
      "SELECT TO_CHAR(NS.SEQUENCIAL_ITEM_NOTA_SERVICO) SEQUENCIAL_ITEM_NOTA_SERVICO, 'I' TIPO, NS.CODIGO_PRODUTO,",
      "       NS.DESCRICAO, DECODE(NS.CODIGO_UNIDADE_MEDIDA,'0',0,NS.QUANTIDADE) QUANTIDADE,",
      "       " + NaturezaDoItem + " CODIGO_NATUREZA_OPERACAO,",
      "       NS.PESO, (CASE WHEN (NS.CODIGO_UNIDADE_MEDIDA <> '0') THEN NS.VALOR_UNITARIO ELSE 0 END) VALOR_UNITARIO,",
      "       NS.VALOR_TOTAL, NS.INSS, NS.IRRF, NS.IPI, NS.IPI_VALOR, NS.ICMS, NS.CODIGO_SITUACAO_TRIBUTARIA,",
      "       NS.CODIGO_UNIDADE_MEDIDA, 0 Codigo_Classificacao, '' Classificacao_Fiscal",
      "  FROM TALVO_MAT.ITEM_NOTA_SERVICO NS",
      "WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA",
      "  AND NS.TIPO = 'S' ",
      " ORDER BY NS.SEQUENCIAL_ITEM_NOTA_SERVICO"};
}

// ISS debited on the invoice (tax type 11), null debits counted as 0 by NVL; with no such rows SUM
// gives null.
QStringList ValorISS() {
  return {"SELECT SUM(NVL(IMPOSTO_DEBITADO,0)) Valor_ISS", "  FROM TALVO_FIS.TRIBUTACAO_SAIDA",
          " WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA", "   AND CODIGO_TIPO_IMPOSTO = 11"};
}

// The due date is the original one when the configuration's impressao_vencimento_fat is 'O', the
// current one otherwise; rows are ordered by the current due date either way.
QStringList Faturas() {
  return {
      " SELECT decode(c.impressao_vencimento_fat, 'O', t.data_vencimento_original, t.data_vencimento) "
      "data_vencimento, ",
      "        T.VALOR, T.numero_titulo",
      "   FROM TALVO.CONFIG_TALVO C, TALVO_MAT.NOTA_SAIDA N, TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R,",
      "        TALVO_FIN.TITULO_RECEBER T, TALVO_FIN.ESPECIE_TITULO ESP_TIT",
      "  WHERE N.SEQUENCIAL_NOTA_SAIDA            = :SEQUENCIAL_NOTA_SAIDA",
      "    AND R.SEQUENCIAL_NOTA_SAIDA            = N.SEQUENCIAL_NOTA_SAIDA",
      "    AND T.SEQUENCIAL_TITULO_RECEBER        = R.SEQUENCIAL_TITULO_RECEBER",
      "    AND ESP_TIT.SEQUENCIAL_ESPECIE_TITULO  = T.SEQUENCIAL_ESPECIE_TITULO",
      "  ORDER BY T.DATA_VENCIMENTO"};
}

// The inner query groups by observation, keeping each one's lowest item key as ORDEM; the outer
// one sorts by it. Blank observations are left out by the RTRIM test.
QStringList ObservacaoICMS() {
  // Each observation once, in the order of its first item: DISTINCT alone leaves the order to the engine's
  // plan. The first two lines and the last are the statement's frame, the rest its tables and conditions.
  return {" SELECT V.OBSERVACAO FROM ( ",
          " SELECT ITEM_GRUPO_ICMS.OBSERVACAO OBSERVACAO, MIN(ITEM_NOTA_SERVICO.SEQUENCIAL_ITEM_NOTA_SERVICO) ORDEM ",
          "   FROM TALVO_VEN.ITEM_GRUPO_ICMS, TALVO_VEN.GRUPO_ICMS, TALVO_MAT.ESTADO, TALVO_MAT.NOTA_SAIDA,",
          "        TALVO_MAT.ITEM_NOTA_SERVICO, TALVO_FIN.CLIENTE, TALVO_VEN.PRODUTO",
          "  WHERE ESTADO.UF = CLIENTE.UF",
          "    AND GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS            = PRODUTO.SEQUENCIAL_GRUPO_ICMS",
          "    AND ITEM_GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS       = GRUPO_ICMS.SEQUENCIAL_GRUPO_ICMS",
          "    AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA            = :sequencial_nota",
          "    AND CLIENTE.CODIGO_CLIENTE                      = NOTA_SAIDA.CODIGO_CLIENTE",
          "    AND NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO      = ITEM_GRUPO_ICMS.SEQUENCIAL_CATEGORIA_PEDIDO",
          "    AND ITEM_NOTA_SERVICO.SEQUENCIAL_NOTA_SAIDA     = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA",
          "    AND PRODUTO.CODIGO_PRODUTO                      = ITEM_NOTA_SERVICO.CODIGO_PRODUTO",
          "    AND ITEM_GRUPO_ICMS.DESTINO                     = ESTADO.CODIGO_REGIAO_UF",
          "    AND ITEM_GRUPO_ICMS.CODIGO_SITUACAO_TRIBUTARIA  = ITEM_NOTA_SERVICO.CODIGO_SITUACAO_TRIBUTARIA",
          "   AND RTRIM(ITEM_GRUPO_ICMS.OBSERVACAO) IS NOT NULL",
          " GROUP BY ITEM_GRUPO_ICMS.OBSERVACAO ) V ORDER BY V.ORDEM"};
}

// ICMS rows of tax type 1 and taxation type 1, their observation cut to 20 characters; DISTINCT
// drops rows equal in all five columns.
QStringList ResumoICMS() {
  return {"SELECT DISTINCT CODIGO_NATUREZA_OPERACAO, ",
          "       BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO, SUBSTR(OBSERVACOES,1,20) OBSERVACAO",
          "  FROM TALVO_FIS.TRIBUTACAO_SAIDA",
          " WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA",
          "   AND CODIGO_TIPO_IMPOSTO = 1 ",
          "   AND CODIGO_TIPO_TRIBUTACAO = 1"};
}

// The outer joins keep items whose product has no classification, so the null pair appears once
// like any other.
QStringList Classificacao() {
  // Each pair once, in the order of its first item: DISTINCT alone leaves the order to the engine's plan.
  return {" SELECT CF.Codigo_Classificacao Codigo_Classificacao, ",
          "        CF.codigo_ncm Classificacao_Fiscal ",
          "   FROM Talvo_Fis.Classificacao_Fiscal CF, TALVO_VEN.PRODUTO P, TALVO_MAT.ITEM_NOTA_SERVICO NS",
          "  WHERE CF.Id_Classificacao_Fiscal(+)       = P.Id_Classificacao_Fiscal ",
          "    AND P.Codigo_Produto(+)                 = NS.Codigo_Produto ",
          "    AND NS.SEQUENCIAL_NOTA_SAIDA            = :SEQ_NOTA",
          "  GROUP BY CF.Codigo_Classificacao, CF.codigo_ncm",
          "  ORDER BY MIN(NS.SEQUENCIAL_ITEM_NOTA_SERVICO)"};
}

namespace {

// The invoice's titles take its number in front of their own from the first "-".
const QStringList RenumeraTitulos = {
    " FOR REG IN (SELECT R.SEQUENCIAL_TITULO_RECEBER,",
    "                     "
    "TO_CHAR(:nota)||SUBSTR(T.NUMERO_TITULO,TALVO.POS(T.NUMERO_TITULO,'-'),LENGTH(T.NUMERO_TITULO)) NUMERO_TITULO ",
    "               FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R,",
    "                    TALVO_FIN.TITULO_RECEBER T",
    "              WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER",
    "                AND R.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida) LOOP",
    "   UPDATE TALVO_FIN.TITULO_RECEBER",
    "      SET NUMERO_TITULO = REG.NUMERO_TITULO",
    "    WHERE SEQUENCIAL_TITULO_RECEBER = REG.SEQUENCIAL_TITULO_RECEBER;",
    " END LOOP;"};

}  // namespace

// With comNumero the invoice number is set to :nota too. The block then renumbers the titles and
// raises the company's sequence with GREATEST, so it never goes down: at 120 with :nota 118 it
// stays 120. The COMMIT sits inside the block, and :nota is bound in either case.
QStringList AtualizaNota(bool comNumero) {
  QStringList situacao{"        SET SITUACAO = 'I' "};
  if (comNumero) situacao = {"        SET SITUACAO = 'I', ", "        NOTA_SAIDA = :nota "};
  return QStringList{" BEGIN", " UPDATE TALVO_MAT.NOTA_SAIDA  "} + situacao +
         QStringList{"  WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida; "} + RenumeraTitulos +
         QStringList{" UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA ",
                     "    SET SEQUENCIA_NOTA = GREATEST(SEQUENCIA_NOTA, :nota)     ",
                     "  WHERE CODIGO_EMPRESA = :empresa; ", " COMMIT;       ", " END;          "};
}

// Only the renumbering of titles, with no COMMIT in the block.
QStringList RenumeraTitulosNota() { return QStringList{" BEGIN"} + RenumeraTitulos + QStringList{" END;"}; }

}  // namespace talvo::avulsa
