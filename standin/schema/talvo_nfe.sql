-- TALVO_NFE: the electronic invoices, one per outgoing invoice that has one, and their states.
CREATE TABLE TALVO_NFE.NOTA_FISCAL (
    ID_NOTA_FISCAL  NUMBER PRIMARY KEY,
    SITUACAO        VARCHAR2(1)     -- 'A' once its standalone service invoice is printed
);
