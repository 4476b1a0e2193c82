-- Demo data of the billing-type maintenance: open orders of company 1 emitted in December 2026, which its
-- list shows (it leaves out cancelled and invoiced ones), and the demo user's right to change them.
--   3005  São Jorge Carnes: its invoice 1005 is made but not printed, so the order is still approved and
--         shipped; the online accounting refuses it a new billing type (90_accounting.sql)
--   3201  Boa Mesa, still being typed (not closed)
--   3202  Açougue do João, approved, nothing shipped yet
UPDATE TALVO_VEN.PEDIDO SET SITUACAO = 'A' WHERE SEQUENCIAL_PEDIDO = 3005;
UPDATE TALVO_RH.FUNCIONARIO SET ALTERAR_PEDIDOS = 1 WHERE USERNAME = 'TALVO';

INSERT INTO TALVO_VEN.PEDIDO
    (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, SITUACAO, CODIGO_CLIENTE, CODIGO_REPRESENTANTE,
     SEQUENCIAL_REGIAO_VENDA, SEQUENCIAL_CONDICAO_PAGAMENTO, SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CATEGORIA_PEDIDO,
     ID_ESPECIE_COBRANCA, FECHADO, USUARIO_DIGITACAO, DATA_EMISSAO, DATA_CRIACAO)
VALUES
    (3201, 45201, 1, 'E', 501, 41, 2, 1, 1, 1, 1, 0, 'TALVO',
     TO_DATE('2026-12-16', 'YYYY-MM-DD'), TO_DATE('2026-12-16', 'YYYY-MM-DD')),
    (3202, 45202, 1, 'A', 502, 41, 1, 2, 1, 1, 2, 1, 'TALVO',
     TO_DATE('2026-12-17', 'YYYY-MM-DD'), TO_DATE('2026-12-17', 'YYYY-MM-DD'));

-- Items sold by weight, in kg, none weighed or shipped yet.
INSERT INTO TALVO_VEN.ITEM_PEDIDO
    (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, TIPO_UNIDADE_MEDIDA, QUANTIDADE,
     QUANTIDADE_PESO, QUANTIDADE_EXPEDIDO, VALOR_UNITARIO, EXPEDIDO)
VALUES
    (320101, 3201, 101, 'P', 610.50, 0, 0, 38.90, 0),
    (320102, 3201, 107, 'P', 498.00, 0, 0, 17.60, 0),
    (320201, 3202, 104, 'P', 240.00, 0, 0, 19.90, 0);
