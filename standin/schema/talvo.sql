-- TALVO: application-wide settings, the error texts and the change log.
-- Types are the application's own: NUMBER, VARCHAR2(n), DATE (a day number since 1899-12-30).
-- The selection table CLAUSULA_IN and the session table TALVO_SESSION belong to each connection and are
-- made by the database layer, not here.

-- One row of settings; each setting is a column.
CREATE TABLE TALVO.CONFIG_TALVO (
    CALCULO_FATURAMENTO       VARCHAR2(20),  -- billing-calculation method: METODO_C, METODO_E, ...
    CONTROLA_FORMULARIO       NUMBER,        -- > 0: the host's form numbers the invoices
    TABELA_PAUTA              NUMBER,        -- price table of the tax price list
    IMPRESSAO_VENCIMENTO_FAT  VARCHAR2(1),   -- 'O': installments print the first agreed due date
    CODIGO_COOPERATIVA        NUMBER,
    RECUPERA_IPI              NUMBER DEFAULT 0  -- 1: the IPI counts in the ICMS discounted to a public body
);
CREATE TRIGGER TALVO.CONFIG_TALVO_UMA_LINHA BEFORE INSERT ON CONFIG_TALVO
WHEN (SELECT COUNT(*) FROM CONFIG_TALVO) > 0
BEGIN
    SELECT RAISE(ABORT, 'TALVO.CONFIG_TALVO holds one row');
END;

-- User texts of error messages for PKG_ERRO.mensagem_erro: a message that contains TRECHO is shown as
-- MENSAGEM.
CREATE TABLE TALVO.MENSAGEM_ERRO (
    TRECHO    VARCHAR2(200) PRIMARY KEY,
    MENSAGEM  VARCHAR2(2000) NOT NULL
);

-- Changes of chosen columns, written by the application (the library only reads it).
CREATE TABLE TALVO.PARAMETRO_LOG (
    NOME_TABELA     VARCHAR2(60),
    NOME_CAMPO      VARCHAR2(60),
    CHAVE_TABELA    NUMBER,
    DATA_ALTERACAO  DATE,
    USUARIO         VARCHAR2(30),
    VALOR_ANTERIOR  VARCHAR2(400),
    VALOR_ATUAL     VARCHAR2(400)
);
