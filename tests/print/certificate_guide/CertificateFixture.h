#pragma once
// A certificate form over a small stand-in database, as the host hands it over: Q_Relatorio open for
// one printed invoice and the report open on RDprint1; the report is closed into a recording after
// the print, as the host closes it.
#include "host/form_classes/TF_Certificado.h"
#include "platform/rdprint/Output.h"
#include "platform/ui/Responder.h"
#include "standin/DbFixture.h"

#include "core/ExportTable.h"
#include "print/certificate_guide/CertificateCells.h"

#include <gtest/gtest.h>
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <ostream>
#include <tuple>
#include <vector>

inline void PrintTo(const QString& texto, std::ostream* os) { *os << '"' << texto.toStdString() << '"'; }

using TFormulario = host::TF_Rel_Nota_Avulsa_Certificado_Inspecao;
using TRotina = void (*)(TFormulario*&);

// A placed text: line, column, text, styles.
using TCelulaImpressa = std::tuple<int, int, QString, int>;
using TPaginaImpressa = std::vector<TCelulaImpressa>;
// In the order of line, column, text: the order a test writes a page in.
TPaginaImpressa Ordenada(TPaginaImpressa pagina);

// The fixed day the tests' clocks read: 5 March 2026.
rtl::TDateTime CincoDeMarco();

// The footers read today from the family's clock: a fixed day while it lives.
class RelogioFixo {
 public:
  explicit RelogioFixo(talvo::certificado::TRelogio relogio);
  ~RelogioFixo();

 private:
  talvo::certificado::TRelogio antes_;
};

// Edition settings of the test while it lives.
class ConfiguracaoDeTeste {
 public:
  explicit ConfiguracaoDeTeste(const QByteArray& ini);
  ~ConfiguracaoDeTeste();

 private:
  QTemporaryDir pasta_;
};

class CertificateFixture {
 public:
  CertificateFixture();

  // An invoice (internal key `chave`, number `numero`, company `empresa`) printed, without items.
  void Nota(int chave, int numero, int empresa = 1, const char* situacao = "I");
  // `quantidade` items of a product on invoice `chave`, each its own row: descriptions "ITEM 01".. in
  // order, item i weighing i * 10 + 0.5 in i boxes. The product's certificate description is replaced
  // by the item's, so that the rows stay apart.
  void Itens(int quantidade, int produto = 10, int chave = 1);

  // Opens Q_Relatorio for the invoice and the report, runs the print and closes the report; the
  // report is left open when the print throws.
  void Imprime(TRotina rotina, int chave = 1);
  void AbreRelatorio(int chave = 1);

  // The text placed at a line and column of a page, or "" when none.
  QString Texto(int linha, int coluna, std::size_t pagina = 0) const;
  int Estilos(int linha, int coluna, std::size_t pagina = 0) const;
  // The lines of a page that hold a text at the column.
  std::vector<int> Linhas(int coluna, std::size_t pagina = 0) const;
  std::size_t Paginas() const;
  TPaginaImpressa Pagina(std::size_t pagina) const;  // every text placed on it, ordered
  // The recording's pages against the expected ones (ordered), each whole.
  void ConferePaginas(const std::vector<TPaginaImpressa>& esperadas, const std::string& caso) const;
  std::size_t Colocacoes() const;  // the texts placed on every page

  standin::DbFixture db;
  TFormulario form;
  TFormulario* variavel = &form;
  rdprint::RecordingSink sink;
  rdprint::OutputRedirect redirect{sink};
  ui::ScriptedResponder responder;

 private:
  int itens_ = 0;
};

// What the fixture's items print: item i is "ITEM ii", weighs i * 10 + 0.5 in i boxes of "CAIXAS".
QString NomeItem(int i);
QString Peso(double v, int largura = 15);        // ",0.000" right-aligned
QString Quantidade(double v, int largura = 10);  // ",0.00" right-aligned
double PesoDosItens(int de, int ate);            // 0 for none (de > ate)
double QuantidadeDosItens(int de, int ate);
// The item rows i = de..ate from line `linha` on, in 17 cpi: description, weight, quantity, nature at
// the columns, each moved by `deslocamento`.
void ItensEsperados(TPaginaImpressa& p, int linha, int de, int ate, const std::vector<int>& colunas,
                    int deslocamento = 0, int largPeso = 15, int largQtd = 10,
                    const QString& natureza = QStringLiteral("CAIXAS"));

// The export of that name stands under its ordinal and prints what its routine prints; `Impressao` is
// a fixture with the form filled in, and `itens` makes at least two pages.
template <class Impressao>
void ConfereExportacao(const char* nome, int ordinal, TRotina rotina, int itens) {
  const talvo::ExportRow* row = talvo::FindExport(nome);
  ASSERT_NE(row, nullptr) << nome;
  EXPECT_EQ(row->ordinal, ordinal) << nome;
  TPaginaImpressa daRotina;
  {
    Impressao porRotina;
    porRotina.Itens(itens);
    porRotina.Imprime(rotina);
    daRotina = porRotina.Pagina(1);
  }
  Impressao porExportacao;
  porExportacao.Itens(itens);
  porExportacao.Imprime(reinterpret_cast<TRotina>(row->entry));
  EXPECT_EQ(porExportacao.Pagina(1), daRotina) << nome;
  EXPECT_FALSE(daRotina.empty()) << nome;
}
