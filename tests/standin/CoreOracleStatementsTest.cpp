/*
 * Lists the core session, company, configuration and error-message statement texts as parameters
 * of the OracleStatement suite, under the Core instance.
 */
#include "tests/standin/OracleStatement.h"

// Anonymous PL/SQL blocks sit beside queries and DML. Embedded newlines, doubled spaces and
// trailing blanks are part of the texts. Adjacent literals join into one text, as with the block
// that also clears the inconsistency table. Instances are named by position in this list.
INSTANTIATE_TEST_SUITE_P(
    Core, OracleStatement,
    ::testing::Values("select * from talvo.talvo_session where name like '*BDE*%' order by n_value",
                      "delete talvo.talvo_session where name like '*BDE*%'", "BEGIN TALVO.SET_NLS_PARAMETERS; END;",
                      "BEGIN TALVO.PKG_TALVO.SET_EMPRESA(:empresa); END;",
                      "BEGIN  TALVO_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;",
                      "BEGIN  TALVO_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;"
                      "  DELETE TALVO_FIS.INCONSISTENCIA_CONTABILIZACAO;END;",
                      "select TALVO.pkg_erro.mensagem_erro(:1) mensagem from dual",
                      "select RAZAO_SOCIAL NOME from TALVO_FIS.EMPRESA WHERE Codigo_Empresa=:empresa",
                      "SELECT RAMO_ATIVIDADE FROM TALVO_FIS.EMPRESA \n WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA ",
                      "select TALVO.PKG_TALVO.Get_Empresa EMPRESA from dual", "select user \"USER\" from dual",
                      "SELECT SYSDATE \"Data\" FROM DUAL", "SELECT calculo_faturamento FROM TALVO.CONFIG_TALVO",
                      "SELECT controla_formulario FROM TALVO.CONFIG_TALVO",
                      "SELECT CODIGO_COOPERATIVA FROM TALVO.CONFIG_TALVO",
                      "SELECT DESCRICAO FROM TALVO_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = :1",
                      "DELETE TALVO.CLAUSULA_IN WHERE CHAVE = :Chave",
                      "INSERT INTO TALVO.CLAUSULA_IN ( CHAVE , \nNUMERO ) \nVALUES ( :CHAVE , :DADOS )",
                      "select i.*,\n       substr(i.descricao_erro, 1, 250) descricao\n"
                      "  from talvo_fis.inconsistencia_contabilizacao i\norder by i.data,\n         i.especie"));
