/*
 * Hands SQL statement texts to the LibraryStatement parameterized suite in two groups, TradeBill
 * and BankSlip, and each string becomes one test instance. What is checked on each text is up to
 * that suite's tests. The texts keep their mixed case, their named binds such as :p and :seq, and
 * their spacing exactly as written.
 */
#include "tests/standin/LibraryStatement.h"

// Trade-bill texts cover a title's invoice index value and the open titles (data_baixa null) with
// client, species, representative, bank and invoice date. They also cover a title's observations,
// the rural property behind a point-of-sale sale, and whether a contract-discount instruction
// applies. The rest mark a bill, list invoice payment-term installments and read the species type.
// The UPDATE touches only rows still at 'G', so running it twice changes nothing more. gtest names
// the instances by position, so inserting a text renames every instance after it.
INSTANTIATE_TEST_SUITE_P(
    TradeBill, LibraryStatement,
    ::testing::Values(
        "SELECT TALVO_FIN__VALOR_INDICE(t.codigo_indice, n.data_emissao) valor_indice, i.mascara, i.descricao"
        "  FROM talvo_fin.titulo_receber t, talvo_mat.nota_saida n, talvo_ven.pedido p,"
        "       talvo_fin.relacionamento_titulo_receber r, talvo_fin.indice i"
        " WHERE t.sequencial_titulo_receber = r.sequencial_titulo_receber"
        "   AND r.sequencial_pedido = p.sequencial_pedido AND p.sequencial_pedido = n.sequencial_pedido"
        "   AND t.codigo_indice = i.codigo_indice AND t.sequencial_titulo_receber = :p",
        "select titulo.sequencial_titulo_receber, titulo.numero_titulo, titulo.data_emissao,"
        "       titulo.data_vencimento_original, titulo.data_vencimento, c.impressao_vencimento_fat,"
        "       titulo.valor, titulo.desconto, titulo.data_desconto, ec.descricao, cli.razao_social,"
        "       cli.endereco ||' '|| CLI.NUMERO, cli.cep, cli.cgc, cli.tipo_pessoa, cli.inscricao_estadual,"
        "       cli.endereco_cobranca ||' '|| CLI.NUMERO_COBRANCA, cli.cep_cobranca, cli.cidade_cobranca,"
        "       cli.uf_cobranca, cli.bairro_cobranca, cli.bairro, cli.cidade, cli.uf,"
        "       rep.codigo_representante ||' - '||rep.razao_social, banco.codigo_banco||' - '||banco.nome,"
        "       titulo.abatimento, ns.data_saida"
        "  from talvo_fin.titulo_receber titulo"
        "  join talvo_fin.cliente cli on cli.codigo_cliente = titulo.codigo_cliente"
        "  join talvo_fin.especie_cobranca ec on titulo.id_especie_cobranca = ec.id_especie_cobranca"
        "  left join talvo_fin.representante rep on titulo.codigo_representante = rep.codigo_representante"
        "  left join talvo_fin.banco on titulo.codigo_banco = banco.codigo_banco"
        "  left join talvo_fin.relacionamento_titulo_receber rt"
        "    on titulo.sequencial_titulo_receber = rt.sequencial_titulo_receber"
        "  left join talvo_mat.nota_saida ns on rt.sequencial_nota_saida = ns.sequencial_nota_saida,"
        "       TALVO.config_talvo c"
        " where titulo.data_baixa is null order by titulo.sequencial_titulo_receber",
        "select t.id_titulo_receber_observacao, t.sequencial_titulo_receber, t.observacao1, t.observacao2,"
        "       t.observacao3, t.observacao4 From Talvo_fin.titulo_receber_observacao t"
        " Where t.sequencial_titulo_receber = :sequencial_titulo_receber",
        "SELECT p.inscricao_produtor, p.endereco, p.cidade, p.cep, p.uf, tr.sequencial_titulo_receber"
        "  FROM talvo_fin.titulo_receber tr, talvo_fin.relacionamento_titulo_receber r, talvo_fin.venda_pdv v,"
        "       talvo_coop.propriedade_rural p"
        " WHERE tr.sequencial_titulo_receber = r.sequencial_titulo_receber AND r.Id_Venda_Pdv = v.Id_Venda_Pdv"
        "   AND v.Id_Propriedade_Rural = p.Id_Propriedade_Rural AND tr.sequencial_titulo_receber = :p",
        "SELECT 1 FROM talvo_fin.instrucao_titulo i, talvo_fin.instrucao_cobranca ic"
        " WHERE i.codigo_instrucao_cobranca = ic.codigo_instrucao_cobranca AND ic.campo_modificacao = 'A'"
        "   AND EXISTS (SELECT 1 FROM talvo_fin.relacionamento_titulo_receber r, talvo_ven.pedido p,"
        "                             talvo_ven.item_pedido ip"
        "                WHERE p.sequencial_pedido = r.sequencial_pedido AND p.sequencial_pedido = ip.sequencial_pedido"
        "                  AND ip.desconto_contratual > 0"
        "                  AND r.sequencial_titulo_receber = i.sequencial_titulo_receber)"
        "   AND i.sequencial_titulo_receber = :sequencial_titulo_receber",
        "UPDATE talvo_fin.titulo_receber SET situacao_duplicata = 'I'"
        " WHERE sequencial_titulo_receber = :p AND situacao_duplicata = 'G'",
        // trade bills for invoices without titles: the installments of the payment terms
        "select nf.data_emissao + pc.quantidade_dias, nf.desconto, nf.valor_total, cli.bairro, cid.descricao, cid.uf"
        "  from talvo_mat.nota_saida nf, talvo_fin.cliente cli, talvo_ven.pedido p,"
        "       talvo_ven.condicao_pagamento c, talvo_ven.parcela_condicao pc"
        "  left join talvo_fin.cidade cid on cid.codigo = cli.codigo_cidade"
        " where cli.codigo_cliente = nf.codigo_cliente and nf.sequencial_pedido = p.sequencial_pedido"
        "   and p.sequencial_condicao_pagamento = c.sequencial_condicao_pagamento"
        "   and c.sequencial_condicao_pagamento = pc.sequencial_condicao_pagamento",
        "select e.tipo from talvo_fin.especie_cobranca e"));

// Bank-slip texts: storing the bank's number for a title with SITUACAO 'I', reading its second
// observation, and the host's title list. That list takes the next slip number as
// NUMERO_ULTIMO_BOLETO plus one from the title's species row. These instances are also named by
// position within this group.
INSTANTIATE_TEST_SUITE_P(
    BankSlip, LibraryStatement,
    ::testing::Values(
        "update TALVO_FIN.TITULO_RECEBER set NUMERO_TITULO_BANCO = :numero_titulo_banco, SITUACAO = 'I'"
        " where SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber",
        "Select Observacao2 from Talvo_Fin.Titulo_Receber_Observacao where sequencial_titulo_receber = :seq",
        // the host's titles for the slips
        "SELECT E.NUMERO_ULTIMO_BOLETO + 1 numero_primeiro_boleto, T.SEQUENCIAL_TITULO_RECEBER,"
        "       T.DATA_VENCIMENTO, T.DATA_EMISSAO, T.NUMERO_TITULO, T.VALOR, C.CIDADE, C.CEP, C.ENDERECO, C.BAIRRO,"
        "       C.RAZAO_SOCIAL || ' - ' || C.CGC NOME_CGC_CLIENTE, C.RAZAO_SOCIAL, C.CGC CNPJ_CLIENTE, C.UF,"
        "       T.MORA_DIARIA, T.PERCENTUAL_MORA MORA, EMP.CNPJ, C.CODIGO_CLIENTE, T.CODIGO_REPRESENTANTE,"
        "       T.DESCONTO VALOR_DESCONTO, T.DATA_DESCONTO, E.VALOR_MINIMO_BOLETO, E.TAXA_ADICIONAL,"
        "       E.OBSERVACAO observacao_especie"
        "  FROM TALVO_FIN.TITULO_RECEBER T, TALVO_FIN.CLIENTE C, TALVO_FIN.ESPECIE_COBRANCA E,"
        "       TALVO_FIS.EMPRESA EMP"
        " WHERE C.CODIGO_CLIENTE = T.CODIGO_CLIENTE AND E.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA"));
