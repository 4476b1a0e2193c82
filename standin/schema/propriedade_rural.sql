-- The rural property: one table, kept under TALVO_COOP and named by the statements under TALVO_AGR and
-- TALVO_PEC as well: the database file names a table by its bare name, so the three names are this table.
CREATE TABLE TALVO_COOP.PROPRIEDADE_RURAL (
    ID_PROPRIEDADE_RURAL  NUMBER PRIMARY KEY,
    NOME                  VARCHAR2(100),
    ENDERECO              VARCHAR2(100),
    NUMERO                VARCHAR2(10),
    BAIRRO                VARCHAR2(60),
    CIDADE                VARCHAR2(60),
    CEP                   VARCHAR2(9),
    UF                    VARCHAR2(2),
    INSCRICAO_PRODUTOR    VARCHAR2(20),
    INSCRICAO_ESTADUAL    VARCHAR2(20),
    CNPJ                  VARCHAR2(18),
    TELEFONE              VARCHAR2(20),
    FONE                  VARCHAR2(20),
    DESCRICAO             VARCHAR2(100)
);
