// Statements of the invoice prints, as the prints send them, on the stand-in.
#include <gtest/gtest.h>

#include "EngineDb.h"
#include "platform/db/Script.h"

namespace {

void Rows(EngineDb& f) {
  db::RunScript(
      *f.connection,
      "INSERT INTO TALVO.CONFIG_TALVO (IMPRESSAO_VENCIMENTO_FAT) VALUES ('O');"
      "INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, SITUACAO) VALUES (1, 1, 'A');"
      "INSERT INTO TALVO_MAT.NOTA_SAIDA_SEQUENCIA VALUES (1, 41);"
      "INSERT INTO TALVO_FIS.CLASSIFICACAO_FISCAL VALUES (3, 'A', '0201.30.00');"
      "INSERT INTO TALVO_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, ID_CLASSIFICACAO_FISCAL) VALUES (1, 100, 3);"
      "INSERT INTO TALVO_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, CODIGO_PRODUTO,"
      " DESCRICAO, CODIGO_UNIDADE_MEDIDA) VALUES (1, 1, 100, 'PICANHA', 'KG'), (2, 1, NULL, 'TEXTO', '0');"
      "INSERT INTO TALVO_FIN.ESPECIE_TITULO VALUES (1, 'DM');"
      "INSERT INTO TALVO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, SEQUENCIAL_ESPECIE_TITULO,"
      " DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, VALOR) VALUES (7, '0-1', 1, TO_DATE('18/04/2024', 'DD/MM/YYYY'),"
      " TO_DATE('15/03/2024', 'DD/MM/YYYY'), 150.5);"
      "INSERT INTO TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA) VALUES "
      "(7, 1);");
}

QStringList Column(db::TQuery& q, const char* name) {
  QStringList out;
  for (q.First(); !q.Eof(); q.Next()) out << (q.FieldByName(name).IsNull() ? "null" : q.FieldByName(name).AsString());
  return out;
}

// The first column of every row, joined by commas.
QString Joined(EngineDb& f, const char* sql) {
  QStringList out;
  for (db::TQuery& q = f.Open(sql); !q.Eof(); q.Next()) out << q.Fields(0).AsString();
  return out.join(',');
}

class PrintStatements : public ::testing::TestWithParam<Engine> {
 protected:
  EngineDb f{GetParam()};
};

}  // namespace

TEST_P(PrintStatements, NcmLegendKeepsItemsWithoutProduct) {
  Rows(f);
  auto* q = new db::TQuery(&f.owner);
  q->SetDatabaseName("Data_Base");
  q->SQL().Add(" SELECT DISTINCT CF.Codigo_Classificacao Codigo_Classificacao, ");
  q->SQL().Add("        CF.codigo_ncm Classificacao_Fiscal ");
  q->SQL().Add("   FROM TALVO_FIS.Classificacao_Fiscal CF, TALVO_VEN.PRODUTO P, TALVO_MAT.ITEM_NOTA_SERVICO NS");
  q->SQL().Add("  WHERE CF.Id_Classificacao_Fiscal(+)       = P.Id_Classificacao_Fiscal ");
  q->SQL().Add("    AND P.Codigo_Produto(+)                 = NS.Codigo_Produto ");
  q->SQL().Add("    AND NS.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA");
  q->SQL().Add("  ORDER BY 1");
  q->ParamByName("SEQ_NOTA").SetAsFloat(1);
  q->Open();
  EXPECT_EQ(Column(*q, "Classificacao_Fiscal"), QStringList({"0201.30.00", "null"}));
}

TEST_P(PrintStatements, InstallmentsOfTheInvoice) {
  Rows(f);
  auto* q = new db::TQuery(&f.owner);
  q->SetDatabaseName("Data_Base");
  q->SQL().SetText(
      "SELECT V.* FROM (\n"
      " SELECT COUNT(N.SEQUENCIAL_NOTA_SAIDA) OVER() TOTAL_TITULOS,\n"
      " T.NUMERO_TITULO,\n"
      " T.VALOR VALOR_PARCELA,\n"
      " decode(C.impressao_vencimento_fat, 'O', TO_CHAR(T.DATA_VENCIMENTO_ORIGINAL), TO_CHAR(T.DATA_VENCIMENTO)) "
      "VENCIMENTO\n"
      " FROM TALVO_MAT.NOTA_SAIDA N, \n"
      " TALVO_FIN.TITULO_RECEBER T, \n"
      " TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R, TALVO_FIN.ESPECIE_TITULO ESP_TIT, TALVO.CONFIG_TALVO C\n"
      " WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA AND R.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA\n"
      "   AND T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER\n"
      "   AND ESP_TIT.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
      " ORDER BY T.DATA_VENCIMENTO) V");
  q->ParamByName("Sequencial_Nota_Saida").SetAsInteger(1);
  q->Open();
  EXPECT_EQ(Column(*q, "VENCIMENTO"), QStringList({"15/03/2024"}));
  EXPECT_EQ(Column(*q, "VALOR_PARCELA"), QStringList({"150,5"}));
  EXPECT_EQ(Column(*q, "TOTAL_TITULOS"), QStringList({"1"}));
}

TEST_P(PrintStatements, WriteBackBlockNumbersInvoiceTitlesAndSequence) {
  Rows(f);
  db::TQuery q;
  q.SetDatabaseName("Data_Base");
  for (const char* line :
       {" BEGIN ", " UPDATE TALVO_MAT.NOTA_SAIDA  ", "        SET SITUACAO = 'I', ", "        NOTA_SAIDA = :nota ",
        "  WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida; ",
        "  FOR REG IN (SELECT R.SEQUENCIAL_TITULO_RECEBER,  ",
        "                     "
        "TO_CHAR(:nota)||SUBSTR(T.NUMERO_TITULO,TALVO.POS(T.NUMERO_TITULO,'-'),LENGTH(T.NUMERO_TITULO)) NUMERO_TITULO ",
        "                FROM TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R, TALVO_FIN.TITULO_RECEBER T ",
        "               WHERE R.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida ",
        "                 AND T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER) LOOP ",
        "    UPDATE TALVO_FIN.TITULO_RECEBER SET NUMERO_TITULO = REG.NUMERO_TITULO ",
        "     WHERE SEQUENCIAL_TITULO_RECEBER = REG.SEQUENCIAL_TITULO_RECEBER; ", "  END LOOP; ",
        " UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA ", "    SET SEQUENCIA_NOTA = :nota     ",
        "  WHERE CODIGO_EMPRESA = :empresa; ", " COMMIT;       ", " END;          "})
    q.SQL().Add(QString::fromUtf8(line));
  q.ParamByName("nota").SetAsFloat(42);
  q.ParamByName("sequencial_nota_saida").SetAsFloat(1);
  q.ParamByName("empresa").SetAsFloat(1);
  q.ExecSQL();
  EXPECT_EQ(f.Text("select situacao || '/' || nota_saida from talvo_mat.nota_saida"), "I/42");
  EXPECT_EQ(f.Text("select numero_titulo from talvo_fin.titulo_receber"), "42-1");
  EXPECT_EQ(f.Text("select sequencia_nota from talvo_mat.nota_saida_sequencia"), "42");
}

TEST_P(PrintStatements, NextNumberUnderTheLock) {
  Rows(f);
  f.Exec("Begin \r\nlock table talvo_mat.nota_saida_sequencia in exclusive mode; \r\nEnd; \r\n");
  db::TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL().Add("Select Max(sequencia_nota) + 1 proxima_nota ");
  q.SQL().Add("  from talvo_mat.nota_saida_sequencia ");
  q.SQL().Add(" where codigo_empresa = :empresa ");
  q.ParamByName("empresa").SetAsFloat(1);
  q.Open();
  EXPECT_EQ(q.FieldByName("proxima_nota").AsFloat(), 42.0);
}

TEST_P(PrintStatements, TextKeyBoundAgainstNumericColumn) {
  Rows(f);
  db::TQuery q;
  q.SetDatabaseName("Data_Base");
  q.SQL().Add("SELECT DESCRICAO FROM TALVO_FIN.ESPECIE_TITULO WHERE SEQUENCIAL_ESPECIE_TITULO = :1");
  q.ParamByName("1").SetAsString("1");
  q.Open();
  EXPECT_EQ(q.Fields(0).AsString(), "DM");
}

TEST_P(PrintStatements, AliasedUpdateMarksOnlyTheGeneratedTitle) {
  db::RunScript(
      *f.connection,
      "INSERT INTO TALVO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, SITUACAO_DUPLICATA, VALOR)"
      " VALUES (7, '1-1', 'G', 10), (8, '1-2', 'G', 20), (9, '1-3', 'X', 30);");
  db::TQuery q;
  q.SetDatabaseName("Data_Base");
  for (const char* line :
       {"UPDATE talvo_fin.titulo_receber tr", "   SET tr.situacao_duplicata = 'I'",
        " WHERE tr.sequencial_titulo_receber = :p_sequencial_titulo_receber", "   AND tr.situacao_duplicata = 'G'"})
    q.SQL().Add(QString::fromUtf8(line));
  for (int title : {7, 9}) {
    q.ParamByName("p_sequencial_titulo_receber").SetAsInteger(title);
    q.ExecSQL();
  }
  EXPECT_EQ(
      Joined(f, "select sequencial_titulo_receber || situacao_duplicata from talvo_fin.titulo_receber order by 1"),
      "7I,8G,9X");
}

TEST_P(PrintStatements, AliasedUpdateSubqueryStillSeesTheUpdatedRow) {
  db::RunScript(*f.connection,
                "INSERT INTO TALVO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO, VALOR)"
                " VALUES (7, 'A', 10), (8, 'B', 20);");
  // Stripping the alias inside the subquery would bind VALOR to T2's row and change every title alike.
  f.Exec(
      "update talvo_fin.titulo_receber tr set tr.valor = (select count(*) from talvo_fin.titulo_receber t2"
      " where t2.valor <= tr.valor)");
  EXPECT_EQ(Joined(f, "select valor from talvo_fin.titulo_receber order by 1"), "1,2");
}

TALVO_ON_BOTH_ENGINES(PrintStatements);
