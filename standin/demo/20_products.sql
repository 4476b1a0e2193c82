-- Demo data: the plant's products, their fiscal classes, ICMS groups and price tables.

INSERT INTO TALVO_FIS.CLASSIFICACAO_FISCAL (ID_CLASSIFICACAO_FISCAL, CODIGO_CLASSIFICACAO, CODIGO_NCM) VALUES
    (1, 'A', '0201.30.00'),  -- boneless beef, chilled
    (2, 'B', '0202.30.00'),  -- boneless beef, frozen
    (3, 'C', '0206.29.90'),  -- edible offal, frozen
    (4, 'D', '1502.10.19');  -- tallow

INSERT INTO TALVO_VEN.GRUPO_ICMS (SEQUENCIAL_GRUPO_ICMS, DESCRICAO) VALUES
    (1, 'Carnes bovinas'),
    (2, 'Miúdos e subprodutos');

-- Per destination region and order category (1 sale, 2 export).
INSERT INTO TALVO_VEN.ITEM_GRUPO_ICMS
    (SEQUENCIAL_GRUPO_ICMS, DESTINO, SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA, OBSERVACAO)
VALUES
    (1, 1, 1, '020', 12, 'Base de cálculo do ICMS reduzida conforme art. 15 do Anexo I do RICMS/MS.'),
    (2, 1, 1, '000', 17, NULL),
    (1, 2, 1, '000', 7, 'Operação interestadual: alíquota de 7% conforme Resolução do Senado Federal 22/89.'),
    (2, 2, 1, '000', 7, 'Operação interestadual: alíquota de 7% conforme Resolução do Senado Federal 22/89.'),
    (1, 3, 1, '040', 0, 'Isento do ICMS conforme Convênio ICMS 65/88 - remessa para a Zona Franca de Manaus.'),
    (2, 3, 1, '040', 0, 'Isento do ICMS conforme Convênio ICMS 65/88 - remessa para a Zona Franca de Manaus.'),
    (1, 4, 2, '041', 0, 'Não incidência do ICMS: exportação (art. 3º, II, da Lei Complementar 87/96).'),
    (2, 4, 2, '041', 0, 'Não incidência do ICMS: exportação (art. 3º, II, da Lei Complementar 87/96).');

INSERT INTO TALVO_VEN.PRODUTO
    (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, DESCRICAO_FATURAMENTO, DESCRICAO_CERTIFICADO,
     CODIGO_UNIDADE_MEDIDA, CODIGO_UNIDADE_PESO, CLASSIFICACAO_FISCAL, ID_CLASSIFICACAO_FISCAL,
     SEQUENCIAL_GRUPO_ICMS, EMBALAGEM, ESPECIE_VOLUME, PESO_LIQUIDO, COMESTIVEL)
VALUES
    (101, 10101, 'Contrafilé bovino resfriado', 'CONTRAFILE BOVINO RESFRIADO', 'Contrafilé bovino',
     'KG', 'KG', '0201.30.00', 1, 1, 'Caixa de papelão 20 kg', 'CAIXAS', 20, 1),
    (102, 10102, 'Picanha bovina resfriada', 'PICANHA BOVINA RESFRIADA', 'Picanha bovina',
     'KG', 'KG', '0201.30.00', 1, 1, 'Caixa de papelão 18 kg', 'CAIXAS', 18, 1),
    (103, 10203, 'Alcatra completa congelada', 'ALCATRA COMPLETA CONGELADA', 'Alcatra bovina',
     'KG', 'KG', '0202.30.00', 2, 1, 'Caixa de papelão 25 kg', 'CAIXAS', 25, 1),
    (104, 10204, 'Carne moída bovina congelada', 'CARNE MOIDA BOVINA CONGELADA', 'Carne moída bovina',
     'KG', 'KG', '0202.30.00', 2, 1, 'Caixa de papelão 24 kg', 'CAIXAS', 24, 1),
    (105, 10305, 'Fígado bovino congelado', 'FIGADO BOVINO CONGELADO', 'Fígado bovino',
     'KG', 'KG', '0206.29.90', 3, 2, 'Caixa de papelão 20 kg', 'CAIXAS', 20, 1),
    (106, 10406, 'Sebo bovino industrial', 'SEBO BOVINO INDUSTRIAL', 'Sebo bovino',
     'KG', 'KG', '1502.10.19', 4, 2, 'Tambor 180 kg', 'TAMBORES', 180, 0),
    (107, 10207, 'Costela bovina congelada', 'COSTELA BOVINA CONGELADA', 'Costela bovina',
     'KG', 'KG', '0202.30.00', 2, 1, 'Caixa de papelão 25 kg', 'CAIXAS', 25, 1),
    (108, 10108, 'Cupim bovino resfriado', 'CUPIM BOVINO RESFRIADO', 'Cupim bovino',
     'KG', 'KG', '0201.30.00', 1, 1, 'Caixa de papelão 20 kg', 'CAIXAS', 20, 1);

-- Table 1 is the sales table; table 2 the tax price list (CONFIG_TALVO.TABELA_PAUTA).
INSERT INTO TALVO_VEN.TABELA_PRECO (SEQUENCIAL_TABELA_PRECO, NUMERO_TABELA, TIPO_QTDE_NEGOCIADA) VALUES
    (1, 10, 'P'),
    (2, 99, 'P');

INSERT INTO TALVO_VEN.ITEM_PRECO (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO, PRECO) VALUES
    (1, 101, 38.90), (1, 102, 54.50), (1, 103, 29.80), (1, 104, 19.90),
    (1, 105, 11.40), (1, 106, 4.15), (1, 107, 17.60), (1, 108, 27.30),
    (2, 101, 41.00), (2, 102, 52.00), (2, 104, 21.50), (2, 108, 29.00);
