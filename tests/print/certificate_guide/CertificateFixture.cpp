#include "CertificateFixture.h"

#include "core/TextRoutines.h"
#include "platform/db/Query.h"
#include "platform/rdprint/RDprint.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatFloat.h"

#include <QFile>
#include <algorithm>
#include <stdexcept>

// The tuples sort by line, then column, then text, then style, so two pages compare equal whatever
// order their texts were placed in; the argument is taken by value and sorted in place.
TPaginaImpressa Ordenada(TPaginaImpressa pagina) {
  std::sort(pagina.begin(), pagina.end());
  return pagina;
}

// The field width 2 is a minimum with zero fill: 7 gives "ITEM 07", 12 gives "ITEM 12".
QString NomeItem(int i) { return QStringLiteral("ITEM %1").arg(i, 2, 10, QChar(u'0')); }
// Three decimals with digit grouping, padded on the left to `largura` characters; Quantidade below
// does the same with two decimals.
QString Peso(double v, int largura) { return talvo::AlinhaDireita(rtl::FormatFloat(",0.000", v), largura); }
QString Quantidade(double v, int largura) { return talvo::AlinhaDireita(rtl::FormatFloat(",0.00", v), largura); }

// Sums the fixture's per-item weight i * 10 + 0.5: items 1..3 give 10.5 + 20.5 + 30.5 = 61.5. When
// de > ate the loop never runs and the result is 0.
double PesoDosItens(int de, int ate) {
  double total = 0;
  for (int i = de; i <= ate; ++i) total += i * 10 + 0.5;
  return total;
}

// Item i has quantity i, so the total is count times average: 1..3 gives 3 * 4 / 2.0 = 6 and
// 13..13 gives 1 * 26 / 2.0 = 13.
double QuantidadeDosItens(int de, int ate) { return de > ate ? 0 : (ate - de + 1) * (de + ate) / 2.0; }

// Appends four cells per item on consecutive lines from `linha`, all in Comp17; `colunas` needs at
// least four entries (description, weight, quantity, nature).
void ItensEsperados(TPaginaImpressa& p, int linha, int de, int ate, const std::vector<int>& colunas, int deslocamento,
                    int largPeso, int largQtd, const QString& natureza) {
  for (int i = de; i <= ate; ++i, ++linha) {
    p.push_back({linha, deslocamento + colunas[0], NomeItem(i), rdprint::Comp17});
    p.push_back({linha, deslocamento + colunas[1], Peso(i * 10 + 0.5, largPeso), rdprint::Comp17});
    p.push_back({linha, deslocamento + colunas[2], Quantidade(i, largQtd), rdprint::Comp17});
    p.push_back({linha, deslocamento + colunas[3], natureza, rdprint::Comp17});
  }
}

rtl::TDateTime CincoDeMarco() { return rtl::EncodeDate(2026, 3, 5); }

// Relogio() is assigned to, so it hands back the clock by reference; the current clock is saved
// before being replaced and the destructor puts it back, which restores nested RelogioFixo objects
// in reverse order.
RelogioFixo::RelogioFixo(talvo::certificado::TRelogio relogio) : antes_(talvo::certificado::Relogio()) {
  talvo::certificado::Relogio() = relogio;
}

RelogioFixo::~RelogioFixo() { talvo::certificado::Relogio() = antes_; }

// The file lives in `pasta_`, a temporary directory owned by this object, so the path in the
// environment stays valid exactly as long as the object; a failed open throws before the variable
// is set.
ConfiguracaoDeTeste::ConfiguracaoDeTeste(const QByteArray& ini) {
  const QString caminho = pasta_.filePath("edicoes.ini");
  QFile arquivo(caminho);
  if (!arquivo.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write the edition settings");
  arquivo.write(ini);
  arquivo.close();
  qputenv("TALVO_EDITION_SETTINGS", caminho.toUtf8());
}

// The variable is removed outright, whatever it held before the object was made.
ConfiguracaoDeTeste::~ConfiguracaoDeTeste() { qunsetenv("TALVO_EDITION_SETTINGS"); }

// The schema script must run before Nota, which inserts into its tables; invoice key 1 gets
// company 1 and situation "I" from Nota's defaults.
CertificateFixture::CertificateFixture() {
  db.LendAs("Data_Base");
  db.RunScriptFile(TALVO_SOURCE_DIR "/tests/print/certificate_guide/certificate.sql");
  Nota(1, 500);
  // Wide and long enough for every position of the forms.
  form.RDprint1->TamanhoQteColunas = 160;
  form.RDprint1->TamanhoQteLinhas = 66;
}

// Every row gets client 501, brand TALVO and one fixed issue date; the values are spliced into the
// SQL text, so `situacao` must not contain a quote.
void CertificateFixture::Nota(int chave, int numero, int empresa, const char* situacao) {
  db.RunScript(QStringLiteral("INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, "
                              "CODIGO_CLIENTE, SITUACAO, MARCA, DATA_EMISSAO) VALUES (%1, %2, %3, 501, '%4', 'TALVO', "
                              "TO_DATE('2025-12-09', 'YYYY-MM-DD'))")
                   .arg(chave)
                   .arg(numero)
                   .arg(empresa)
                   .arg(situacao));
}

// The recursive query yields i = 1..quantidade; item keys are offset by `itens_`, so a first call
// of 3 writes keys 1..3 and a second call of 2 writes 4..5, while descriptions restart at "ITEM
// 01" on each call.
void CertificateFixture::Itens(int quantidade, int produto, int chave) {
  db.RunScript(QStringLiteral("UPDATE TALVO_VEN.PRODUTO SET DESCRICAO_CERTIFICADO = NULL WHERE CODIGO_PRODUTO = %1")
                   .arg(produto));
  db.RunScript(
      QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 FROM DUAL UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                     "INSERT INTO TALVO_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, "
                     "CODIGO_PRODUTO, DESCRICAO, CODIGO_UNIDADE_MEDIDA, QUANTIDADE, PESO) "
                     "SELECT %4 + i, %3, %2, 'ITEM ' || substr('0' || i, -2), 'KG', i, i * 10 + 0.5 FROM n")
          .arg(quantidade)
          .arg(produto)
          .arg(chave)
          .arg(itens_));
  // Advanced only after the insert, so the next call's keys start right after these.
  itens_ += quantidade;
}

// Reopening Q_Relatorio with the NOTA_SAIDA parameter selects the rows of invoice `chave`; the
// company code is then read from that invoice so Q_Verifica_Imprime_Dados is opened for its
// company, and RDprint1 is opened last, after both queries.
void CertificateFixture::AbreRelatorio(int chave) {
  form.Q_Relatorio->Close();
  form.Q_Relatorio->ParamByName("NOTA_SAIDA").SetAsFloat(chave);
  form.Q_Relatorio->Open();
  // the company's setting, as the host opens it for the invoice's company
  db::TQuery empresa;
  empresa.SetDatabaseName("Data_Base");
  empresa.SQL().SetText("SELECT CODIGO_EMPRESA FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :CHAVE");
  empresa.ParamByName("CHAVE").SetAsFloat(chave);
  empresa.Open();
  form.Q_Verifica_Imprime_Dados->Close();
  form.Q_Verifica_Imprime_Dados->ParamByName("CODIGO_EMPRESA")
      .SetAsFloat(empresa.FieldByName("CODIGO_EMPRESA").AsFloat());
  form.Q_Verifica_Imprime_Dados->Open();
  form.RDprint1->Abrir();
}

// The routine receives `variavel` by reference to the pointer, but Fechar is called on `form`
// itself.
void CertificateFixture::Imprime(TRotina rotina, int chave) {
  AbreRelatorio(chave);
  rotina(variavel);
  form.RDprint1->Fechar();
}

namespace {

// Only the last document counts; a missing document or a page index past the end yields nullptr.
const rdprint::Page* Pagina(const rdprint::RecordingSink& sink, std::size_t pagina) {
  if (sink.documents.empty() || pagina >= sink.documents.back().pages.size()) return nullptr;
  return &sink.documents.back().pages[pagina];
}

// The search runs from the newest placement back, so when a text is written twice at one position
// the later one is returned.
const rdprint::Placement* Celula(const rdprint::RecordingSink& sink, int linha, int coluna, std::size_t pagina) {
  const rdprint::Page* page = ::Pagina(sink, pagina);
  if (!page) return nullptr;
  for (auto it = page->rbegin(); it != page->rend(); ++it)
    if (it->line == linha && it->column == coluna) return &*it;
  return nullptr;
}

}  // namespace

// With no placement a null QString is returned, which compares equal to "".
QString CertificateFixture::Texto(int linha, int coluna, std::size_t pagina) const {
  const rdprint::Placement* celula = Celula(sink, linha, coluna, pagina);
  return celula ? celula->text : QString();
}

// -1 marks a position with no placement.
int CertificateFixture::Estilos(int linha, int coluna, std::size_t pagina) const {
  const rdprint::Placement* celula = Celula(sink, linha, coluna, pagina);
  return celula ? celula->styles : -1;
}

// Lines come in placement order, unsorted, and repeat when several texts share the column on one
// line.
std::vector<int> CertificateFixture::Linhas(int coluna, std::size_t pagina) const {
  std::vector<int> linhas;
  if (const rdprint::Page* page = ::Pagina(sink, pagina))
    for (const rdprint::Placement& p : *page)
      if (p.column == coluna) linhas.push_back(p.line);
  return linhas;
}

std::size_t CertificateFixture::Paginas() const {
  return sink.documents.empty() ? 0 : sink.documents.back().pages.size();
}

// An out-of-range page gives an empty vector; the copy is sorted so it can be compared with an
// Ordenada expectation.
TPaginaImpressa CertificateFixture::Pagina(std::size_t pagina) const {
  TPaginaImpressa celulas;
  if (const rdprint::Page* page = ::Pagina(sink, pagina))
    for (const rdprint::Placement& p : *page) celulas.push_back({p.line, p.column, p.text, p.styles});
  return Ordenada(celulas);
}

// ASSERT_EQ returns from this function when the counts differ, so the loop never indexes past the
// recording; page numbers in messages are 1-based.
void CertificateFixture::ConferePaginas(const std::vector<TPaginaImpressa>& esperadas, const std::string& caso) const {
  ASSERT_EQ(Paginas(), esperadas.size()) << caso;
  for (std::size_t p = 0; p < esperadas.size(); ++p) EXPECT_EQ(Pagina(p), esperadas[p]) << caso << ", page " << p + 1;
}

// Unlike the other readers, this counts placements across every recorded document, not only the
// last.
std::size_t CertificateFixture::Colocacoes() const {
  std::size_t n = 0;
  for (const rdprint::Document& d : sink.documents)
    for (const rdprint::Page& p : d.pages) n += p.size();
  return n;
}
