#include "tests/standin/LibraryStatement.h"

// Adjacent string literals join into one statement, so the third value and the last value are each
// a single parameter.
INSTANTIATE_TEST_SUITE_P(
    Core, LibraryStatement,
    ::testing::Values(
        "select RAZAO_SOCIAL NOME from TALVO_FIS.EMPRESA WHERE Codigo_Empresa=:empresa",
        "SELECT RAMO_ATIVIDADE FROM TALVO_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA",
        "SELECT calculo_faturamento, controla_formulario, tabela_pauta, IMPRESSAO_VENCIMENTO_FAT,"
        "       CODIGO_COOPERATIVA FROM TALVO.CONFIG_TALVO",
        "SELECT TALVO__PKG_TALVO__SET_EMPRESA(:empresa), TALVO__SET_NLS_PARAMETERS()",
        "select TALVO__PKG_ERRO__MENSAGEM_ERRO(:1) mensagem",
        "SELECT TALVO_FIS__PKG_INCONSISTENCIA_CONTABIL__GRAVA_INCONSISTENCIA()",
        "select i.*, substr(i.descricao_erro, 1, 250) descricao from talvo_fis.inconsistencia_contabilizacao i"
        " order by i.data, i.especie"));
