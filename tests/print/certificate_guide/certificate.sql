-- A plant, a customer and products of each kind; the invoices come from the tests.
INSERT INTO TALVO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, SIF, ENDERECO, CIDADE, UF, ESTABELECIMENTO_ORIGEM)
VALUES (1, 'Frigorífico Teste Ltda', '1234', 'Rodovia BR-163, km 512', 'Campo Grande', 'MS', 'Unidade Campo Grande'),
       (2, 'Frigorífico Teste Filial', '2871', 'Avenida Central, 10', 'Dourados', 'MS', 'Unidade Dourados');
INSERT INTO TALVO_VEN.PARAMETROS (CODIGO_EMPRESA, IMPRIME_DADOS_CERTIFICADO) VALUES (1, 1), (2, 0);
INSERT INTO TALVO_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, ENDERECO, NUMERO, CIDADE, UF)
VALUES (501, 'Casa de Carnes São Jorge Ltda', 'Rua XV de Novembro', '1120', 'Curitiba', 'PR');
-- 10 edible, 20 inedible, 30 without a value; 40 has no certificate description.
INSERT INTO TALVO_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, DESCRICAO_CERTIFICADO, ESPECIE_VOLUME,
                               COMESTIVEL)
VALUES (1, 10, 'Contrafilé', 'Contrafilé bovino', 'CAIXAS', 1),
       (2, 20, 'Sebo', 'Sebo bovino', 'TAMBORES', 0),
       (3, 30, 'Farinha', 'Farinha de osso', 'SACOS', NULL),
       (4, 40, 'Picanha', NULL, 'CAIXAS', 1);
