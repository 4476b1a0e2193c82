-- Demo data: customer returns of company 1, each backed by an entry invoice of the plant and referring
-- to the outgoing invoices the goods had left on.
--   801  João Carlos Pereira (MS) sends back part of invoice 1234 (1002), which carried a promotional
--        discount; entry invoice 1229, not yet printed
--   802  Supermercados Boa Mesa (SP), goods of invoice 585 (1006) of company 2; printed before with
--        company 2's entry 586
--   803  João Carlos Pereira (MS) again, a second return of invoice 1234 (1002); cancelled
-- Every invoice referred to is printed, so each return names its number whatever is printed first.
-- The rural property 1 may be chosen on the host's form in place of the customer's address.

INSERT INTO TALVO_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME) VALUES
    ('1201', 'Devolução de venda de produção do estabelecimento'),
    ('2201', 'Devolução de venda de produção do estabelecimento - interestadual');

INSERT INTO TALVO_COOP.PROPRIEDADE_RURAL
    (ID_PROPRIEDADE_RURAL, NOME, ENDERECO, NUMERO, BAIRRO, CIDADE, CEP, UF, INSCRICAO_PRODUTOR)
VALUES
    (1, 'Fazenda Santa Helena', 'Estrada do Sítio D''Ávila, km 12', NULL, 'Zona Rural', 'Dourados', '79825-000',
     'MS', '28.900.123-4');

INSERT INTO TALVO_MAT.NOTA_ENTRADA
    (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, CODIGO_EMPRESA, CODIGO_CLIENTE, SEQUENCIAL_TRANSPORTADORA,
     CODIGO_NATUREZA_OPERACAO, SITUACAO, ESPECIE, SERIE, DATA_EMISSAO, DATA_ENTRADA, FRETE, DESPESAS_ACESSORIAS,
     TIPO_FRETE, ESPECIE_VOLUMES, OBSERVACOES)
VALUES
    (4001, 1229, 1, 502, 1, '1201', 'N', 'NF', '1', julianday('2026-12-12') - 2415018.5,
     julianday('2026-12-14') - 2415018.5, 0, 0, 'C', 'CAIXAS',
     'Devolução parcial da nota fiscal 1234: mercadoria entregue fora da temperatura.' || char(13) || char(10) ||
     'Conferida na doca 2 pelo controle de qualidade.'),
    (4002, 586, 2, 501, NULL, '2201', 'I', 'NF', '1', julianday('2026-12-15') - 2415018.5,
     julianday('2026-12-15') - 2415018.5, 0, 0, 'F', 'CAIXAS', NULL),
    (4003, 1233, 1, 502, 2, '2201', 'C', 'NF', '1', julianday('2026-12-15') - 2415018.5,
     julianday('2026-12-16') - 2415018.5, 0, 0, 'C', 'CAIXAS', 'Devolução cancelada a pedido do cliente.');

INSERT INTO TALVO_VEN.DEVOLUCAO_CLIENTE
    (ID_DEVOLUCAO_CLIENTE, SEQUENCIAL_NOTA_ENTRADA, SITUACAO, TIPO_NOTA, NUMERO_NOTA_ENTRADA)
VALUES
    (801, 4001, 'A', 'D', NULL),
    (802, 4002, 'I', 'D', 586),
    (803, 4003, 'C', 'D', NULL);

INSERT INTO TALVO_VEN.DEVOLUCAO_CLIENTE_NOTA (ID_DEVOLUCAO_CLIENTE_NOTA, ID_DEVOLUCAO_CLIENTE, SEQUENCIAL_NOTA_SAIDA)
VALUES (8011, 801, 1002), (8021, 802, 1006), (8031, 803, 1002);

-- Returned boxes at the invoice's weight per box and price.
WITH v(item, nota, produto, caixas) AS (VALUES
    (80111, 8011, 105, 3),
    (80112, 8011, 107, 2),
    (80211, 8021, 102, 4),
    (80212, 8021, 108, 2),
    (80311, 8031, 107, 5))
INSERT INTO TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM
    (ID_DEVOLUCAO_CLIENTE_ITEM, ID_DEVOLUCAO_CLIENTE_NOTA, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, VALOR_UNITARIO,
     CODIGO_ALMOXARIFADO)
SELECT v.item, v.nota, v.produto, v.caixas, ROUND(i.PESO_LIQUIDO / i.QUANTIDADE * v.caixas, 2), i.VALOR_UNITARIO, 1
  FROM v
  JOIN TALVO_VEN.DEVOLUCAO_CLIENTE_NOTA n ON n.ID_DEVOLUCAO_CLIENTE_NOTA = v.nota
  JOIN TALVO_VEN.ITEM_SAIDA_PRODUTO i
    ON i.SEQUENCIAL_ITEM_SAIDA_PRODUTO = (SELECT MIN(f.SEQUENCIAL_ITEM_SAIDA_PRODUTO) FROM TALVO_VEN.ITEM_SAIDA_PRODUTO f
                                          WHERE f.SEQUENCIAL_NOTA_SAIDA = n.SEQUENCIAL_NOTA_SAIDA
                                            AND f.SEQUENCIAL_PRODUTO = v.produto);

INSERT INTO TALVO_MAT.NOTA_SAIDA_DESCONTO (SEQUENCIAL_NOTA_SAIDA, TIPO, PERCENTUAL, VALOR) VALUES (1002, 'PR', 5, 12.50);

-- Totals and weights from the returned items; the ICMS at the rate of the outgoing invoice.
UPDATE TALVO_MAT.NOTA_ENTRADA
   SET TOTAL_PRODUTOS = (SELECT ROUND(SUM(i.PESO * i.VALOR_UNITARIO), 2)
                           FROM TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM i
                           JOIN TALVO_VEN.DEVOLUCAO_CLIENTE_NOTA n ON n.ID_DEVOLUCAO_CLIENTE_NOTA = i.ID_DEVOLUCAO_CLIENTE_NOTA
                           JOIN TALVO_VEN.DEVOLUCAO_CLIENTE d ON d.ID_DEVOLUCAO_CLIENTE = n.ID_DEVOLUCAO_CLIENTE
                          WHERE d.SEQUENCIAL_NOTA_ENTRADA = NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA),
       PESO_LIQUIDO = (SELECT SUM(i.PESO)
                         FROM TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM i
                         JOIN TALVO_VEN.DEVOLUCAO_CLIENTE_NOTA n ON n.ID_DEVOLUCAO_CLIENTE_NOTA = i.ID_DEVOLUCAO_CLIENTE_NOTA
                         JOIN TALVO_VEN.DEVOLUCAO_CLIENTE d ON d.ID_DEVOLUCAO_CLIENTE = n.ID_DEVOLUCAO_CLIENTE
                        WHERE d.SEQUENCIAL_NOTA_ENTRADA = NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA);
UPDATE TALVO_MAT.NOTA_ENTRADA
   SET VALOR_TOTAL = TOTAL_PRODUTOS + FRETE + DESPESAS_ACESSORIAS,
       PESO_BRUTO = ROUND(PESO_LIQUIDO * 1.04, 2);

WITH r(nota, aliquota) AS (VALUES (4001, 12), (4002, 7), (4003, 7))
INSERT INTO TALVO_MAT.TRIBUTACAO_ENTRADA
    (SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO, BASE_CALCULO,
     ALIQUOTA, IMPOSTO_CREDITADO)
SELECT e.SEQUENCIAL_NOTA_ENTRADA, 1, 1, e.CODIGO_NATUREZA_OPERACAO, e.TOTAL_PRODUTOS, r.aliquota,
       ROUND(e.TOTAL_PRODUTOS * r.aliquota / 100, 2)
  FROM TALVO_MAT.NOTA_ENTRADA e
  JOIN r ON r.nota = e.SEQUENCIAL_NOTA_ENTRADA;

-- The rules of a sale name the nature of operation of their items; a return of such items is entered
-- under its reverse.
UPDATE TALVO_VEN.ITEM_GRUPO_ICMS SET CODIGO_NATUREZA_OPERACAO = '5101' WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 1;
UPDATE TALVO_MAT.NATUREZA_OPERACAO SET CODIGO_NATUREZA_REVERSA = 1201 WHERE CODIGO_NATUREZA_OPERACAO = '5101';
