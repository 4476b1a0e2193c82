-- Demo data: customer returns of company 1, each backed by an entry invoice of the plant and referring
-- to the outgoing invoices the goods had left on.
--   801  João Carlos Pereira (MS) sends back part of invoice 1234 (1002), which carried a promotional
--        discount; entry invoice 1229, not yet printed
--   802  Supermercados Boa Mesa (SP), goods of invoice 585 (1006) of company 2; printed before with
--        company 2's entry 583
--   803  João Carlos Pereira (MS) again, a second return of invoice 1234 (1002); cancelled
--   804  São Jorge Carnes (PR) sends back 30 lines of invoice 1151 (1007): more than one page holds;
--        entry invoice 1154, not yet printed
--   805  Global Meat (abroad) sends back part of the export 1152 (1011); entry invoice 1155
--   806  Amazônia Alimentos (AM), the SUFRAMA customer, part of invoice 1153 (1012); entry invoice 1156
--   807  João Carlos Pereira (MS), goods of invoice 1234 (1002) on an entry invoice of series 6, number
--        120, printed before
--   808, 809, 810  Boa Mesa returns goods of the plants 4, 5 and 6 (invoices 1008, 1009, 1010) on
--        their own entry invoices 95, 195 and 295
-- Returned goods kept by lot name the lots they came back in.
-- Every invoice referred to is printed, so each return names its number whatever is printed first.
-- The rural property 1 may be chosen on the host's form in place of the customer's address.

INSERT INTO TALVO_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME) VALUES
    ('1201', 'Devolução de venda de produção do estabelecimento'),
    ('2201', 'Devolução de venda de produção do estabelecimento - interestadual'),
    ('3201', 'Devolução de venda de produção do estabelecimento - exterior');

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
    (4001, 1229, 1, 502, 1, '1201', 'N', 'NF', '1', TO_DATE('2026-12-12', 'YYYY-MM-DD'),
     TO_DATE('2026-12-14', 'YYYY-MM-DD'), 0, 0, 'C', 'CAIXAS',
     'Devolução parcial da nota fiscal 1234: mercadoria entregue fora da temperatura.' || CHR(13) || CHR(10) ||
     'Conferida na doca 2 pelo controle de qualidade.'),
    (4002, 583, 2, 501, NULL, '2201', 'I', 'NF', '1', TO_DATE('2026-12-15', 'YYYY-MM-DD'),
     TO_DATE('2026-12-15', 'YYYY-MM-DD'), 0, 0, 'F', 'CAIXAS', NULL),
    (4003, 1233, 1, 502, 2, '2201', 'C', 'NF', '1', TO_DATE('2026-12-15', 'YYYY-MM-DD'),
     TO_DATE('2026-12-16', 'YYYY-MM-DD'), 0, 0, 'C', 'CAIXAS', 'Devolução cancelada a pedido do cliente.'),
    (4004, 1154, 1, 505, 2, '2201', 'N', 'NF', '1', TO_DATE('2026-12-11', 'YYYY-MM-DD'),
     TO_DATE('2026-12-12', 'YYYY-MM-DD'), 320, 0, 'C', 'CAIXAS',
     'Devolução parcial da nota fiscal 1151: avaria no transporte.'),
    (4005, 1155, 1, 503, 2, '3201', 'N', 'NF', '1', TO_DATE('2026-12-13', 'YYYY-MM-DD'),
     TO_DATE('2026-12-15', 'YYYY-MM-DD'), 0, 0, 'F', 'CAIXAS', 'Devolução da exportação 1152: embarque recusado.'),
    (4006, 1156, 1, 504, 1, '2201', 'N', 'NF', '1', TO_DATE('2026-12-12', 'YYYY-MM-DD'),
     TO_DATE('2026-12-14', 'YYYY-MM-DD'), 0, 0, 'C', 'CAIXAS', NULL),
    (4007, 120, 1, 502, 1, '1201', 'I', 'NF', '6', TO_DATE('2026-12-11', 'YYYY-MM-DD'),
     TO_DATE('2026-12-11', 'YYYY-MM-DD'), 0, 0, 'C', 'CAIXAS', NULL),
    (4008, 95, 4, 501, 1, '2201', 'N', 'NF', '1', TO_DATE('2026-12-14', 'YYYY-MM-DD'),
     TO_DATE('2026-12-15', 'YYYY-MM-DD'), 0, 0, 'C', 'CAIXAS', NULL),
    (4009, 195, 5, 501, 1, '2201', 'N', 'NF', '1', TO_DATE('2026-12-14', 'YYYY-MM-DD'),
     TO_DATE('2026-12-15', 'YYYY-MM-DD'), 0, 0, 'C', 'CAIXAS', NULL),
    (4010, 295, 6, 501, 1, '2201', 'N', 'NF', '1', TO_DATE('2026-12-14', 'YYYY-MM-DD'),
     TO_DATE('2026-12-15', 'YYYY-MM-DD'), 0, 0, 'C', 'TAMBORES', NULL);

INSERT INTO TALVO_VEN.DEVOLUCAO_CLIENTE
    (ID_DEVOLUCAO_CLIENTE, SEQUENCIAL_NOTA_ENTRADA, SITUACAO, TIPO_NOTA, NUMERO_NOTA_ENTRADA)
VALUES
    (801, 4001, 'A', 'D', NULL),
    (802, 4002, 'I', 'D', 583),
    (803, 4003, 'C', 'D', NULL),
    (804, 4004, 'A', 'D', NULL),
    (805, 4005, 'A', 'D', NULL),
    (806, 4006, 'A', 'D', NULL),
    (807, 4007, 'I', 'D', 120),
    (808, 4008, 'A', 'D', NULL),
    (809, 4009, 'A', 'D', NULL),
    (810, 4010, 'A', 'D', NULL);

INSERT INTO TALVO_VEN.DEVOLUCAO_CLIENTE_NOTA (ID_DEVOLUCAO_CLIENTE_NOTA, ID_DEVOLUCAO_CLIENTE, SEQUENCIAL_NOTA_SAIDA)
VALUES (8011, 801, 1002), (8021, 802, 1006), (8031, 803, 1002), (8041, 804, 1007), (8051, 805, 1011),
       (8061, 806, 1012), (8071, 807, 1002), (8081, 808, 1008), (8091, 809, 1009), (8101, 810, 1010);

-- Returned boxes at the invoice's weight per box and price.
WITH RECURSIVE v(item, nota, produto, caixas) AS (VALUES
    (80111, 8011, 105, 3),
    (80112, 8011, 107, 2),
    (80211, 8021, 102, 4),
    (80212, 8021, 108, 2),
    (80311, 8031, 107, 5),
    (80511, 8051, 103, 40),
    (80512, 8051, 105, 25),
    (80611, 8061, 101, 4),
    (80612, 8061, 107, 3),
    (80711, 8071, 105, 2),
    (80811, 8081, 101, 3),
    (80812, 8081, 103, 2),
    (80911, 8091, 107, 4),
    (81011, 8101, 106, 1)),
-- 804: 30 lines of invoice 1007, one box each of a product in turn.
    l(i) AS (SELECT 1 FROM DUAL UNION ALL SELECT i + 1 FROM l WHERE i < 30),
    todos(item, nota, produto, caixas) AS (SELECT * FROM v UNION ALL
                                           SELECT 80400 + i, 8041, 101 + (i - 1) % 8, 1 + i % 3 FROM l)
INSERT INTO TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM
    (ID_DEVOLUCAO_CLIENTE_ITEM, ID_DEVOLUCAO_CLIENTE_NOTA, SEQUENCIAL_PRODUTO, QUANTIDADE, PESO, VALOR_UNITARIO,
     CODIGO_ALMOXARIFADO)
SELECT v.item, v.nota, v.produto, v.caixas, ROUND(i.PESO_LIQUIDO * v.caixas / i.QUANTIDADE, 2), i.VALOR_UNITARIO, 1
  FROM todos v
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

WITH r(nota, aliquota) AS (VALUES (4001, 12), (4002, 7), (4003, 7), (4004, 7), (4005, 0), (4006, 0), (4007, 17),
                                  (4008, 7), (4009, 7), (4010, 7))
INSERT INTO TALVO_MAT.TRIBUTACAO_ENTRADA
    (SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO, BASE_CALCULO,
     ALIQUOTA, IMPOSTO_CREDITADO)
SELECT e.SEQUENCIAL_NOTA_ENTRADA, 1, 1, e.CODIGO_NATUREZA_OPERACAO, e.TOTAL_PRODUTOS, r.aliquota,
       ROUND(e.TOTAL_PRODUTOS * r.aliquota / 100.0, 2)
  FROM TALVO_MAT.NOTA_ENTRADA e
  JOIN r ON r.nota = e.SEQUENCIAL_NOTA_ENTRADA;

-- The rules of a sale name the nature of operation of their items; a return of such items is entered
-- under its reverse.
UPDATE TALVO_VEN.ITEM_GRUPO_ICMS SET CODIGO_NATUREZA_OPERACAO = '5101' WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 1;
UPDATE TALVO_MAT.NATUREZA_OPERACAO SET CODIGO_NATUREZA_REVERSA = 1201 WHERE CODIGO_NATUREZA_OPERACAO = '5101';

-- The lots of the returned goods kept by lot, each with the stock movement of its outgoing item.
INSERT INTO TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM_LOTE (ID_DEVOLUCAO_CLIENTE_ITEM, SEQUENCIAL_CONTA_CORRENTE, NUMERO_LOTE)
SELECT i.ID_DEVOLUCAO_CLIENTE_ITEM, c.SEQUENCIAL_CONTA_CORRENTE,
       'L' || TO_CHAR(n.SEQUENCIAL_NOTA_SAIDA) || '-' || TO_CHAR(i.SEQUENCIAL_PRODUTO)
  FROM TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM i
  JOIN TALVO_VEN.DEVOLUCAO_CLIENTE_NOTA n ON n.ID_DEVOLUCAO_CLIENTE_NOTA = i.ID_DEVOLUCAO_CLIENTE_NOTA
  JOIN TALVO_MAT.V_MATERIAL m ON m.CODIGO_MATERIAL = i.SEQUENCIAL_PRODUTO AND m.UTILIZA_LOTE_VALIDADE = 'S'
  JOIN TALVO_VEN.CONTA_CORRENTE_PRODUTO c
    ON c.SEQUENCIAL_CONTA_CORRENTE = (SELECT MIN(f.SEQUENCIAL_CONTA_CORRENTE) FROM TALVO_VEN.CONTA_CORRENTE_PRODUTO f
                                       WHERE f.SEQUENCIAL_NOTA_SAIDA = n.SEQUENCIAL_NOTA_SAIDA
                                         AND f.SEQUENCIAL_PRODUTO = i.SEQUENCIAL_PRODUTO);
