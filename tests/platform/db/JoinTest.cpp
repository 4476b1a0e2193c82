/*
 * Checks Oracle (+) outer joins on each engine against rows that HeaderRows loads before every
 * test. The header query keeps invoices lacking a carrier or property. A plain condition on the
 * outer table turns the join inner. An unqualified column marked (+) is resolved through the
 * catalog.
 */
#include <gtest/gtest.h>

#include "EngineDb.h"
#include "HeaderQuery.h"
#include "platform/db/Script.h"

namespace {

class OuterJoin : public ::testing::TestWithParam<Engine> {
 protected:
  // f is a member initialised before this body runs, so its connection is already open for the
  // script.
  OuterJoin() { db::RunScript(*f.connection, HeaderRows()); }
  EngineDb f{GetParam()};
};

}  // namespace

TEST_P(OuterJoin, HeaderQueryKeepsInvoicesWithoutCarrierOrProperty) {
  db::TQuery& q = f.Open(HeaderQuery());
  QStringList rows;
  for (; !q.Eof(); q.Next()) {
    // Fields missing on the outer side read as empty text, leaving empty segments between the
    // pipes.
    rows << QStringList{q.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsString(),
                        q.FieldByName("TRANSPORTADORA").AsString(),
                        q.FieldByName("NOME_PROPRIEDADE").AsString(),
                        q.FieldByName("CIDADE_PROPRIEDADE").AsString(),
                        q.FieldByName("CGC_CLIENTE").AsString(),
                        q.FieldByName("ENDERECO_CLIENTE").AsString()}
                .join('|');
  }
  // ordered by invoice number, the unnumbered one last
  EXPECT_EQ(rows.join('\n').toStdString(),
            "3|O MESMO|FAZENDA NOVA||11.222.333/0001-44|RUA A, 10\n"
            "1|TRANSPORTES SUL|SÍTIO BOA VISTA|CHAPECÓ|11.222.333/0001-44|RUA A, 10\n"
            "2|O MESMO||||ROAD, ");
  // First rewinds to invoice 3, which the loop above left behind at Eof.
  q.First();
  EXPECT_TRUE(q.FieldByName("DATA_EMISSAO").IsDate());
  EXPECT_EQ(q.FieldByName("DATA_EMISSAO").AsString(), "15/03/2024");
  // The time of exit reads as 8 characters.
  EXPECT_EQ(q.FieldByName("HORA_SAIDA").AsString().size(), 8);
}

// t.razao_social = 'TRANSPORTES SUL' carries no (+), so rows whose carrier side is NULL fail it.
// Only invoices 1 and 4 remain.
TEST_P(OuterJoin, TableAlsoJoinedPlainlyFiltersAsInnerJoin) {
  db::TQuery& q = f.Open(
      "select n.sequencial_nota_saida from talvo_mat.nota_saida n, talvo_ven.transportadora t\n"
      " where n.sequencial_transportadora = t.sequencial_transportadora(+)\n"
      "   and t.razao_social = 'TRANSPORTES SUL' order by 1");
  QStringList rows;
  for (; !q.Eof(); q.Next()) rows << q.Fields(0).AsString();
  EXPECT_EQ(rows.join(' '), "1 4");
}

TEST_P(OuterJoin, UnqualifiedColumnIsResolvedFromTheCatalog) {
  db::TQuery& q = f.Open(
      "select count(*) from talvo_mat.nota_saida n, talvo_ven.transportadora t\n"
      " where n.sequencial_transportadora = t.sequencial_transportadora(+) and razao_social(+) like 'TRANS%'");
  // razao_social(+) names no table, so its table is found from the catalog. The join stays outer,
  // and all 4 invoices are counted.
  EXPECT_EQ(q.Fields(0).AsInteger(), 4);
}

TALVO_ON_BOTH_ENGINES(OuterJoin);
