-- Demo data: standalone service invoices of company 2, keyed in by hand (ORIGEM 'M') with the numbers
-- their company issued them, each with its electronic invoice waiting to be printed.
--   2101  Boa Mesa (SP), number 586: three services, one of them with a long description and no quantity,
--         and a body observation of two lines
--   2102  João Carlos Pereira (MS), a natural person, number 587: 23 services, the last of which runs
--         past the first page's last item line
-- Both are billed under the sales category. Totals and the ISS summary are computed from the items.

INSERT INTO TALVO_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME) VALUES
    ('5933', 'Prestação de serviço - ISSQN');

INSERT INTO TALVO_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, SITUACAO) VALUES (91010, 'N'), (91020, 'N');

INSERT INTO TALVO_MAT.NOTA_SAIDA
    (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, CODIGO_CLIENTE, SEQUENCIAL_TRANSPORTADORA,
     CODIGO_NATUREZA_OPERACAO, ORIGEM, SITUACAO, ESPECIE, SERIE, DATA_EMISSAO, DATA_SAIDA, OBSERVACOES_CORPO,
     ID_NOTA_FISCAL, SEQUENCIAL_CATEGORIA_PEDIDO)
VALUES
    (2101, 586, 2, 501, 1, '5933', 'M', 'N', 'NFS', '1', TO_DATE('2026-12-15', 'YYYY-MM-DD'),
     TO_DATE('2026-12-15', 'YYYY-MM-DD'),
     'Serviços prestados na unidade de Campo Grande conforme contrato 114/2026.' || CHR(13) || CHR(10) ||
     'Pagamento em 28 dias.', 91010, 1),
    (2102, 587, 2, 502, 1, '5933', 'M', 'N', 'NFS', '1', TO_DATE('2026-12-16', 'YYYY-MM-DD'),
     TO_DATE('2026-12-16', 'YYYY-MM-DD'), NULL, 91020, 1);

INSERT INTO TALVO_MAT.ITEM_NOTA_SERVICO
    (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, TIPO, CODIGO_PRODUTO, DESCRICAO, CODIGO_UNIDADE_MEDIDA,
     QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL, ISS, CODIGO_NATUREZA_OPERACAO)
VALUES
    (210101, 2101, 'S', 901, 'Serviço de desossa por encomenda', 'UN', 1, 1850, 1850, 5, 5933),
    (210102, 2101, 'S', 902,
     'Serviço de embalagem a vácuo de cortes bovinos em filme termoencolhível, com etiquetagem por lote, ' ||
     'data de produção e validade, paletização e filme estirável para expedição em câmara fria', 'UN', 0, 640,
     640, 5, 5933),
    (210103, 2101, 'S', 903, 'Armazenagem frigorificada (pallet-dia)', 'UN', 12, 35.5, 426, 5, 5933);

WITH RECURSIVE n(i) AS (SELECT 1 FROM DUAL UNION ALL SELECT i + 1 FROM n WHERE i < 22)
INSERT INTO TALVO_MAT.ITEM_NOTA_SERVICO
    (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, TIPO, CODIGO_PRODUTO, DESCRICAO, CODIGO_UNIDADE_MEDIDA,
     QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL, ISS, CODIGO_NATUREZA_OPERACAO)
SELECT 210200 + i, 2102, 'S', 901, 'Desossa de meia carcaça - lote ' || i, 'UN', 2, 45, 90, 5, 5933 FROM n;
INSERT INTO TALVO_MAT.ITEM_NOTA_SERVICO
    (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, TIPO, CODIGO_PRODUTO, DESCRICAO, CODIGO_UNIDADE_MEDIDA,
     QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL, ISS, CODIGO_NATUREZA_OPERACAO)
VALUES (210223, 2102, 'S', 904,
        'Transporte refrigerado dos cortes desossados até o estabelecimento do cliente, com monitoramento ' ||
        'de temperatura durante todo o percurso, descarga assistida e devolução das caixas plásticas vazias',
        'UN', 1, 380, 380, 5, 5933);

UPDATE TALVO_MAT.NOTA_SAIDA
   SET TOTAL_PRODUTOS = 0,
       VALOR_TOTAL = (SELECT SUM(VALOR_TOTAL) FROM TALVO_MAT.ITEM_NOTA_SERVICO i
                       WHERE i.SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA)
 WHERE SEQUENCIAL_NOTA_SAIDA IN (2101, 2102);

INSERT INTO TALVO_FIS.TRIBUTACAO_SAIDA
    (SEQUENCIAL_NOTA_SAIDA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO, BASE_CALCULO,
     ALIQUOTA, IMPOSTO_DEBITADO, OBSERVACOES)
SELECT SEQUENCIAL_NOTA_SAIDA, 11, 1, '5933', VALOR_TOTAL, 5, ROUND(VALOR_TOTAL * 0.05, 2), 'ISS'
  FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA IN (2101, 2102);
