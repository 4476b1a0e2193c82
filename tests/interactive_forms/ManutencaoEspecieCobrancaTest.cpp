/*
 * Drives the billing-type maintenance form for sales orders through its widgets as a user would,
 * against the fixture's orders, and checks the lists, messages, stored billing types and forms
 * shown. The Lista fixture opens the main form on March 2026 and adds helpers: they read grid
 * columns as stored values or as shown text, tick rows with the space bar, leave edits with a
 * focus-out and answer the next change form. Dialogs are not run for real. The fixture's responder
 * records each message and form, and an OnForm handler acts on the next form of its type when it
 * is shown, so it must be registered before the click that opens that form. The last tests shift
 * the server clock through a replacement ORA_SYSDATE SQL function to check the modal display's
 * clock check and the export entry's modeless forms.
 */
#include "core/SharedDb.h"
#include "interactive_forms/CampoCodigo.h"
#include "interactive_forms/ManutencaoEspecieCobrancaPedidos.h"
#include "interactive_forms/ManutencaoEspecieCobrancaPedidosAlterar.h"
#include "interactive_forms/ManutencaoEspecieCobrancaPedidosHistorico.h"
#include "interactive_forms/QueryGrid.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"
#include "platform/ui/Application.h"
#include "tests/interactive_forms/ManutencaoFixture.h"

#include "core/ExportTable.h"
#include "core/GlobalForms.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

// Texts in failure messages as texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace talvo::forms;

namespace {

using Form = TF_ManutencaoEspecieCobrancaPedidos;

// The main form on March 2026, its list run.
struct Lista : ManutencaoFixture {
  // Building the form, setting the period and clicking Localizar leaves the list open, so every
  // test built on Lista starts from the three eligible rows.
  Lista() {
    form = std::make_unique<Form>(nullptr);
    Periodo(*form);
    form->B_Localizar->click();
  }
  // 1 to 31 March 2026 covers the emissions of 10 and 11 March and leaves out the order emitted on
  // 8 February.
  static void Periodo(Form& f) {
    f.edtDataInicial->setDate(QDate(2026, 3, 1));
    f.edtDataFinal->setDate(QDate(2026, 3, 31));
  }
  // A column of the list, row by row, as text.
  static QStringList Coluna(const QueryGrid& grade, const char* campo) {
    QStringList valores;
    const QueryModel& m = *grade.Modelo();
    // These are stored values, read with OnNull::Default for nulls, and not the grid's picture, so
    // numbers read as in the database.
    for (int linha = 0; linha < m.rowCount(); ++linha)
      valores << m.Valor(linha, m.Coluna(campo)).AsString(rtl::OnNull::Default);
    return valores;
  }
  // What the grid shows in a column, row by row.
  static QStringList Mostrado(const QueryGrid& grade, const char* campo) {
    QStringList valores;
    // DisplayRole gives the text after the column's picture, so 100 shows as "100,00".
    const QueryModel& m = *grade.Modelo();
    for (int linha = 0; linha < m.rowCount(); ++linha)
      valores << m.data(m.index(linha, m.Coluna(campo)), Qt::DisplayRole).toString();
    return valores;
  }
  QList<int> Marcas() const {
    QList<int> marcas;
    // FLAG holds the tick as text; toInt turns '1' and '0' into the marks the tests compare.
    for (const QString& v : Coluna(*form->grdPedido, "FLAG")) marcas << v.toInt();
    return marcas;
  }
  // Ticks the check box of a list row as the user does, with the space bar on its cell.
  void Marca(int linha) {
    QueryGrid& grade = *form->grdPedido;
    // The FLAG cell must be current for the space bar to toggle its check box, so the current row
    // also moves to linha.
    grade.setCurrentIndex(grade.Modelo()->index(linha, grade.Modelo()->Coluna("FLAG")));
    QTest::keyClick(&grade, Qt::Key_Space);
  }
  // Leaving an edit, as a tab to the next control does.
  static void Sai(QLineEdit* edicao) {
    // The focus-out is sent straight to the edit, so forms that are never shown still run the
    // check made when the edit is left.
    QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(edicao, &saida);
  }
  // The next change form shown gets the billing type typed into it and its button clicked.
  void AlteraPara(const QString& especie) {
    // OnForm only registers the handler, which runs when the change form is next shown, so the
    // caller must click the main form's B_Altera afterwards.
    OnForm<TF_ManutencaoEspecieCobrancaPedidosAlterar>([especie](TF_ManutencaoEspecieCobrancaPedidosAlterar& a) {
      a.edt_EspecieCobranca_Altera->setText(especie);
      Sai(a.edt_EspecieCobranca_Altera);
      a.B_Altera->click();
    });
  }

  // Made in the constructor body, after ManutencaoFixture has loaded the data and created the
  // search dialog.
  std::unique_ptr<Form> form;
};

}  // namespace

TEST(ManutencaoEspecieCobranca, TheListShowsExactlyTheEligibleOrdersNewestNumberFirst) {
  Lista f;
  EXPECT_TRUE(f.Mensagens().isEmpty()) << f.Mensagens().join("\n").toStdString();
  // Of the eight fixture orders only 101, 102 and 108 qualify: 103 is cancelled, 104 invoiced, 105
  // in a container, 106 of company 2 and 107 emitted in February; by number descending they read
  // 5008, 5002, 5001.
  EXPECT_EQ(Lista::Coluna(*f.form->grdPedido, "NUMERO_PEDIDO"), QStringList({"5008", "5002", "5001"}));
  EXPECT_EQ(f.Marcas(), QList<int>({0, 0, 0}));
  EXPECT_EQ(Lista::Coluna(*f.form->grdPedido, "SITUACAO_PED"), QStringList({"Pendente", "Aprovado", "Pendente"}));
  // Each total is quantity times price of the order's single item: 1 × 100, 4 × 10 and 10 × 2.5,
  // which sum to the footer's 165,00.
  EXPECT_EQ(Lista::Mostrado(*f.form->grdPedido, "VALOR_TOTAL"), QStringList({"100,00", "40,00", "25,00"}));
  const QueryModel& lista = *f.form->grdPedido->Modelo();
  EXPECT_EQ(lista.TextoRodape(lista.Coluna("VALOR_TOTAL")), "165,00");
  EXPECT_EQ(lista.headerData(lista.Coluna("DESCRICAO_ESPECIE_COBRANCA"), Qt::Horizontal, Qt::DisplayRole),
            "Espécie de Cobrança");
  // The view's own columns, in its order; the rest of the query is hidden.
  QStringList visiveis;
  for (int v = 0; v < lista.columnCount(); ++v) {
    // logicalIndex maps each visual position back to its model column, so the list follows the
    // order the user sees, not the query's.
    const int c = f.form->grdPedido->horizontalHeader()->logicalIndex(v);
    if (!f.form->grdPedido->isColumnHidden(c)) visiveis << lista.Colunas().at(c);
  }
  EXPECT_EQ(visiveis.mid(0, 4), QStringList({"FLAG", "CODIGO_EMPRESA", "SITUACAO_PED", "SEQUENCIAL_PEDIDO"}));
  EXPECT_EQ(visiveis.size(), 17);

  // The summary counts the same orders, per billing type, description descending.
  const QueryGrid& carteira = *f.form->grdCarteira;
  // CARTEIRA holds 101 and 108 (25 + 100 = 125) and BOLETO ITAU holds 102 (40); sorted by
  // description descending, CARTEIRA comes first.
  EXPECT_EQ(Lista::Coluna(carteira, "DESCRICAO_ESPECIE_COBRANCA"), QStringList({"CARTEIRA", "BOLETO ITAU"}));
  EXPECT_EQ(Lista::Coluna(carteira, "QTDE_COBRANCA"), QStringList({"2", "1"}));
  EXPECT_EQ(Lista::Mostrado(carteira, "VALOR_TOTAL"), QStringList({"125,00", "40,00"}));
  const QueryModel& resumo = *carteira.Modelo();
  EXPECT_EQ(resumo.TextoRodape(resumo.Coluna("DESCRICAO_ESPECIE_COBRANCA")), "Total");
  EXPECT_EQ(resumo.TextoRodape(resumo.Coluna("QTDE_COBRANCA")), "3");
  EXPECT_EQ(resumo.TextoRodape(resumo.Coluna("VALOR_TOTAL")), "165,00");

  // The fixture gives TALVO_USER ALTERAR_PEDIDOS = 1, and both buttons follow that right, as the
  // test that flips it shows.
  EXPECT_TRUE(f.form->B_Altera->isEnabled());
  EXPECT_TRUE(f.form->B_Historico->isEnabled());
}

TEST(ManutencaoEspecieCobranca, FiltersNarrowTheListAndEqualDatesAreAccepted) {
  Lista f;
  // Each case uses a fresh form, so one filter never carries into the next; every fixture order
  // has payment condition 1, code '30', so '30/60' finds none.
  struct {
    const char* campo;
    QString valor;
    QStringList numeros;
  } casos[] = {
      {"regiao", "20", {"5008"}},
      {"especie", "2", {"5002"}},
      {"condicao", "30/60", {}},
      {"condicao", "30", {"5008", "5002", "5001"}},
  };
  for (const auto& c : casos) {
    Form form(nullptr);
    Lista::Periodo(form);
    // campo picks the filter edit; any value other than regiao or especie means the payment
    // condition.
    QLineEdit* edicao = QString(c.campo) == "regiao"    ? form.edt_RegiaoVenda
                        : QString(c.campo) == "especie" ? form.edt_EspecieCobranca
                                                        : form.edt_CondicaoPagamento;
    edicao->setText(c.valor);
    form.B_Localizar->click();
    EXPECT_EQ(Lista::Coluna(*form.grdPedido, "NUMERO_PEDIDO"), c.numeros) << c.campo << " " << c.valor.toStdString();
  }
  // Equal dates select 10 March only, so 5008, emitted on the 11th, drops out.
  Form form(nullptr);
  form.edtDataInicial->setDate(QDate(2026, 3, 10));
  form.edtDataFinal->setDate(QDate(2026, 3, 10));
  form.B_Localizar->click();
  EXPECT_EQ(Lista::Coluna(*form.grdPedido, "NUMERO_PEDIDO"), QStringList({"5002", "5001"}));
  // All these forms share the fixture's responder, and none of them raised a message.
  EXPECT_TRUE(f.Mensagens().isEmpty());
}

TEST(ManutencaoEspecieCobranca, AFinalDateBeforeTheInitialIsRefusedAndTheListStaysClosed) {
  ManutencaoFixture f;
  Form form(nullptr);
  form.edtDataInicial->setDate(QDate(2026, 3, 10));
  form.edtDataFinal->setDate(QDate(2026, 3, 9));
  form.B_Localizar->click();
  // The refused search shows a single warning and leaves the query closed, so B_Altera stays
  // disabled without a list.
  EXPECT_EQ(f.Mensagens(), QStringList({"Data Final deve ser maior que a Data Inicial!"}));
  EXPECT_EQ(f.responder.Shown().at(0).icon, ui::mtWarning);
  EXPECT_FALSE(form.Q_EspecieCobranca->Active());
  EXPECT_FALSE(form.B_Altera->isEnabled());
}

TEST(ManutencaoEspecieCobranca, MarkingAllNoneAndInvertedLivesInTheListOnly) {
  Lista f;
  f.Marca(1);
  EXPECT_EQ(f.Marcas(), QList<int>({0, 1, 0}));
  // Row 1 is order 5002; inverting flips each mark, and marking all afterwards keeps the current
  // row at 2, where VaiPara put it.
  f.form->btnInverterTodos->click();
  EXPECT_EQ(f.Marcas(), QList<int>({1, 0, 1}));
  f.form->grdPedido->VaiPara(2);
  f.form->btnMarcarTodos->click();
  EXPECT_EQ(f.Marcas(), QList<int>({1, 1, 1}));
  EXPECT_EQ(f.form->grdPedido->LinhaAtual(), 2);  // back where the user was
  f.form->btnDesmarcarTodos->click();
  EXPECT_EQ(f.Marcas(), QList<int>({0, 0, 0}));
  f.form->btnMarcarTodos->click();
  f.form->B_Localizar->click();  // opening the list again clears the marks
  EXPECT_EQ(f.Marcas(), QList<int>({0, 0, 0}));
  // The marks live only in the grid's cache: opening the list again resets them, and nothing was
  // written to CLAUSULA_IN.
  EXPECT_EQ(f.Texto("SELECT COUNT(*) FROM TALVO.CLAUSULA_IN"), "0");
}

TEST(ManutencaoEspecieCobranca, ChangingTwoMarkedOrdersChangesExactlyThoseTwo) {
  Lista f;
  // Key 1 starts with 999, so the check below proves the change rewrote the key's rows instead of
  // adding to them.
  talvo::GravaClausulaIn(1, rtl::Variant(999.0));  // the last change's orders, replaced by this one's
  // Rows 1 and 2 are 5002 and 5001, orders 102 and 101; row 0, order 108, stays unmarked.
  f.Marca(1);
  f.Marca(2);
  f.AlteraPara("3");
  // Opens the change form, where the AlteraPara handler types 3 and confirms.
  f.form->B_Altera->click();
  EXPECT_EQ(f.Especie(101), 3);
  EXPECT_EQ(f.Especie(102), 3);
  EXPECT_EQ(f.Especie(108), 1);
  EXPECT_EQ(f.Especie(103), 1);
  // Key 1 now holds exactly the changed orders' SEQUENCIAL_PEDIDO values, and 999 is gone.
  EXPECT_EQ(f.data.Column("SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 1 ORDER BY 1", ","), "101,102");
  // No transaction stays open once the change has finished.
  EXPECT_FALSE(f.data.database.InTransaction());
  // The list was opened again: new values, no marks, the summary refreshed.
  EXPECT_EQ(Lista::Coluna(*f.form->grdPedido, "ID_ESPECIE_COBRANCA"), QStringList({"1", "3", "3"}));
  EXPECT_EQ(f.Marcas(), QList<int>({0, 0, 0}));
  // After the change, billing type 3 (DEPOSITO) holds two orders and CARTEIRA one; descending
  // description puts DEPOSITO first.
  EXPECT_EQ(Lista::Coluna(*f.form->grdCarteira, "DESCRICAO_ESPECIE_COBRANCA"), QStringList({"DEPOSITO", "CARTEIRA"}));
  EXPECT_EQ(f.Formularios(), QStringList({"Alterar Espécie Cobrança"}));
  EXPECT_TRUE(f.Mensagens().isEmpty());
}

TEST(ManutencaoEspecieCobranca, AChangeThatFailsHalfwayChangesNothing) {
  Lista f;
  talvo::GravaClausulaIn(1, rtl::Variant(999.0));
  // The trigger aborts only the update of order 102, so the change fails midway through the marked
  // orders.
  f.data.ScriptSqlite(
      "CREATE TRIGGER TALVO_VEN.FALHA_PEDIDO BEFORE UPDATE OF ID_ESPECIE_COBRANCA ON PEDIDO"
      " WHEN NEW.SEQUENCIAL_PEDIDO = 102 BEGIN SELECT RAISE(ABORT, 'pedido bloqueado'); END;");
  QString erro;
  // The failure reaches the test through the application's exception hook, which is reset to null
  // afterwards so that it does not outlive this test.
  ui::Application().OnException = [&](const std::exception& e) { erro = QString::fromUtf8(e.what()); };
  f.form->btnMarcarTodos->click();
  f.AlteraPara("3");
  f.form->B_Altera->click();
  ui::Application().OnException = nullptr;
  EXPECT_TRUE(erro.contains("pedido bloqueado")) << erro.toStdString();
  // None of the three marked orders got type 3, and key 1 still holds 999: the updates and the
  // CLAUSULA_IN rewrite were undone together.
  for (int pedido : {101, 102, 108}) EXPECT_NE(f.Especie(pedido), 3) << pedido;
  EXPECT_EQ(f.data.Column("SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 1 ORDER BY 1", ","), "999");
  EXPECT_FALSE(f.data.database.InTransaction());
  EXPECT_EQ(f.Marcas(), QList<int>({1, 1, 1}));  // the marks stay for another try
}

TEST(ManutencaoEspecieCobranca, TheChangeFormRefusesAMissingOrUnknownBillingType) {
  Lista f;
  f.Marca(0);
  // These start with values the handler must overwrite, so the later checks prove it ran.
  bool alteraHabilitado = true;
  QString rotulo = "?";
  f.OnForm<TF_ManutencaoEspecieCobrancaPedidosAlterar>([&](TF_ManutencaoEspecieCobrancaPedidosAlterar& a) {
    EXPECT_FALSE(a.B_Altera->isEnabled());
    EXPECT_TRUE(a.Lb_EspecieCobrancaAltera->text().isEmpty());
    a.B_Altera->setEnabled(true);  // even clicked, a button without a type refuses
    a.B_Altera->click();
    // 77 is not a billing type: leaving the edit shows the not-found warning, disables the button
    // and clears the label.
    a.edt_EspecieCobranca_Altera->setText("77");
    Lista::Sai(a.edt_EspecieCobranca_Altera);
    alteraHabilitado = a.B_Altera->isEnabled();
    rotulo = a.Lb_EspecieCobrancaAltera->text();
    a.edt_EspecieCobranca_Altera->setText("2");
    Lista::Sai(a.edt_EspecieCobranca_Altera);
    EXPECT_EQ(a.Lb_EspecieCobrancaAltera->text(), "BOLETO ITAU");
    EXPECT_TRUE(a.B_Altera->isEnabled());
    // Blank text disables the button and clears the label without a further message, which is why
    // only two messages are expected below.
    a.edt_EspecieCobranca_Altera->setText("  ");
    Lista::Sai(a.edt_EspecieCobranca_Altera);
    EXPECT_FALSE(a.B_Altera->isEnabled());
    EXPECT_TRUE(a.Lb_EspecieCobrancaAltera->text().isEmpty());
  });
  f.form->B_Altera->click();
  EXPECT_EQ(f.Mensagens(), QStringList({"É Necessário Escolher uma Espécie Cobrança!",
                                        "ATENÇÃO! Espécie de Cobrança não localizada. Por favor verifique."}));
  EXPECT_FALSE(alteraHabilitado);
  EXPECT_TRUE(rotulo.isEmpty());
  // The handler never confirmed a valid type, so order 108, the one marked, keeps billing type 1.
  EXPECT_EQ(f.Especie(108), 1);
}

TEST(ManutencaoEspecieCobranca, ChangeAndHistoryRefuseWithoutTheRightMarks) {
  Lista f;
  // With no marks both buttons refuse; with all three marked the history refuses too, as it takes
  // exactly one order.
  f.form->B_Altera->click();
  f.form->B_Historico->click();
  f.form->btnMarcarTodos->click();
  f.form->B_Historico->click();
  EXPECT_EQ(f.Mensagens(),
            QStringList(
                {"É Necessário Marcar os Itens para Alteração da Espécie Cobrança!",
                 "É Necessário Marcar um Item para Visualizar o Histórico!",
                 "ATENÇÃO! Para a Visualizar o Histórico só Deve ser Selecionado um registro. Por favor verifique!."}));
  // None of the refusals opened a form.
  EXPECT_TRUE(f.Formularios().isEmpty());
}

TEST(ManutencaoEspecieCobranca, TheHistoryShowsTheMarkedOrderAndItsCompany) {
  Lista f;
  // Only order 101's rows for the field ID_ESPECIE_COBRANCA belong to its billing-type history;
  // the SITUACAO row and order 102's row must not appear.
  f.data.Script(
      "INSERT INTO TALVO.PARAMETRO_LOG VALUES"
      " ('TALVO_VEN.PEDIDO', 'ID_ESPECIE_COBRANCA', 101, 46080, 'ANA', '2', '3'),"
      " ('TALVO_VEN.PEDIDO', 'ID_ESPECIE_COBRANCA', 101, 46085, 'RUI', '3', '1'),"
      " ('TALVO_VEN.PEDIDO', 'SITUACAO', 101, 46086, 'RUI', 'E', 'A'),"
      " ('TALVO_VEN.PEDIDO', 'ID_ESPECIE_COBRANCA', 102, 46086, 'RUI', '1', '2');");
  f.form->btnMarcarTodos->click();
  f.Marca(0);
  f.Marca(1);  // inverted down to one mark: the last row, order 5001
  // Captured before the combo changes, because the header must show the company the list was
  // opened with, not the one chosen later.
  const QString empresa = f.form->cmbEmpresa->currentText();
  f.form->cmbEmpresa->setCurrentIndex(f.form->cmbEmpresa->findData(2.0));  // another company chosen since
  QStringList cabecalho, usuarios;
  f.OnForm<TF_ManutencaoEspecieCobrancaPedidosHistorico>([&](TF_ManutencaoEspecieCobrancaPedidosHistorico& h) {
    for (QLabel* l : {h.lblPedido, h.lblEmpresa, h.lblRegiaoVenda, h.lblData, h.lblEspecieCobranca})
      cabecalho << l->text();
    usuarios = Lista::Coluna(*h.grdHistorico, "USUARIO");
  });
  f.form->B_Historico->click();
  // 10/03/2026 is order 101's emission day, 46091 in the fixture.
  EXPECT_EQ(cabecalho, QStringList({"5001", empresa, "NORTE", "10/03/2026", "1 - CARTEIRA"}));
  EXPECT_TRUE(empresa.contains("FRIGORIFICO ALFA"));
  // RUI's change (46085) comes before ANA's (46080), newest first.
  EXPECT_EQ(usuarios, QStringList({"RUI", "ANA"}));
  // The last tick left row 1 current; after the history the current row is 2, the marked order's
  // row.
  EXPECT_EQ(f.form->grdPedido->LinhaAtual(), 2);
  EXPECT_EQ(f.Formularios(), QStringList({"Histórico de Alteração"}));
}

TEST(ManutencaoEspecieCobranca, TheRightToChangeIsTheConnectedUsersOwnNotAPatternMatch) {
  Lista f;
  // Flipping the rights gives TALVOXUSER the right and takes it from TALVO_USER; the form opened
  // afterwards must read the rule anew.
  f.data.Script("UPDATE TALVO_RH.FUNCIONARIO SET ALTERAR_PEDIDOS = 1 - ALTERAR_PEDIDOS;");
  Form form(nullptr);
  Lista::Periodo(form);
  form.B_Localizar->click();
  // ASSERT makes sure the button checks run against an open list of three rows.
  ASSERT_EQ(form.grdPedido->Modelo()->rowCount(), 3);
  EXPECT_FALSE(form.B_Altera->isEnabled());  // TALVOXUSER may change orders; TALVO_USER may not
  EXPECT_FALSE(form.B_Historico->isEnabled());
}

TEST(ManutencaoEspecieCobranca, FilterEditsCheckTheirCodesWhenLeft) {
  ManutencaoFixture f;
  Form form(nullptr);
  struct {
    QLineEdit* edicao;
    QLabel* rotulo;
    QString texto;
    QString nome;      // the label afterwards
    QString mensagem;  // empty: none
  } casos[] = {
      {form.edt_EspecieCobranca, form.Lb_EspecieCobranca, "3", "DEPOSITO", ""},
      {form.edt_EspecieCobranca, form.Lb_EspecieCobranca, "0", "< Todas >", ""},
      {form.edt_EspecieCobranca, form.Lb_EspecieCobranca, "x", "< Todas >", ""},
      {form.edt_EspecieCobranca, form.Lb_EspecieCobranca, "9", "",
       "ATENÇÃO! Espécie de Cobrança não localizada. Por favor verifique."},
      {form.edt_CondicaoPagamento, form.Lbl_CondicaoPagamento, "30/60", "30 E 60 DIAS", ""},
      {form.edt_CondicaoPagamento, form.Lbl_CondicaoPagamento, " 0 ", "< Todas >", ""},
      {form.edt_CondicaoPagamento, form.Lbl_CondicaoPagamento, "", "",
       "ATENÇÃO! Condição de Pagamento não localizada. Por favor verifique."},
      {form.edt_RegiaoVenda, form.Lb_RegiaoVenda, "20", "SUL", ""},
      {form.edt_RegiaoVenda, form.Lb_RegiaoVenda, "0", "< Todas >", ""},
      {form.edt_RegiaoVenda, form.Lb_RegiaoVenda, "99", "", ""},
      {form.edt_RegiaoVenda, form.Lb_RegiaoVenda, "", "< Todas >", "É Necessário Selecionar uma Região de Venda !"},
  };
  // Messages are cleared for each case so that each compares only its own; the icon check after
  // the loop looks at the last case's message.
  for (const auto& c : casos) {
    f.responder.ClearShown();
    c.edicao->setText(c.texto);
    Lista::Sai(c.edicao);
    EXPECT_EQ(c.rotulo->text(), c.nome) << c.edicao->objectName().toStdString() << " '" << c.texto.toStdString() << "'";
    EXPECT_EQ(f.Mensagens().join("|"), c.mensagem) << c.edicao->objectName().toStdString();
  }
  EXPECT_EQ(f.responder.Shown().back().icon, ui::mtError);  // the region's is an error, the others warnings
}

TEST(ManutencaoEspecieCobranca, ARegionOutsideTheUsersOwnIsNotNamedForAUserWhoSeesOnlyThose) {
  ManutencaoFixture f;
  // With VISUALIZAR_PEDIDOS at 0, the user sees only the regions linked to them in REGIAO_USUARIO,
  // here region 10 alone.
  f.data.Script(
      "UPDATE TALVO_RH.FUNCIONARIO SET VISUALIZAR_PEDIDOS = 0;"
      "INSERT INTO TALVO_FIN.REGIAO_USUARIO VALUES (10, 'TALVO_USER');");
  Form form(nullptr);
  form.edt_RegiaoVenda->setText("20");
  Lista::Sai(form.edt_RegiaoVenda);
  // Region 20 exists but lies outside the user's set, so its name stays hidden and, as for an
  // unknown region, no message appears.
  EXPECT_TRUE(form.Lb_RegiaoVenda->text().isEmpty());
  form.edt_RegiaoVenda->setText("10");
  Lista::Sai(form.edt_RegiaoVenda);
  EXPECT_EQ(form.Lb_RegiaoVenda->text(), "NORTE");
  EXPECT_TRUE(f.Mensagens().isEmpty());
}

TEST(ManutencaoEspecieCobranca, F3AndTheLookupButtonPutTheChosenCodeIntoTheEdit) {
  ManutencaoFixture f;
  Form form(nullptr);
  // Shown and exposed so that the key press reaches a focused edit.
  form.show();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  QStringList sqlPesquisa;
  f.OnForm<TF_PesquisaGlobal5>([&](TF_PesquisaGlobal5& d) {
    // The search's SQL is kept to check that it offers the '< Todas >' choice.
    sqlPesquisa = d.Linhas();
    d.Word_Search->setText("DEP");
    d.B_Localiza->click();  // one row found: confirmed at once
  });
  form.edt_EspecieCobranca->setFocus();
  // F3 on the billing-type edit opens the search; the handler finds only DEPOSITO, code 3, which
  // fills the edit and its label.
  QTest::keyClick(form.edt_EspecieCobranca, Qt::Key_F3);
  EXPECT_EQ(form.edt_EspecieCobranca->text(), "3");
  EXPECT_EQ(form.Lb_EspecieCobranca->text(), "DEPOSITO");
  EXPECT_TRUE(sqlPesquisa.join(' ').contains("'< Todas >'"));
  f.OnForm<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5& d) { d.B_Cancela->click(); });
  form.Btn_CondicaoPagamento->click();  // cancelled: nothing changes
  EXPECT_EQ(form.edt_CondicaoPagamento->text(), "0");
  EXPECT_EQ(form.Lbl_CondicaoPagamento->text(), "< Todas >");
  // Two search dialogs were shown, the cancelled one included.
  EXPECT_EQ(f.Formularios().size(), 2);
}

TEST(ManutencaoEspecieCobranca, TwoOpenFormsKeepTheirOwnMarks) {
  ManutencaoFixture f;
  // Two forms of the same type are open at once, and their object names must differ.
  Form um(&ui::Application()), outro(&ui::Application());
  for (Form* form : {&um, &outro}) {
    Lista::Periodo(*form);
    form->B_Localizar->click();
  }
  EXPECT_NE(outro.objectName(), um.objectName());
  QueryModel& marcasDoOutro = *outro.grdPedido->Modelo();
  // The ticks are set straight in each model's cache: row 0 of the other form is 5008 (order 108),
  // row 2 of the first is 5001 (order 101).
  marcasDoOutro.DefineValor(0, marcasDoOutro.Coluna("FLAG"), rtl::Variant(qint32(1)));
  QueryModel& marcas = *um.grdPedido->Modelo();
  marcas.DefineValor(2, marcas.Coluna("FLAG"), rtl::Variant(qint32(1)));
  f.OnForm<TF_ManutencaoEspecieCobrancaPedidosAlterar>([](TF_ManutencaoEspecieCobrancaPedidosAlterar& a) {
    a.edt_EspecieCobranca_Altera->setText("2");
    Lista::Sai(a.edt_EspecieCobranca_Altera);
    a.B_Altera->click();
  });
  um.B_Altera->click();
  EXPECT_EQ(f.Especie(101), 2);  // the first form's mark
  EXPECT_EQ(f.Especie(108), 1);  // the other form's mark, untouched
  // The other form's tick survives the first form's change and reload.
  EXPECT_EQ(marcasDoOutro.Valor(0, marcasDoOutro.Coluna("FLAG")).AsInt(), 1);
}

TEST(ManutencaoEspecieCobranca, TheClockCheckAllowsExactlyThreeHoursEitherWay) {
  const rtl::TDateTime local = rtl::EncodeDate(2026, 3, 10) + rtl::EncodeTime(10, 0, 0, 0);
  // TDateTime counts days, so an hour is 1/24 and a second 1/86400; exactly three hours is still
  // accepted.
  const double hora = 1.0 / 24, segundo = 1.0 / 86400;
  struct {
    double diferenca;
    bool divergente;
  } casos[] = {
      {0, false},       {3 * hora, false}, {-3 * hora, false}, {3 * hora + segundo, true}, {-3 * hora - segundo, true},
      {4 * hora, true}, {-4 * hora, true}};
  for (const auto& c : casos)
    EXPECT_EQ(RelogioDivergente(local + c.diferenca, local), c.divergente) << c.diferenca * 24;
}

namespace {

// The server's clock, this far from the local one.
double g_desvioServidor = 0;

// Stands in as the server's ORA_SYSDATE(): the local clock plus the running case's offset, in
// days.
void RelogioDoServidor(sqlite3_context* ctx, int, sqlite3_value**) {
  sqlite3_result_double(ctx, rtl::Now() + g_desvioServidor);
}

struct Relogio : ManutencaoFixture {
  explicit Relogio(double horas) {
    // Hours are turned into days, as TDateTime counts; registering the function on the fixture's
    // connection makes queries for the server's time see the shifted clock.
    g_desvioServidor = horas / 24;
    sqlite3_create_function_v2(data.connection->Native(), "ORA_SYSDATE", 0, SQLITE_UTF8, nullptr, RelogioDoServidor,
                               nullptr, nullptr, nullptr);
  }
};

}  // namespace

TEST(ManutencaoEspecieCobranca, ModalDisplayChecksTheServersClockAndFreesTheFormEitherWay) {
  struct {
    double horas;
    bool mostrado;
  } casos[] = {{4, false}, {-4, false}, {2.99, true}, {-2.99, true}};
  for (const auto& c : casos) {
    Relogio f(c.horas);
    QDate inicial;
    // Registered before the display so that it records the start date the form takes on show.
    f.OnForm<Form>([&](Form& form) { inicial = form.edtDataInicial->date(); });
    // Exibe works on the global; the QPointer proves the form is deleted after a modal display,
    // whether shown or refused, and the global is reset.
    F_ManutencaoEspecieCobrancaPedidos = new Form(&ui::Application());
    QPointer<Form> vivo(F_ManutencaoEspecieCobrancaPedidos);
    F_ManutencaoEspecieCobrancaPedidos->Exibe(true);
    EXPECT_TRUE(vivo.isNull()) << c.horas;
    EXPECT_EQ(F_ManutencaoEspecieCobrancaPedidos, nullptr);
    if (c.mostrado) {
      EXPECT_EQ(f.Formularios(), QStringList({"Manutenção Espécie Cobrança Pedidos"})) << c.horas;
      EXPECT_EQ(inicial, rtl::ToQDate(talvo::DataServidor()));  // the server's date, on show
      EXPECT_TRUE(f.Mensagens().isEmpty());
    } else {
      EXPECT_TRUE(f.Formularios().isEmpty()) << c.horas;
      EXPECT_EQ(f.Mensagens(), QStringList({"Data/hora do servidor é muito diferente do computador local."}));
    }
  }
}

TEST(ManutencaoEspecieCobranca, TheExportOpensModelessFormsThatLiveUntilLibExit) {
  Relogio f(5);  // no clock check without Modal
  talvo::forms::InicializaFormularios();
  // InicializaFormularios fills the export table; the entry is called with a null first argument
  // and false, which shows the form without running it modally.
  const talvo::ExportRow* row = talvo::FindExport("Ex_F_ManutencaoEspecieCobrancaPedidos");
  ASSERT_NE(row, nullptr);
  const auto exporta = reinterpret_cast<void (*)(void*, bool)>(row->entry);
  exporta(nullptr, false);
  // Each call makes a new form and points the global at it, so the first form stays reachable only
  // through its QPointer.
  QPointer<Form> primeiro(F_ManutencaoEspecieCobrancaPedidos);
  exporta(nullptr, false);
  QPointer<Form> segundo(F_ManutencaoEspecieCobrancaPedidos);
  ASSERT_FALSE(primeiro.isNull());
  ASSERT_FALSE(segundo.isNull());
  EXPECT_NE(primeiro, segundo);
  EXPECT_TRUE(primeiro->isVisible());
  EXPECT_TRUE(segundo->isVisible());
  EXPECT_EQ(primeiro->Owner(), &ui::Application());
  EXPECT_TRUE(f.Mensagens().isEmpty());
  EXPECT_TRUE(f.Formularios().isEmpty());  // shown, not run modally
  // Freeing the library's forms deletes both modeless forms and clears the global.
  talvo::Formularios().LiberaPesquisas();
  EXPECT_TRUE(primeiro.isNull());
  EXPECT_TRUE(segundo.isNull());
  EXPECT_EQ(F_ManutencaoEspecieCobrancaPedidos, nullptr);
}
