/*
 * Tests that translating an accounting error on the error form opens the list of pending
 * accounting inconsistencies instead of the error form itself. The list is ordered by date, with a
 * shortened description column and a total in the footer. Both inconsistency tables are left empty
 * afterwards, and with no rows no form is shown.
 */
#include "core/ErrorForm.h"
#include "forms/FormsUnit.h"
#include "forms/ProcessarContabilizacaoInconsistencia.h"
#include "forms/QueryGrid.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Application.h"
#include "tests/forms/SearchFixture.h"

#include <gtest/gtest.h>
#include <memory>

using namespace talvo::forms;

namespace {

const QString kErro = QStringLiteral("ORA-20001: CTB_ONLINE conta 1.1.01 inexistente");

struct Inconsistencias : SearchFixture {
  Inconsistencias() {
    InicializaFormularios();
    ui::EnsureQApplication();  // the error form is a window
    erro = std::make_unique<talvo::TF_Erro>();
  }
  int Linhas(const char* tabela) { return data.Text(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabela)).toInt(); }
  std::unique_ptr<talvo::TF_Erro> erro;
};

}  // namespace

TEST(ProcessarContabilizacaoInconsistencia, AnAccountingErrorListsWhatWasFoundAndTheTableIsEmptiedAfter) {
  Inconsistencias f;
  // A 263-character description shows that the grid column holds only the first 250 characters
  // while DESCRICAO_ERRO keeps the full text.
  const QString longa = QString(260, u'x') + QStringLiteral("fim");
  f.data.Exec(QStringLiteral("INSERT INTO TALVO_FIS.INCONSISTENCIA_PENDENTE (CODIGO_EMPRESA, DATA, CHAVE, ESPECIE,"
                             " DOCUMENTO, DESCRICAO_ERRO) VALUES (1, 46091, 7, 'NF', '123', 'Conta sem contrapartida'),"
                             " (2, 46090, 8, 'NF', '124', '%1')")
                  .arg(longa));
  QStringList chaves, descricoes, titulos;
  QString rodape, completa;
  // The list is inspected while it is shown, the only time the global form pointer refers to it.
  // The pointer is null again once the list is handled.
  f.OnForm<TF_ProcessarContabilizacaoInconsistencia>([&](TF_ProcessarContabilizacaoInconsistencia& lista) {
    const QueryModel& m = *lista.cxGrid1->Modelo();
    for (int linha = 0; linha < m.rowCount(); ++linha) {
      chaves << m.Valor(linha, m.Coluna("CHAVE")).AsString();
      descricoes << m.Valor(linha, m.Coluna("DESCRICAO")).AsString();
    }
    for (int c = 0; c < m.columnCount(); ++c)
      if (!lista.cxGrid1->isColumnHidden(c)) titulos << m.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    rodape = m.TextoRodape(m.Coluna("CODIGO_EMPRESA"));
    completa = m.Valor(0, m.Coluna("DESCRICAO_ERRO")).AsString();
    EXPECT_EQ(F_ProcessarContabilizacaoInconsistencia, &lista);
  });
  f.erro->Translate(nullptr, rtl::Exception(kErro));
  // Key 8 comes first because its date, 46090, is the earlier one.
  EXPECT_EQ(chaves, QStringList({"8", "7"}));  // by date
  EXPECT_EQ(rodape, "Total:2");
  EXPECT_EQ(descricoes.at(0), longa.left(250));
  EXPECT_EQ(completa, longa);
  EXPECT_EQ(titulos.size(), 6);
  EXPECT_TRUE(titulos.contains("Descrição"));
  ASSERT_EQ(f.responder.Shown().size(), 1u);  // the list, never the error form
  EXPECT_EQ(f.responder.Shown()[0].caption, "Inconsistências Contábeis");
  EXPECT_EQ(F_ProcessarContabilizacaoInconsistencia, nullptr);
  // Both the accounting and the pending inconsistency tables are emptied once the list is handled.
  EXPECT_EQ(f.Linhas("TALVO_FIS.INCONSISTENCIA_CONTABILIZACAO"), 0);
  EXPECT_EQ(f.Linhas("TALVO_FIS.INCONSISTENCIA_PENDENTE"), 0);
}

TEST(ProcessarContabilizacaoInconsistencia, NothingFoundShowsNoForm) {
  Inconsistencias f;
  f.erro->Translate(nullptr, rtl::Exception(kErro));
  EXPECT_TRUE(f.responder.Shown().empty());
  EXPECT_EQ(F_ProcessarContabilizacaoInconsistencia, nullptr);
}
