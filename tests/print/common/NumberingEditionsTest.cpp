// Every edition that numbers its documents, run by the reference host on a demo database where the
// number a document keeps, or the one the host gives, is already another document's: after the print no
// number stands on two documents of a company, each company's sequence is the highest number its
// documents hold, and nothing is printed ('I') without a number.
#include "tests/print/common/EngineHost.h"

// Named: the test files of a folder are built as one unit.
namespace edicoes_numeradas {

// Every number of the documents of company 1, whose documents the calls print, numbered from its
// sequence: outgoing and standalone invoices and returns.
const QString Numeros =
    "SELECT CODIGO_EMPRESA empresa, NOTA_SAIDA numero FROM TALVO_MAT.NOTA_SAIDA "
    "WHERE CODIGO_EMPRESA = 1 AND NOTA_SAIDA IS NOT NULL "
    "UNION ALL SELECT ne.CODIGO_EMPRESA, dc.NUMERO_NOTA_ENTRADA FROM TALVO_VEN.DEVOLUCAO_CLIENTE dc "
    "JOIN TALVO_MAT.NOTA_ENTRADA ne ON ne.SEQUENCIAL_NOTA_ENTRADA = dc.SEQUENCIAL_NOTA_ENTRADA "
    "WHERE ne.CODIGO_EMPRESA = 1 AND dc.NUMERO_NOTA_ENTRADA IS NOT NULL";

const struct {
  const char* nome;
  const char* sql;
} Invariantes[] = {
    {"a number on two documents of a company",
     "SELECT empresa || '/' || numero FROM (SELECT empresa, numero FROM (%1) "
     "GROUP BY empresa, numero HAVING COUNT(*) > 1) ORDER BY 1"},
    {"a sequence that is not the highest number held",
     "SELECT s.CODIGO_EMPRESA || '/' || s.SEQUENCIA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA s "
     "WHERE s.CODIGO_EMPRESA = 1 AND s.SEQUENCIA_NOTA <> (SELECT MAX(numero) FROM (%1))"},
    {"a document printed without a number",
     "SELECT chave FROM (SELECT SEQUENCIAL_NOTA_SAIDA chave FROM TALVO_MAT.NOTA_SAIDA "
     "WHERE SITUACAO = 'I' AND COALESCE(NOTA_SAIDA, 0) < 1 UNION ALL SELECT dc.ID_DEVOLUCAO_CLIENTE "
     "FROM TALVO_VEN.DEVOLUCAO_CLIENTE dc JOIN TALVO_MAT.NOTA_ENTRADA ne "
     "ON ne.SEQUENCIAL_NOTA_ENTRADA = dc.SEQUENCIAL_NOTA_ENTRADA "
     "WHERE dc.SITUACAO = 'I' AND COALESCE(dc.NUMERO_NOTA_ENTRADA, ne.NOTA_ENTRADA, 0) < 1) ORDER BY 1"},
};

// The outgoing invoice 1001 keeps 1236, the standalone invoice 2002's; the standalone invoice 2001
// keeps 1202, the printed invoice 7002's; the return 801 keeps 1236.
const char* const SaidaDetida = "UPDATE TALVO_MAT.NOTA_SAIDA SET NOTA_SAIDA = 1236 WHERE SEQUENCIAL_NOTA_SAIDA = 1001";
const char* const AvulsaDetida = "UPDATE TALVO_MAT.NOTA_SAIDA SET NOTA_SAIDA = 1202 WHERE SEQUENCIAL_NOTA_SAIDA = 2001";
const char* const DevolucaoDetida =
    "UPDATE TALVO_VEN.DEVOLUCAO_CLIENTE SET NUMERO_NOTA_ENTRADA = 1236 WHERE ID_DEVOLUCAO_CLIENTE = 801";

struct Caso {
  const char* exportacao;
  const char* chaves;
  QStringList preparo;
  QStringList argumentos{};
  int codigo = 0;
  const char* mensagem = nullptr;  // what the refusal says
};

const QStringList HostDa1236 = {"--form", "NotaInformada=1", "--form", "ProximaNota=1236"};
const QStringList HostDe1e300 = {"--form", "NotaInformada=1", "--form", "ProximaNota=1e300"};
const char* const Ja1236 = "O número 1236 já pertence à nota 2002 da empresa 1: nenhum número foi emitido.";

const std::vector<Caso>& Casos() {
  static const std::vector<Caso> casos = {
      {"ex_ImpressaoNotaSaidaFendris", "1001", {SaidaDetida}},
      {"ex_impressao_nota_saida_zendolo", "1001", {SaidaDetida}},
      {"ex_impressao_nota_saida_vostrin", "1001", {SaidaDetida}},
      {"ex_ImpressaoNotaSaidaMorvalis", "1001", {SaidaDetida}},
      {"ex_impressao_nota_saida_sorvane_tossin", "1001", {SaidaDetida}},
      {"ex_impressao_nota_saida_caldrix", "1001", {SaidaDetida}},
      {"ex_impressao_nota_saida_virtonel", "1001", {SaidaDetida}},
      {"ex_ImpressaoNotaSaidaFendris", "1001", {}, HostDa1236, 3, Ja1236},
      {"ex_ImpressaoNotaSaidaFendris", "1001", {}, HostDe1e300, 3, "Número de nota fiscal inválido: 1e+300"},
      {"ex_impressao_nota_saida_caldrix", "1001", {}, HostDa1236, 3, Ja1236},
      {"ex_impressao_nota_saida_virtonel", "1001", {}, HostDa1236, 3, Ja1236},
      {"ex_impressao_nota_avulsa_caldrixnorte", "2001", {AvulsaDetida}},
      {"ex_impressao_nota_avulsa_caldrix", "2001", {AvulsaDetida}},
      {"ex_impressao_nota_avulsa_hostrel", "2001", {AvulsaDetida}},
      {"ex_impressao_nota_avulsa_quelbra", "2001", {AvulsaDetida}},
      {"ex_impressao_nota_avulsa_virtonel", "2001", {AvulsaDetida}},
      {"ex_ImpressaoNotaAvulsaVirtonelNovo", "2001", {AvulsaDetida}},
      {"ex_impressao_nota_avulsa_palquena", "2001", {AvulsaDetida}},
      {"ex_impressao_nota_devolucao_caldrixnorte", "801", {DevolucaoDetida}},
      {"ex_impressao_nota_devolucao_quelbra", "801", {DevolucaoDetida}},
      {"ex_impressao_nota_devolucao_virtonel", "801", {DevolucaoDetida}},
      {"ex_ImpressaoNotaDevolucaoVirtonelNovo", "801", {DevolucaoDetida}},
      {"ex_impressao_nota_devolucao_palquena", "801", {DevolucaoDetida}},
      // The series-6 run of brantelcp holds only invoice 1002 (118); the return 803 is new, on an entry
      // invoice of another series.
      {"ex_impressao_nota_devolucao_brantelcp",
       "801,803",
       {"UPDATE TALVO_MAT.NOTA_SAIDA SET SERIE = '6', ESPECIE = 'NF', NOTA_SAIDA = 118 WHERE SEQUENCIAL_NOTA_SAIDA = "
        "1002",
        "UPDATE TALVO_VEN.DEVOLUCAO_CLIENTE SET SITUACAO = 'A' WHERE ID_DEVOLUCAO_CLIENTE = 803",
        "UPDATE TALVO_MAT.NOTA_ENTRADA SET SITUACAO = 'N' WHERE SEQUENCIAL_NOTA_ENTRADA = 4003"}},
      // Without any series-6 document (the demo holds the entry invoice 4007 of that series).
      {"ex_impressao_nota_devolucao_brantelcp",
       "801",
       {"UPDATE TALVO_MAT.NOTA_ENTRADA SET SERIE = '1' WHERE SERIE = '6'",
        "UPDATE TALVO_MAT.NOTA_SAIDA SET SERIE = '1' WHERE SERIE = '6'"},
       {},
       3,
       "A empresa 1 não possui nota fiscal da série 6: nenhum número foi emitido."},
  };
  return casos;
}

class NumberingEditions : public CaseOnEngines<std::size_t> {
 protected:
  // The first column of every row, joined by blanks.
  QString Valor(const QString& sql) { return Coluna(sql).join(' '); }
  // What breaks an invariant, invariant by invariant; empty when they all hold.
  std::string Quebras() {
    QStringList quebras;
    for (const auto& invariante : Invariantes) {
      QString sql = QString::fromUtf8(invariante.sql);
      if (sql.contains("%1")) sql = sql.arg(Numeros);  // not every invariant reads the numbers held
      const QString achado = Valor(sql);
      if (!achado.isEmpty() && achado != u"NULL") quebras << QString::fromUtf8(invariante.nome) + ": " + achado;
    }
    return quebras.join("; ").toStdString();
  }
};

TEST_P(NumberingEditions, NoNumberTwiceTheSequenceAtTheHighestAndNothingPrintedWithoutOne) {
  const Caso& caso = Casos()[Case()];
  ASSERT_EQ(Quebras(), "") << "the demo itself";
  for (const QString& sql : caso.preparo)
    ASSERT_EQ(Executa({"sql", "--db", Banco(), sql}).codigo, 0) << sql.toStdString();

  const Saida saida = Executa(QStringList{"print", caso.exportacao, "--db", Banco(), "--keys", caso.chaves, "--cells",
                                          pasta.filePath("cells.txt")} +
                              caso.argumentos);
  EXPECT_EQ(saida.codigo, caso.codigo) << saida.err.toStdString();
  if (caso.mensagem) {
    EXPECT_TRUE(saida.err.contains(QString::fromUtf8(caso.mensagem))) << saida.err.toStdString();
  }
  if (caso.codigo == 0) {
    const QString impressos = Valor(QString("SELECT COUNT(*) FROM TALVO_MAT.NOTA_SAIDA WHERE SITUACAO = 'I' AND "
                                            "SEQUENCIAL_NOTA_SAIDA IN (%1)")
                                        .arg(caso.chaves)) +
                              "/" +
                              Valor(QString("SELECT COUNT(*) FROM TALVO_VEN.DEVOLUCAO_CLIENTE WHERE SITUACAO = 'I' AND "
                                            "ID_DEVOLUCAO_CLIENTE IN (%1)")
                                        .arg(caso.chaves));
    EXPECT_NE(impressos, "0/0") << "nothing was printed";
  }
  // The documents of the call, held: broken by a kept or given number that another document holds.
  EXPECT_EQ(Quebras(), "");
}

INSTANTIATE_TEST_SUITE_P(Editions, NumberingEditions, OnBothEngines(::testing::Range<std::size_t>(0, Casos().size())),
                         NamedOnEngine<std::size_t>([](const ::testing::TestParamInfo<std::size_t>& info) {
                           const Caso& caso = Casos()[info.param];
                           QString nome = QString::fromUtf8(caso.exportacao) + "_" + QString::number(info.param);
                           return nome.toStdString();
                         }));

}  // namespace edicoes_numeradas
