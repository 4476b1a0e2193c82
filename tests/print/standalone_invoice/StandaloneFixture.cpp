#include "StandaloneFixture.h"

#include "../common/RecordedCell.h"
#include "platform/db/Query.h"

// The script is read from the source tree through TALVO_SOURCE_DIR, so every test starts from the
// same rows.
StandaloneFixture::StandaloneFixture() {
  db.LendAs("Data_Base");
  db.RunScriptFile(TALVO_SOURCE_DIR "/tests/print/standalone_invoice/standalone.sql");
}

QString StandaloneFixture::Situacao(int chave) {
  return Valor(QString("SELECT SITUACAO FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = %1").arg(chave))
      .toString();
}

// Returned unconverted, so a caller can tell a missing row from a number.
QVariant StandaloneFixture::Sequencia(int empresa) {
  return Valor(
      QString("SELECT SEQUENCIA_NOTA FROM TALVO_MAT.NOTA_SAIDA_SEQUENCIA WHERE CODIGO_EMPRESA = %1").arg(empresa));
}

void StandaloneFixture::Seleciona(std::initializer_list<int> chaves) {
  // The old CHAVE 0 rows are cleared first, so a second call replaces the selection instead of
  // adding to it.
  Run("DELETE FROM TALVO.CLAUSULA_IN WHERE CHAVE = 0");
  for (int chave : chaves) Run(QString("INSERT INTO TALVO.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, %1)").arg(chave));
}

void StandaloneFixture::Nota(int chave, int numero) {
  // Only the NOTA_SAIDA row of invoice 101 is copied, with its key and number overridden; the
  // filter refers to the row through alias t.
  db.CopyRows("TALVO_MAT.NOTA_SAIDA", "t.SEQUENCIAL_NOTA_SAIDA = 101",
              {{"SEQUENCIAL_NOTA_SAIDA", QString::number(chave)}, {"NOTA_SAIDA", QString::number(numero)}});
}

void StandaloneFixture::Itens(int chave, int quantos, int tamanho) {
  // Item keys are chave * 1000 + i, e.g. invoice 102 with 3 items gets 102001 to 102003. The
  // description is 2 * tamanho zeros turned to X and cut to tamanho characters. The recursive
  // anchor always yields i = 1, so at least one row is inserted.
  Run(QString(
          "WITH RECURSIVE n(i) AS (SELECT 1 FROM DUAL UNION ALL SELECT i + 1 FROM n WHERE i < %2) "
          "INSERT INTO TALVO_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, DESCRICAO, "
          "CODIGO_UNIDADE_MEDIDA, VALOR_TOTAL) "
          "SELECT %1 * 1000 + i, %1, substr(replace(RPAD('0', 2 * %3, '0'), '0', 'X'), 1, %3), 'KG', 1 FROM n")
          .arg(chave)
          .arg(quantos)
          .arg(tamanho));
}

QString StandaloneFixture::Texto(int linha, int coluna, std::size_t pagina, std::size_t documento) const {
  const rdprint::Placement* celula = CelulaGravada(sink, documento, linha, coluna, pagina);
  // A missing cell and an empty text both come back as an empty string.
  return celula ? celula->text : QString();
}

int StandaloneFixture::Estilos(int linha, int coluna) const {
  const rdprint::Placement* celula = CelulaGravada(sink, 0, linha, coluna, 0);
  // Reads only page 0 of document 0; -1 marks a missing cell.
  return celula ? celula->styles : -1;
}

std::vector<int> StandaloneFixture::Linhas(std::size_t pagina, int coluna, int de, int ate) const {
  std::vector<int> linhas;
  // at() throws std::out_of_range for a missing page. Lines come in placement order, unsorted, and
  // repeats are kept.
  for (const rdprint::Placement& p : sink.documents.at(0).pages.at(pagina))
    if (p.column == coluna && p.line >= de && p.line <= ate) linhas.push_back(p.line);
  return linhas;
}

namespace {

QString Escrita(int linha, int coluna, const QString& texto) {
  // Zero-padding to 2 and 3 digits makes string order follow line, then column, e.g. "09,062"
  // sorts before "12,001".
  return QString("%1,%2 %3").arg(linha, 2, 10, QChar('0')).arg(coluna, 3, 10, QChar('0')).arg(texto);
}

}  // namespace

QStringList StandaloneFixture::Pagina(std::size_t pagina, int estilo, std::size_t documento) const {
  QStringList linhas;
  // Here a missing document or page gives an empty list rather than an exception.
  if (documento >= sink.documents.size() || pagina >= sink.documents[documento].pages.size()) return linhas;
  for (const rdprint::Placement& p : sink.documents[documento].pages[pagina])
    linhas << Escrita(p.line, p.column, p.text) + (p.styles == estilo ? QString() : QString(" [%1]").arg(p.styles));
  linhas.sort();
  return linhas;
}

QStringList StandaloneFixture::Pagina(std::vector<Celula> celulas) {
  QStringList linhas;
  // Same format as the recorded Pagina, with no style suffix, so it matches pages where every cell
  // uses the chosen style.
  for (const Celula& c : celulas) linhas << Escrita(c.Linha, c.Coluna, c.Texto);
  linhas.sort();
  return linhas;
}

QString StandaloneFixture::CelulaEstilo(int linha, int coluna, int estilo, const QString& texto) {
  // The "/" separator keeps these strings apart from Pagina's "line,column" form.
  return QString("%1/%2 %3 %4").arg(linha, 2, 10, QChar('0')).arg(coluna, 3, 10, QChar('0')).arg(estilo).arg(texto);
}

QStringList StandaloneFixture::PaginaEstilos(std::size_t pagina, std::size_t documento) const {
  QStringList celulas;
  for (const rdprint::Placement& p : sink.documents.at(documento).pages.at(pagina))
    celulas << CelulaEstilo(p.line, p.column, p.styles, p.text);
  celulas.sort();
  return celulas;
}

std::vector<QStringList> StandaloneFixture::PaginasEsperadas(const FormaContinuada& forma,
                                                             const std::vector<Folha>& folhas) {
  std::vector<QStringList> paginas;
  for (std::size_t p = 0; p < folhas.size(); ++p) {
    const Folha& f = folhas[p];
    QStringList esperada = forma.Cabeca(p);
    // A LinhaContinuacao of 0 sends later pages back to PrimeiraLinha; the first page always uses
    // PrimeiraLinha.
    int linha = p > 0 && forma.LinhaContinuacao ? forma.LinhaContinuacao : forma.PrimeiraLinha;
    if (!f.entra.isEmpty()) esperada << CelulaEstilo(linha++, forma.ColunaEntra, forma.Estilo, forma.Entra + f.entra);
    for (int i = f.primeiro; i <= f.ultimo; ++i) esperada += forma.Item(i, linha++);
    // An empty carried-out total marks the last sheet.
    if (f.sai.isEmpty())
      esperada += forma.Ultima;
    else
      esperada += forma.Riscos + QStringList{CelulaEstilo(linha, forma.ColunaSai, forma.Estilo, forma.Sai + f.sai)};
    // Sorted to match the order of PaginaEstilos.
    esperada.sort();
    paginas.push_back(esperada);
  }
  return paginas;
}
