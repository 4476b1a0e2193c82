/*
 * Builds the billed-invoice form: six print components and a print dialog with their page
 * settings, and its queries, each created through Query on the shared connection, owned by the
 * form and named after its member. The statements are assembled here from fixed pieces and only
 * held, never opened. The item statements union product rows with made-up rows for discounts,
 * seals, observations and delivery places, tagged by a kind column and sorted so products come
 * first. The update statements are PL/SQL blocks that renumber titles, mark the invoice printed
 * and commit.
 */
#include "host/form_classes/TF_Nota_Faturada.h"

#include "platform/db/Query.h"
#include "platform/rdprint/RDprint.h"
#include "platform/ui/Dialogs.h"

namespace host {

namespace {

// The invoice header: invoice, order, customer, carrier, category and company, one row per invoice.
const char* const CabecalhoNota =
    "SELECT /*PRG#4492*/ NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA,\n"
    "       NOTA_SAIDA.NOTA_SAIDA, NOTA_SAIDA.SEQUENCIAL_PEDIDO, NOTA_SAIDA.CODIGO_EMPRESA,\n"
    "       NOTA_SAIDA.SITUACAO, NOTA_SAIDA.SEQUENCIAL_ROMANEIO, NOTA_SAIDA.DATA_EMISSAO, NOTA_SAIDA.DATA_SAIDA,\n"
    "       NOTA_SAIDA.HORA_SAIDA,\n"
    "       NOTA_SAIDA.TOTAL_PRODUTOS, NOTA_SAIDA.VALOR_TOTAL, NOTA_SAIDA.FRETE, NOTA_SAIDA.DESPESAS_ACESSORIAS,\n"
    "       NOTA_SAIDA.TIPO_FRETE, NOTA_SAIDA.PLACA_VEICULO, NOTA_SAIDA.QUANTIDADE_VOLUMES,\n"
    "       NOTA_SAIDA.ESPECIE_VOLUMES, NOTA_SAIDA.MARCA, NOTA_SAIDA.PESO_BRUTO, NOTA_SAIDA.PESO_LIQUIDO,\n"
    "       NOTA_SAIDA.SELO_FISCAL, NOTA_SAIDA.OBSERVACOES, NOTA_SAIDA.OBSERVACOES_CORPO,\n"
    "       NOTA_SAIDA.ESPECIE,\n"
    "       NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO CATEGORIA_PEDIDO_NOTA,\n"
    "       CATEGORIA_PEDIDO.SERIE SERIE_CATEGORIA, CATEGORIA_PEDIDO.ESPECIE ESPECIE_CATEGORIA,\n"
    "       PEDIDO.NUMERO_PEDIDO, PEDIDO.SEQUENCIAL_REGIAO_VENDA, PEDIDO.DATA_EMISSAO DATA_PEDIDO,\n"
    "       NOTA_SAIDA.DESCONTO_PROMOCIONAL, NVL(CATEGORIA_PEDIDO.DESTACA_ICMS, 1) DESTACA_ICMS,\n"
    "       CATEGORIA_PEDIDO.CATEGORIA_SEROSA, CATEGORIA_PEDIDO.CALCULA_ICMS_SOBRE_FRETE,\n"
    "       TALVO_VEN.CODIGO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,\n"
    "       TALVO_VEN.DESCRICAO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,\n"
    "       TALVO_FIS.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS,\n"
    "       TALVO_FIS.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS,\n"
    "       TALVO_FIS.VALOR_IPI(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) VALOR_TOTAL_IPI,\n"
    "       TALVO_FIS.BASE_ICMS_SUBSTITUICAO(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS_SUBSTITUICAO,\n"
    "       TALVO_FIS.VALOR_ICMS_SUBSTITUICAO(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS_SUBSTITUICAO,\n"
    "       CLIENTE.CODIGO_CLIENTE, CLIENTE.RAZAO_SOCIAL NOME_CLIENTE, CLIENTE.TIPO_PESSOA,\n"
    "       CLIENTE.CGC CGC_CLIENTE, CLIENTE.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_CLIENTE,\n"
    "       CLIENTE.ENDERECO ENDERECO_CLIENTE, CLIENTE.BAIRRO BAIRRO_CLIENTE, CLIENTE.CEP CEP_CLIENTE,\n"
    "       CLIENTE.CIDADE CIDADE_CLIENTE, CLIENTE.CODIGO_CIDADE, CLIENTE.FONE FONE_CLIENTE,\n"
    "       CLIENTE.UF UF_CLIENTE, CLIENTE.SUFRAMA, CLIENTE.VALIDA_SUFRAMA, CLIENTE.DATA_VALIDADE_SUFRAMA,\n"
    "       NVL(ENTIDADE.NOME, CLIENTE.RAZAO_SOCIAL) NOME_ENTIDADE_CLIENTE,\n"
    "       TRANSPORTADORA.RAZAO_SOCIAL RAZAO_SOCIAL_TRANSPORTADORA, TRANSPORTADORA.CGC CGC_TRANSPORTADORA,\n"
    "       TRANSPORTADORA.ENDERECO ENDERECO_TRANSPORTADORA, TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA,\n"
    "       TRANSPORTADORA.UF UF_TRANSPORTADORA, TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,\n"
    "       TRANSPORTADORA.TIPO_PESSOA TIPO_PESSOA_TRANSP,\n"
    "       EMPRESA.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, EMPRESA.SIF,\n"
    "       (SELECT L.ENDERECO || ' ' || L.NUMERO || ' - ' || L.BAIRRO || ' - ' || L.CIDADE || '/' || L.UF\n"
    "          FROM TALVO_FIN.LOCAL_ENTREGA L\n"
    "         WHERE L.SEQUENCIAL_LOCAL_ENTREGA = PEDIDO.SEQUENCIAL_LOCAL_ENTREGA) FILIAL_LOCAL_ENTREGA,\n"
    "       CLIENTE.NOME_FANTAZIA, CATEGORIA_PEDIDO.VENDA_ORGAO_PUBLICO, PEDIDO.CODIGO_REPRESENTANTE,\n"
    "       (SELECT R.NOME_FANTASIA FROM TALVO_FIN.REPRESENTANTE R\n"
    "         WHERE R.CODIGO_REPRESENTANTE = PEDIDO.CODIGO_REPRESENTANTE) NOME_FANTASIA_REPRESENTANTE,\n"
    "       (SELECT R.FONE FROM TALVO_FIN.REPRESENTANTE R\n"
    "         WHERE R.CODIGO_REPRESENTANTE = PEDIDO.CODIGO_REPRESENTANTE) FONE_REPRESENTANTE,\n"
    "       PEDIDO.ORDEM_CARREGAMENTO,\n"
    "       (SELECT MIN(P.ORDEM_CARREGAMENTO) FROM TALVO_VEN.PEDIDO P\n"
    "         WHERE P.SEQUENCIAL_ROMANEIO = NOTA_SAIDA.SEQUENCIAL_ROMANEIO) MENOR_ORDEM_CARREGAMENTO\n"
    "  FROM TALVO_MAT.NOTA_SAIDA NOTA_SAIDA, TALVO_VEN.PEDIDO PEDIDO, TALVO_FIN.CLIENTE CLIENTE,\n"
    "       TALVO_VEN.TRANSPORTADORA TRANSPORTADORA, TALVO_VEN.CATEGORIA_PEDIDO CATEGORIA_PEDIDO,\n"
    "       TALVO_FIS.EMPRESA EMPRESA, TALVO_VEN.ENTIDADE ENTIDADE\n"
    " WHERE PEDIDO.SEQUENCIAL_PEDIDO(+) = NOTA_SAIDA.SEQUENCIAL_PEDIDO\n"
    "   AND CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE\n"
    "   AND TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA(+) = NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA\n"
    "   AND CATEGORIA_PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO(+) = NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO\n"
    "   AND EMPRESA.CODIGO_EMPRESA(+) = NOTA_SAIDA.CODIGO_EMPRESA\n"
    "   AND ENTIDADE.ID_ENTIDADE(+) = CLIENTE.ID_ENTIDADE";

// Lists every invoice in key order, with no parameter; the company is joined outward, so an
// invoice whose company row is missing still lists with a null name and S.I.F.
const QStringList NotaFiscal = {
    "SELECT NS.SEQUENCIAL_NOTA_SAIDA, NS.NOTA_SAIDA, NS.CODIGO_EMPRESA, NS.SEQUENCIAL_ROMANEIO, NS.SITUACAO,",
    "       NS.TIPO_FRETE,",
    "       E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, E.SIF",
    "  FROM TALVO_MAT.NOTA_SAIDA NS, TALVO_FIS.EMPRESA E",
    " WHERE E.CODIGO_EMPRESA(+) = NS.CODIGO_EMPRESA",
    " ORDER BY NS.SEQUENCIAL_NOTA_SAIDA"};

// Product rows, then description rows (no product) and body observations, in the order keyed.
const QStringList ItemNota = {
    "SELECT /*PRG#4492*/ I.SEQUENCIAL_ITEM_SAIDA_PRODUTO, I.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO,",
    "       NVL(I.DESCRICAO, P.DESCRICAO_FATURAMENTO) DESCRICAO, I.QUANTIDADE,",
    "       I.CODIGO_SITUACAO_TRIBUTARIA, I.CODIGO_UNIDADE_MEDIDA, I.CODIGO_UNIDADE_MEDIDA_FATURAM,",
    "       I.PESO_LIQUIDO, I.VALOR_UNITARIO, CF.CODIGO_CLASSIFICACAO, CF.CODIGO_NCM,",
    "       I.TOTAL_ITEM, I.ALIQUOTA_ICMS, I.DESCONTO_SUFRAMA, I.OBSERVACAO_CORPO, NS.TIPO_FRETE,",
    "       NS.TOTAL_PRODUTOS, I.ALIQUOTA_IPI, I.VALOR_IPI",
    "  FROM TALVO_VEN.ITEM_SAIDA_PRODUTO I, TALVO_VEN.PRODUTO P, TALVO_FIS.CLASSIFICACAO_FISCAL CF,",
    "       TALVO_MAT.NOTA_SAIDA NS",
    " WHERE P.SEQUENCIAL_PRODUTO(+) = I.SEQUENCIAL_PRODUTO",
    "   AND CF.ID_CLASSIFICACAO_FISCAL(+) = P.ID_CLASSIFICACAO_FISCAL",
    "   AND NS.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA",
    "   AND I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida",
    " ORDER BY I.SEQUENCIAL_ITEM_SAIDA_PRODUTO"};

// The SUFRAMA rows of an invoice whose order category checks the registration and whose customer's
// registration is still valid on the issue date.
const char* const SuframaValido =
    "   AND CP.VALIDA_SUFRAMA = 1 AND C.SUFRAMA IS NOT NULL AND C.DATA_VALIDADE_SUFRAMA >= NS.DATA_EMISSAO";

// The rows of an invoice as its forms number them (TIPO): 1 the products, 2 the promotional and granted
// discounts, 3 the seal of its load, 4 to 6 its body observation in slices of 130, 7 the company's
// delivery-place note and 8, 9 the order's delivery place, 10 and 11 the SUFRAMA discount and code; with
// `grupos`, 12 the ICMS groups' observations. Products first by code (the lines of one product in the
// invoice's order: a tie would leave it to the engine's plan), then the rest by kind.
QStringList ItemNotaPorTipo(bool grupos) {
  // The columns shared by every made-up row, in the order of the product branch below, since UNION
  // ALL matches columns by position: with TIPO in front, each branch has 16 columns. %1 to %4 take
  // the description, total, SUFRAMA discount and body observation, and everything else is NULL. A
  // column added to one branch must be added here at the same position.
  const QString vazia = QStringLiteral(
      "NULL CODIGO_PRODUTO, %1 DESCRICAO, NULL CODIGO_NATUREZA_OPERACAO, NULL CODIGO_CLASSIFICACAO,"
      " NULL CODIGO_SITUACAO_TRIBUTARIA, NULL CODIGO_UNIDADE_MEDIDA, NULL QUANTIDADE, NULL PESO_LIQUIDO,"
      " NULL VALOR_UNITARIO, %2 TOTAL_ITEM, NULL ALIQUOTA_ICMS, %3 DESCONTO_SUFRAMA, %4 OBSERVACAO_CORPO,"
      " NULL TIPO_FRETE, NULL ORDEM_ITEM");
  // Puts the kind number in front of the shared columns, so linha(3, ...) starts "SELECT 3 TIPO,
  // NULL CODIGO_PRODUTO,". The four texts are substituted in one arg call, so the '%' inside the
  // discount description is not read as another placeholder.
  const auto linha = [&](int tipo, const QString& descricao, const QString& total, const QString& desconto,
                         const QString& observacao) {
    return QStringLiteral("SELECT %1 TIPO, ").arg(tipo) + vazia.arg(descricao, total, desconto, observacao);
  };
  // The FROM and WHERE for rows drawn from the invoice alone; each use appends its own "AND"
  // condition.
  const QString daNota =
      QStringLiteral("  FROM TALVO_MAT.NOTA_SAIDA NS WHERE NS.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida");
  // The body observation without carriage returns, cut into 130-character slices; %1 is the
  // 1-based start of the slice.
  const QString corpo = QStringLiteral("SUBSTR(REPLACE(NS.OBSERVACOES_CORPO, CHR(13), ''), %1, 130)");
  // Inner joins to the order, its delivery place and the company: an invoice without an order, or
  // whose order has no delivery place, gives no rows of kinds 7 to 9.
  const QString local = QStringLiteral(
      "  FROM TALVO_MAT.NOTA_SAIDA NS, TALVO_VEN.PEDIDO PE, TALVO_FIN.LOCAL_ENTREGA L, TALVO_FIS.EMPRESA E"
      " WHERE NS.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida AND PE.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO"
      "   AND L.SEQUENCIAL_LOCAL_ENTREGA = PE.SEQUENCIAL_LOCAL_ENTREGA AND E.CODIGO_EMPRESA = NS.CODIGO_EMPRESA");
  // Kinds 10 and 11 come only when the invoice passes the SUFRAMA condition above; otherwise
  // neither appears.
  const QString suframa =
      QStringLiteral(
          "  FROM TALVO_MAT.NOTA_SAIDA NS, TALVO_FIN.CLIENTE C, TALVO_VEN.CATEGORIA_PEDIDO CP"
          " WHERE NS.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida AND C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE"
          "   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO") +
      SuframaValido;
  // The product branch joins PRODUTO inwardly, so an item without a product gives no row here,
  // unlike ItemNota's outer join. ORDEM_ITEM is the item's key and is used last in the sort. The
  // discount branch takes only kinds PR and CO, and the seal row appears only when the invoice's
  // load has a seal number.
  QStringList sql = {
      "SELECT * FROM (",
      "SELECT /*PRG#4492*/ 1 TIPO, P.CODIGO_PRODUTO, NVL(I.DESCRICAO, P.DESCRICAO_FATURAMENTO) DESCRICAO,",
      "       TALVO_VEN.CODIGO_NATUREZA(NS.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,",
      "       (SELECT CF.CODIGO_CLASSIFICACAO FROM TALVO_FIS.CLASSIFICACAO_FISCAL CF",
      "         WHERE CF.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL) CODIGO_CLASSIFICACAO,",
      "       I.CODIGO_SITUACAO_TRIBUTARIA, I.CODIGO_UNIDADE_MEDIDA, I.QUANTIDADE, I.PESO_LIQUIDO, I.VALOR_UNITARIO,",
      "       I.TOTAL_ITEM, I.ALIQUOTA_ICMS, I.DESCONTO_SUFRAMA, NULL OBSERVACAO_CORPO, NS.TIPO_FRETE,",
      "       I.SEQUENCIAL_ITEM_SAIDA_PRODUTO ORDEM_ITEM",
      "  FROM TALVO_VEN.ITEM_SAIDA_PRODUTO I, TALVO_VEN.PRODUTO P, TALVO_MAT.NOTA_SAIDA NS",
      " WHERE P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO",
      "   AND NS.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA",
      "   AND I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida",
      "UNION ALL",
      linha(2, "DECODE(D.TIPO, 'PR', 'DESCONTO PROMOCIONAL ', 'DESCONTO CONCEDIDO ') || D.PERCENTUAL || '%'", "D.VALOR",
            "0", "NULL"),
      "  FROM TALVO_MAT.NOTA_SAIDA_DESCONTO D",
      " WHERE D.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida AND D.TIPO IN ('PR', 'CO')",
      "UNION ALL",
      linha(3, "'NUMERO DO LACRE..........:  ' || R.NUMERO_LACRE", "0", "0", "NULL"),
      "  FROM TALVO_MAT.NOTA_SAIDA NS, TALVO_VEN.ROMANEIO R",
      " WHERE NS.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida",
      "   AND R.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO AND R.NUMERO_LACRE IS NOT NULL"};
  // Slices 0 to 2 start at characters 1, 131 and 261 as kinds 4, 5 and 6, each only when not null;
  // text past character 390 is not printed.
  for (int fatia = 0; fatia < 3; ++fatia)
    sql << "UNION ALL" << linha(4 + fatia, "NULL", "0", "0", corpo.arg(1 + 130 * fatia)) << daNota
        << "   AND " + corpo.arg(1 + 130 * fatia) + " IS NOT NULL";
  // Kind 7 is the company's delivery-place note cut to 80 characters, only when present, and kinds
  // 8 and 9 are the delivery address in two lines. Kind 10 carries the sum of the SF discounts (0
  // when none) as DESCONTO_SUFRAMA, with a note citing the highest ICMS rate of the items. Kind 11
  // is the customer's SUFRAMA code.
  sql << "UNION ALL" << linha(7, "NULL", "0", "0", "SUBSTR(E.OBSERVACAO_LOCAL_ENTREGA, 1, 80)") << local
      << "   AND E.OBSERVACAO_LOCAL_ENTREGA IS NOT NULL"
      << "UNION ALL" << linha(8, "NULL", "0", "0", "'LOCAL DE ENTREGA: ' || L.ENDERECO || ' ' || L.NUMERO") << local
      << "UNION ALL" << linha(9, "NULL", "0", "0", "L.BAIRRO || ' - ' || L.CIDADE || ' - ' || L.CEP || ' - ' || L.UF")
      << local << "UNION ALL"
      << linha(10, "NULL", "0",
               "NVL((SELECT SUM(D.VALOR) FROM TALVO_MAT.NOTA_SAIDA_DESCONTO D"
               " WHERE D.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA AND D.TIPO = 'SF'), 0)",
               "'Desconto de ' || (SELECT MAX(I.ALIQUOTA_ICMS) FROM TALVO_VEN.ITEM_SAIDA_PRODUTO I"
               " WHERE I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA) || '% (Art. 84 do anexo I do RICMS)'")
      << suframa << "UNION ALL" << linha(11, "NULL", "0", "0", "'Cod. Suframa: ' || C.SUFRAMA") << suframa;
  // Kind 12 takes the order category from the order, where the other observation queries take it
  // from the invoice. It matches the product's ICMS group and the region of the customer's state,
  // and cuts each observation to 450 characters. DISTINCT gives one row per observation text
  // however many items share it, and RTRIM skips an observation of spaces alone.
  if (grupos)
    sql << "UNION ALL"
        << "SELECT DISTINCT 12 TIPO, " +
               vazia.arg("NULL", "0", "0", "SUBSTR(REPLACE(IG.OBSERVACAO, CHR(13), ''), 1, 450)")
        << "  FROM TALVO_VEN.ITEM_SAIDA_PRODUTO I, TALVO_VEN.PRODUTO P, TALVO_VEN.ITEM_GRUPO_ICMS IG,"
        << "       TALVO_MAT.NOTA_SAIDA NS, TALVO_VEN.PEDIDO PE, TALVO_FIN.CLIENTE C, TALVO_MAT.ESTADO E"
        << " WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida"
        << "   AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
        << "   AND NS.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA"
        << "   AND PE.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO"
        << "   AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = PE.SEQUENCIAL_CATEGORIA_PEDIDO"
        << "   AND IG.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS"
        << "   AND C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE"
        << "   AND E.UF = C.UF"
        << "   AND IG.DESTINO = E.CODIGO_REGIAO_UF"
        << "   AND RTRIM(IG.OBSERVACAO) IS NOT NULL";
  // DECODE sorts rows with a product code first and the made-up rows, whose code is NULL, after
  // them; those follow by kind. Within one product, lines sort by item key: two items of product
  // 15 keyed 40 and 41 print 40 first.
  sql << ") ORDER BY DECODE(CODIGO_PRODUTO, NULL, 1, 0), CODIGO_PRODUTO, TIPO, ORDEM_ITEM";
  return sql;
}

// The titles of the invoice's order that are unbound or bound to this invoice; the due date the billing
// settings ask for.
const QStringList Fatura = {
    "select /*PRG#4492*/ titulo_receber.numero_titulo,",
    "       decode(config.impressao_vencimento_fat, 'O', titulo_receber.data_vencimento_original,",
    "              titulo_receber.data_vencimento) data_vencimento,",
    "       titulo_receber.valor",
    "  from talvo_fin.titulo_receber titulo_receber, talvo_fin.relacionamento_titulo_receber rel,",
    "       talvo_mat.nota_saida ns, talvo.config_talvo config",
    " where ns.sequencial_nota_saida = :Sequencial_Nota_Saida",
    "   and rel.sequencial_pedido = ns.sequencial_pedido",
    "   and nvl(rel.sequencial_nota_saida, ns.sequencial_nota_saida) = ns.sequencial_nota_saida",
    "   and titulo_receber.sequencial_titulo_receber = rel.sequencial_titulo_receber"};

// The observations of the ICMS groups of the invoice's items, for the customer's region and the
// order's category.
QStringList ObservacaoIcms(int largura) {
  // largura is the cut of each observation; the constructor asks for 450 or 145. The order
  // category here is the invoice's own, and DISTINCT leaves one row per text. With no ORDER BY,
  // the row order is the engine's.
  return {"SELECT /*PRG#4492*/ DISTINCT",
          QStringLiteral("       SUBSTR(REPLACE(IG.OBSERVACAO, CHR(13), ''), 1, %1) OBSERVACAO").arg(largura),
          "  FROM TALVO_VEN.ITEM_SAIDA_PRODUTO I, TALVO_VEN.PRODUTO P, TALVO_VEN.ITEM_GRUPO_ICMS IG,",
          "       TALVO_MAT.NOTA_SAIDA NS, TALVO_FIN.CLIENTE C, TALVO_MAT.ESTADO E",
          " WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida",
          "   AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO",
          "   AND IG.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS",
          "   AND NS.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA",
          "   AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO",
          "   AND C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE",
          "   AND E.UF = C.UF",
          "   AND IG.DESTINO = E.CODIGO_REGIAO_UF",
          "   AND IG.OBSERVACAO IS NOT NULL"};
}

// Orders of the load whose representative works on commission type 3 (a merchant load).
const QStringList VerificaMarchant = {
    "SELECT /*PRG#4492*/ COUNT(*) QUANTIDADE", "  FROM TALVO_VEN.PEDIDO P, TALVO_FIN.REPRESENTANTE R",
    " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO", "   AND R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE",
    "   AND R.TIPO_COMISSAO = 3"};

// Invoices of the load billed for such an order.
const QStringList VerificaMarchantNota = {
    "SELECT /*PRG#4492*/ COUNT(*) QUANTIDADE",
    "  FROM TALVO_MAT.NOTA_SAIDA NS, TALVO_VEN.PEDIDO P, TALVO_FIN.REPRESENTANTE R",
    " WHERE NS.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO",
    "   AND P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO",
    "   AND R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE",
    "   AND R.TIPO_COMISSAO = 3"};

// QUANTIDADE counts every tax row of the invoice of these types before DISTINCT merges equal rows:
// three rows of which two are equal print as two rows, each with QUANTIDADE 3.
const QStringList Resumo = {"SELECT /*PRG#4492*/ DISTINCT T.CODIGO_NATUREZA_OPERACAO, T.BASE_CALCULO, T.ALIQUOTA,",
                            "       T.IMPOSTO_DEBITADO, SUBSTR(T.OBSERVACOES, 1, 20) OBSERVACAO,",
                            "       (SELECT COUNT(*) FROM TALVO_FIS.TRIBUTACAO_SAIDA X",
                            "         WHERE X.SEQUENCIAL_NOTA_SAIDA = T.SEQUENCIAL_NOTA_SAIDA",
                            "           AND X.CODIGO_TIPO_IMPOSTO = 1 AND X.CODIGO_TIPO_TRIBUTACAO = 1) QUANTIDADE",
                            "  FROM TALVO_FIS.TRIBUTACAO_SAIDA T",
                            " WHERE T.SEQUENCIAL_NOTA_SAIDA = :Sequencial_nota_saida",
                            "   AND T.CODIGO_TIPO_IMPOSTO = 1", "   AND T.CODIGO_TIPO_TRIBUTACAO = 1",
                            // The rows by rate, as the invoice's items were taxed: DISTINCT alone leaves
                            // the order to the engine's plan.
                            " ORDER BY T.ALIQUOTA"};

// A zero or negative price gives no row, so an absent price and a price of 0 look the same.
const QStringList VerificaPauta = {"SELECT /*PRG#4492*/ I.preco", "  FROM TALVO_VEN.ITEM_PRECO I",
                                   " WHERE I.sequencial_produto = :Sequencial_Produto",
                                   "   AND I.sequencial_tabela_preco = :Sequencial_Tabela_Preco", "   AND I.preco > 0"};

// The rate and base reduction of the ICMS group item that applies to a product of an order: the order's
// category, the product's group and the region of the customer's state.
const QStringList VerificaReducao = {"select /*PRG#4492*/ ig.aliquota, ig.reducao",
                                     "  from talvo_ven.item_grupo_icms ig, talvo_ven.pedido p, talvo_ven.produto pr,",
                                     "       talvo_fin.cliente c, talvo_mat.estado e",
                                     " where p.sequencial_pedido = :sequencial_pedido",
                                     "   and pr.sequencial_produto = :sequencial_produto",
                                     "   and ig.sequencial_categoria_pedido = p.sequencial_categoria_pedido",
                                     "   and ig.sequencial_grupo_icms = pr.sequencial_grupo_icms",
                                     "   and c.codigo_cliente = p.codigo_cliente",
                                     "   and e.uf = c.uf",
                                     "   and ig.destino = e.codigo_regiao_uf"};

// Gives no row when the company has no parameters row.
const QStringList Parametros = {
    "SELECT /*PRG#4492*/ p.imprime_frete_nota, p.percentual_base, p.serie, p.utiliza_selo_fiscal,",
    "       p.imprime_tipo_nota, p.imprime_ipi_nota", "  FROM TALVO_VEN.PARAMETROS p",
    " WHERE p.codigo_empresa = :CODIGO_EMPRESA"};

// The freight price table of the customer's city and the invoice's company for the freight mode asked
// (the invoice's); freight type 1 when the table has none.
const QStringList Frete = {"SELECT /*PRG#4492*/ NS.CODIGO_CLIENTE, NS.FRETE, NVL(TF.ALIQUOTA_ICMS, 0) ALIQUOTA_ICMS,",
                           "       NVL(TF.TIPO_FRETE, 1) TIPO_FRETE",
                           "  FROM TALVO_MAT.NOTA_SAIDA NS, TALVO_FIN.CLIENTE C, TALVO_VEN.TABELA_FRETE TF",
                           " WHERE NS.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida",
                           "   AND C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE",
                           "   AND TF.CODIGO_CIDADE(+) = C.CODIGO_CIDADE",
                           "   AND TF.CODIGO_EMPRESA(+) = NS.CODIGO_EMPRESA",
                           "   AND TF.MODALIDADE(+) = :TIPO_FRETE"};

// The states of the invoice's company and of its destination.
const QStringList PesquisaEmpresa = {"SELECT /*PRG#4492*/ E.UF UF_EMPRESA, C.UF UF_NOTA",
                                     "  FROM TALVO_FIS.EMPRESA E, TALVO_MAT.NOTA_SAIDA NS, TALVO_FIN.CLIENTE C",
                                     " WHERE E.CODIGO_EMPRESA = :codigo_empresa",
                                     "   AND NS.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida",
                                     "   AND C.CODIGO_CLIENTE(+) = NS.CODIGO_CLIENTE"};

// MAX takes the invoice's gross weight, which is the same on every joined row, because the
// statement aggregates. An invoice without items still gives one row, with both columns null.
const QStringList PesoNota = {"SELECT SUM(I.PESO_LIQUIDO) PESO_LIQUIDO, MAX(NS.PESO_BRUTO) PESO_BRUTO",
                              "  FROM TALVO_VEN.ITEM_SAIDA_PRODUTO I, TALVO_MAT.NOTA_SAIDA NS",
                              " WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA",
                              "   AND I.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA"};

// The order's titles, unbound or bound to this invoice, take the invoice number before their "-".
const QStringList RenumeraTitulos = {
    "  UPDATE TALVO_FIN.TITULO_RECEBER",
    "     SET NUMERO_TITULO = TO_CHAR(:nota) || SUBSTR(NUMERO_TITULO, TALVO.POS(NUMERO_TITULO, '-'))",
    "   WHERE SEQUENCIAL_TITULO_RECEBER IN",
    "         (SELECT R.SEQUENCIAL_TITULO_RECEBER FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R",
    "           WHERE R.SEQUENCIAL_PEDIDO = :sequencial_pedido",
    "             AND NVL(R.SEQUENCIAL_NOTA_SAIDA, :sequencial_nota_saida) = :sequencial_nota_saida);"};

// Runs the renumbering alone, in a block that commits itself, so the change is permanent once the
// block runs.
QStringList AtualizaTitulo() { return QStringList{"BEGIN"} + RenumeraTitulos + QStringList{"  COMMIT;", "END;"}; }

// The printed state: the invoice, the order's print date, the titles and the company's last number, which
// is only ever raised (a reprint under an older number never lowers it), then what else the block names.
QStringList AtualizaEstado(const QString& situacao, const QStringList& depois) {
  // situacao is the SET list of the invoice's update, inserted as text. The block then stamps the
  // order's print date with SYSDATE, renumbers the titles, raises the company's last number, runs
  // depois and commits once at the end. With a last number of 500, printing 480 leaves 500 and
  // printing 501 sets 501.
  return QStringList{"BEGIN",
                     "  UPDATE TALVO_MAT.NOTA_SAIDA",
                     "     SET " + situacao,
                     "   WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida;",
                     "  UPDATE TALVO_VEN.PEDIDO SET DATA_IMPRESSAO_NOTA = SYSDATE",
                     "   WHERE SEQUENCIAL_PEDIDO = :sequencial_pedido;"} +
         RenumeraTitulos +
         QStringList{"  UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA",
                     "     SET SEQUENCIA_NOTA = GREATEST(SEQUENCIA_NOTA, :nota)",
                     "   WHERE CODIGO_EMPRESA = :empresa;"} +
         depois + QStringList{"  COMMIT;", "END;"};
}

// Also sets the series and kind from :serie and :especie, and writes the printed number into the
// invoice's entity current-account rows. NVL makes a null document count as different, and a row
// that already holds the number is left untouched.
QStringList AtualizaNotaC() {
  return AtualizaEstado(
      "SITUACAO = 'I', SERIE = :serie, ESPECIE = :especie, NOTA_SAIDA = :nota",
      {"  UPDATE TALVO_FIN.CONTA_CORRENTE_ENTIDADE SET DOCUMENTO = TO_CHAR(:nota)",
       "   WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida", "     AND NVL(DOCUMENTO, ' ') <> TO_CHAR(:nota);"});
}

// Series 1 and the number printed now: the editions that write every invoice they print.
QStringList AtualizaNota() { return AtualizaEstado("SITUACAO = 'I', SERIE = '1', NOTA_SAIDA = :nota", {}); }

// The ICMS-group items behind the observations of an invoice's items.
const QStringList OrigemObservacoesDosGrupos = {
    "  FROM TALVO_VEN.ITEM_SAIDA_PRODUTO I, TALVO_VEN.PRODUTO P, TALVO_VEN.ITEM_GRUPO_ICMS IG,",
    "       TALVO_MAT.NOTA_SAIDA NS",
    " WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA",
    "   AND P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO",
    "   AND IG.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS",
    "   AND NS.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA",
    "   AND IG.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO",
    "   AND IG.OBSERVACAO IS NOT NULL"};

// The ICMS-group observations of an invoice's items, "(group) observation".
const QStringList ObservacoesDosGrupos =
    QStringList{"SELECT DISTINCT '(' || P.SEQUENCIAL_GRUPO_ICMS || ') ' || IG.OBSERVACAO OBSERVACAO"} +
    OrigemObservacoesDosGrupos;

// The same, each with the keys that print it in the order of its first item, then of its rule's region
// (ORDEM_ITEM, ORDEM_DESTINO): a list of them follows the items on every engine.
const QStringList ObservacoesDosGruposEmOrdem =
    QStringList{"SELECT '(' || P.SEQUENCIAL_GRUPO_ICMS || ') ' || IG.OBSERVACAO OBSERVACAO,",
                "       MIN(I.SEQUENCIAL_ITEM_SAIDA_PRODUTO) ORDEM_ITEM, MIN(IG.DESTINO) ORDEM_DESTINO"} +
    OrigemObservacoesDosGrupos + QStringList{" GROUP BY P.SEQUENCIAL_GRUPO_ICMS, IG.OBSERVACAO"};

// Product rows in the order keyed, then one row per discount, then the ICMS-group observations.
QStringList ItemNotaVirtonel() {
  // Product rows (TIPO_LINHA 1) apply the item's discount to the unit value and total it over the
  // net weight: unit 10.00 with DESCONTO 5 gives 9.50, and a net weight of 12.5 gives 118.75; a
  // null DESCONTO counts as 0. Kind 2 is one row per discount of any type, and kind 3 the ordered
  // group observations. Every branch has 17 columns in the same order, matched by position.
  return QStringList{
             "SELECT * FROM (",
             "SELECT 1 TIPO_LINHA, I.SEQUENCIAL_ITEM_SAIDA_PRODUTO ID_ITEM_SAIDA_PRODUTO,",
             "       DECODE(P.SEQUENCIAL_GRUPO_ICMS, NULL, NULL, '(' || P.SEQUENCIAL_GRUPO_ICMS || ')') CODIGO_GRUPO,",
             "       P.CODIGO_PRODUTO, NVL(I.DESCRICAO, P.DESCRICAO_FATURAMENTO) NOME_PRODUTO, I.QUANTIDADE,",
             "       I.CODIGO_SITUACAO_TRIBUTARIA, I.CODIGO_UNIDADE_MEDIDA, I.PESO_LIQUIDO,",
             "       I.VALOR_UNITARIO * (1 - NVL(I.DESCONTO, 0) / 100) VALOR_UNITARIO,",
             "       ROUND(I.PESO_LIQUIDO * I.VALOR_UNITARIO * (1 - NVL(I.DESCONTO, 0) / 100), 2) VALOR_TOTAL_PRODUTO,",
             "       I.ALIQUOTA_ICMS, I.ALIQUOTA_IPI, I.VALOR_IPI, NULL OBSERVACAO, 0 ORDEM_ITEM, 0 ORDEM_DESTINO",
             "  FROM TALVO_VEN.ITEM_SAIDA_PRODUTO I, TALVO_VEN.PRODUTO P",
             " WHERE P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO",
             "   AND I.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA",
             "UNION ALL",
             "SELECT 2, 0, NULL, NULL, 'DESCONTO ' || D.TIPO, 0, NULL, NULL, 0, 0, D.VALOR, NULL, NULL, NULL, NULL, 0, "
             "0",
             "  FROM TALVO_MAT.NOTA_SAIDA_DESCONTO D",
             " WHERE D.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA",
             "UNION ALL",
             "SELECT 3, 0, NULL, NULL, NULL, 0, NULL, NULL, 0, 0, 0, NULL, NULL, NULL, G.OBSERVACAO,",
             "       G.ORDEM_ITEM, G.ORDEM_DESTINO",
             "  FROM ("} +
         ObservacoesDosGruposEmOrdem +
         QStringList{") G", ") ORDER BY TIPO_LINHA, ID_ITEM_SAIDA_PRODUTO, ORDEM_ITEM, ORDEM_DESTINO"};
}

// Product rows by unit and code, then one row per discount, the ICMS-group observations and the
// invoice's observations; every row but a product's has ID_ITEM_SAIDA_PRODUTO 0.
QStringList ItemPedido() {
  // Here the product total is taken over the quantity, not the weight: 4 × 2.50 with DESCONTO 10
  // gives 9.00. Kind 4 is the invoice's observations, only when present. The branches match by
  // position over 16 columns. The sort orders by kind, then products by unit of measure, code and
  // item key, and the made-up rows, all keyed 0, by ORDEM_ITEM and ORDEM_DESTINO.
  return QStringList{
             "SELECT * FROM (",
             "SELECT 1 TIPO_LINHA, I.SEQUENCIAL_ITEM_SAIDA_PRODUTO ID_ITEM_SAIDA_PRODUTO, P.CODIGO_PRODUTO,",
             "       NVL(I.DESCRICAO, P.DESCRICAO_FATURAMENTO) NOME_PRODUTO, NULL NOME_LINHA,",
             "       P.CLASSIFICACAO_FISCAL, I.CODIGO_SITUACAO_TRIBUTARIA, I.CODIGO_UNIDADE_MEDIDA, I.QUANTIDADE,",
             "       I.VALOR_UNITARIO, ROUND(I.QUANTIDADE * I.VALOR_UNITARIO * (1 - NVL(I.DESCONTO, 0) / 100), 2) "
             "VALOR_TOTAL_PRODUTO,",
             "       I.ALIQUOTA_ICMS, NULL OBSERVACAO, P.OBSERVACAO OBSERVACAO_PRODUTO, 0 ORDEM_ITEM, 0 ORDEM_DESTINO",
             "  FROM TALVO_VEN.ITEM_SAIDA_PRODUTO I, TALVO_VEN.PRODUTO P",
             " WHERE P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO",
             "   AND I.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA",
             "UNION ALL",
             "SELECT 2, 0, NULL, 'DESCONTO ' || D.TIPO, NULL, NULL, NULL, NULL, 0, 0, D.VALOR, NULL, NULL, NULL, 0, 0",
             "  FROM TALVO_MAT.NOTA_SAIDA_DESCONTO D",
             " WHERE D.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA",
             "UNION ALL",
             "SELECT 3, 0, NULL, NULL, NULL, NULL, NULL, NULL, 0, 0, 0, NULL, G.OBSERVACAO, NULL, G.ORDEM_ITEM,",
             "       G.ORDEM_DESTINO",
             "  FROM ("} +
         ObservacoesDosGruposEmOrdem +
         QStringList{") G",
                     "UNION ALL",
                     "SELECT 4, 0, NULL, NULL, NULL, NULL, NULL, NULL, 0, 0, 0, NULL, NS.OBSERVACOES, NULL, 0, 0",
                     "  FROM TALVO_MAT.NOTA_SAIDA NS",
                     " WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA AND NS.OBSERVACOES IS NOT NULL",
                     ") ORDER BY TIPO_LINHA, CODIGO_UNIDADE_MEDIDA, CODIGO_PRODUTO, ID_ITEM_SAIDA_PRODUTO, ORDEM_ITEM,",
                     "  ORDEM_DESTINO"};
}

// The titles of the invoice's order that carry its number before their last two characters. Compared as
// texts: a title keyed by hand ('AV-1') holds no number to compare.
const QStringList TituloNota = {
    "SELECT T.NUMERO_TITULO,",
    "       TO_CHAR(DECODE(C.IMPRESSAO_VENCIMENTO_FAT, 'O', T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO), "
    "'DD/MM/YYYY') VENCIMENTO,",
    "       T.VALOR VALOR_PARCELA",
    "  FROM TALVO_FIN.TITULO_RECEBER T, TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R, TALVO_MAT.NOTA_SAIDA NS,",
    "       TALVO.CONFIG_TALVO C",
    " WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA",
    "   AND R.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO",
    "   AND T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER",
    "   AND SUBSTR(T.NUMERO_TITULO, 1, LENGTH(T.NUMERO_TITULO) - 2) = TO_CHAR(NS.NOTA_SAIDA)",
    " ORDER BY T.NUMERO_TITULO"};

// The observations printed under the items: ICMS groups and the invoice's own.
QStringList ObsPalquena() {
  // UNION, unlike UNION ALL, removes duplicates, so an invoice observation equal to a group's text
  // prints once. With no ORDER BY, the row order is the engine's.
  return ObservacoesDosGrupos +
         QStringList{"UNION", "SELECT NS.OBSERVACOES FROM TALVO_MAT.NOTA_SAIDA NS",
                     " WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA AND NS.OBSERVACOES IS NOT NULL"};
}

// The titles of the selected invoices; the prints add the selection and the order.
const char* const Duplicata =
    "select /*PRG#4492*/ tit.sequencial_titulo_receber, tit.data_emissao, tit.numero_titulo,\n"
    "       decode(c.impressao_vencimento_fat, 'O', tit.data_vencimento_original, tit.data_vencimento) "
    "data_vencimento,\n"
    "       tit.desconto, tit.data_desconto, tit.valor, nf.nota_saida,\n"
    "       cli.razao_social, cli.endereco ||' '|| cli.numero endereco, cli.cep, cli.cgc, cli.inscricao_estadual,\n"
    "       cli.cidade descricao, cli.uf\n"
    "  from talvo_fin.relacionamento_titulo_receber r, talvo_fin.titulo_receber tit, talvo_mat.nota_saida nf,\n"
    "       talvo_fin.cliente cli, talvo.config_talvo c\n"
    " where tit.sequencial_titulo_receber = r.sequencial_titulo_receber\n"
    "   and nf.sequencial_nota_saida = r.sequencial_nota_saida\n"
    "   and cli.codigo_cliente = nf.codigo_cliente\n"
    "   and tit.data_baixa is null";

// The customer's billing address, as the palquena and merchant bills print it.
const QStringList Cobranca = {
    "       cli.razao_social, cli.endereco ||' '|| cli.numero endereco, cli.cep, cli.cgc, cli.tipo_pessoa,",
    "       cli.inscricao_estadual, cli.cidade descricao, cli.uf,",
    "       nvl(cli.endereco_cobranca, cli.endereco) ||' '|| nvl(cli.numero_cobranca, cli.numero) endereco_cobranca,",
    "       nvl(cli.cidade_cobranca, cli.cidade) praca_pagamento,",
    "       nvl(cli.uf_cobranca, cli.uf) uf_cobranca, nvl(cli.cep_cobranca, cli.cep) cep_cobranca"};

// Takes only unsettled titles (no data_baixa) of the invoices whose keys stand in
// TALVO.CLAUSULA_IN under CHAVE 0, ordered by invoice and then title number. Each billing column
// falls back to the main address on its own, so a customer with a billing street but no billing
// number prints that street with the main number.
const QStringList DuplicataPalquena =
    QStringList{"select /*PRG#4492*/ tit.sequencial_titulo_receber, tit.data_emissao, tit.numero_titulo,",
                "       tit.data_vencimento, tit.desconto, tit.data_desconto, tit.valor valor_duplicata,",
                "       tit.mora_diaria, nf.nota_saida, nf.valor_total valor_nota_saida,"} +
    Cobranca +
    QStringList{"  from talvo_fin.relacionamento_titulo_receber r, talvo_fin.titulo_receber tit,",
                "       talvo_mat.nota_saida nf, talvo_fin.cliente cli",
                " where tit.sequencial_titulo_receber = r.sequencial_titulo_receber",
                "   and nf.sequencial_nota_saida = r.sequencial_nota_saida",
                "   and cli.codigo_cliente = nf.codigo_cliente",
                "   and tit.data_baixa is null",
                "   and nf.sequencial_nota_saida in ( SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 0)",
                " order by nf.nota_saida, tit.numero_titulo"};

// A merchant buys the whole load: one bill per invoice, numbered as the invoice with "-1", due on
// presentation; no title stands behind it.
const QStringList DuplicataMarchant =
    QStringList{
        "select /*PRG#4492*/ 0 sequencial_titulo_receber, nf.data_emissao, nf.nota_saida ||'-1' numero_titulo,",
        "       nf.data_emissao data_vencimento, 0 desconto, null data_desconto, nf.valor_total valor,",
        "       nf.valor_total valor_duplicata, 0 mora_diaria, nf.nota_saida, nf.valor_total valor_nota_saida,"} +
    Cobranca +
    QStringList{"  from talvo_mat.nota_saida nf, talvo_fin.cliente cli",
                " where cli.codigo_cliente = nf.codigo_cliente"};

}  // namespace

// Every member below is created, owned and named by the form. SqlImprimeNota and SqlDuplicata are
// set before the queries that copy their text.
TF_Nota_Faturada::TF_Nota_Faturada(rtl::TComponent* owner) : THostForm(owner) {
  SetName(QStringLiteral("F_Nota_Faturada"));
  RDprint = Member<rdprint::TRDprint>("RDprint");
  // As the form is designed; the editions that set no page of their own print on it.
  RDprint->TamanhoQteLinhas = 72;
  RDprint->TamanhoQteColunas = 170;
  RDprint->TamanhoQteLPP = rdprint::Seis;
  RDprint->FonteTamanhoPadrao = rdprint::S20cpp;
  RDprint->UsaGerenciadorImpr = true;
  RDprint->OpcoesPreview.Preview = false;
  // RDprint1 to RDprint3 keep the component's default settings. RDprint4 gets only its line
  // spacing, the spooler and preview off, so its page size stays at the default.
  RDprint1 = Member<rdprint::TRDprint>("RDprint1");
  RDprint2 = Member<rdprint::TRDprint>("RDprint2");
  RDprint3 = Member<rdprint::TRDprint>("RDprint3");
  RDprint4 = Member<rdprint::TRDprint>("RDprint4");
  RDprint4->TamanhoQteLPP = rdprint::Seis;
  RDprint4->UsaGerenciadorImpr = true;
  RDprint4->OpcoesPreview.Preview = false;
  PrintDialog1 = Member<ui::TPrintDialog>("PrintDialog1");

  Q_Nota_Fiscal = Query("Q_Nota_Fiscal", NotaFiscal);
  // The header statement is kept whole in SqlImprimeNota and given to Q_Imprime_Nota as a single
  // SQL line that holds its own line breaks. As built, it has no parameter and selects every
  // invoice.
  SqlImprimeNota = QString::fromUtf8(CabecalhoNota);
  Q_Imprime_Nota = Query("Q_Imprime_Nota", {SqlImprimeNota});
  // Three queries share ItemNota's text but are separate components, each with its own parameter
  // and cursor.
  Q_Item_Nota = Query("Q_Item_Nota", ItemNota);
  Q_Item_Nota_Frig = Query("Q_Item_Nota_Frig", ItemNota);
  Q_Item_Nota_MetodoC = Query("Q_Item_Nota_MetodoC", ItemNota);
  // The same kinds of rows, first without and then with the ICMS-group observations of kind 12.
  Q_Item_Nota_Marvosk = Query("Q_Item_Nota_Marvosk", ItemNotaPorTipo(false));
  Q_Item_Nota_Geral = Query("Q_Item_Nota_Geral", ItemNotaPorTipo(true));
  Q_Item_Nota_Virtonel = Query("Q_Item_Nota_Virtonel", ItemNotaVirtonel());
  Q_Item_Pedido = Query("Q_Item_Pedido", ItemPedido());
  Q_Fatura = Query("Q_Fatura", Fatura);
  Q_TituloNota = Query("Q_TituloNota", TituloNota);
  // Two observation queries cut at 450 characters and one at 145.
  Q_Observacao = Query("Q_Observacao", ObservacaoIcms(450));
  Q_Observacao_MetodoC = Query("Q_Observacao_MetodoC", ObservacaoIcms(450));
  Q_ObservacaoMarchant = Query("Q_ObservacaoMarchant", ObservacaoIcms(145));
  Q_Obs_Palquena = Query("Q_Obs_Palquena", ObsPalquena());
  Q_VerificaMarchant = Query("Q_VerificaMarchant", VerificaMarchant);
  Q_VerificaMarchantNota = Query("Q_VerificaMarchantNota", VerificaMarchantNota);
  Q_Resumo = Query("Q_Resumo", Resumo);
  Q_VerificaPauta = Query("Q_VerificaPauta", VerificaPauta);
  Q_VerificaReducao = Query("Q_VerificaReducao", VerificaReducao);
  Q_Parametros = Query("Q_Parametros", Parametros);
  Q_Frete = Query("Q_Frete", Frete);
  Q_PesoNota = Query("Q_PesoNota", PesoNota);
  Q_PesquisaEmpresa = Query("Q_PesquisaEmpresa", PesquisaEmpresa);
  // The three update queries hold PL/SQL blocks that return no rows. All three bind :nota,
  // :sequencial_pedido and :sequencial_nota_saida; the two state updates also bind :empresa, and
  // Q_Atualiza_NotaC also binds :serie and :especie.
  Q_Atualiza_Titulo = Query("Q_Atualiza_Titulo", AtualizaTitulo());
  Q_Atualiza_NotaC = Query("Q_Atualiza_NotaC", AtualizaNotaC());
  Q_Atualiza_Nota = Query("Q_Atualiza_Nota", AtualizaNota());

  RDPrintDup = Member<rdprint::TRDprint>("RDPrintDup");
  // The duplicate component prints 36 lines of 80 columns at 6 lines and 10 characters per inch.
  RDPrintDup->TamanhoQteLinhas = 36;
  RDPrintDup->TamanhoQteColunas = 80;
  RDPrintDup->TamanhoQteLPP = rdprint::Seis;
  RDPrintDup->FonteTamanhoPadrao = rdprint::S10cpp;
  // SqlDuplicata holds the base text, and Q_Impressao_Duplicata starts with it as one line.
  SqlDuplicata = QString::fromUtf8(Duplicata);
  Q_Impressao_Duplicata = Query("Q_Impressao_Duplicata", {SqlDuplicata});
  Q_Impressao_Duplicata_Palquena = Query("Q_Impressao_Duplicata_Palquena", DuplicataPalquena);
  // As built, the statement has no invoice filter: it lists every invoice with its customer.
  Q_Duplicata_Marchant = Query("Q_Duplicata_Marchant", DuplicataMarchant);
  // Created with an empty statement.
  Q_Titulo_Observacao = Query("Q_Titulo_Observacao");

  // Both edits start with empty text.
  EditExtenso1 = Member<TEdit>("EditExtenso1");
  EditExtenso2 = Member<TEdit>("EditExtenso2");
}

}  // namespace host
