/*
 * Tests how TF_Erro::Translate answers an error whose message names CTB_ONLINE. When
 * TALVO_FIS.INCONSISTENCIA_PENDENTE holds rows, it shows them in
 * TF_ProcessarContabilizacaoInconsistencia rather than the error form, and afterwards the
 * inconsistency tables are empty. The Inconsistencias fixture prepares the forms and a
 * QApplication, builds the error form and counts table rows. Each test seeds rows, uses OnForm to
 * register what to do with the list while it is shown, and then calls Translate. PdfPrinter turns
 * the printed pages into text, so the report's header and columns can be searched.
 */
#include "core/ErrorForm.h"
#include "interactive_forms/FormsUnit.h"
#include "interactive_forms/ProcessarContabilizacaoInconsistencia.h"
#include "interactive_forms/QueryGrid.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Application.h"
#include "tests/interactive_forms/SearchFixture.h"

#include "platform/report/Report.h"
#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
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
  // Counts the rows of the named table, read back as text and converted to a number.
  int Linhas(const char* tabela) { return data.Text(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabela)).toInt(); }
  std::unique_ptr<talvo::TF_Erro> erro;
};

// What the printer receives, kept as a PDF and read back as text.
struct PdfPrinter : report::TPrintRoute {
  // Saves the pages as a PDF in a temporary folder and runs pdftotext with -layout so the columns
  // keep their spacing. It keeps the tool's standard output, and impressoes counts the calls.
  void Print(const report::TReport& relatorio, const std::vector<QPicture>& paginas) override {
    const QString path = dir.filePath("impresso.pdf");
    relatorio.SavePages(paginas, path);
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-layout", path, "-"});
    // Waits up to 30 seconds, so the text is read only after the tool has ended.
    pdftotext.waitForFinished(30000);
    texto = QString::fromUtf8(pdftotext.readAllStandardOutput());
    ++impressoes;
  }
  QTemporaryDir dir;
  QString texto;
  int impressoes = 0;
};

}  // namespace

TEST(ProcessarContabilizacaoInconsistencia, ImprimePrintsTheReportWithTheWholeDescriptionAndTheHeaderOfTheDay) {
  Inconsistencias f;
  f.data.Exec(
      QStringLiteral("INSERT INTO TALVO_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (3, 'Frigorífico Teste')"));
  // Makes company 3 the session's company, whose name the report header shows in capitals.
  f.data.Exec(QStringLiteral("BEGIN TALVO.PKG_TALVO.SET_EMPRESA(3); END;"));
  QStringList palavras;
  for (int i = 1; i <= 60; ++i) palavras << QStringLiteral("palavra%1").arg(i, 2, 10, QChar(u'0'));
  // Sixty nine-character words joined by spaces make 599 characters, and ' fim' brings the total
  // to 603, well past the 250 the grid cuts descriptions to.
  const QString longa = palavras.join(u' ') + QStringLiteral(" fim");  // over 250 characters
  ASSERT_GT(longa.size(), 250);
  f.data.Exec(QStringLiteral(
                  "INSERT INTO TALVO_FIS.INCONSISTENCIA_PENDENTE (CODIGO_EMPRESA, DATA, CHAVE, ESPECIE,"
                  " DOCUMENTO, DESCRICAO_ERRO) VALUES (3, TO_DATE('2026-03-10', 'YYYY-MM-DD'), 7, 'NF', '123', '%1')")
                  .arg(longa));
  PdfPrinter impressora;
  f.OnForm<TF_ProcessarContabilizacaoInconsistencia>(
      [](TF_ProcessarContabilizacaoInconsistencia& lista) { lista.B_Imprime->click(); });
  f.erro->Translate(nullptr, rtl::Exception(kErro));
  ASSERT_EQ(impressora.impressoes, 1);
  ASSERT_EQ(f.responder.Shown().size(), 1u);  // printed, never previewed
  const QString& t = impressora.texto;
  // The header's period and issue date are both today's date in the application's format.
  const QString hoje = rtl::DateToStr(rtl::Date());
  EXPECT_TRUE(t.contains("Relação Inconsistências Contabilização")) << t.toStdString();
  EXPECT_TRUE(t.contains(QRegularExpression("Empresa\\s+Data\\s+Chave\\s+Espécie\\s+Documento\\s+Descrição")));
  EXPECT_TRUE(t.contains(QRegularExpression("Empresa:\\s+FRIGORÍFICO TESTE"))) << t.toStdString();
  EXPECT_TRUE(t.contains(QRegularExpression("Período:\\s+" + hoje + " a " + hoje))) << t.toStdString();
  EXPECT_TRUE(t.contains(QRegularExpression("Pag\\.:\\s+1"))) << t.toStdString();
  EXPECT_TRUE(t.contains(QRegularExpression("Emissão:\\s+" + hoje))) << t.toStdString();
  // pdftotext ends each page with a form feed, so one feed means one page.
  EXPECT_EQ(t.count("\f"), 1);  // one page
  // Every word and the final 'fim' are printed, so the report uses the whole description rather
  // than the 250-character cut.
  for (const QString& p : palavras) EXPECT_TRUE(t.contains(p)) << p.toStdString();
  EXPECT_TRUE(t.contains(QRegularExpression("palavra60\\s+fim")));
  EXPECT_EQ(f.Linhas("TALVO_FIS.INCONSISTENCIA_CONTABILIZACAO"), 0);
}

TEST(ProcessarContabilizacaoInconsistencia, AnAccountingErrorListsWhatWasFoundAndTheTableIsEmptiedAfter) {
  Inconsistencias f;
  // 263 characters: the grid's DESCRICAO column shows the first 250, and DESCRICAO_ERRO keeps all
  // of them.
  const QString longa = QString(260, u'x') + QStringLiteral("fim");
  f.data.Exec(QStringLiteral("INSERT INTO TALVO_FIS.INCONSISTENCIA_PENDENTE (CODIGO_EMPRESA, DATA, CHAVE, ESPECIE,"
                             " DOCUMENTO, DESCRICAO_ERRO) VALUES (1, TO_DATE('2026-03-10', 'YYYY-MM-DD'), 7, 'NF', "
                             "'123', 'Conta sem contrapartida'),"
                             " (2, TO_DATE('2026-03-09', 'YYYY-MM-DD'), 8, 'NF', '124', '%1')")
                  .arg(longa));
  QStringList chaves, descricoes, titulos;
  QString rodape, completa;
  f.OnForm<TF_ProcessarContabilizacaoInconsistencia>([&](TF_ProcessarContabilizacaoInconsistencia& lista) {
    const QueryModel& m = *lista.cxGrid1->Modelo();
    for (int linha = 0; linha < m.rowCount(); ++linha) {
      chaves << m.Valor(linha, m.Coluna("CHAVE")).AsString();
      descricoes << m.Valor(linha, m.Coluna("DESCRICAO")).AsString();
    }
    for (int c = 0; c < m.columnCount(); ++c)
      if (!lista.cxGrid1->isColumnHidden(c)) titulos << m.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    // The footer of the company column counts the listed rows. The rows of companies 1 and 2 are
    // both listed.
    rodape = m.TextoRodape(m.Coluna("CODIGO_EMPRESA"));
    completa = m.Valor(0, m.Coluna("DESCRICAO_ERRO")).AsString();
    // While the list is open, the global F_ProcessarContabilizacaoInconsistencia points at it. It
    // is null again once Translate returns.
    EXPECT_EQ(F_ProcessarContabilizacaoInconsistencia, &lista);
  });
  f.erro->Translate(nullptr, rtl::Exception(kErro));
  EXPECT_EQ(chaves, QStringList({"8", "7"}));  // by date
  EXPECT_EQ(rodape, "Total:2");
  EXPECT_EQ(descricoes.at(0), longa.left(250));
  EXPECT_EQ(completa, longa);
  EXPECT_EQ(titulos.size(), 6);
  EXPECT_TRUE(titulos.contains("Descrição"));
  ASSERT_EQ(f.responder.Shown().size(), 1u);  // the list, never the error form
  EXPECT_EQ(f.responder.Shown()[0].caption, "Inconsistências Contábeis");
  EXPECT_EQ(F_ProcessarContabilizacaoInconsistencia, nullptr);
  EXPECT_EQ(f.Linhas("TALVO_FIS.INCONSISTENCIA_CONTABILIZACAO"), 0);
  EXPECT_EQ(f.Linhas("TALVO_FIS.INCONSISTENCIA_PENDENTE"), 0);
}

TEST(ProcessarContabilizacaoInconsistencia, NothingFoundShowsNoForm) {
  Inconsistencias f;
  // With no pending rows, Translate opens no window at all.
  f.erro->Translate(nullptr, rtl::Exception(kErro));
  EXPECT_TRUE(f.responder.Shown().empty());
  EXPECT_EQ(F_ProcessarContabilizacaoInconsistencia, nullptr);
}

// The demo database's way to provoke it: the online accounting refuses order 3005 a new billing type.
TEST(ProcessarContabilizacaoInconsistencia, TheDemoOrderRefusedByTheAccountingShowsItsTwoInconsistencies) {
  Inconsistencias f;
  const QDir demo(QStringLiteral(TALVO_SOURCE_DIR "/standin/demo"));
  // the application's data, then the accounting's refusal, a trigger in the engine's own language
  for (const QString& script : demo.entryList({"*.sql", "*.sqlite"}, QDir::Files, QDir::Name)) {
    QFile file(demo.filePath(script));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    if (script.endsWith(".sqlite"))
      f.data.ScriptSqlite(file.readAll().constData());
    else
      f.data.Script(file.readAll().constData());
  }
  const auto especie = [&](int pedido) {
    return f.data.Text(
        QStringLiteral("SELECT ID_ESPECIE_COBRANCA FROM TALVO_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = %1").arg(pedido));
  };
  const QString antes = especie(3005);
  QString erro;
  try {
    // The refusal arrives as a thrown exception. Its text is kept and later handed to Translate as
    // the error.
    f.data.Exec(QStringLiteral("UPDATE TALVO_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = 2 WHERE SEQUENCIAL_PEDIDO = 3005"));
  } catch (const std::exception& e) {
    erro = QString::fromUtf8(e.what());
  }
  ASSERT_TRUE(erro.contains("CTB_ONLINE")) << erro.toStdString();
  // The refused update leaves order 3005's billing type as it was.
  EXPECT_EQ(especie(3005), antes);
  QString rodape;
  f.OnForm<TF_ProcessarContabilizacaoInconsistencia>([&](TF_ProcessarContabilizacaoInconsistencia& lista) {
    rodape = lista.cxGrid1->Modelo()->TextoRodape(lista.cxGrid1->Modelo()->Coluna("CODIGO_EMPRESA"));
  });
  f.erro->Translate(nullptr, rtl::Exception(erro));
  EXPECT_EQ(rodape, "Total:2");
  EXPECT_EQ(f.Linhas("TALVO_FIS.INCONSISTENCIA_CONTABILIZACAO"), 0);
  f.data.Exec(QStringLiteral("UPDATE TALVO_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = 2 WHERE SEQUENCIAL_PEDIDO = 3001"));
  EXPECT_EQ(especie(3001), "2");  // the other orders change as usual
}
