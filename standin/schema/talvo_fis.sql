-- TALVO_FIS: companies, fiscal classification, the taxes of outgoing invoices and the accounting
-- inconsistencies.

CREATE TABLE TALVO_FIS.EMPRESA (
    CODIGO_EMPRESA          NUMBER PRIMARY KEY,
    RAZAO_SOCIAL            VARCHAR2(100),
    RAMO_ATIVIDADE          VARCHAR2(60),   -- line of business
    SIF                     VARCHAR2(10),   -- federal inspection number of the plant
    CNPJ                    VARCHAR2(18),
    INSCRICAO_ESTADUAL      VARCHAR2(20),
    ENDERECO                VARCHAR2(100),
    CIDADE                  VARCHAR2(60),
    UF                      VARCHAR2(2),
    ESTABELECIMENTO_ORIGEM  VARCHAR2(100),
    OBSERVACAO_LOCAL_ENTREGA VARCHAR2(200)  -- printed on the invoices of orders with a delivery place
);

CREATE TABLE TALVO_FIS.CLASSIFICACAO_FISCAL (
    ID_CLASSIFICACAO_FISCAL  NUMBER PRIMARY KEY,
    CODIGO_CLASSIFICACAO     VARCHAR2(5),    -- the letter the invoice prints beside its items
    CODIGO_NCM               VARCHAR2(10)
);

-- Kinds of tax: 1 ICMS, 2 IPI, 3 ICMS withheld by substitution.
CREATE TABLE TALVO_FIS.TIPO_IMPOSTO (
    CODIGO_TIPO_IMPOSTO  NUMBER PRIMARY KEY,
    DESCRICAO            VARCHAR2(60)
);
INSERT INTO TALVO_FIS.TIPO_IMPOSTO VALUES (1, 'ICMS'), (2, 'IPI'), (3, 'ICMS SUBSTITUICAO TRIBUTARIA');

-- The tax rows of an outgoing invoice, one per kind of tax, taxation and nature of operation.
CREATE TABLE TALVO_FIS.TRIBUTACAO_SAIDA (
    SEQUENCIAL_NOTA_SAIDA     NUMBER NOT NULL,
    CODIGO_TIPO_IMPOSTO       NUMBER NOT NULL,
    CODIGO_TIPO_TRIBUTACAO    NUMBER NOT NULL,  -- 1 taxed
    CODIGO_NATUREZA_OPERACAO  VARCHAR2(16),
    BASE_CALCULO              NUMBER DEFAULT 0,
    ALIQUOTA                  NUMBER DEFAULT 0,
    IMPOSTO_DEBITADO          NUMBER DEFAULT 0,
    OBSERVACOES               VARCHAR2(2000)
);
CREATE INDEX TALVO_FIS.TRIBUTACAO_SAIDA_NOTA ON TRIBUTACAO_SAIDA (SEQUENCIAL_NOTA_SAIDA);

-- The tax situations of the items, with the share of the ICMS base they reduce.
CREATE TABLE TALVO_FIS.SITUACAO_TRIBUTARIA (
    CODIGO_SITUACAO_TRIBUTARIA  VARCHAR2(3) PRIMARY KEY,
    DESCRICAO                   VARCHAR2(60),
    REDUCAO_BASE_ICMS           NUMBER DEFAULT 0
);

-- What the inconsistency list shows; PKG_INCONSISTENCIA_CONTABIL fills and the handler empties it.
CREATE TABLE TALVO_FIS.INCONSISTENCIA_CONTABILIZACAO (
    CODIGO_EMPRESA  NUMBER,
    DATA            DATE,
    CHAVE           NUMBER,
    ESPECIE         VARCHAR2(30),
    DOCUMENTO       VARCHAR2(30),
    DESCRICAO_ERRO  VARCHAR2(4000)
);

-- The inconsistencies the online accounting found and not yet reset, in the same columns (declared, not
-- copied: a table made AS SELECT would lose their types and lengths).
CREATE TABLE TALVO_FIS.INCONSISTENCIA_PENDENTE (
    CODIGO_EMPRESA  NUMBER,
    DATA            DATE,
    CHAVE           NUMBER,
    ESPECIE         VARCHAR2(30),
    DOCUMENTO       VARCHAR2(30),
    DESCRICAO_ERRO  VARCHAR2(4000)
);
