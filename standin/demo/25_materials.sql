-- Demo data: the materials the products are made of, each product the unit of its own material (one
-- kilogram a box), by family and group, and the products' lines; the frozen cuts and the offal are kept
-- by lot and expiry date.
INSERT INTO TALVO_MAT.FAMILIA (CODIGO_FAMILIA, DESCRICAO) VALUES (1, 'Carnes bovinas'), (2, 'Subprodutos');
INSERT INTO TALVO_MAT.GRUPO (CODIGO_FAMILIA, CODIGO_GRUPO, DESCRICAO) VALUES
    (1, 1, 'Cortes resfriados'), (1, 2, 'Cortes congelados'), (2, 1, 'Miúdos'), (2, 2, 'Sebo');
INSERT INTO TALVO_VEN.LINHA (SEQUENCIAL_LINHA, DESCRICAO) VALUES (1, 'LINHA RESFRIADOS'), (2, 'LINHA CONGELADOS'),
    (3, 'LINHA INDUSTRIAL');

WITH m(produto, familia, grupo) AS (VALUES
    (101, 1, 1), (102, 1, 1), (108, 1, 1), (103, 1, 2), (104, 1, 2), (107, 1, 2), (105, 2, 1), (106, 2, 2))
INSERT INTO TALVO_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO, CODIGO_UNIDADE_MEDIDA, CODIGO_FAMILIA, CODIGO_GRUPO)
SELECT p.SEQUENCIAL_PRODUTO, p.DESCRICAO, p.CODIGO_UNIDADE_MEDIDA, m.familia, m.grupo
  FROM m JOIN TALVO_VEN.PRODUTO p ON p.SEQUENCIAL_PRODUTO = m.produto;

-- Frozen cuts (1, 2) and offal (2, 1) by lot; the lines: chilled, frozen and offal, industrial.
INSERT INTO TALVO_MAT.V_MATERIAL (CODIGO_MATERIAL, UTILIZA_LOTE_VALIDADE)
SELECT CODIGO_MATERIAL, CASE WHEN (CODIGO_FAMILIA, CODIGO_GRUPO) IN (VALUES (1, 2), (2, 1)) THEN 'S' ELSE 'N' END
  FROM TALVO_MAT.MATERIAL;
UPDATE TALVO_VEN.PRODUTO
   SET CODIGO_MATERIAL = SEQUENCIAL_PRODUTO, QUANTIDADE_CAIXA = 1,
       SEQUENCIAL_LINHA = (SELECT CASE WHEN m.CODIGO_FAMILIA = 1 AND m.CODIGO_GRUPO = 1 THEN 1
                                       WHEN m.CODIGO_FAMILIA = 2 AND m.CODIGO_GRUPO = 2 THEN 3 ELSE 2 END
                             FROM TALVO_MAT.MATERIAL m WHERE m.CODIGO_MATERIAL = SEQUENCIAL_PRODUTO);
