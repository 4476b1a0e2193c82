// What a print leaves in the database, export by export, run by the reference host on the demo: a
// document without a number is numbered or refused with nothing written, and a preview writes nothing
// or is refused before the call.
#include "tests/print/common/DemoExports.h"
#include "tests/print/common/EngineHost.h"

#include <set>

// Named: the test files of a folder are built as one unit.
namespace marcadas {

// Every column a print writes, table by table, a row a document, in one query (a run of the host each).
const char* const Estado =
    "SELECT v FROM ("
    "SELECT 1 t, SEQUENCIAL_NOTA_SAIDA k, 'NS' || SEQUENCIAL_NOTA_SAIDA || ':' || COALESCE(NOTA_SAIDA, 0) || SITUACAO "
    "|| COALESCE(SERIE, '-') || COALESCE(UF, '-') || COALESCE(ID_NOTA_FISCAL, 0) v FROM TALVO_MAT.NOTA_SAIDA "
    "UNION ALL SELECT 2, CODIGO_EMPRESA, 'SQ' || CODIGO_EMPRESA || ':' || SEQUENCIA_NOTA "
    "FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA "
    "UNION ALL SELECT 3, ID_DEVOLUCAO_CLIENTE, 'DC' || ID_DEVOLUCAO_CLIENTE || ':' || COALESCE(NUMERO_NOTA_ENTRADA, 0) "
    "|| SITUACAO FROM TALVO_VEN.DEVOLUCAO_CLIENTE "
    "UNION ALL SELECT 4, SEQUENCIAL_NOTA_ENTRADA, 'NE' || SEQUENCIAL_NOTA_ENTRADA || ':' || COALESCE(NOTA_ENTRADA, 0) "
    "|| SITUACAO FROM TALVO_MAT.NOTA_ENTRADA "
    "UNION ALL SELECT 5, SEQUENCIAL_PEDIDO, 'PE' || SEQUENCIAL_PEDIDO || ':' || "
    "COALESCE(TO_CHAR(DATA_IMPRESSAO_NOTA, 'YYYY-MM-DD HH24:MI:SS'), '-') FROM TALVO_VEN.PEDIDO "
    "UNION ALL SELECT 6, SEQUENCIAL_TITULO_RECEBER, 'TR' || SEQUENCIAL_TITULO_RECEBER || ':' || NUMERO_TITULO || ':' "
    "|| COALESCE(NUMERO_TITULO_BANCO, 0) || COALESCE(SITUACAO, '-') FROM TALVO_FIN.TITULO_RECEBER "
    "UNION ALL SELECT 7, ID_ESPECIE_COBRANCA, 'EC' || ID_ESPECIE_COBRANCA || ':' || COALESCE(NUMERO_ULTIMO_BOLETO, 0) "
    "FROM TALVO_FIN.ESPECIE_COBRANCA "
    "UNION ALL SELECT 8, SEQUENCIAL_CONTA_CORRENTE, 'CP' || SEQUENCIAL_CONTA_CORRENTE || ':' || "
    "COALESCE(DOCUMENTO, '-') FROM TALVO_VEN.CONTA_CORRENTE_PRODUTO "
    "UNION ALL SELECT 9, COALESCE(SEQUENCIAL_NOTA_SAIDA, 0), 'CE' || COALESCE(SEQUENCIAL_NOTA_SAIDA, 0) || ':' || "
    "COALESCE(DOCUMENTO, '-') FROM TALVO_FIN.CONTA_CORRENTE_ENTIDADE "
    "UNION ALL SELECT 10, ID_NOTA_FISCAL, 'NF' || ID_NOTA_FISCAL || ':' || COALESCE(SITUACAO, '-') "
    "FROM TALVO_NFE.NOTA_FISCAL) "
    "ORDER BY t, k, v";

enum class Familia { Saida, Avulsa, Devolucao, Outra };

Familia FamiliaDe(const QString& exportacao) {
  const QString nome = exportacao.toLower();
  // Bills and slips print titles; the service invoices mark the electronic invoice, never a printed state.
  if (nome.contains("duplicata") || nome.contains("boleto") || nome.contains("servico")) return Familia::Outra;
  if (nome.contains("nota_avulsa") || nome.contains("notaavulsa")) return Familia::Avulsa;
  if (nome.contains("nota_saida") || nome.contains("notasaida")) return Familia::Saida;
  if (nome.contains("nota_devolucao") || nome.contains("notadevolucao")) return Familia::Devolucao;
  return Familia::Outra;
}

// A suite of the host on the demo, `Base` giving it the demo of its engine.
template <typename Base>
class Marcadas : public Base {
 protected:
  // The first column of every row, joined by blanks.
  QString Valor(const QString& sql) { return this->Coluna(sql).join(' '); }
  Saida Imprime(const demo_exports::Demo& d, const QStringList& extra = {}) {
    return Executa(QStringList{"print", d.exportacao, "--db", this->Banco(), "--cells", this->pasta.filePath("cells"),
                               "--text", this->pasta.filePath("text")} +
                   QString::fromLatin1(d.argumentos).split(' ', Qt::SkipEmptyParts) + extra);
  }
};

// The first demo row of every edition of the outgoing, standalone and return families.
std::vector<demo_exports::Demo> Edicoes() {
  std::vector<demo_exports::Demo> edicoes;
  std::set<QString> vistas;
  for (const demo_exports::Demo& d : demo_exports::Tabela)
    if (FamiliaDe(d.exportacao) != Familia::Outra && vistas.insert(d.exportacao).second) edicoes.push_back(d);
  return edicoes;
}

QString Chaves(const demo_exports::Demo& d) {
  const QStringList argumentos = QString::fromLatin1(d.argumentos).split(' ', Qt::SkipEmptyParts);
  const qsizetype i = argumentos.indexOf("--keys");
  return i >= 0 && i + 1 < argumentos.size() ? argumentos[i + 1] : QString();
}

class SemNumero : public Marcadas<CaseOnEngines<demo_exports::Demo>> {};

// The documents of the call lose their numbers (a return its own and its entry invoice's) and are not
// printed; the print then either leaves everything as it was or leaves each of them under a number.
TEST_P(SemNumero, IsNumberedOrRefusedWithNothingWritten) {
  const demo_exports::Demo& d = Case();
  const QString chaves = Chaves(d);
  ASSERT_FALSE(chaves.isEmpty());
  const bool devolucao = FamiliaDe(d.exportacao) == Familia::Devolucao;
  const QStringList preparo =
      devolucao ? QStringList{QString("UPDATE TALVO_MAT.NOTA_ENTRADA SET NOTA_ENTRADA = NULL, SITUACAO = 'N' WHERE "
                                      "SEQUENCIAL_NOTA_ENTRADA IN (SELECT SEQUENCIAL_NOTA_ENTRADA FROM "
                                      "TALVO_VEN.DEVOLUCAO_CLIENTE WHERE ID_DEVOLUCAO_CLIENTE IN (%1))")
                                  .arg(chaves),
                              QString("UPDATE TALVO_VEN.DEVOLUCAO_CLIENTE SET NUMERO_NOTA_ENTRADA = NULL, SITUACAO = "
                                      "'A' WHERE ID_DEVOLUCAO_CLIENTE IN (%1)")
                                  .arg(chaves)}
                : QStringList{QString("UPDATE TALVO_MAT.NOTA_SAIDA SET NOTA_SAIDA = NULL, SITUACAO = 'N' WHERE "
                                      "SEQUENCIAL_NOTA_SAIDA IN (%1)")
                                  .arg(chaves)};
  for (const QString& sql : preparo) ASSERT_EQ(Executa({"sql", "--db", Banco(), sql}).codigo, 0) << sql.toStdString();
  const QString antes = Valor(Estado);

  const Saida saida = Imprime(d);
  if (Valor(Estado) == antes) return;
  // Something was written: every document of the call holds a number, and none is printed without one.
  const QString semNumero =
      devolucao ? QString(
                      "SELECT COUNT(*) FROM TALVO_VEN.DEVOLUCAO_CLIENTE dc JOIN TALVO_MAT.NOTA_ENTRADA ne ON "
                      "ne.SEQUENCIAL_NOTA_ENTRADA = dc.SEQUENCIAL_NOTA_ENTRADA WHERE dc.ID_DEVOLUCAO_CLIENTE IN "
                      "(%1) AND COALESCE(dc.NUMERO_NOTA_ENTRADA, ne.NOTA_ENTRADA, 0) < 1")
                      .arg(chaves)
                : QString(
                      "SELECT COUNT(*) FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA IN (%1) AND "
                      "COALESCE(NOTA_SAIDA, 0) < 1")
                      .arg(chaves);
  EXPECT_EQ(Valor(semNumero), "0") << "written, and left without a number; exit " << saida.codigo << "\n"
                                   << saida.err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryEdition, SemNumero, OnBothEngines(::testing::ValuesIn(Edicoes())),
                         NamedOnEngine<demo_exports::Demo>(demo_exports::Nome));

// Derwalte prints its returns in one report under their entry invoices' numbers: the return whose entry
// invoice has none is refused when the report is out, and nothing of it is written; the other return of
// the report, on paper with it, is marked printed.
class Recusada : public Marcadas<EngineHost> {};

TALVO_ON_BOTH_ENGINES(Recusada);

TEST_P(Recusada, ARefusedDocumentLeavesTheOthersOfItsReportWrittenBack) {
  ASSERT_EQ(Executa({"sql", "--db", Banco(),
                     "UPDATE TALVO_MAT.NOTA_ENTRADA SET NOTA_ENTRADA = NULL WHERE SEQUENCIAL_NOTA_ENTRADA = 4001"})
                .codigo,
            0);
  const Saida saida = Imprime({"ex_impressao_nota_devolucao_derwalte", "--keys 801,804"});
  EXPECT_EQ(saida.codigo, 3);
  EXPECT_TRUE(saida.err.contains("A nota 801 não possui número válido: nenhum documento foi marcado como impresso."))
      << saida.err.toStdString();
  EXPECT_EQ(Valor("SELECT ID_DEVOLUCAO_CLIENTE || SITUACAO || COALESCE(NUMERO_NOTA_ENTRADA, 0) "
                  "FROM TALVO_VEN.DEVOLUCAO_CLIENTE WHERE ID_DEVOLUCAO_CLIENTE IN (801, 804) ORDER BY 1"),
            "801A0 804I0");
}

class Previa : public Marcadas<CaseOnEngines<demo_exports::Demo>> {};

// Every print export with the demo documents of every row: a preview leaves every state as it was, or
// is refused before the call, with nothing put out.
TEST_P(Previa, LeavesTheStateAsItWasOrIsRefusedBeforeTheCall) {
  const demo_exports::Demo& d = Case();
  const QString antes = Valor(Estado);
  const Saida saida = Imprime(d, {"--preview"});
  EXPECT_EQ(Valor(Estado), antes) << "exit " << saida.codigo << "\n" << saida.err.toStdString();
  if (saida.err.contains("after a preview as after a print") || saida.err.contains("has no preview")) {
    EXPECT_EQ(saida.codigo, 2);  // refused as a usage error
    EXPECT_FALSE(QFile::exists(pasta.filePath("cells"))) << "refused after the call";
    EXPECT_FALSE(QFile::exists(pasta.filePath("text"))) << "refused after the call";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryExport, Previa, OnBothEngines(::testing::ValuesIn(demo_exports::Tabela)),
                         NamedOnEngine<demo_exports::Demo>(demo_exports::Nome));

}  // namespace marcadas
