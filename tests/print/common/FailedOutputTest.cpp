// Every output kind of the reference host, for each family of documents, to a path it cannot write: to a
// folder that does not exist and to a full disk (a folder whose every write fails as on a disk with no
// room left, through a shim loaded into the host). The print fails with the file and the system's reason, marks nothing
// printed, keeps the numbers it gave and leaves no file behind; the same print to a writable path then marks the
// documents with the same numbers.
#include "tests/print/common/EngineHost.h"

#include <cstring>

namespace {

struct SaidaRecusada {
  std::string nome;
  QStringList comando;  // the command, the export and its keys
  QString saida;        // the output option
  QString estado;       // a statement of one value: the documents' state and numbers
  QString falhou;       // its value after the failed output
  QString aceito;       // its value once the output was accepted
};

void PrintTo(const SaidaRecusada& saidaRecusada, std::ostream* os) { *os << saidaRecusada.nome; }

const QString EstadoNotaSaida =
    "SELECT SITUACAO || '/' || NVL(TO_CHAR(NOTA_SAIDA), '-') FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = ";
// A slip's bank number is bound under the lock before the slip goes out, so every try holds one of its own
// (never another title's): what counts here is that the title holds one and is printed only once accepted.
const QString EstadoBoleto =
    "SELECT NVL(SITUACAO, '-') || '/' || NVL2(NUMERO_TITULO_BANCO, 'numerado', '-') "
    "FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = ";

// A print of the documents whose state the statement reads.
struct DocumentoImpresso {
  std::string nome;
  QStringList comando;
  QString estado, falhou, aceito;
};

std::vector<SaidaRecusada> SaidasRecusadas() {
  const DocumentoImpresso impressos[] = {
      {"nota_saida",
       {"print", "ex_ImpressaoNotaSaidaFendris", "--keys", "1001"},
       EstadoNotaSaida + "1001",
       "N/1238",
       "I/1238"},
      {"devolucao",
       {"print", "ex_impressao_nota_devolucao_caldrixnorte", "--keys", "801"},
       "SELECT SITUACAO || '/' || NVL(TO_CHAR(NUMERO_NOTA_ENTRADA), '-') FROM TALVO_VEN.DEVOLUCAO_CLIENTE "
       "WHERE ID_DEVOLUCAO_CLIENTE = 801",
       "A/1238",
       "I/1238"},
      {"avulsa",
       {"print", "ex_impressao_nota_avulsa_caldrixnorte", "--keys", "2001"},
       EstadoNotaSaida + "2001",
       "N/1235",
       "I/1235"},
      {"boleto_bb",
       {"print", "ex_imprime_boletos_nota_saida_banco_do_brasil", "--keys", "10011"},
       EstadoBoleto + "10011",
       "-/numerado",
       "I/numerado"},
      {"boleto_quelbra",
       {"print", "ex_impressao_boleto_quelbra", "--keys", "10041"},
       EstadoBoleto + "10041",
       "-/numerado",
       "I/numerado"},
  };
  std::vector<SaidaRecusada> saidas;
  for (const DocumentoImpresso& d : impressos)
    for (const QString opcao : {"--pdf", "--cells", "--text", "--escp"})
      saidas.push_back({d.nome + "_" + opcao.mid(2).toStdString(), d.comando, opcao, d.estado, d.falhou, d.aceito});
  // The plain-text print of the trade bills goes to the text and raw outputs only.
  for (const QString opcao : {"--text", "--escp"})
    saidas.push_back({"duplicata_texto_" + opcao.mid(2).toStdString(),
                      {"print", "ex_impressao_duplicata_hostrel", "--keys", "1001"},
                      opcao,
                      "SELECT SITUACAO_DUPLICATA FROM TALVO_FIN.TITULO_RECEBER "
                      "WHERE SEQUENCIAL_TITULO_RECEBER BETWEEN 10011 AND 10019 ORDER BY SEQUENCIAL_TITULO_RECEBER",
                      "GGG",
                      "III"});
  // The slip engine's PDF of a title writes nothing back.
  saidas.push_back(
      {"slip_pdf", {"slip", "--keys", "10044"}, "--pdf", EstadoBoleto + "10044", "-/numerado", "-/numerado"});
  return saidas;
}

// While it lives, the hosts the test starts find the folder `cheia` full.
class DiscoCheio {
 public:
  explicit DiscoCheio(const QString& pasta) : pasta_(pasta) {
    QDir().mkpath(pasta_);
    qputenv("LD_PRELOAD", TALVO_FULL_DISK);
    qputenv("TALVO_FULL_FOLDER", QFile::encodeName(pasta_));
    // Under the address sanitizer the shim comes before its run time, which must be told to let it.
    qputenv("ASAN_OPTIONS", "verify_asan_link_order=0:" + asan_);
  }
  ~DiscoCheio() {
    qunsetenv("LD_PRELOAD");
    qunsetenv("TALVO_FULL_FOLDER");
    qputenv("ASAN_OPTIONS", asan_);
  }
  DiscoCheio(const DiscoCheio&) = delete;
  DiscoCheio& operator=(const DiscoCheio&) = delete;

 private:
  QString pasta_;
  QByteArray asan_ = qgetenv("ASAN_OPTIONS");
};

class FailedOutput : public CaseOnEngines<SaidaRecusada> {
 protected:
  Saida Roda(const QString& caminho) {
    const SaidaRecusada& saidaRecusada = Case();
    return Executa(saidaRecusada.comando.mid(0, 1) + QStringList{"--db", Banco()} + saidaRecusada.comando.mid(1) +
                   QStringList{saidaRecusada.saida, caminho});
  }
};

TEST_P(FailedOutput, MarksNothingKeepsTheNumbersAndLeavesNoFile) {
  const SaidaRecusada& saidaRecusada = Case();
  const struct {
    QString caminho;
    int erro;
  } destinos[] = {{pasta.filePath("falta/saida"), ENOENT}, {pasta.filePath("cheia/saida"), ENOSPC}};
  for (const auto& destino : destinos) {
    SCOPED_TRACE(destino.caminho.toStdString());
    const Saida saida = [&] {
      DiscoCheio disco(pasta.filePath("cheia"));
      return Roda(destino.caminho);
    }();
    EXPECT_EQ(saida.codigo, 1) << saida.err.toStdString();
    EXPECT_TRUE(saida.err.contains(QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                                       .arg(destino.caminho, QString::fromLocal8Bit(std::strerror(destino.erro)))))
        << saida.err.toStdString();
    EXPECT_EQ(Coluna(saidaRecusada.estado).join(""), saidaRecusada.falhou);
    EXPECT_FALSE(QFileInfo::exists(destino.caminho));
  }
  EXPECT_EQ(QDir(pasta.filePath("cheia")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
            QStringList());

  const Saida aceita = Roda(pasta.filePath("saida"));
  EXPECT_EQ(aceita.codigo, 0) << aceita.err.toStdString();
  EXPECT_GT(QFileInfo(pasta.filePath("saida")).size(), 0);
  EXPECT_EQ(Coluna(saidaRecusada.estado).join(""), saidaRecusada.aceito);
}

INSTANTIATE_TEST_SUITE_P(EveryOutputAndFamily, FailedOutput, OnBothEngines(::testing::ValuesIn(SaidasRecusadas())),
                         NamedOnEngine<SaidaRecusada>([](const ::testing::TestParamInfo<SaidaRecusada>& info) {
                           return info.param.nome;
                         }));

// A PDF of several reports on a disk that cannot take it: no invoice of the call is marked and no file is
// left; once written, all are.
class PdfOfTheCall : public EngineHost {};

TALVO_ON_BOTH_ENGINES(PdfOfTheCall);

TEST_P(PdfOfTheCall, AFileTheDiskCannotTakeMarksNoInvoiceOfTheCall) {
  const QString estado =
      "SELECT SITUACAO FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA IN (1001, 1003) ORDER BY "
      "SEQUENCIAL_NOTA_SAIDA";
  const QString antes = Coluna(estado).join("");
  const auto imprime = [&](const QString& caminho) {
    return Executa({"print", "--db", Banco(), "ex_ImpressaoNotaSaidaFendris", "--keys", "1001,1003", "--answer", "ok",
                    "--pdf", caminho});
  };
  const QString cheia = pasta.filePath("cheia");
  const QString caminho = cheia + "/saida.pdf";
  const Saida falhou = [&] {
    DiscoCheio disco(cheia);
    return imprime(caminho);
  }();
  EXPECT_EQ(falhou.codigo, 1) << falhou.err.toStdString();
  EXPECT_TRUE(falhou.err.contains(QStringLiteral("Não foi possível gravar o arquivo %1: %2 Nenhum documento foi "
                                                 "marcado como impresso.")
                                      .arg(caminho, QString::fromLocal8Bit(std::strerror(ENOSPC)))))
      << falhou.err.toStdString();
  EXPECT_EQ(Coluna(estado).join(""), antes);
  EXPECT_EQ(QDir(cheia).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), QStringList());

  const Saida aceita = imprime(pasta.filePath("saida.pdf"));
  EXPECT_EQ(aceita.codigo, 0) << aceita.err.toStdString();
  EXPECT_EQ(Coluna(estado).join(""), "II");
}

}  // namespace
