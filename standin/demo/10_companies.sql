-- Demo data: the plant's three companies (the third, a processing unit, prints its own standalone forms), the places and the settings every document reads.
-- Dates are written as TO_DATE of their day, as the application writes them.

INSERT INTO TALVO_FIS.EMPRESA
    (CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE, SIF, CNPJ, INSCRICAO_ESTADUAL, ENDERECO, CIDADE, UF,
     ESTABELECIMENTO_ORIGEM)
VALUES
    (1, 'Frigorífico Vale do Talvo Ltda', 'Abate de bovinos e preparação de carnes', '1234',
     '12.345.678/0001-95', '28.345.678-0', 'Rodovia BR-163, km 512', 'Campo Grande', 'MS',
     'Frigorífico Vale do Talvo - Unidade Campo Grande'),
    (2, 'Frigorífico Vale do Talvo Ltda - Filial Dourados', 'Abate de bovinos e preparação de carnes', '2871',
     '12.345.678/0002-76', '28.345.679-9', 'Avenida Marcelino Pires, 8400', 'Dourados', 'MS',
     'Frigorífico Vale do Talvo - Unidade Dourados'),
    (3, 'Frigorífico Vale do Talvo Ltda - Filial Três Lagoas', 'Industrialização de carnes e serviços de desossa',
     '3410', '12.345.678/0003-57', '28.345.680-2', 'Rua Paranaíba, 1200', 'Três Lagoas', 'MS',
     'Frigorífico Vale do Talvo - Unidade Três Lagoas');

-- The last invoice number of each company.
INSERT INTO TALVO_MAT.NOTA_SAIDA_SEQUENCIA (CODIGO_EMPRESA, SEQUENCIA_NOTA) VALUES (1, 1237), (2, 1201), (3, 311);

INSERT INTO TALVO.CONFIG_TALVO
    (CALCULO_FATURAMENTO, CONTROLA_FORMULARIO, TABELA_PAUTA, IMPRESSAO_VENCIMENTO_FAT, CODIGO_COOPERATIVA)
VALUES ('METODO_C', 0, 2, 'A', 1);

INSERT INTO TALVO_VEN.PARAMETROS (CODIGO_EMPRESA, IMPRIME_FRETE_NOTA, PERCENTUAL_BASE, SERIE)
VALUES (1, 1, 0, '1'), (2, 1, 0, '1'), (3, 1, 0, '1');

-- Regions of the ICMS groups: 1 within the state, 2 south and south-east, 3 north, 4 abroad.
INSERT INTO TALVO_MAT.ESTADO (UF, NOME, CODIGO_REGIAO_UF) VALUES
    ('MS', 'Mato Grosso do Sul', 1),
    ('SP', 'São Paulo', 2),
    ('PR', 'Paraná', 2),
    ('AM', 'Amazonas', 3),
    ('EX', 'Exterior', 4);

INSERT INTO TALVO_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF) VALUES
    (1, 5002704, 'Campo Grande', 'MS'),
    (2, 5003702, 'Dourados', 'MS'),
    (3, 3550308, 'São Paulo', 'SP'),
    (4, 4106902, 'Curitiba', 'PR'),
    (5, 1302603, 'Manaus', 'AM'),
    (6, 9999999, 'Hong Kong', 'EX');

INSERT INTO TALVO_FIN.CEP (CEP, CODIGO_CIDADE) VALUES
    ('79108-000', 1), ('79825-000', 2), ('01310-100', 3), ('80010-000', 4), ('69075-000', 5);

INSERT INTO TALVO_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME) VALUES
    ('5101', 'Venda de produção do estabelecimento'),
    ('6101', 'Venda de produção do estabelecimento'),
    ('6109', 'Venda de produção do estabelecimento destinada à Zona Franca de Manaus'),
    ('7101', 'Venda de produção do estabelecimento - exportação');
