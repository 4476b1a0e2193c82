// Edition tulvena's standalone service invoice, through the host's service form: every invoice of the
// header dataset in one report, descriptions in rows of 84, the head again on each page the items run on
// to, the observation in parts of 140, the tax row, and the electronic invoice's state.
#include "host/form_classes/TF_Nota_Servico.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/rdprint/Output.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Responder.h"
#include "standin/DbFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace talvo {
void ImprimeNotaSaidaAvulsaServicoTulvena(rtl::TComponent* form, rdprint::TRDprint* RDprint);
}

namespace {

const int C20 = rdprint::Comp20;
const int C17 = rdprint::Comp17;

QString Celula(int linha, int coluna, const QString& texto, int estilo = C20) {
  return QString("%1,%2 %3 |%4|").arg(linha, 2, 10, QChar('0')).arg(coluna, 3, 10, QChar('0')).arg(estilo).arg(texto);
}

// A text of `n` characters, each slice of 84 of its own letter ("A" for 1 to 84, "B" for 85 to 168...),
// so that a row shows which characters it holds.
QString Letras(int n) {
  QString texto;
  for (int i = 0; i < n; ++i) texto += QChar(u'A' + i / 84);
  return texto;
}

class TulvenaServico : public ::testing::Test {
 protected:
  TulvenaServico() {
    db.LendAs("Data_Base");
    db.RunScriptFile(TALVO_SOURCE_DIR "/tests/print/outgoing_invoice/tulvena_servico.sql");
  }

  void Seleciona(std::initializer_list<int> chaves) {
    db.RunScript("DELETE FROM TALVO.CLAUSULA_IN WHERE CHAVE = 0");
    for (int chave : chaves)
      db.RunScript(QString("INSERT INTO TALVO.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, %1)").arg(chave));
  }
  // An item of the invoice, numbered in the order of the rows.
  void Item(int nota, const QString& descricao, double quantidade = 2, double unitario = 45, double total = 90) {
    ++itens;
    db.RunScript(
        QString("INSERT INTO TALVO_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, "
                "TIPO, CODIGO_PRODUTO, DESCRICAO, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL) "
                "VALUES (%1, %2, 'S', %1, '%3', %4, %5, %6)")
            .arg(itens)
            .arg(nota)
            .arg(descricao)
            .arg(quantidade)
            .arg(unitario)
            .arg(total));
  }
  void Itens(int nota, int quantos) {
    for (int i = 0; i < quantos; ++i) Item(nota, QString("SERVICO %1").arg(itens + 1));
  }
  void Observacao(int nota, const QString& expressao) {
    db.RunScript(QString("UPDATE TALVO_MAT.NOTA_SAIDA SET OBSERVACOES_CORPO = %1 WHERE SEQUENCIAL_NOTA_SAIDA = %2")
                     .arg(expressao)
                     .arg(nota));
  }
  void Imprime(std::initializer_list<int> chaves) {
    Seleciona(chaves);
    form.Q_Cabecalho_Servico->Open();
    talvo::ImprimeNotaSaidaAvulsaServicoTulvena(&form, form.RDprint);
  }
  std::string Situacao(int id) {
    return db.Value(QString("SELECT SITUACAO FROM TALVO_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = %1").arg(id))
        .toString()
        .toStdString();
  }

  std::size_t Paginas(std::size_t documento = 0) const { return sink.documents.at(documento).pages.size(); }
  // Every text of a page, one a line by place: a whole page to compare.
  std::string Pagina(std::size_t pagina, std::size_t documento = 0) const {
    QStringList celulas;
    for (const rdprint::Placement& p : sink.documents.at(documento).pages.at(pagina))
      celulas << Celula(p.line, p.column, p.text, p.styles);
    return Ordenada(celulas);
  }
  static std::string Ordenada(QStringList celulas) {
    celulas.sort();
    return celulas.join('\n').toStdString();
  }

  static QStringList CabecaPessoaJuridica() {
    return {Celula(13, 2, "PRESTACAO DE SERVICO          "),
            Celula(13, 42, "5933"),
            Celula(13, 60, "15/12/2026"),
            Celula(13, 140, "4711", C17),
            Celula(16, 13, "FRIGORIFICO SERVIDO LTDA"),
            Celula(17, 13, "AV PAULISTA 1578"),
            Celula(17, 100, "SAO PAULO"),
            Celula(17, 150, "SP"),
            Celula(18, 13, "04.252.011/0001-10"),
            Celula(18, 75, "283165447110")};
  }
  static QStringList CabecaPessoaFisica() {
    return {Celula(13, 2, "PRESTACAO DE SERVICO          "),
            Celula(13, 42, "5933"),
            Celula(13, 60, "16/12/2026"),
            Celula(13, 140, "4712", C17),
            Celula(16, 13, "JOAO CARLOS PEREIRA"),
            Celula(17, 13, "RUA BARAO 920"),
            Celula(17, 100, "CAMPO GRANDE"),
            Celula(17, 150, "MS"),
            Celula(18, 13, "123.456.789-09")};
  }
  // A one-row item as Itens makes it: code and description n, 2 at 45,00.
  static QStringList LinhaItem(int n, int linha) {
    return {Celula(linha, 1, QString("%1").arg(n, 7)), Celula(linha, 20, "    002"),
            Celula(linha, 31, QString("SERVICO %1").arg(n).leftJustified(84)), Celula(linha, 124, "     45,00"),
            Celula(linha, 150, "     90,00")};
  }
  static QStringList Impostos(int linha, const QString& base, const QString& aliquota, const QString& imposto,
                              const QString& total) {
    return {Celula(linha, 30, base), Celula(linha, 48, aliquota), Celula(linha, 79, imposto),
            Celula(linha, 150, total)};
  }

  standin::DbFixture db;
  host::TF_Nota_Servico form;
  rdprint::RecordingSink sink;
  rdprint::OutputRedirect redirect{sink};
  ui::ScriptedResponder responder;
  int itens = 0;
};

TEST_F(TulvenaServico, OneInvoiceOnItsFormAndItsElectronicInvoiceMarked) {
  Item(1, "Desossa à façon", 2, 45, 90);
  Item(1, "Armazenagem", 0, 1410, 1410);
  Imprime({1});
  ASSERT_EQ(sink.documents.size(), 1u);
  const rdprint::Document& d = sink.documents[0];
  EXPECT_EQ(d.lines, 64);
  EXPECT_EQ(d.columns, 165);
  EXPECT_EQ(d.lpp, rdprint::Oito);
  EXPECT_EQ(d.defaultPitch, rdprint::S20cpp);
  EXPECT_TRUE(form.RDprint->UsaGerenciadorImpr);
  ASSERT_EQ(Paginas(), 1u);
  // No quantity prints nothing in its column; the tax row is the summary's first row, an amount wider
  // than its column printed whole.
  QStringList esperada = CabecaPessoaJuridica();
  esperada << Celula(22, 1, "      1") << Celula(22, 20, "    002")
           << Celula(22, 31, QString("Desossa a facon").leftJustified(84)) << Celula(22, 124, "     45,00")
           << Celula(22, 150, "     90,00") << Celula(23, 1, "      2")
           << Celula(23, 31, QString("Armazenagem").leftJustified(84)) << Celula(23, 124, "  1.410,00")
           << Celula(23, 150, "  1.410,00") << Impostos(54, "1.500,00", "    005", "     75,00", "  1.500,00");
  EXPECT_EQ(Pagina(0), Ordenada(esperada));
  EXPECT_EQ(Situacao(501), "A");
  EXPECT_EQ(Situacao(502), "N");
  EXPECT_EQ(Situacao(503), "N");
}

// Rows of 84 at column 31, at most four: what is past the 336th character is all that is dropped.
TEST_F(TulvenaServico, DescriptionsSlicedAtTheirBoundaries) {
  struct Caso {
    int tamanho;
    QStringList fatias;  // rows from line 22
  };
  const QString A(84, u'A'), B(84, u'B'), C(84, u'C'), D(84, u'D');
  const Caso casos[] = {
      {84, {A}},           {85, {A, "B"}},      {168, {A, B}},
      {169, {A, B, "C"}},  {252, {A, B, C}},    {253, {A, B, C, "D"}},
      {336, {A, B, C, D}}, {337, {A, B, C, D}},  // the 337th character is dropped
      {400, {A, B, C, D}},                       // characters 337 to 400, the 64 "E", are dropped
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.tamanho);
    sink.documents.clear();
    db.RunScript("DELETE FROM TALVO_MAT.ITEM_NOTA_SERVICO");
    Item(1, Letras(caso.tamanho));
    Imprime({1});
    QStringList esperada = CabecaPessoaJuridica();
    const int ultima = 22 + int(caso.fatias.size()) - 1;
    esperada << Celula(22, 1, QString("%1").arg(itens, 7)) << Celula(22, 20, "    002");
    for (int k = 0; k < caso.fatias.size(); ++k) esperada << Celula(22 + k, 31, caso.fatias[k]);
    esperada << Celula(ultima, 124, "     45,00") << Celula(ultima, 150, "     90,00")
             << Impostos(54, "1.500,00", "    005", "     75,00", "  1.500,00");
    ASSERT_EQ(Paginas(), 1u);
    EXPECT_EQ(Pagina(0), Ordenada(esperada));
  }
}

// Items take lines 22 to 45: the 24th one-row item fills the page, which turns after it, so the totals
// go on a page of their own under the head; the 25th starts that page.
TEST_F(TulvenaServico, ThePageTurnsOnceAnItemRowLeavesLine45) {
  struct Caso {
    int itens;
    std::size_t paginas;
    int naSegunda;  // items on the second page
  };
  for (const Caso caso : {Caso{23, 1, 0}, Caso{24, 2, 0}, Caso{25, 2, 1}}) {
    SCOPED_TRACE(caso.itens);
    sink.documents.clear();
    db.RunScript("DELETE FROM TALVO_MAT.ITEM_NOTA_SERVICO");
    itens = 0;
    Itens(1, caso.itens);
    Imprime({1});
    ASSERT_EQ(Paginas(), caso.paginas);
    QStringList primeira = CabecaPessoaJuridica();
    for (int i = 1; i <= std::min(caso.itens, 24); ++i) primeira << LinhaItem(i, 21 + i);
    QStringList ultima = caso.paginas == 1 ? primeira : CabecaPessoaJuridica();
    for (int i = 25; i <= caso.itens; ++i) ultima << LinhaItem(i, i - 3);
    ultima << Impostos(54, "1.500,00", "    005", "     75,00", "  1.500,00");
    if (caso.paginas == 2) {
      EXPECT_EQ(Pagina(0), Ordenada(primeira));
    }
    EXPECT_EQ(Pagina(caso.paginas - 1), Ordenada(ultima));
  }
}

// A description whose rows run past line 45 goes on on the next page, under the head, at line 22, and
// its values stand on the row where it ends.
TEST_F(TulvenaServico, AnItemCrossingThePagesEndGoesOnUnderTheHead) {
  Itens(1, 22);
  Item(1, Letras(200), 1, 380, 380);
  Imprime({1});
  ASSERT_EQ(Paginas(), 2u);
  QStringList primeira = CabecaPessoaJuridica();
  for (int i = 1; i <= 22; ++i) primeira << LinhaItem(i, 21 + i);
  primeira << Celula(44, 1, "     23") << Celula(44, 20, "    001") << Celula(44, 31, QString(84, u'A'))
           << Celula(45, 31, QString(84, u'B'));
  EXPECT_EQ(Pagina(0), Ordenada(primeira));
  QStringList segunda = CabecaPessoaJuridica();
  segunda << Celula(22, 31, QString(32, u'C')) << Celula(22, 124, "    380,00") << Celula(22, 150, "    380,00")
          << Impostos(54, "1.500,00", "    005", "     75,00", "  1.500,00");
  EXPECT_EQ(Pagina(1), Ordenada(segunda));
}

TEST_F(TulvenaServico, TwoInvoicesGiveOneReportAPageEachAndBothMarked) {
  Itens(1, 1);
  Itens(2, 1);
  Imprime({2, 1});
  ASSERT_EQ(sink.documents.size(), 1u);
  ASSERT_EQ(Paginas(), 2u);
  QStringList primeira = CabecaPessoaJuridica();
  primeira << LinhaItem(1, 22) << Impostos(54, "1.500,00", "    005", "     75,00", "  1.500,00");
  EXPECT_EQ(Pagina(0), Ordenada(primeira));
  // The CPF pieces of a natural person; no registration.
  QStringList segunda = CabecaPessoaFisica();
  segunda << LinhaItem(2, 22) << Impostos(54, "  90,00", "  002,5", "      2,25", "     90,00");
  EXPECT_EQ(Pagina(1), Ordenada(segunda));
  EXPECT_EQ(Situacao(501), "A");
  EXPECT_EQ(Situacao(502), "A");
  EXPECT_EQ(Situacao(503), "N");
}

// Each part of 140 characters starts on the line after the one where the last ended, line breaks inside
// a part taking lines of their own; what is past the 420th character is dropped. A long observation
// pushes the tax row below it instead of under it.
TEST_F(TulvenaServico, TheObservationsPartsEachOnLinesOfTheirOwn) {
  Itens(1, 1);
  const QString x140 = QString(140, u'X'), y140 = QString(140, u'Y'), z140 = QString(140, u'Z');
  Observacao(1, QString("'%1' || '%2' || '%3' || 'W'").arg(x140, y140, z140));
  Imprime({1});
  QStringList esperada = CabecaPessoaJuridica();
  esperada << LinhaItem(1, 22) << Celula(47, 2, x140) << Celula(48, 2, y140) << Celula(49, 2, z140)
           << Impostos(54, "1.500,00", "    005", "     75,00", "  1.500,00");
  EXPECT_EQ(Pagina(0), Ordenada(esperada));

  sink.documents.clear();
  QString linhas;
  for (int i = 1; i <= 8; ++i) linhas += QString("'Linha %1' || CHR(13) || CHR(10) || ").arg(i);
  Observacao(1, linhas + "'Fim'");
  Imprime({1});
  esperada = CabecaPessoaJuridica();
  esperada << LinhaItem(1, 22);
  for (int i = 1; i <= 8; ++i) esperada << Celula(46 + i, 2, QString("Linha %1").arg(i));
  const int fim = int(QString("Linha 1\r\n").size()) * 8 + 3;  // the first part's length, padded to 140
  esperada << Celula(55, 2, "Fim" + QString(140 - fim, u' '))
           << Impostos(56, "1.500,00", "    005", "     75,00", "  1.500,00");
  EXPECT_EQ(Pagina(0), Ordenada(esperada));
}

TEST_F(TulvenaServico, ACancelledPrinterDialogPrintsAndMarksNothing) {
  Itens(1, 1);
  ui::DialogAnswer cancela;
  cancela.result = ui::mrCancel;
  responder.Queue(cancela);
  EXPECT_THROW(Imprime({1}), rtl::EAbort);
  EXPECT_TRUE(sink.documents.empty());
  EXPECT_FALSE(form.RDprint->RelatorioAberto());
  EXPECT_EQ(Situacao(501), "N");
}

TEST_F(TulvenaServico, APreviewMarksTheElectronicInvoicesToo) {
  Itens(1, 1);
  ui::DialogAnswer previa;
  previa.preview = true;
  responder.Queue(previa);
  Imprime({1});
  EXPECT_TRUE(form.RDprint->OpcoesPreview.Preview);
  EXPECT_EQ(sink.documents.size(), 1u);
  EXPECT_EQ(Situacao(501), "A");
}

// A failure inside the second invoice: the first comes out and stays marked, and what the second placed
// is taken back; the failure goes on to the host.
TEST_F(TulvenaServico, AFailureInTheSecondInvoiceKeepsTheFirstOneOutAndMarked) {
  Itens(1, 1);
  Itens(2, 1);
  form.Q_Imposto_Servico->SQL().Clear();
  form.Q_Imposto_Servico->SQL().Add(
      "SELECT T.BASE_CALCULO, T.ALIQUOTA, T.IMPOSTO_DEBITADO FROM TALVO_FIS.TRIBUTACAO_SAIDA T "
      "WHERE T.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida "
      "AND (CASE WHEN T.SEQUENCIAL_NOTA_SAIDA = 2 THEN ABS(-9223372036854775807 - 1) ELSE 0 END) = 0");
  EXPECT_THROW(Imprime({1, 2}), rtl::Exception);
  ASSERT_EQ(sink.documents.size(), 1u);
  ASSERT_EQ(Paginas(), 1u);
  QStringList primeira = CabecaPessoaJuridica();
  primeira << LinhaItem(1, 22) << Impostos(54, "1.500,00", "    005", "     75,00", "  1.500,00");
  EXPECT_EQ(Pagina(0), Ordenada(primeira));
  EXPECT_FALSE(form.RDprint->RelatorioAberto());
  EXPECT_EQ(Situacao(501), "A");
  EXPECT_EQ(Situacao(502), "N");
}

// The write of one invoice's state commits on its own: a write that fails takes none of the earlier
// ones back, and says so.
TEST_F(TulvenaServico, EachStateWriteIsCommittedOnItsOwn) {
  Itens(1, 1);
  Itens(2, 1);
  db.RunSqlite(
      "CREATE TRIGGER TALVO_NFE.recusa BEFORE UPDATE ON NOTA_FISCAL WHEN NEW.ID_NOTA_FISCAL = 502 "
      "BEGIN SELECT RAISE(ABORT, 'nota fiscal bloqueada'); END");
  EXPECT_THROW(Imprime({1, 2}), rtl::Exception);
  EXPECT_EQ(sink.documents.size(), 1u);
  EXPECT_EQ(Situacao(501), "A");
  EXPECT_EQ(Situacao(502), "N");
  EXPECT_FALSE(db::FindDatabase("Data_Base")->InTransaction());
}

TEST_F(TulvenaServico, AnEmptySelectionClosesAnEmptyReport) {
  Imprime({});
  EXPECT_FALSE(form.RDprint->RelatorioAberto());
  EXPECT_EQ(Situacao(501), "N");
}

// The datasets are the form's first three: a form without them is refused before anything is opened.
TEST_F(TulvenaServico, AFormWithoutTheThreeDatasetsIsRefused) {
  rtl::TComponent outro;
  outro.SetName("F_Outro");
  auto* rd = new rdprint::TRDprint(&outro);
  new db::TQuery(&outro);
  try {
    talvo::ImprimeNotaSaidaAvulsaServicoTulvena(&outro, rd);
    ADD_FAILURE();
  } catch (const rtl::Exception& e) {
    EXPECT_EQ(e.Message().toStdString(), "O formulário F_Outro não tem os dados da nota de serviço.");
  }
  EXPECT_FALSE(rd->RelatorioAberto());
  EXPECT_TRUE(sink.documents.empty());
}

}  // namespace
