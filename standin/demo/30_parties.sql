-- Demo data: customers, carriers, the driver, the representative and the terms of sale.
-- Customer tax ids are stored as digits; entity ids as keyed.

INSERT INTO TALVO_FIN.TIPO_CLIENTE (SEQUENCIAL_TIPO_CLIENTE, DESCRICAO) VALUES (1, 'Varejo'), (2, 'Atacado'),
    (3, 'Exportação');
INSERT INTO TALVO_FIN.SITUACAO_CLIENTE (SEQUENCIAL_SITUACAO_CLIENTE, DESCRICAO) VALUES (1, 'Ativo');
INSERT INTO TALVO_FIN.REGIAO_VENDA (SEQUENCIAL_REGIAO_VENDA, NOME) VALUES
    (1, 'Mato Grosso do Sul'), (2, 'Sul e Sudeste'), (3, 'Norte'), (4, 'Mercado externo');
INSERT INTO TALVO_FIN.REGIAO_USUARIO (SEQUENCIAL_REGIAO_VENDA, USUARIO) VALUES
    (1, 'TALVO'), (2, 'TALVO'), (3, 'TALVO'), (4, 'TALVO');

INSERT INTO TALVO_VEN.ENTIDADE
    (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, FANTASIA, TIPO_ENTIDADE, CPF_CNPJ, RG_INSCRICAO, ENDERECO, NUMERO,
     BAIRRO, CIDADE, CEP, UF, FONE)
VALUES
    (2501, 501, 'Supermercados Boa Mesa Ltda', 'Boa Mesa', 'J', '04.252.011/0001-10', '283.165.447.110',
     'Avenida Paulista', '1578', 'Bela Vista', 'São Paulo', '01310-100', 'SP', '(11) 3251-4400'),
    (2502, 502, 'João Carlos Pereira', 'Açougue do João', 'F', '123.456.789-09', '1.234.567 SSP/MS',
     'Rua Barão do Rio Branco', '920', 'Centro', 'Campo Grande', '79108-000', 'MS', '(67) 3321-0099'),
    (2503, 503, 'Global Meat Trading Co. Limited', 'Global Meat', 'J', NULL, NULL,
     'Queen''s Road Central', '88', 'Central', 'Hong Kong', NULL, 'EX', '+852 2521 3300'),
    (2504, 504, 'Distribuidora Amazônia Alimentos Ltda', 'Amazônia Alimentos', 'J', '63.775.120/0001-44',
     '06.300.125-4', 'Avenida Djalma Batista', '3000', 'Chapada', 'Manaus', '69075-000', 'AM', '(92) 3642-7700'),
    (2505, 505, 'Casa de Carnes São Jorge Ltda', 'São Jorge Carnes', 'J', '79.211.504/0001-07', '901.22334-18',
     'Rua XV de Novembro', '1120', 'Centro', 'Curitiba', '80010-000', 'PR', '(41) 3224-5566'),
    (3001, 3001, 'Antônio Marcos da Silva', NULL, 'F', '987.654.321-00', '987.654 SSP/MS',
     'Rua das Garças', '45', 'Jardim dos Estados', 'Campo Grande', '79108-000', 'MS', '(67) 99911-2233'),
    (3041, 3041, 'Carlos Eduardo Mendes Representações Ltda', 'CEM Representações', 'J', '45.987.321/0001-60',
     NULL, 'Rua 14 de Julho', '2200', 'Centro', 'Campo Grande', '79108-000', 'MS', '(67) 3382-1010');

INSERT INTO TALVO_FIN.CLIENTE
    (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, NOME_FANTAZIA, TIPO_PESSOA, CGC, INSCRICAO_ESTADUAL,
     SEQUENCIAL_TIPO_CLIENTE, SEQUENCIAL_SITUACAO_CLIENTE, SEQUENCIAL_REGIAO_VENDA, ENDERECO, NUMERO, BAIRRO,
     CIDADE, CODIGO_CIDADE, CEP, UF, FONE, E_MAIL, ENDERECO_COBRANCA, NUMERO_COBRANCA, BAIRRO_COBRANCA,
     CIDADE_COBRANCA, CEP_COBRANCA, UF_COBRANCA, SUFRAMA, VALIDA_SUFRAMA, DATA_VALIDADE_SUFRAMA, LIMITE_CREDITO)
VALUES
    (501, 2501, 'Supermercados Boa Mesa Ltda', 'Boa Mesa', 'J', '04252011000110', '283165447110', 2, 1, 2,
     'Avenida Paulista', '1578', 'Bela Vista', 'São Paulo', 3550308, '01310-100', 'SP', '(11) 3251-4400',
     'compras@boamesa.com.br', 'Avenida Paulista', '1578', 'Bela Vista', 'São Paulo', '01310-100', 'SP',
     NULL, 0, NULL, 250000),
    (502, 2502, 'João Carlos Pereira', 'Açougue do João', 'F', '12345678909', NULL, 1, 1, 1,
     'Rua Barão do Rio Branco', '920', 'Centro', 'Campo Grande', 5002704, '79108-000', 'MS', '(67) 3321-0099',
     NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, 15000),
    (503, 2503, 'Global Meat Trading Co. Limited', 'Global Meat', 'E', NULL, NULL, 3, 1, 4,
     'Queen''s Road Central', '88', 'Central', 'Hong Kong', 9999999, NULL, 'EX', '+852 2521 3300',
     'purchasing@globalmeat.hk', NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, 900000),
    (504, 2504, 'Distribuidora Amazônia Alimentos Ltda', 'Amazônia Alimentos', 'J', '63775120000144',
     '063001254', 2, 1, 3, 'Avenida Djalma Batista', '3000', 'Chapada', 'Manaus', 1302603, '69075-000', 'AM',
     '(92) 3642-7700', NULL, NULL, NULL, NULL, NULL, NULL, NULL, '200123456', 1,
     TO_DATE('2027-06-30', 'YYYY-MM-DD'), 180000),
    (505, 2505, 'Casa de Carnes São Jorge Ltda', 'São Jorge Carnes', 'J', '79211504000107', '9012233418', 2, 1, 2,
     'Rua XV de Novembro', '1120', 'Centro', 'Curitiba', 4106902, '80010-000', 'PR', '(41) 3224-5566',
     NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, NULL, 60000);

INSERT INTO TALVO_VEN.TRANSPORTADORA
    (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, ENDERECO, NUMERO, BAIRRO, CIDADE, CEP, UF, CGC, INSCRICAO_ESTADUAL,
     TELEFONE, FAX, PLACA_VEICULO)
VALUES
    (1, 'Transportes Rodofrio Ltda', 'Avenida Gury Marques', '5111', 'Universitário', 'Campo Grande', '79108-000',
     'MS', '07.123.456/0001-80', '28.765.432-1', '(67) 3363-8000', NULL, 'QAB1D23'),
    (2, 'Expresso Pantanal Cargas Ltda', 'Rua Joaquim Teixeira Alves', '300', 'Vila Industrial', 'Dourados',
     '79825-000', 'MS', '11.222.333/0001-44', '28.111.222-3', '(67) 3421-5500', NULL, 'HTR4E56');

INSERT INTO TALVO_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, ID_ENTIDADE, USERNAME) VALUES
    (9001, 'Antônio Marcos da Silva', 3001, NULL),
    (9002, 'Operador de Faturamento', NULL, 'TALVO');

INSERT INTO TALVO_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_MOTORISTA) VALUES (701, 9001), (702, 9001);

INSERT INTO TALVO_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, ID_ENTIDADE, RAZAO_SOCIAL) VALUES
    (41, 3041, 'Carlos Eduardo Mendes Representações Ltda');

INSERT INTO TALVO_FIN.BANCO (CODIGO_BANCO, NOME) VALUES (1, 'Banco do Brasil S.A.'), (237, 'Banco Bradesco S.A.');
INSERT INTO TALVO_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, CODIGO_BANCO, TIPO) VALUES
    (1, 'Boleto bancário', 237, 'BO'),
    (2, 'Carteira', NULL, 'CA');
INSERT INTO TALVO_FIN.ESPECIE_COBRANCA_CLIENTE (CODIGO_CLIENTE, ID_ESPECIE_COBRANCA) VALUES
    (501, 1), (502, 2), (503, 2), (504, 1), (505, 1);
INSERT INTO TALVO_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, DESCRICAO) VALUES (1, 'Duplicata mercantil');

INSERT INTO TALVO_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, SERIE, ESPECIE) VALUES
    (1, 'Venda', '1', 'NF'),
    (2, 'Exportação', '1', 'NF');

INSERT INTO TALVO_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_CONDICAO_PAGAMENTO, DESCRICAO)
VALUES (1, '28/35/42', '28, 35 e 42 dias'), (2, 'AV', 'À vista'), (3, '30', '30 dias'),
       (4, '15A75', '15, 30, 45, 60 e 75 dias');
INSERT INTO TALVO_VEN.PARCELA_CONDICAO (SEQUENCIAL_CONDICAO_PAGAMENTO, QUANTIDADE_DIAS) VALUES
    (1, 28), (1, 35), (1, 42), (2, 0), (3, 30), (4, 15), (4, 30), (4, 45), (4, 60), (4, 75);
