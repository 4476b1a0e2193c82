-- TALVO_VEN: sales orders, products, entities, carriers, loads, ICMS groups, price tables, billing
-- parameters and customer returns.

CREATE TABLE TALVO_VEN.ENTIDADE (
    ID_ENTIDADE      NUMBER PRIMARY KEY,
    CODIGO_ENTIDADE  NUMBER,
    NOME             VARCHAR2(100),
    FANTASIA         VARCHAR2(100),
    TIPO_ENTIDADE    VARCHAR2(1),    -- 'J' legal entity
    CPF_CNPJ         VARCHAR2(18),   -- as keyed, punctuation included
    RG_INSCRICAO     VARCHAR2(20),
    ENDERECO         VARCHAR2(100),
    NUMERO           VARCHAR2(10),
    BAIRRO           VARCHAR2(60),
    CIDADE           VARCHAR2(60),
    CEP              VARCHAR2(9),
    UF               VARCHAR2(2),    -- 'EX' abroad
    FONE             VARCHAR2(20)
);

CREATE TABLE TALVO_VEN.TRANSPORTADORA (
    SEQUENCIAL_TRANSPORTADORA  NUMBER PRIMARY KEY,
    ID_ENTIDADE                NUMBER,         -- the carrier's entity, whose kind masks its document
    RAZAO_SOCIAL               VARCHAR2(100),
    ENDERECO                   VARCHAR2(100),
    NUMERO                     VARCHAR2(10),
    BAIRRO                     VARCHAR2(60),
    CIDADE                     VARCHAR2(60),
    CEP                        VARCHAR2(9),
    UF                         VARCHAR2(2),
    CGC                        VARCHAR2(18),
    INSCRICAO_ESTADUAL         VARCHAR2(20),
    TELEFONE                   VARCHAR2(20),
    FAX                        VARCHAR2(20),
    PLACA_VEICULO              VARCHAR2(10),
    TIPO_PESSOA                VARCHAR2(1)    -- 'J' legal entity, 'F' natural person
);

-- Order categories: the series and species their invoices take.
CREATE TABLE TALVO_VEN.CATEGORIA_PEDIDO (
    SEQUENCIAL_CATEGORIA_PEDIDO  NUMBER PRIMARY KEY,
    DESCRICAO                    VARCHAR2(60),
    SERIE                        VARCHAR2(5),
    ESPECIE                      VARCHAR2(5),
    VENDA_ORGAO_PUBLICO          NUMBER,         -- 1: a sale to a public body
    DESTACA_ICMS                 NUMBER DEFAULT 1,  -- 1: the invoice shows its ICMS
    CATEGORIA_SEROSA             NUMBER DEFAULT 0,  -- 1: the freight is part of the invoice's ICMS base
    CALCULA_ICMS_SOBRE_FRETE     NUMBER DEFAULT 0,  -- 1: the ICMS rows include the freight's
    VALIDA_SUFRAMA               NUMBER DEFAULT 0   -- 1: the customer's SUFRAMA registration is checked
);

CREATE TABLE TALVO_VEN.CONDICAO_PAGAMENTO (
    SEQUENCIAL_CONDICAO_PAGAMENTO  NUMBER PRIMARY KEY,
    CODIGO_CONDICAO_PAGAMENTO      VARCHAR2(10),
    DESCRICAO                      VARCHAR2(60)
);

-- The installments of a payment term, in days after the issue.
CREATE TABLE TALVO_VEN.PARCELA_CONDICAO (
    SEQUENCIAL_CONDICAO_PAGAMENTO  NUMBER NOT NULL,
    QUANTIDADE_DIAS                NUMBER NOT NULL
);

CREATE TABLE TALVO_VEN.TABELA_PRECO (
    SEQUENCIAL_TABELA_PRECO   NUMBER PRIMARY KEY,
    NUMERO_TABELA             NUMBER,
    TIPO_QTDE_NEGOCIADA       VARCHAR2(1),
    VARIACAO_UNIDADE_VENDIDA  NUMBER DEFAULT 0
);

CREATE TABLE TALVO_VEN.ITEM_PRECO (
    SEQUENCIAL_TABELA_PRECO  NUMBER NOT NULL,
    SEQUENCIAL_PRODUTO       NUMBER NOT NULL,
    PRECO                    NUMBER DEFAULT 0,
    PRIMARY KEY (SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_PRODUTO)
);

-- A load: the orders that leave on one vehicle, with its driver.
CREATE TABLE TALVO_VEN.ROMANEIO (
    SEQUENCIAL_ROMANEIO  NUMBER PRIMARY KEY,
    CODIGO_MOTORISTA     NUMBER,           -- TALVO_RH.FUNCIONARIO
    NOME_MOTORISTA       VARCHAR2(100),    -- a driver who is no employee
    PLACA_VEICULO        VARCHAR2(10),
    TIPO_TRANSPORTE      VARCHAR2(2),       -- 'PR' own transport
    NUMERO_LACRE         VARCHAR2(30)      -- the seal of the vehicle
);

CREATE TABLE TALVO_VEN.PEDIDO (
    SEQUENCIAL_PEDIDO              NUMBER PRIMARY KEY,
    NUMERO_PEDIDO                  NUMBER,
    CODIGO_EMPRESA                 NUMBER NOT NULL,
    SITUACAO                       VARCHAR2(1),   -- E, A, C, F, R
    CODIGO_CLIENTE                 NUMBER,
    CODIGO_REPRESENTANTE           NUMBER,
    SEQUENCIAL_REGIAO_VENDA        NUMBER,
    SEQUENCIAL_CONDICAO_PAGAMENTO  NUMBER,
    SEQUENCIAL_TABELA_PRECO        NUMBER,
    SEQUENCIAL_CATEGORIA_PEDIDO    NUMBER,
    SEQUENCIAL_ROMANEIO            NUMBER,
    ID_ESPECIE_COBRANCA            NUMBER,
    NOTA_DEVOLUCAO                 NUMBER,        -- TALVO_MAT.NOTA_ENTRADA
    SEQUENCIAL_LOCAL_ENTREGA       NUMBER,        -- TALVO_FIN.LOCAL_ENTREGA
    NUMERO_CONTRATO                VARCHAR2(20),
    FECHADO                        NUMBER DEFAULT 0,
    SITUACAO_SINTEGRA              VARCHAR2(1),
    USUARIO_DIGITACAO              VARCHAR2(30),
    DATA_EMISSAO                   DATE,
    DATA_CRIACAO                   DATE,
    DATA_IMPRESSAO_NOTA            DATE,
    PEDIDO_CLIENTE                 VARCHAR2(20),
    OBSERVACAO_NOTA                VARCHAR2(2000),
    DESCONTO_ESPECIAL              NUMBER DEFAULT 0,
    SEQUENCIAL_TRANSPORTADORA      NUMBER,
    OBSERVACAO_CORPO_NOTA          VARCHAR2(2000),
    ORDEM_CARREGAMENTO             NUMBER         -- the order's place in the loading of its load
);
-- The header of an invoice reads the first loading order of its load: found at the head of the load's
-- entries, not among all of its orders, which a load of a whole batch would read for every invoice.
CREATE INDEX TALVO_VEN.PEDIDO_ROMANEIO ON PEDIDO (SEQUENCIAL_ROMANEIO, ORDEM_CARREGAMENTO);

CREATE TABLE TALVO_VEN.ITEM_PEDIDO (
    SEQUENCIAL_ITEM_PEDIDO  NUMBER PRIMARY KEY,
    SEQUENCIAL_PEDIDO       NUMBER NOT NULL,
    SEQUENCIAL_PRODUTO      NUMBER NOT NULL,
    TIPO_UNIDADE_MEDIDA     VARCHAR2(1),      -- 'U' sold by the unit
    QUANTIDADE              NUMBER DEFAULT 0,
    QUANTIDADE_PESO         NUMBER,
    QUANTIDADE_EXPEDIDO     NUMBER,
    PESO_MEDIO_ESTOQUE      NUMBER,
    VALOR_UNITARIO          NUMBER DEFAULT 0,
    EXPEDIDO                NUMBER DEFAULT 0,
    DESCONTO_CONTRATUAL     NUMBER DEFAULT 0,
    UNIDADE_MEDIDA_FATURAMENTO      VARCHAR2(3),    -- set: the order item is billed in this unit
    DESCRICAO_FATURAMENTO           VARCHAR2(200),
    SEQUENCIAL_PRODUTO_FATURAMENTO  NUMBER          -- the product billed in place of the one ordered
);
CREATE INDEX TALVO_VEN.ITEM_PEDIDO_PEDIDO ON ITEM_PEDIDO (SEQUENCIAL_PEDIDO);

-- The lots an order item is served from, each with its product current-account entry.
CREATE TABLE TALVO_VEN.ITEM_PEDIDO_LOTE (
    SEQUENCIAL_ITEM_PEDIDO     NUMBER NOT NULL,
    SEQUENCIAL_CONTA_CORRENTE  NUMBER NOT NULL
);

-- The items of a load: an order and, once billed, its invoice; 'GE' and 'EX' are goods that leave.
CREATE TABLE TALVO_VEN.ITEM_ROMANEIO (
    SEQUENCIAL_ROMANEIO    NUMBER NOT NULL,
    SEQUENCIAL_PEDIDO      NUMBER NOT NULL,
    SEQUENCIAL_NOTA_SAIDA  NUMBER,
    TIPO_ITEM              VARCHAR2(2)
);

-- Containers booked for an order (an order in a container is not listed for billing-type changes).
CREATE TABLE TALVO_VEN.CONTAINER (
    SEQUENCIAL_CONTAINER  NUMBER PRIMARY KEY,
    SEQUENCIAL_PEDIDO     NUMBER,
    ID_CONTAINER          NUMBER,
    ID_INVOICE            NUMBER,
    VALOR_TAXA_CAMBIO     NUMBER
);

CREATE TABLE TALVO_VEN.GRUPO_ICMS (
    SEQUENCIAL_GRUPO_ICMS  NUMBER PRIMARY KEY,
    DESCRICAO              VARCHAR2(60)
);

-- An ICMS group's rule per destination region and order category.
CREATE TABLE TALVO_VEN.ITEM_GRUPO_ICMS (
    SEQUENCIAL_GRUPO_ICMS        NUMBER NOT NULL,
    DESTINO                      NUMBER NOT NULL,  -- TALVO_MAT.ESTADO.CODIGO_REGIAO_UF
    SEQUENCIAL_CATEGORIA_PEDIDO  NUMBER NOT NULL,
    CODIGO_SITUACAO_TRIBUTARIA   VARCHAR2(3),
    ALIQUOTA                     NUMBER DEFAULT 0,
    OBSERVACAO                   VARCHAR2(2000),
    CODIGO_NATUREZA_OPERACAO     VARCHAR2(16),   -- the nature of operation of the items of the rule
    REGIME_RICMS_DECRETO_49113   NUMBER DEFAULT 0,  -- 1: only for customers under the decree's regime
    REDUCAO                      NUMBER DEFAULT 0   -- > 0: the entry reduces the ICMS base
);

CREATE TABLE TALVO_VEN.PRODUTO (
    SEQUENCIAL_PRODUTO       NUMBER PRIMARY KEY,
    CODIGO_PRODUTO           NUMBER,
    DESCRICAO                VARCHAR2(200),
    DESCRICAO_FATURAMENTO    VARCHAR2(200),
    DESCRICAO_CERTIFICADO    VARCHAR2(200),
    CODIGO_UNIDADE_MEDIDA    VARCHAR2(3),     -- 'KG' sold by weight
    CODIGO_UNIDADE_PESO      VARCHAR2(3),
    CLASSIFICACAO_FISCAL     VARCHAR2(10),
    ID_CLASSIFICACAO_FISCAL  NUMBER,
    SEQUENCIAL_GRUPO_ICMS    NUMBER,
    EMBALAGEM                VARCHAR2(30),
    ESPECIE_VOLUME           VARCHAR2(30),
    PESO_LIQUIDO             NUMBER,
    COMESTIVEL               NUMBER,          -- 1 edible
    OBSERVACAO               VARCHAR2(2000),
    ALIQUOTA_IPI             NUMBER,
    CODIGO_MATERIAL          NUMBER,
    SEQUENCIAL_LINHA         NUMBER,
    QUANTIDADE_CAIXA         NUMBER           -- units of the product in a box
);
CREATE INDEX TALVO_VEN.PRODUTO_CODIGO ON PRODUTO (CODIGO_PRODUTO);

-- The product lines.
CREATE TABLE TALVO_VEN.LINHA (
    SEQUENCIAL_LINHA  NUMBER PRIMARY KEY,
    DESCRICAO         VARCHAR2(60)
);

-- Items of an outgoing invoice.
CREATE TABLE TALVO_VEN.ITEM_SAIDA_PRODUTO (
    SEQUENCIAL_ITEM_SAIDA_PRODUTO  NUMBER PRIMARY KEY,
    SEQUENCIAL_NOTA_SAIDA          NUMBER NOT NULL,
    SEQUENCIAL_PRODUTO             NUMBER,
    DESCRICAO                      VARCHAR2(200),
    CODIGO_UNIDADE_MEDIDA          VARCHAR2(3),
    CODIGO_UNIDADE_MEDIDA_FATURAM  VARCHAR2(3),    -- set: billed by quantity in this unit, not by weight
    CODIGO_SITUACAO_TRIBUTARIA     VARCHAR2(3),
    QUANTIDADE                     NUMBER DEFAULT 0,
    PESO_LIQUIDO                   NUMBER DEFAULT 0,
    VALOR_UNITARIO                 NUMBER DEFAULT 0,
    TOTAL_ITEM                     NUMBER DEFAULT 0,
    DESCONTO                       NUMBER DEFAULT 0,
    DESCONTO_SUFRAMA               NUMBER DEFAULT 0,
    ALIQUOTA_ICMS                  NUMBER DEFAULT 0,
    OBSERVACAO_CORPO               VARCHAR2(2000),
    ALIQUOTA_IPI                   NUMBER,
    VALOR_IPI                      NUMBER DEFAULT 0,
    SEQUENCIAL_ITEM_PEDIDO         NUMBER,
    BASE_CALCULO                   NUMBER          -- the item's ICMS base
);
-- An invoice reads its items in the order they were keyed, and their products without the item's row.
CREATE INDEX TALVO_VEN.ITEM_SAIDA_PRODUTO_NOTA
    ON ITEM_SAIDA_PRODUTO (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_ITEM_SAIDA_PRODUTO, SEQUENCIAL_PRODUTO);

-- Product current-account entries; DOCUMENTO carries the invoice number once printed.
CREATE TABLE TALVO_VEN.CONTA_CORRENTE_PRODUTO (
    SEQUENCIAL_CONTA_CORRENTE  NUMBER PRIMARY KEY,
    SEQUENCIAL_NOTA_SAIDA      NUMBER,
    SEQUENCIAL_PRODUTO         NUMBER,
    DOCUMENTO                  VARCHAR2(20),
    QUANTIDADE                 NUMBER DEFAULT 0
);
CREATE INDEX TALVO_VEN.CONTA_CORRENTE_PRODUTO_NOTA ON CONTA_CORRENTE_PRODUTO (SEQUENCIAL_NOTA_SAIDA);

-- Freight per company, destination city and freight mode of the invoice ('C' paid by the sender, 'F' by
-- the addressee); TIPO_FRETE 1: the freight is printed on the invoice whatever the company's setting.
CREATE TABLE TALVO_VEN.TABELA_FRETE (
    CODIGO_EMPRESA  NUMBER NOT NULL,
    CODIGO_CIDADE   NUMBER NOT NULL,      -- TALVO_FIN.CIDADE.CODIGO
    MODALIDADE      VARCHAR2(1) NOT NULL,
    TIPO_FRETE      NUMBER DEFAULT 1,
    ALIQUOTA_ICMS   NUMBER DEFAULT 0,
    PRIMARY KEY (CODIGO_EMPRESA, CODIGO_CIDADE, MODALIDADE)
);

-- Billing parameters per company.
CREATE TABLE TALVO_VEN.PARAMETROS (
    CODIGO_EMPRESA             NUMBER PRIMARY KEY,
    IMPRIME_FRETE_NOTA         NUMBER DEFAULT 1,
    PERCENTUAL_BASE            NUMBER DEFAULT 0,
    SERIE                      VARCHAR2(5),
    CORTE_AUTOMATICO_PEDIDO    NUMBER DEFAULT 0,
    IMPRIME_DADOS_CERTIFICADO  NUMBER DEFAULT 0,
    SERIE_CERTIFICADO          VARCHAR2(5) DEFAULT '1',
    GRAUS_CERTIFICADO          NUMBER DEFAULT 0,
    VIAS_CERTIFICADO           NUMBER DEFAULT 3,
    INFORMAR_NUMERO_SIF        NUMBER DEFAULT 0,
    UTILIZA_SELO_FISCAL        NUMBER DEFAULT 0,  -- 1: the invoices name their fiscal stamp
    IMPRIME_TIPO_NOTA          NUMBER DEFAULT 0,
    IMPRIME_IPI_NOTA           NUMBER DEFAULT 0,
    CONTROLA_NUMERACAO_NOTA    NUMBER DEFAULT 0   -- not 0: the invoices take the company's series
);

-- Customer returns: SITUACAO 'I' printed, 'C' cancelled.
CREATE TABLE TALVO_VEN.DEVOLUCAO_CLIENTE (
    ID_DEVOLUCAO_CLIENTE     NUMBER PRIMARY KEY,
    SEQUENCIAL_NOTA_ENTRADA  NUMBER,
    SITUACAO                 VARCHAR2(1),
    TIPO_NOTA                VARCHAR2(1),
    NUMERO_NOTA_ENTRADA      NUMBER,
    OBSERVACAO               VARCHAR2(2000)   -- the return's own remark
);
-- The numbering looks for another return holding a number.
CREATE INDEX TALVO_VEN.DEVOLUCAO_CLIENTE_NUMERO ON DEVOLUCAO_CLIENTE (NUMERO_NOTA_ENTRADA);

-- The outgoing invoices a return refers to.
CREATE TABLE TALVO_VEN.DEVOLUCAO_CLIENTE_NOTA (
    ID_DEVOLUCAO_CLIENTE_NOTA  NUMBER PRIMARY KEY,
    ID_DEVOLUCAO_CLIENTE       NUMBER NOT NULL,
    SEQUENCIAL_NOTA_SAIDA      NUMBER NOT NULL
);

CREATE TABLE TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM (
    ID_DEVOLUCAO_CLIENTE_ITEM       NUMBER PRIMARY KEY,
    ID_DEVOLUCAO_CLIENTE_NOTA       NUMBER NOT NULL,
    SEQUENCIAL_PRODUTO              NUMBER NOT NULL,
    QUANTIDADE                      NUMBER DEFAULT 0,
    PESO                            NUMBER DEFAULT 0,
    VALOR_UNITARIO                  NUMBER DEFAULT 0,
    CODIGO_ALMOXARIFADO             NUMBER,
    SEQUENCIAL_CONTA_CORRENTE       NUMBER,
    SEQUENCIAL_CONTA_CORRENTE_CANC  NUMBER
);

-- The batches a returned item came back in, each with its product current-account entry.
CREATE TABLE TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM_LOTE (
    ID_DEVOLUCAO_CLIENTE_ITEM  NUMBER NOT NULL,
    SEQUENCIAL_CONTA_CORRENTE  NUMBER NOT NULL,
    NUMERO_LOTE                VARCHAR2(20)
);

-- Billing types: the printer port each prints its invoices on, as the application stores it.
CREATE TABLE TALVO_VEN.TIPO_FATURAMENTO (
    ID_TIPO_FATURAMENTO  NUMBER PRIMARY KEY,
    DESCRICAO            VARCHAR2(60),
    PORTA_IMPRESSORA     VARCHAR2(100)
);

-- Export sales: the sale order, its invoice (the commercial one) and the products of its containers.
CREATE TABLE TALVO_VEN.ORDEM_VENDA (
    ID_ORDEM_VENDA  NUMBER PRIMARY KEY,
    CODIGO_MOEDA    NUMBER              -- TALVO_FIN.INDICE
);
CREATE TABLE TALVO_VEN.INVOICE (
    ID_INVOICE      NUMBER PRIMARY KEY,
    ID_ORDEM_VENDA  NUMBER
);
CREATE TABLE TALVO_VEN.CONTAINER_PRODUTO (
    ID_CONTAINER_PRODUTO  NUMBER PRIMARY KEY,
    ID_CONTAINER          NUMBER NOT NULL
);
