-- Demo data: the plants of the group whose documents their own editions print (the editions hand them
-- over by company): 4 and 5 the slaughterhouses of Naviraí and Ponta Porã, 6 the chemical unit of the
-- by-products, 7 the distribution centre of Aquidauana.
INSERT INTO TALVO_FIS.EMPRESA
    (CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE, SIF, CNPJ, INSCRICAO_ESTADUAL, ENDERECO, CIDADE, UF,
     ESTABELECIMENTO_ORIGEM)
VALUES
    (4, 'Frigorífico Vale do Talvo Ltda - Filial Naviraí', 'Abate de bovinos e preparação de carnes', '4102',
     '12.345.678/0004-38', '28.345.681-0', 'Rodovia BR-163, km 4', 'Naviraí', 'MS',
     'Frigorífico Vale do Talvo - Unidade Naviraí'),
    (5, 'Frigorífico Vale do Talvo Ltda - Filial Ponta Porã', 'Abate de bovinos e preparação de carnes', '5230',
     '12.345.678/0005-19', '28.345.682-9', 'Avenida Internacional, 3100', 'Ponta Porã', 'MS',
     'Frigorífico Vale do Talvo - Unidade Ponta Porã'),
    (6, 'Talvo Química Industrial Ltda', 'Fabricação de sebo industrial e derivados', '6044',
     '23.456.789/0001-06', '28.456.789-1', 'Rua das Indústrias, 450', 'Campo Grande', 'MS',
     'Talvo Química - Unidade Campo Grande'),
    (7, 'Frigorífico Vale do Talvo Ltda - Centro de Distribuição Aquidauana', 'Comércio atacadista de carnes',
     NULL, '12.345.678/0007-80', '28.345.684-5', 'Rua Cândido Mariano, 900', 'Aquidauana', 'MS',
     'Frigorífico Vale do Talvo - CD Aquidauana');

INSERT INTO TALVO_MAT.NOTA_SAIDA_SEQUENCIA (CODIGO_EMPRESA, SEQUENCIA_NOTA) VALUES (4, 101), (5, 201), (6, 301), (7, 400);

INSERT INTO TALVO_VEN.PARAMETROS (CODIGO_EMPRESA, IMPRIME_FRETE_NOTA, PERCENTUAL_BASE, SERIE)
VALUES (4, 1, 0, '1'), (5, 1, 0, '1'), (6, 1, 0, '1'), (7, 1, 0, '1');
