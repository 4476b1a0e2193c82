#include "CertificateFixture.h"

#include "platform/db/Query.h"
#include "platform/rdprint/RDprint.h"

#include <stdexcept>

CertificateFixture::CertificateFixture() {
  db.LendAs("Data_Base");
  db.RunScriptFile(TALVO_SOURCE_DIR "/tests/print/certificate_guide/certificate.sql");
  Nota(1, 500);
  // Wide and long enough for every position of the forms.
  form.RDprint1->TamanhoQteColunas = 160;
  form.RDprint1->TamanhoQteLinhas = 66;
}

void CertificateFixture::Nota(int chave, int numero, int empresa, const char* situacao) {
  db.RunScript(QStringLiteral("INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, CODIGO_EMPRESA, "
                        "CODIGO_CLIENTE, SITUACAO, MARCA, DATA_EMISSAO) VALUES (%1, %2, %3, 501, '%4', 'TALVO', 46000)")
             .arg(chave).arg(numero).arg(empresa).arg(situacao));
}

void CertificateFixture::Itens(int quantidade, int produto, int chave) {
  db.RunScript(QStringLiteral("UPDATE TALVO_VEN.PRODUTO SET DESCRICAO_CERTIFICADO = NULL WHERE CODIGO_PRODUTO = %1")
             .arg(produto));
  db.RunScript(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                        "INSERT INTO TALVO_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, "
                        "CODIGO_PRODUTO, DESCRICAO, CODIGO_UNIDADE_MEDIDA, QUANTIDADE, PESO) "
                        "SELECT %4 + i, %3, %2, 'ITEM ' || substr('0' || i, -2), 'KG', i, i * 10 + 0.5 FROM n")
             .arg(quantidade).arg(produto).arg(chave).arg(itens_));
  itens_ += quantidade;
}

void CertificateFixture::AbreRelatorio(int chave) {
  form.Q_Relatorio->Close();
  form.Q_Relatorio->ParamByName("NOTA_SAIDA").SetAsFloat(chave);
  form.Q_Relatorio->Open();
  form.RDprint1->Abrir();
}

void CertificateFixture::Imprime(TRotina rotina, int chave) {
  AbreRelatorio(chave);
  rotina(variavel);
  form.RDprint1->Fechar();
}

namespace {

const rdprint::Page* Pagina(const rdprint::RecordingSink& sink, std::size_t pagina) {
  if (sink.documents.empty() || pagina >= sink.documents.back().pages.size()) return nullptr;
  return &sink.documents.back().pages[pagina];
}

const rdprint::Placement* Celula(const rdprint::RecordingSink& sink, int linha, int coluna, std::size_t pagina) {
  const rdprint::Page* page = Pagina(sink, pagina);
  if (!page) return nullptr;
  for (auto it = page->rbegin(); it != page->rend(); ++it)
    if (it->line == linha && it->column == coluna) return &*it;
  return nullptr;
}

}  // namespace

QString CertificateFixture::Texto(int linha, int coluna, std::size_t pagina) const {
  const rdprint::Placement* celula = Celula(sink, linha, coluna, pagina);
  return celula ? celula->text : QString();
}

int CertificateFixture::Estilos(int linha, int coluna, std::size_t pagina) const {
  const rdprint::Placement* celula = Celula(sink, linha, coluna, pagina);
  return celula ? celula->styles : -1;
}

std::vector<int> CertificateFixture::Linhas(int coluna, std::size_t pagina) const {
  std::vector<int> linhas;
  if (const rdprint::Page* page = Pagina(sink, pagina))
    for (const rdprint::Placement& p : *page)
      if (p.column == coluna) linhas.push_back(p.line);
  return linhas;
}

std::size_t CertificateFixture::Paginas() const {
  return sink.documents.empty() ? 0 : sink.documents.back().pages.size();
}

std::size_t CertificateFixture::Colocacoes() const {
  std::size_t n = 0;
  for (const rdprint::Document& d : sink.documents)
    for (const rdprint::Page& p : d.pages) n += p.size();
  return n;
}
