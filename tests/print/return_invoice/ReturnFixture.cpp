/*
 * Sets up a database and host form for the return-invoice print tests, then reads back what was
 * printed and shown. The constructor loads the rows, and `Seleciona`, `ListaEm` and
 * `DevolucaoComItens` shape the data before `Imprime` runs an edition. The edition prints on the
 * form's `RDprint1`. `Texto`, `Estilos`, `Paginas` and `Pagina` then read only the first document
 * the sink recorded. `Celula`, `SemHora` and `Ordenada` write cells as zero-padded
 * "line/column[/styles] text" strings that sort in line and column order.
 */
#include "ReturnFixture.h"

#include "platform/db/Query.h"
#include "platform/rdprint/Geometry.h"
#include "platform/rdprint/RDprint.h"
#include "tests/print/common/RecordedCell.h"

#include <gtest/gtest.h>
#include <QRegularExpression>

ReturnFixture::ReturnFixture() {
  // The database is lent under the name "Data_Base" before returns.sql loads the rows the tests
  // build on.
  db.LendAs("Data_Base");
  db.RunScriptFile(TALVO_SOURCE_DIR "/tests/print/return_invoice/returns.sql");
}

void ReturnFixture::Seleciona(std::initializer_list<int> devolucoes) {
  // The table is emptied first, so each call replaces the selection instead of adding to it; an
  // empty list leaves nothing selected.
  db.RunScript("DELETE FROM TALVO.CLAUSULA_IN");
  for (int id : devolucoes)
    db.RunScript(QString("INSERT INTO TALVO.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, %1)").arg(id));
}

void ReturnFixture::ListaEm(int devolucao) {
  // Close then Open re-reads the query so rows written since it was last open are listed. On a
  // match the cursor stays on that row; otherwise FAIL ends this call with the list at Eof.
  db::TQuery& lista = *form.Q_Devolucao;
  lista.Close();
  lista.Open();
  for (lista.First(); !lista.Eof(); lista.Next())
    if (lista.FieldByName("ID_DEVOLUCAO_CLIENTE").AsInteger() == devolucao) return;
  FAIL() << "return " << devolucao << " is not in the host's list";
}

void ReturnFixture::DevolucaoComItens(int itens, const QString& observacoes) {
  db.RunScript(QString("INSERT INTO TALVO_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA, CODIGO_EMPRESA, "
                       "CODIGO_CLIENTE, OBSERVACOES) VALUES (306, 127, 1, 10, '%1')")
                   .arg(observacoes));
  db.RunScript(
      "INSERT INTO TALVO_VEN.DEVOLUCAO_CLIENTE (ID_DEVOLUCAO_CLIENTE, SEQUENCIAL_NOTA_ENTRADA, SITUACAO) "
      "VALUES (6, 306, 'A')");
  db.RunScript("INSERT INTO TALVO_VEN.DEVOLUCAO_CLIENTE_NOTA VALUES (61, 6, 201)");
  // Item keys count up from 600: with `itens` 3 the rows are 600, 601 and 602, each of quantity 1
  // of product sequence 101, all under link row 61.
  for (int i = 0; i < itens; ++i)
    db.RunScript(QString("INSERT INTO TALVO_VEN.DEVOLUCAO_CLIENTE_ITEM (ID_DEVOLUCAO_CLIENTE_ITEM, "
                         "ID_DEVOLUCAO_CLIENTE_NOTA, SEQUENCIAL_PRODUTO, QUANTIDADE) VALUES (%1, 61, 101, 1)")
                     .arg(600 + i));
}

void ReturnFixture::Imprime(TRotina rotina) { rotina(&form, form.RDprint1); }

bool ReturnFixture::Mostrou(const QString& texto) const {
  for (const ui::DialogRequest& r : responder.Shown())
    if (r.text == texto) return true;
  return false;
}

QString ReturnFixture::Texto(int linha, int coluna, std::size_t pagina) const {
  // Only document 0 is searched; a missing cell gives "" here and -1 in `Estilos`.
  const rdprint::Placement* celula = CelulaGravada(sink, 0, linha, coluna, pagina);
  return celula ? celula->text : QString();
}

int ReturnFixture::Estilos(int linha, int coluna, std::size_t pagina) const {
  const rdprint::Placement* celula = CelulaGravada(sink, 0, linha, coluna, pagina);
  return celula ? celula->styles : -1;
}

// Gives 0 when nothing was recorded.
std::size_t ReturnFixture::Paginas() const { return sink.documents.empty() ? 0 : sink.documents[0].pages.size(); }

QString Celula(int linha, int coluna, const QString& texto, int estilos) {
  // Celula(9, 48, "2201") gives "09/048 2201", and with estilos 5 it gives "09/048/5 2201".
  return QString("%1/%2%3 %4")
      .arg(linha, 2, 10, QChar('0'))
      .arg(coluna, 3, 10, QChar('0'))
      .arg(estilos ? QString("/%1").arg(estilos) : QString())
      .arg(texto);
}

QStringList SemHora(QStringList pagina) {
  // Only a cell whose whole text is a time matches, and its "line/column" prefix is kept: "19/150
  // 14:03:27" becomes "19/150 hh:mm:ss". A cell with styles does not match.
  static const QRegularExpression hora("^(\\d\\d/\\d\\d\\d) \\d\\d:\\d\\d:\\d\\d$");
  for (QString& celula : pagina) celula.replace(hora, "\\1 hh:mm:ss");
  return pagina;
}

void ReturnFixture::Confere(const std::vector<TCelulaEsperada>& celulas) const {
  for (const TCelulaEsperada& c : celulas)
    EXPECT_EQ(Texto(c.linha, c.coluna), QString::fromUtf8(c.texto)) << c.linha << "/" << c.coluna;
}

QStringList Ordenada(QStringList celulas) {
  celulas.sort();
  return celulas;
}

QStringList ReturnFixture::Pagina(std::size_t pagina) const {
  QStringList celulas;
  if (sink.documents.empty() || pagina >= sink.documents[0].pages.size()) return celulas;
  for (const rdprint::Placement& p : sink.documents[0].pages[pagina])
    celulas << Celula(p.line, p.column, p.text, p.styles == rdprint::PitchBit(p.columnPitch) ? 0 : p.styles);
  return Ordenada(celulas);
}

int ReturnFixture::Mostrados(ui::DialogKind tipo) const {
  int n = 0;
  for (const ui::DialogRequest& r : responder.Shown()) n += r.kind == tipo;
  return n;
}

QString ReturnFixture::Estado(int devolucao) {
  return Valor(
             QString("SELECT SITUACAO || '/' || NVL(TO_CHAR(NUMERO_NOTA_ENTRADA), '') FROM TALVO_VEN.DEVOLUCAO_CLIENTE "
                     "WHERE ID_DEVOLUCAO_CLIENTE = %1")
                 .arg(devolucao))
      .toString();
}

QVariant ReturnFixture::Sequencia(int empresa) {
  return Valor(
      QString("SELECT SEQUENCIA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = %1").arg(empresa));
}

void ReturnFixture::Controla(const char* valor) {
  // The value goes into the SQL as written, so "NULL" clears the column and "0" sets zero.
  db.RunScript(QString("UPDATE TALVO.CONFIG_TALVO SET CONTROLA_FORMULARIO = %1").arg(valor));
}

std::string Nome(const TCasoNumeracao& caso) {
  // The case {"0", "A", "A", …} is named "0 A/A".
  return std::string(caso.controla) + " " + caso.entrada + "/" + caso.devolucao;
}

void ReturnFixture::Prepara(const TCasoNumeracao& caso) {
  Controla(caso.controla);
  db.RunScript(QString("UPDATE TALVO_MAT.NOTA_ENTRADA SET SITUACAO = '%1' WHERE SEQUENCIAL_NOTA_ENTRADA = 301")
                   .arg(caso.entrada));
  db.RunScript(QString("UPDATE TALVO_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = '%1', NUMERO_NOTA_ENTRADA = NULL "
                       "WHERE ID_DEVOLUCAO_CLIENTE = 1")
                   .arg(caso.devolucao));
  // There is no WHERE clause, so every company's sequence is reset to 100.
  db.RunScript("UPDATE TALVO_MAT.NOTA_SAIDA_SEQUENCIA SET SEQUENCIA_NOTA = 100");
}
