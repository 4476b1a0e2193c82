// The host's invoice form: its members by name, and its own statements on the stand-in database.
#include "host/form_classes/TF_Nota_Faturada.h"
#include "platform/db/Query.h"
#include "platform/rdprint/RDprint.h"
#include "platform/ui/Dialogs.h"
#include "standin/DbFixture.h"

#include <gtest/gtest.h>

namespace {

class NotaFaturada : public ::testing::Test {
 protected:
  // Lends the fixture's connection under the name the form's queries use, which the first test
  // checks on Q_Fatura, and then seeds the tables the print reads. Every test starts from this
  // seeded data.
  NotaFaturada() {
    db.LendAs("Data_Base");
    db.RunScriptFile(TALVO_SOURCE_DIR "/tests/print/outgoing_invoice/fendris.sql");
  }
  // Reads one value back through the fixture's connection, so the changes the form's statements
  // make can be checked with plain SQL.
  QVariant Valor(const QString& sql) { return db.Value(sql); }

  // Declared before form, so the database is built first and is destroyed after the form when the
  // fixture is torn down.
  standin::DbFixture db;
  host::TF_Nota_Faturada form;
};

TEST_F(NotaFaturada, MembersAreFoundByTheirNames) {
  // The second lookup is spelled in lower case and still finds Q_Atualiza_NotaC, so FindComponent
  // matches names regardless of case.
  EXPECT_EQ(form.FindComponent("Q_Imprime_Nota"), form.Q_Imprime_Nota);
  EXPECT_EQ(form.FindComponent("q_atualiza_notac"), form.Q_Atualiza_NotaC);
  EXPECT_EQ(form.FindComponent("RDprint4"), form.RDprint4);
  EXPECT_EQ(form.FindComponent("PrintDialog1"), form.PrintDialog1);
  EXPECT_EQ(form.FindComponent("EditExtenso1"), form.EditExtenso1);
  EXPECT_EQ(form.Q_Fatura->DatabaseName(), "Data_Base");
  EXPECT_EQ(form.RDprint4->TamanhoQteLPP, rdprint::Seis);
}

// Each statement the form holds runs on the stand-in as the prints run it.
TEST_F(NotaFaturada, ItsQueriesOpen) {
  struct Caso {
    db::TQuery* query;
    std::vector<std::pair<QString, double>> parametros;
    int linhas;
  };
  // Narrows the print query to invoice 501, so the single row expected below is that invoice's.
  form.Q_Imprime_Nota->SQL().Add(" AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = 501");
  const Caso casos[] = {
      {form.Q_Nota_Fiscal, {}, 1},
      {form.Q_Imprime_Nota, {}, 1},
      {form.Q_Item_Nota_Frig, {{"sequencial_nota_saida", 501}}, 12},
      {form.Q_Fatura, {{"Sequencial_Nota_Saida", 501}}, 5},
      {form.Q_Observacao_MetodoC, {{"sequencial_nota_saida", 501}}, 1},
      {form.Q_ObservacaoMarchant, {{"sequencial_nota_saida", 501}}, 1},
      {form.Q_VerificaMarchant, {{"SEQUENCIAL_ROMANEIO", 1}}, 1},
      {form.Q_VerificaMarchantNota, {{"SEQUENCIAL_ROMANEIO", 1}}, 1},
      {form.Q_Resumo, {{"Sequencial_nota_saida", 501}}, 1},
      {form.Q_VerificaPauta, {{"Sequencial_Produto", 1}, {"Sequencial_Tabela_Preco", 7}}, 1},
      {form.Q_Parametros, {{"CODIGO_EMPRESA", 1}}, 1},
      {form.Q_PesoNota, {{"SEQUENCIAL_NOTA_SAIDA", 501}}, 1},
  };
  for (const Caso& caso : casos) {
    // Parameter names are spelled as each statement spells them, and keys are bound as floats too.
    // A query with no parameters opens as it stands.
    for (const auto& [nome, valor] : caso.parametros) caso.query->ParamByName(nome).SetAsFloat(valor);
    // Each check carries the query's name, so a failure points at the statement that broke.
    EXPECT_NO_THROW(caso.query->Open()) << caso.query->Name().toStdString();
    EXPECT_EQ(caso.query->RecordCount(), caso.linhas) << caso.query->Name().toStdString();
  }
  EXPECT_EQ(form.Q_Imprime_Nota->FieldByName("NOME_CLIENTE").AsString(), "ACOUGUE BOM CORTE LTDA");
  EXPECT_EQ(form.Q_Imprime_Nota->FieldByName("DESCRICAO_NATUREZA_OPERACAO").AsString(),
            "VENDA DE PRODUCAO DO ESTABELECIMENTO");
  EXPECT_EQ(form.Q_Imprime_Nota->FieldByName("BASE_ICMS_SUBSTITUICAO").AsFloat(), 200);
  EXPECT_EQ(form.Q_Observacao_MetodoC->FieldByName("OBSERVACAO").AsString(), "ICMS CONFORME RICMS");
  EXPECT_EQ(form.Q_PesoNota->FieldByName("PESO_LIQUIDO").AsFloat(), 108);
}

TEST_F(NotaFaturada, FreightTypeIsOneWithoutAPriceTableRow) {
  // Adds a price-table row of freight type 'F'. The loop expects type 2 only when the order's
  // freight type is 'F', and type 1 for an empty or 'C' type.
  db.RunScript("INSERT INTO TALVO_VEN.TABELA_FRETE VALUES (1, 100, 'F', 2, 7)");
  for (auto [pedido, tipo] : std::initializer_list<std::pair<const char*, double>>{{"", 1}, {"C", 1}, {"F", 2}}) {
    // Closed first so that each pass reopens the query with the new freight type bound.
    form.Q_Frete->Close();
    form.Q_Frete->ParamByName("sequencial_nota_saida").SetAsFloat(501);
    form.Q_Frete->ParamByName("TIPO_FRETE").SetAsString(pedido);
    form.Q_Frete->Open();
    ASSERT_EQ(form.Q_Frete->RecordCount(), 1) << pedido;
    EXPECT_EQ(form.Q_Frete->FieldByName("tipo_frete").AsFloat(), tipo) << pedido;
    // The freight value is 12.5 for all three types, so the table row changes only the type.
    EXPECT_EQ(form.Q_Frete->FieldByName("frete").AsFloat(), 12.5);
  }
}

TEST_F(NotaFaturada, MerchantLoadIsCounted) {
  // Makes representative 3, with commission type 3, the representative of every order. Both counts
  // then find 1 for romaneio 1.
  db.RunScript(
      "INSERT INTO TALVO_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, TIPO_COMISSAO) VALUES (3, 3);"
      "UPDATE TALVO_VEN.PEDIDO SET CODIGO_REPRESENTANTE = 3;");
  for (db::TQuery* conta : {form.Q_VerificaMarchant, form.Q_VerificaMarchantNota}) {
    conta->ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(1);
    conta->Open();
    EXPECT_EQ(conta->FieldByName("QUANTIDADE").AsInteger(), 1) << conta->Name().toStdString();
  }
}

// Binds the invoice number, order 201 and invoice 501, then runs the statement. Callers bind any
// further parameters first, as the printed-state test does.
void Executa(db::TQuery& q, double nota) {
  q.ParamByName("nota").SetAsFloat(nota);
  q.ParamByName("sequencial_pedido").SetAsFloat(201);
  q.ParamByName("sequencial_nota_saida").SetAsFloat(501);
  q.ExecSQL();
}

TEST_F(NotaFaturada, TitlesTakeTheInvoiceNumberBeforeTheirSuffix) {
  // Title 310 is linked to order 201 and invoice 501, and title 311 to invoice 999. Title 302
  // comes from the seeded script.
  db.RunScript(
      "INSERT INTO TALVO_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, NUMERO_TITULO) VALUES (310, '123'), (311, "
      "'9-2');"
      "INSERT INTO TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO, "
      "SEQUENCIAL_NOTA_SAIDA)"
      "  VALUES (310, 201, 501), (311, 201, 999);");
  Executa(*form.Q_Atualiza_Titulo, 4567);
  // A title that already has a suffix keeps it after the new number, so 302 becomes 4567-2. Title
  // 310, which had no suffix, becomes plain 4567.
  EXPECT_EQ(
      Valor("SELECT NUMERO_TITULO FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 302").toString(),
      "4567-2");
  EXPECT_EQ(
      Valor("SELECT NUMERO_TITULO FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 310").toString(),
      "4567");
  // Bound to another invoice: not this one's.
  EXPECT_EQ(
      Valor("SELECT NUMERO_TITULO FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 311").toString(),
      "9-2");
}

TEST_F(NotaFaturada, PrintedStateIsWrittenAndTheSequenceOnlyRaised) {
  // Two current-account rows on invoice 501: one with no document and one already holding '150'.
  db.RunScript("INSERT INTO TALVO_FIN.CONTA_CORRENTE_ENTIDADE VALUES (1, 1, 501, NULL, 10), (2, 1, 501, '150', 1);");
  // Runs twice, with 150 and then 120. The invoice takes each number in turn, but the sequence
  // stays at the higher value, 150.
  for (double nota : {150.0, 120.0}) {
    db::TQuery& q = *form.Q_Atualiza_NotaC;
    q.ParamByName("empresa").SetAsFloat(1);
    q.ParamByName("serie").SetAsString("1");
    q.ParamByName("especie").SetAsString("NF");
    Executa(q, nota);
    EXPECT_EQ(Valor("SELECT NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 501").toDouble(), nota);
  }
  EXPECT_EQ(Valor("SELECT SITUACAO || SERIE || ESPECIE FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = 501")
                .toString(),
            "I1NF");
  EXPECT_EQ(Valor("SELECT SEQUENCIA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA").toInt(), 150);
  EXPECT_FALSE(Valor("SELECT DATA_IMPRESSAO_NOTA FROM TALVO_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 201").isNull());
  EXPECT_EQ(
      Valor("SELECT NUMERO_TITULO FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = 301").toString(),
      "120-1");
  // Both current-account rows end with the last number run, '120', whatever document they held
  // before.
  EXPECT_EQ(Valor("SELECT COUNT(*) FROM TALVO_FIN.CONTA_CORRENTE_ENTIDADE WHERE DOCUMENTO = '120'").toInt(), 2);
}

}  // namespace
