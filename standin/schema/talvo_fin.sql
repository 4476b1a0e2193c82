-- TALVO_FIN: customers, places, representatives, banks, billing types and the receivable titles.

CREATE TABLE TALVO_FIN.TIPO_CLIENTE (
    SEQUENCIAL_TIPO_CLIENTE  NUMBER PRIMARY KEY,
    DESCRICAO                VARCHAR2(60)
);

CREATE TABLE TALVO_FIN.SITUACAO_CLIENTE (
    SEQUENCIAL_SITUACAO_CLIENTE  NUMBER PRIMARY KEY,
    DESCRICAO                    VARCHAR2(60)
);

CREATE TABLE TALVO_FIN.CIDADE (
    ID_CIDADE  NUMBER PRIMARY KEY,
    CODIGO     NUMBER,           -- the code customers refer to (CLIENTE.CODIGO_CIDADE)
    DESCRICAO  VARCHAR2(60),
    UF         VARCHAR2(2)
);

CREATE TABLE TALVO_FIN.CEP (
    CEP            VARCHAR2(9) PRIMARY KEY,
    CODIGO_CIDADE  NUMBER         -- TALVO_FIN.CIDADE.ID_CIDADE
);

CREATE TABLE TALVO_FIN.CLIENTE (
    CODIGO_CLIENTE               NUMBER PRIMARY KEY,
    ID_ENTIDADE                  NUMBER,
    RAZAO_SOCIAL                 VARCHAR2(100),
    NOME_FANTAZIA                VARCHAR2(100),
    TIPO_PESSOA                  VARCHAR2(1),    -- 'J' legal entity, 'F' natural person, 'E' foreign
    CGC                          VARCHAR2(18),
    INSCRICAO_ESTADUAL           VARCHAR2(20),
    CGC_MATRIZ                   VARCHAR2(18),
    SEQUENCIAL_TIPO_CLIENTE      NUMBER,
    SEQUENCIAL_SITUACAO_CLIENTE  NUMBER,
    SEQUENCIAL_REGIAO_VENDA      NUMBER,
    SEQUENCIAL_MODELO_ROTULO     NUMBER,
    CODIGO_CONTA_CONTABIL        VARCHAR2(20),
    ENDERECO                     VARCHAR2(100),
    NUMERO                       VARCHAR2(10),
    BAIRRO                       VARCHAR2(60),
    CIDADE                       VARCHAR2(60),
    CODIGO_CIDADE                NUMBER,
    CEP                          VARCHAR2(9),
    UF                           VARCHAR2(2),    -- 'EX' abroad
    PONTO_REFERENCIA             VARCHAR2(100),
    FONE                         VARCHAR2(20),
    FAX                          VARCHAR2(20),
    E_MAIL                       VARCHAR2(100),
    CAIXA_POSTAL                 VARCHAR2(10),
    ENDERECO_COBRANCA            VARCHAR2(100),
    NUMERO_COBRANCA              VARCHAR2(10),
    BAIRRO_COBRANCA              VARCHAR2(60),
    CIDADE_COBRANCA              VARCHAR2(60),
    CEP_COBRANCA                 VARCHAR2(9),
    UF_COBRANCA                  VARCHAR2(2),
    FONE_COBRANCA                VARCHAR2(20),
    FAX_COBRANCA                 VARCHAR2(20),
    E_MAIL_COBRANCA              VARCHAR2(100),
    CAIXA_POSTAL_COBRANCA        VARCHAR2(10),
    SUFRAMA                      VARCHAR2(20),
    VALIDA_SUFRAMA               NUMBER DEFAULT 0,
    DATA_VALIDADE_SUFRAMA        DATE,
    LIMITE_CREDITO               NUMBER DEFAULT 0,
    REGIME_RICMS_DECRETO_49113   NUMBER DEFAULT 0  -- 1: the customer is under the decree's ICMS regime
);

CREATE TABLE TALVO_FIN.REPRESENTANTE (
    CODIGO_REPRESENTANTE  NUMBER PRIMARY KEY,
    ID_ENTIDADE           NUMBER,
    RAZAO_SOCIAL          VARCHAR2(100),
    TIPO_COMISSAO         NUMBER DEFAULT 0, -- 3: a merchant, who buys the load
    NOME_FANTASIA         VARCHAR2(100),
    FONE                  VARCHAR2(20)
);

-- Delivery places of a customer.
CREATE TABLE TALVO_FIN.LOCAL_ENTREGA (
    SEQUENCIAL_LOCAL_ENTREGA  NUMBER PRIMARY KEY,
    CODIGO_CLIENTE            NUMBER NOT NULL,
    ENDERECO                  VARCHAR2(100),
    NUMERO                    VARCHAR2(10),
    BAIRRO                    VARCHAR2(60),
    CIDADE                    VARCHAR2(60),
    CEP                       VARCHAR2(9),
    UF                        VARCHAR2(2)
);

CREATE TABLE TALVO_FIN.REGIAO_VENDA (
    SEQUENCIAL_REGIAO_VENDA  NUMBER PRIMARY KEY,
    NOME                     VARCHAR2(60)
);

-- The sales regions a database user may see.
CREATE TABLE TALVO_FIN.REGIAO_USUARIO (
    SEQUENCIAL_REGIAO_VENDA  NUMBER NOT NULL,
    USUARIO                  VARCHAR2(30) NOT NULL
);

CREATE TABLE TALVO_FIN.BANCO (
    CODIGO_BANCO  NUMBER PRIMARY KEY,
    NOME          VARCHAR2(60)
);

-- Billing types (espécie de cobrança): TIPO 'CA' bills in the customer's portfolio. A bank slip below
-- VALOR_MINIMO_BOLETO is charged TAXA_ADICIONAL; OBSERVACAO is printed on the slip.
CREATE TABLE TALVO_FIN.ESPECIE_COBRANCA (
    ID_ESPECIE_COBRANCA   NUMBER PRIMARY KEY,
    DESCRICAO             VARCHAR2(60),
    CODIGO_BANCO          NUMBER,
    TIPO                  VARCHAR2(2),
    OBSERVACAO            VARCHAR2(200),
    VALOR_MINIMO_BOLETO   NUMBER DEFAULT 0,
    TAXA_ADICIONAL        NUMBER DEFAULT 0,
    NUMERO_ULTIMO_BOLETO  NUMBER DEFAULT 0   -- the bank's last slip number
);

-- The least order value of a billing type for a representative.
CREATE TABLE TALVO_FIN.ESPECIE_COBRANCA_REPRES (
    CODIGO_REPRESENTANTE  NUMBER NOT NULL,
    ID_ESPECIE_COBRANCA   NUMBER NOT NULL,
    PEDIDO_MINIMO         NUMBER DEFAULT 0
);

CREATE TABLE TALVO_FIN.ESPECIE_COBRANCA_CLIENTE (
    CODIGO_CLIENTE       NUMBER NOT NULL,
    ID_ESPECIE_COBRANCA  NUMBER NOT NULL
);

CREATE TABLE TALVO_FIN.ESPECIE_TITULO (
    SEQUENCIAL_ESPECIE_TITULO  NUMBER PRIMARY KEY,
    DESCRICAO                  VARCHAR2(60)
);

-- Monetary indices and their quotations.
CREATE TABLE TALVO_FIN.INDICE (
    CODIGO_INDICE  NUMBER PRIMARY KEY,
    DESCRICAO      VARCHAR2(60),
    MASCARA        VARCHAR2(30)
);
CREATE TABLE TALVO_FIN.COTACAO_INDICE (
    CODIGO_INDICE  NUMBER NOT NULL,
    DATA           DATE NOT NULL,
    VALOR          NUMBER NOT NULL,
    PRIMARY KEY (CODIGO_INDICE, DATA)
);

-- Receivable titles. SITUACAO_DUPLICATA: 'G' generated, 'I' trade bill printed; SITUACAO 'I': bank slip
-- printed.
CREATE TABLE TALVO_FIN.TITULO_RECEBER (
    SEQUENCIAL_TITULO_RECEBER  NUMBER PRIMARY KEY,
    NUMERO_TITULO              VARCHAR2(20),   -- invoice number, "-", installment
    NUMERO_TITULO_BANCO        NUMBER,
    CODIGO_CLIENTE             NUMBER,
    CODIGO_REPRESENTANTE       NUMBER,
    CODIGO_BANCO               NUMBER,
    CODIGO_INDICE              NUMBER,
    ID_ESPECIE_COBRANCA        NUMBER,
    SEQUENCIAL_ESPECIE_TITULO  NUMBER,
    DATA_EMISSAO               DATE,
    DATA_VENCIMENTO            DATE,
    DATA_VENCIMENTO_ORIGINAL   DATE,
    DATA_DESCONTO              DATE,
    DATA_BAIXA                 DATE,
    VALOR                      NUMBER DEFAULT 0,
    DESCONTO                   NUMBER DEFAULT 0,
    ABATIMENTO                 NUMBER DEFAULT 0,
    MORA_DIARIA                NUMBER DEFAULT 0,   -- interest per day, an amount
    PERCENTUAL_MORA            NUMBER DEFAULT 0,   -- interest per day, a rate of VALOR
    SITUACAO_DUPLICATA         VARCHAR2(1),
    SITUACAO                   VARCHAR2(1),
    SEQUENCIAL_NOTA_SAIDA      NUMBER          -- the invoice the title was raised for
);
-- A bank slip's number is looked up among the titles.
CREATE INDEX TALVO_FIN.TITULO_RECEBER_BANCO ON TITULO_RECEBER (NUMERO_TITULO_BANCO);

-- A slip number written on a title raises its billing type's last slip number in the same transaction,
-- so the next slips start after it.
CREATE TRIGGER TALVO_FIN.TITULO_RECEBER_ULTIMO_BOLETO AFTER UPDATE OF NUMERO_TITULO_BANCO ON TITULO_RECEBER
WHEN NEW.NUMERO_TITULO_BANCO IS NOT NULL
BEGIN
    UPDATE ESPECIE_COBRANCA
       SET NUMERO_ULTIMO_BOLETO = MAX(COALESCE(NUMERO_ULTIMO_BOLETO, 0), NEW.NUMERO_TITULO_BANCO)
     WHERE ID_ESPECIE_COBRANCA = NEW.ID_ESPECIE_COBRANCA;
END;

-- What a title belongs to: an order, an outgoing invoice, a point-of-sale sale.
CREATE TABLE TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER (
    SEQUENCIAL_TITULO_RECEBER  NUMBER NOT NULL,
    SEQUENCIAL_PEDIDO          NUMBER,
    SEQUENCIAL_NOTA_SAIDA      NUMBER,
    ID_VENDA_PDV               NUMBER
);
CREATE INDEX TALVO_FIN.RELACIONAMENTO_TITULO_TITULO ON RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER);
CREATE INDEX TALVO_FIN.RELACIONAMENTO_TITULO_NOTA ON RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_NOTA_SAIDA);
CREATE INDEX TALVO_FIN.RELACIONAMENTO_TITULO_PEDIDO ON RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_PEDIDO);

CREATE TABLE TALVO_FIN.TITULO_RECEBER_OBSERVACAO (
    ID_TITULO_RECEBER_OBSERVACAO  NUMBER PRIMARY KEY,
    SEQUENCIAL_TITULO_RECEBER     NUMBER NOT NULL,
    OBSERVACAO1                   VARCHAR2(200),
    OBSERVACAO2                   VARCHAR2(200),
    OBSERVACAO3                   VARCHAR2(200),
    OBSERVACAO4                   NUMBER
);

-- Collection instructions; CAMPO_MODIFICACAO 'A' marks a commercial agreement.
CREATE TABLE TALVO_FIN.INSTRUCAO_COBRANCA (
    CODIGO_INSTRUCAO_COBRANCA  NUMBER PRIMARY KEY,
    DESCRICAO                  VARCHAR2(100),
    CAMPO_MODIFICACAO          VARCHAR2(1)
);
CREATE TABLE TALVO_FIN.INSTRUCAO_TITULO (
    SEQUENCIAL_TITULO_RECEBER  NUMBER NOT NULL,
    CODIGO_INSTRUCAO_COBRANCA  NUMBER NOT NULL
);

-- An entity's current account; DOCUMENTO carries the invoice number once printed.
CREATE TABLE TALVO_FIN.CONTA_CORRENTE_ENTIDADE (
    SEQUENCIAL_CONTA_CORRENTE  NUMBER PRIMARY KEY,
    ID_ENTIDADE                NUMBER NOT NULL,
    SEQUENCIAL_NOTA_SAIDA      NUMBER,
    DOCUMENTO                  VARCHAR2(20),
    VALOR                      NUMBER DEFAULT 0
);
-- The printed state of an invoice writes its number on its entries.
CREATE INDEX TALVO_FIN.CONTA_CORRENTE_ENTIDADE_NOTA ON CONTA_CORRENTE_ENTIDADE (SEQUENCIAL_NOTA_SAIDA);

-- Point-of-sale sales, some made on a rural property.
CREATE TABLE TALVO_FIN.VENDA_PDV (
    ID_VENDA_PDV          NUMBER PRIMARY KEY,
    ID_PROPRIEDADE_RURAL  NUMBER
);

-- A company's collection account at a bank: what its bank slips carry as payee, account and wallet.
-- COBRANCA_REGISTRADA 0: collection outside registration; IMPRIME_DIGITO 1: the nosso número printed with
-- its check digit; the two IMPRIME_ flags switch on the slip's delivery receipt and registration slip.
CREATE TABLE TALVO_FIN.CONTA_COBRANCA (
    CODIGO_EMPRESA               NUMBER NOT NULL,
    CODIGO_BANCO                 NUMBER NOT NULL,
    AGENCIA                      VARCHAR2(10),
    DIGITO_AGENCIA               VARCHAR2(2),
    CONTA                        VARCHAR2(15),
    DIGITO_CONTA                 VARCHAR2(2),
    CARTEIRA                     VARCHAR2(5),
    CODIGO_CEDENTE               VARCHAR2(20),
    DIGITO_CEDENTE               VARCHAR2(2),
    CONVENIO                     VARCHAR2(20),
    COBRANCA_REGISTRADA          NUMBER DEFAULT 1,
    IMPRIME_DIGITO               NUMBER DEFAULT 1,
    IMPRIME_COMPROVANTE_ENTREGA  NUMBER DEFAULT 0,
    IMPRIME_FICHA_REGISTRO       NUMBER DEFAULT 0,
    PRIMARY KEY (CODIGO_EMPRESA, CODIGO_BANCO)
);
