-- Demo data: the loads' items (each order billed by an outgoing invoice leaves on its order's load, the
-- export as 'EX', the others as goods 'GE') and the printer port of each billing type.
INSERT INTO TALVO_VEN.ITEM_ROMANEIO (SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO, SEQUENCIAL_NOTA_SAIDA, TIPO_ITEM)
SELECT p.SEQUENCIAL_ROMANEIO, p.SEQUENCIAL_PEDIDO, n.SEQUENCIAL_NOTA_SAIDA,
       CASE WHEN n.SEQUENCIAL_CATEGORIA_PEDIDO = 2 THEN 'EX' ELSE 'GE' END
  FROM TALVO_MAT.NOTA_SAIDA n JOIN TALVO_VEN.PEDIDO p ON p.SEQUENCIAL_PEDIDO = n.SEQUENCIAL_PEDIDO;

-- 3 the invoices, 4 the simple remittances (species NS, category 99), 5 the NA of category 150; the
-- ports as the application stores them, mapped to printers by the deployment.
INSERT INTO TALVO_VEN.TIPO_FATURAMENTO (ID_TIPO_FATURAMENTO, DESCRICAO, PORTA_IMPRESSORA) VALUES
    (3, 'Nota fiscal de venda', 'LPT1'),
    (4, 'Nota fiscal de simples remessa', 'LPT2'),
    (5, 'Nota fiscal avulsa', 'LPT2');
