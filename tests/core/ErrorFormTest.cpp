/*
 * Tests the error form. They check its fixed layout; translating an exception through the fragment
 * rows of talvo.mensagem_erro while keeping the raw text for the clipboard; and the accounting
 * path taken for CTB_ONLINE, which shows the inconsistency list and then empties both
 * inconsistency tables. The fixture hands the host connection to the library through DBSync, and
 * the scripted responder records the dialogs. The destructor clears MostraInconsistencias, so a
 * lambda holding a test's locals does not outlive that test.
 */
#include "tests/core/HostConnection.h"
#include "tests/core/LoadedLibrary.h"

#include "core/ErrorForm.h"
#include "core/GlobalForms.h"
#include "core/HostProtocol.h"

#include "platform/rtl/Exceptions.h"
#include "platform/ui/Responder.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolButton>

namespace {

using namespace talvo;

QString S(const char* s) { return QString::fromUtf8(s); }

class ErrorForm : public ::testing::Test {
 protected:
  // DBSync gives the library its connection before any test uses F_Erro.
  ErrorForm() { DBSync(host.connection.get()); }
  ~ErrorForm() override { Formularios().MostraInconsistencias = nullptr; }

  // Inserts rows whose keys run from 1 to rows.
  void Pending(int rows) {
    for (int i = 1; i <= rows; ++i)
      host.Exec(S("insert into talvo_fis.inconsistencia_pendente (codigo_empresa, chave, especie, descricao_erro)"
                  " values (1, :1, 'NF', 'Conta sem contrapartida')"),
                double(i));
  }

  HostConnection host;
  LoadedLibrary library;
  ui::ScriptedResponder responder;
};

TEST_F(ErrorForm, IsBuiltAsTheMessageWindow) {
  EXPECT_EQ(F_Erro->windowTitle(), S("Mensagem"));
  EXPECT_EQ(F_Erro->size(), QSize(479, 208));
  EXPECT_TRUE(F_Erro->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(F_Erro->SpeedButton1->text(), S("&OK"));
  EXPECT_EQ(F_Erro->SpeedButton1->geometry(), QRect(270, 169, 100, 25));
  EXPECT_EQ(F_Erro->Image2->geometry(), QRect(164, 14, 53, 57));
  EXPECT_EQ(F_Erro->Memo1->geometry(), QRect(159, 71, 305, 90));
  EXPECT_TRUE(F_Erro->Memo1->isReadOnly());
  EXPECT_EQ(F_Erro->PopupMenu1->actions(), (QList<QAction*>{F_Erro->Copiarinformaestcnicas1, F_Erro->Fechar1}));
  EXPECT_EQ(F_Erro->Copiarinformaestcnicas1->text(), S("Copiar informações técnicas"));
  EXPECT_EQ(F_Erro->Fechar1->text(), S("Fechar"));
}

TEST_F(ErrorForm, AnotherMessageShowsThePackagesTextAndKeepsTheRawOne) {
  host.Exec(S("insert into talvo.mensagem_erro (trecho, mensagem) values ('ORA-02292', :1)"),
            S("Registro em uso.\nNão pode ser excluído."));
  F_Erro->Memo1->setPlainText(S("anterior"));
  // The row is found by its 'ORA-02292' fragment within the exception text.
  F_Erro->Translate(nullptr, rtl::Exception(S("ORA-02292: integrity constraint violated")));

  ASSERT_EQ(responder.Shown().size(), 1u);
  EXPECT_EQ(responder.Shown()[0].kind, ui::DialogKind::Form);
  EXPECT_EQ(responder.Shown()[0].caption, S("Mensagem"));
  // The memo's earlier text is replaced, not appended to.
  EXPECT_EQ(F_Erro->Memo1->toPlainText(), S("Registro em uso.\nNão pode ser excluído."));
  EXPECT_EQ(F_Erro->sMensagemTecnica, S("ORA-02292: integrity constraint violated"));

  F_Erro->Copiarinformaestcnicas1Click();
  // Both parts carry headers, and every line ends in CR LF, including the line break inside the
  // shown message.
  EXPECT_EQ(QGuiApplication::clipboard()->text(), S("****** Mensagem Exibida ******\r\n"
                                                    "Registro em uso.\r\nNão pode ser excluído.\r\n"
                                                    "\r\n"
                                                    "****** Mensagem Técnica ******\r\n"
                                                    "ORA-02292: integrity constraint violated\r\n"));
}

TEST_F(ErrorForm, AccountingErrorShowsTheListInsteadAndLeavesTheTablesEmpty) {
  struct {
    int pending;
    int listed;
  } cases[] = {{2, 2}, {0, 0}};
  // When the list is shown, the pending rows have been copied into inconsistencia_contabilizacao,
  // so the count equals the pending count; afterwards both tables are empty and no dialog is
  // shown.
  for (const auto& c : cases) {
    Pending(c.pending);
    int listed = -1;
    // Counts the rows at the moment the list is shown.
    Formularios().MostraInconsistencias = [&] { listed = host.Count(S("talvo_fis.inconsistencia_contabilizacao")); };
    F_Erro->Translate(nullptr, rtl::Exception(S("ORA-20001: CTB_ONLINE conta 1.1.01 inexistente")));
    EXPECT_EQ(listed, c.listed);
    EXPECT_TRUE(responder.Shown().empty());
    EXPECT_EQ(host.Count(S("talvo_fis.inconsistencia_contabilizacao")), 0);
    EXPECT_EQ(host.Count(S("talvo_fis.inconsistencia_pendente")), 0);
    EXPECT_TRUE(F_Erro->sMensagemTecnica.isEmpty());
  }
}

TEST_F(ErrorForm, AccountingResetRunsWhenTheListFails) {
  Pending(1);
  Formularios().MostraInconsistencias = [] { throw rtl::Exception(S("lista indisponível")); };
  // The tables are emptied even though showing the list throws, and the exception still reaches
  // the caller.
  EXPECT_THROW(F_Erro->Translate(nullptr, rtl::Exception(S("CTB_ONLINE"))), rtl::Exception);
  EXPECT_EQ(host.Count(S("talvo_fis.inconsistencia_contabilizacao")), 0);
  EXPECT_EQ(host.Count(S("talvo_fis.inconsistencia_pendente")), 0);
}

TEST_F(ErrorForm, OnlyTheMessageAsWrittenSelectsTheAccountingPath) {
  // Lower-case "ctb_online" does not select the accounting path, so the message goes through the
  // normal dialog.
  F_Erro->Translate(nullptr, rtl::Exception(S("erro ctb_online")));
  EXPECT_EQ(responder.Shown().size(), 1u);
}

TEST_F(ErrorForm, OkAndFecharCloseWithOk) {
  F_Erro->SpeedButton1->click();
  EXPECT_EQ(F_Erro->result(), ui::mrOk);
  // The result is reset, so the next check sees the result set by Fechar and not the one left by
  // OK.
  F_Erro->setResult(0);
  F_Erro->Fechar1->trigger();
  EXPECT_EQ(F_Erro->result(), ui::mrOk);
}

}  // namespace
