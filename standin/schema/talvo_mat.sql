-- TALVO_MAT: outgoing and entry invoices, their items, discounts and taxes, the invoice sequence, the
-- natures of operation and the states.

CREATE TABLE TALVO_MAT.NOTA_SAIDA (
    SEQUENCIAL_NOTA_SAIDA        NUMBER PRIMARY KEY,
    NOTA_SAIDA                   NUMBER,          -- the invoice number; NULL until numbered
    CODIGO_EMPRESA               NUMBER NOT NULL,
    SEQUENCIAL_PEDIDO            NUMBER,
    CODIGO_CLIENTE               NUMBER,
    CODIGO_FORNECEDOR            NUMBER,
    SEQUENCIAL_CATEGORIA_PEDIDO  NUMBER,
    SEQUENCIAL_TRANSPORTADORA    NUMBER,
    SEQUENCIAL_ROMANEIO          NUMBER,
    SEQUENCIAL_LANCAMENTO        NUMBER,
    ID_PROPRIEDADE_RURAL         NUMBER,
    CODIGO_NATUREZA_OPERACAO     VARCHAR2(16),    -- CFOP
    ORIGEM                       VARCHAR2(1),     -- 'M' keyed in by hand (standalone invoice)
    SITUACAO                     VARCHAR2(1),     -- 'I' printed
    ESPECIE                      VARCHAR2(5),
    SERIE                        VARCHAR2(5),
    DATA_EMISSAO                 DATE,
    DATA_SAIDA                   DATE,
    HORA_SAIDA                   VARCHAR2(8),
    TOTAL_PRODUTOS               NUMBER DEFAULT 0,
    VALOR_TOTAL                  NUMBER DEFAULT 0,
    VALOR_IPI                    NUMBER DEFAULT 0,
    DESCONTO                     NUMBER DEFAULT 0,
    DESCONTO_VALOR               NUMBER DEFAULT 0,
    FRETE                        NUMBER DEFAULT 0,
    DESPESAS_ACESSORIAS          NUMBER DEFAULT 0,
    TIPO_FRETE                   VARCHAR2(1),     -- 'C' paid by the sender
    PLACA_VEICULO                VARCHAR2(10),
    QUANTIDADE_VOLUMES           NUMBER,
    ESPECIE_VOLUMES              VARCHAR2(30),
    MARCA                        VARCHAR2(30),
    PESO_BRUTO                   NUMBER,
    PESO_LIQUIDO                 NUMBER,
    PRORROGACAO_VENCIMENTO       NUMBER,
    OBSERVACOES                  VARCHAR2(2000),
    OBSERVACOES_LIVROS_FISCAIS   VARCHAR2(2000),
    OBSERVACOES_CORPO            VARCHAR2(2000),
    OBSERVACOES_ADICIONAIS       VARCHAR2(2000),
    SELO_FISCAL                  VARCHAR2(20),    -- the fiscal stamp that goes with the goods
    VALOR_ICMS_FRETE             NUMBER,
    ALIQUOTA_FRETE               NUMBER DEFAULT 0,
    SEQUENCIAL_CONDICAO_PAGAMENTO NUMBER,
    ID_ESPECIE_COBRANCA          NUMBER,
    DESCONTO_PROMOCIONAL         NUMBER DEFAULT 0,  -- percent off the products, shown under the items
    UF                           VARCHAR2(2),     -- the state the invoice was printed for
    ID_NOTA_FISCAL               NUMBER           -- its electronic invoice (TALVO_NFE.NOTA_FISCAL)
);
CREATE INDEX TALVO_MAT.NOTA_SAIDA_PEDIDO ON NOTA_SAIDA (SEQUENCIAL_PEDIDO);
-- The numbering looks for another invoice of the company holding a number, at every invoice it prints.
CREATE INDEX TALVO_MAT.NOTA_SAIDA_NUMERO ON NOTA_SAIDA (CODIGO_EMPRESA, NOTA_SAIDA);

-- The tax observations printed for a nature of operation and a tax type.
CREATE TABLE TALVO_MAT.OBSERVACAO_IMPOSTO (
    SEQUENCIAL_NATUREZA_OPERACAO  NUMBER NOT NULL,
    CODIGO_TIPO_IMPOSTO           NUMBER NOT NULL,
    OBSERVACAO                    VARCHAR2(2000)
);

-- The materials the products are made of; 'S' in UTILIZA_LOTE_VALIDADE: kept by lot and expiry date.
CREATE TABLE TALVO_MAT.V_MATERIAL (
    CODIGO_MATERIAL        NUMBER PRIMARY KEY,
    UTILIZA_LOTE_VALIDADE  VARCHAR2(1)
);

-- The materials of the products, by family and group; a material's own unit of measure.
CREATE TABLE TALVO_MAT.MATERIAL (
    CODIGO_MATERIAL        NUMBER PRIMARY KEY,
    DESCRICAO              VARCHAR2(100),
    CODIGO_UNIDADE_MEDIDA  VARCHAR2(3),
    CODIGO_FAMILIA         NUMBER,
    CODIGO_GRUPO           NUMBER
);
CREATE TABLE TALVO_MAT.FAMILIA (
    CODIGO_FAMILIA  NUMBER PRIMARY KEY,
    DESCRICAO       VARCHAR2(60)
);
CREATE TABLE TALVO_MAT.GRUPO (
    CODIGO_FAMILIA  NUMBER NOT NULL,
    CODIGO_GRUPO    NUMBER NOT NULL,
    DESCRICAO       VARCHAR2(60),
    PRIMARY KEY (CODIGO_FAMILIA, CODIGO_GRUPO)
);

-- The last invoice number of each company.
CREATE TABLE TALVO_MAT.NOTA_SAIDA_SEQUENCIA (
    CODIGO_EMPRESA  NUMBER PRIMARY KEY,
    SEQUENCIA_NOTA  NUMBER NOT NULL
);

-- Discounts of an outgoing invoice by TIPO: 'PR' promotional, 'CO' granted, and others.
CREATE TABLE TALVO_MAT.NOTA_SAIDA_DESCONTO (
    SEQUENCIAL_NOTA_SAIDA  NUMBER NOT NULL,
    TIPO                   VARCHAR2(2),
    PERCENTUAL             NUMBER DEFAULT 0,
    VALOR                  NUMBER DEFAULT 0
);

-- Items of a standalone invoice.
CREATE TABLE TALVO_MAT.ITEM_NOTA_SERVICO (
    SEQUENCIAL_ITEM_NOTA_SERVICO  NUMBER PRIMARY KEY,
    SEQUENCIAL_NOTA_SAIDA         NUMBER NOT NULL,
    CODIGO_PRODUTO                NUMBER,
    DESCRICAO                     VARCHAR2(2000),
    CODIGO_UNIDADE_MEDIDA         VARCHAR2(3),    -- '0': a text line without quantity or price
    CODIGO_SITUACAO_TRIBUTARIA    VARCHAR2(3),
    QUANTIDADE                    NUMBER DEFAULT 0,
    PESO                          NUMBER DEFAULT 0,
    VALOR_UNITARIO                NUMBER DEFAULT 0,
    VALOR_TOTAL                   NUMBER DEFAULT 0,
    INSS                          NUMBER DEFAULT 0,
    IRRF                          NUMBER DEFAULT 0,
    IPI                           NUMBER DEFAULT 0,
    IPI_VALOR                     NUMBER DEFAULT 0,
    ICMS                          NUMBER DEFAULT 0,
    TIPO                          VARCHAR2(1) DEFAULT 'P',  -- 'P' goods, 'S' services
    ISS                           NUMBER DEFAULT 0,
    CODIGO_NATUREZA_OPERACAO      NUMBER,
    DESCONTO_PERCENTUAL           NUMBER DEFAULT 0,  -- the discount as a rate; 0: by its amount
    DESCONTO_VALOR                NUMBER DEFAULT 0
);
CREATE INDEX TALVO_MAT.ITEM_NOTA_SERVICO_NOTA ON ITEM_NOTA_SERVICO (SEQUENCIAL_NOTA_SAIDA);

-- The entry invoice by which a plant takes goods back.
CREATE TABLE TALVO_MAT.NOTA_ENTRADA (
    SEQUENCIAL_NOTA_ENTRADA    NUMBER PRIMARY KEY,
    NOTA_ENTRADA               NUMBER,
    CODIGO_EMPRESA             NUMBER NOT NULL,
    CODIGO_CLIENTE             NUMBER,
    CODIGO_FORNECEDOR          NUMBER,
    SEQUENCIAL_TRANSPORTADORA  NUMBER,
    SEQUENCIAL_LANCAMENTO      NUMBER,
    CODIGO_NATUREZA_OPERACAO   VARCHAR2(16),
    SITUACAO                   VARCHAR2(1),
    ESPECIE                    VARCHAR2(5),
    SERIE                      VARCHAR2(5),
    DATA_EMISSAO               DATE,
    DATA_ENTRADA               DATE,
    TOTAL_PRODUTOS             NUMBER DEFAULT 0,
    VALOR_TOTAL                NUMBER DEFAULT 0,
    DESCONTOS                  NUMBER DEFAULT 0,
    FRETE                      NUMBER DEFAULT 0,
    DESPESAS_ACESSORIAS        NUMBER DEFAULT 0,
    TIPO_FRETE                 VARCHAR2(1),
    ESPECIE_VOLUMES            VARCHAR2(30),
    PESO_BRUTO                 NUMBER,
    PESO_LIQUIDO               NUMBER,
    OBSERVACOES                VARCHAR2(2000),
    ID_PROPRIEDADE_RURAL       NUMBER
);

-- The tax rows of an entry invoice, as TALVO_FIS.TRIBUTACAO_SAIDA for outgoing ones.
CREATE TABLE TALVO_MAT.TRIBUTACAO_ENTRADA (
    SEQUENCIAL_NOTA_ENTRADA   NUMBER NOT NULL,
    CODIGO_TIPO_IMPOSTO       NUMBER NOT NULL,
    CODIGO_TIPO_TRIBUTACAO    NUMBER NOT NULL,
    CODIGO_NATUREZA_OPERACAO  VARCHAR2(16),
    BASE_CALCULO              NUMBER DEFAULT 0,
    ALIQUOTA                  NUMBER DEFAULT 0,
    IMPOSTO_CREDITADO         NUMBER DEFAULT 0,
    OBSERVACOES               VARCHAR2(2000)
);
CREATE INDEX TALVO_MAT.TRIBUTACAO_ENTRADA_NOTA ON TRIBUTACAO_ENTRADA (SEQUENCIAL_NOTA_ENTRADA);

CREATE TABLE TALVO_MAT.NATUREZA_OPERACAO (
    CODIGO_NATUREZA_OPERACAO  VARCHAR2(16) PRIMARY KEY,
    NOME                      VARCHAR2(100),
    CODIGO_NATUREZA_REVERSA   NUMBER   -- the nature of operation that undoes this one
);

-- States and the region each belongs to for the ICMS groups.
CREATE TABLE TALVO_MAT.ESTADO (
    UF                VARCHAR2(2) PRIMARY KEY,
    NOME              VARCHAR2(60),
    CODIGO_REGIAO_UF  NUMBER
);
