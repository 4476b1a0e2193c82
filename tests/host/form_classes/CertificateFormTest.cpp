// The host's certificate form: its members by name and defaults, and its item query on the stand-in.
#include "host/form_classes/TF_Certificado.h"
#include "platform/db/Query.h"
#include "platform/rdprint/RDprint.h"
#include "standin/DbFixture.h"

#include <gtest/gtest.h>

namespace {

class Certificado : public ::testing::Test {
 protected:
  Certificado() {
    db.LendAs("Data_Base");
    db.RunScript(
        "INSERT INTO TALVO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, SIF, ENDERECO, CIDADE, UF, "
        "ESTABELECIMENTO_ORIGEM)"
        "  VALUES (1, 'FRIGORIFICO', '77', 'RODOVIA 1', 'DOURADOS', 'MS', 'UNIDADE 1');"
        "INSERT INTO TALVO_VEN.PARAMETROS (CODIGO_EMPRESA, IMPRIME_DADOS_CERTIFICADO) VALUES (1, 1);"
        "INSERT INTO TALVO_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, ENDERECO, NUMERO, CIDADE, UF)"
        "  VALUES (9, 'MERCADO', 'RUA A', '10', 'CURITIBA', 'PR');"
        "INSERT INTO TALVO_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO_CERTIFICADO, ESPECIE_VOLUME)"
        "  VALUES (1, 10, 'CONTRAFILE', 'CAIXAS'), (2, 20, NULL, 'TAMBORES');"
        "INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, CODIGO_CLIENTE, SITUACAO,"
        "  DATA_EMISSAO) VALUES (5, 300, 1, 9, 'I', TO_DATE('2025-12-09', 'YYYY-MM-DD')), (6, 301, 1, 9, 'N', "
        "TO_DATE('2025-12-09', 'YYYY-MM-DD'));"
        "INSERT INTO TALVO_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, CODIGO_PRODUTO,"
        "  DESCRICAO, CODIGO_UNIDADE_MEDIDA, QUANTIDADE, PESO) VALUES"
        "  (1, 5, 10, 'CONTRA FILE RESFRIADO', 'KG', 2, 40.5), (2, 5, 10, 'CONTRA FILE RESFRIADO', 'KG', 3, 60),"
        "  (3, 5, 20, 'SEBO', 'KG', 1, 180), (4, 5, NULL, 'AMOSTRA', 'UN', 1, 0.5), (5, 6, 10, 'X', 'KG', 1, 1);");
  }
  db::TQuery& Relatorio(double chave) {
    form.Q_Relatorio->ParamByName("NOTA_SAIDA").SetAsFloat(chave);
    form.Q_Relatorio->Open();
    return *form.Q_Relatorio;
  }

  standin::DbFixture db;
  host::TF_Rel_Nota_Avulsa_Certificado_Inspecao form;
};

TEST_F(Certificado, MembersAreFoundByTheirNamesWithTheirDefaults) {
  EXPECT_EQ(form.FindComponent("q_relatorio"), form.Q_Relatorio);
  EXPECT_EQ(form.FindComponent("Memo1"), form.Memo1);
  EXPECT_EQ(form.FindComponent("AdrockDateTimeEdit3"), form.AdrockDateTimeEdit3);
  EXPECT_EQ(form.Q_Relatorio->DatabaseName(), "Data_Base");
  EXPECT_EQ(form.edSerie->Text, "1");
  EXPECT_EQ(form.edGrau1->Text, "0");
  EXPECT_EQ(form.edGrau2->Text, "GRAUS");
  EXPECT_EQ(form.edVias->Text, "3");
  EXPECT_EQ(form.EdtSif->Text, "EdtSif");
  EXPECT_EQ(form.RDprint1->TamanhoQteLinhas, 44);
  EXPECT_EQ(form.RDprint1->TamanhoQteColunas, 142);
  EXPECT_EQ(form.RDprint1->FonteTamanhoPadrao, rdprint::S17cpp);
  EXPECT_EQ(form.DeslocamentoColuna, 0);
}

// One row per product, in the order of the printed descriptions; the whole invoice's figures on each.
TEST_F(Certificado, ItemRowsAreGroupedPerProduct) {
  db::TQuery& q = Relatorio(5);
  ASSERT_EQ(q.RecordCount(), 3);
  struct Linha {
    QString descricao, natureza;
    double quantidade, peso;
  };
  const Linha linhas[] = {{"AMOSTRA", "UN", 1, 0.5}, {"CONTRAFILE", "CAIXAS", 5, 100.5}, {"SEBO", "TAMBORES", 1, 180}};
  q.First();
  for (const Linha& linha : linhas) {
    EXPECT_EQ(q.FieldByName("DESCRICAO").AsString(), linha.descricao);
    EXPECT_EQ(q.FieldByName("NATUREZA_VOLUME").AsString(), linha.natureza) << linha.descricao.toStdString();
    EXPECT_DOUBLE_EQ(q.FieldByName("QUANTIDADE").AsFloat(), linha.quantidade);
    EXPECT_DOUBLE_EQ(q.FieldByName("PESO").AsFloat(), linha.peso);
    EXPECT_EQ(q.FieldByName("NOTAS").AsString(), "300");
    EXPECT_EQ(q.FieldByName("NOTA_SAIDA").AsFloat(), 300);
    EXPECT_EQ(q.FieldByName("QUANTIDADE_TOTAL").AsFloat(), 3);
    EXPECT_DOUBLE_EQ(q.FieldByName("PESO_TOTAL").AsFloat(), 281);
    EXPECT_EQ(q.FieldByName("CONSIGNATARIO").AsString(), "MERCADO");
    EXPECT_EQ(q.FieldByName("DESTINO").AsString(), "CURITIBA - PR");
    EXPECT_EQ(q.FieldByName("ENDERECO_DESTINO").AsString(), "RUA A 10");
    EXPECT_EQ(q.FieldByName("PONTO_EMBARQUE").AsString(), "DOURADOS - MS");
    EXPECT_EQ(q.FieldByName("REMETENTE").AsString(), "FRIGORIFICO");
    EXPECT_EQ(q.FieldByName("EMBARCADOR").AsString(), "FRIGORIFICO");
    EXPECT_EQ(q.FieldByName("SIF").AsString(), "77");
    EXPECT_EQ(q.FieldByName("MARCA").AsString(), " ");
    q.Next();
  }
}

TEST_F(Certificado, OnlyAPrintedInvoiceHasRows) { EXPECT_EQ(Relatorio(6).RecordCount(), 0); }

TEST_F(Certificado, TheCompanySettingIsRead) {
  db::TQuery& q = *form.Q_Verifica_Imprime_Dados;
  q.ParamByName("CODIGO_EMPRESA").SetAsFloat(1);
  q.Open();
  EXPECT_EQ(q.FieldByName("IMPRIME_DADOS_CERTIFICADO").AsFloat(), 1);
}

}  // namespace
