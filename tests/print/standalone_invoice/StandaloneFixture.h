#pragma once
// The standalone prints on a small stand-in database, through the host's standalone-invoice form, their
// reports recorded instead of printed and their dialogs answered by script.
#include "host/form_classes/TF_Nota_Avulsa.h"
#include "platform/rdprint/Output.h"
#include "platform/ui/Responder.h"
#include "standin/DbFixture.h"

#include <gtest/gtest.h>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <vector>

inline void PrintTo(const QString& texto, std::ostream* os) { *os << '"' << texto.toStdString() << '"'; }
// The cells that differ between two whole pages, for a failure's message.
inline std::string Diferencas(const QStringList& obtida, const QStringList& esperada) {
  std::string texto;
  for (const QString& c : obtida)
    if (!esperada.contains(c)) texto += "\n  printed:  " + c.toStdString();
  for (const QString& c : esperada)
    if (!obtida.contains(c)) texto += "\n  expected: " + c.toStdString();
  return texto;
}

// The pages of an invoice whose rows run on: the first and the last item on each, the totals carried in
// and out ("": none).
struct Folha {
  int primeiro, ultimo;
  QString entra, sai;
};
// What such a form prints around its rows.
struct FormaContinuada {
  std::function<QStringList(std::size_t pagina)> Cabeca;  // the head of each page
  std::function<QStringList(int item, int linha)> Item;
  QStringList Ultima;  // the closing blocks of the last page
  QStringList Riscos;  // the struck-out boxes of the others
  int PrimeiraLinha;   // of the page's first row
  int Estilo;          // of the carried totals
  int ColunaEntra;
  QString Entra;  // before the total brought in
  int ColunaSai;
  QString Sai;               // before the total carried out
  int LinhaContinuacao = 0;  // of a further page's first row, where not PrimeiraLinha
};

class StandaloneFixture : public ::testing::Test {
 public:
  // A cell of a whole page, as the comparisons write it.
  struct Celula {
    int Linha;
    int Coluna;
    QString Texto;
  };
  // A cell as PaginaEstilos writes it.
  static QString CelulaEstilo(int linha, int coluna, int estilo, const QString& texto);

 protected:
  StandaloneFixture();

  void Run(const QString& sql) { db.RunScript(sql); }
  QVariant Valor(const QString& sql) { return db.Value(sql); }
  QString Situacao(int chave);
  QVariant Sequencia(int empresa);

  // The host's selection under CHAVE 0.
  void Seleciona(std::initializer_list<int> chaves);
  // Invoice 101 copied under another key and number, without its items and titles.
  void Nota(int chave, int numero);
  // `quantos` items of `tamanho`-character descriptions.
  void Itens(int chave, int quantos, int tamanho = 10);

  // The text placed at a line and column of a page of a recorded report, or "" when none.
  QString Texto(int linha, int coluna, std::size_t pagina = 0, std::size_t documento = 0) const;
  int Estilos(int linha, int coluna) const;
  // Every text of a page as "line/column style text", in the order of line and column: a page to compare
  // whole.
  QStringList PaginaEstilos(std::size_t pagina, std::size_t documento = 0) const;
  // Each page whole as the form should print it, in the order of PaginaEstilos.
  static std::vector<QStringList> PaginasEsperadas(const FormaContinuada& forma, const std::vector<Folha>& folhas);
  std::size_t Paginas() const { return sink.documents.at(0).pages.size(); }
  // Every line of a page of the first report with a text at a column, within lines `de` to `ate`.
  std::vector<int> Linhas(std::size_t pagina, int coluna, int de = 1, int ate = 1000) const;

  // Every text of a page, "line,column text", sorted by place; a text placed in another style than
  // `estilo` carries it in brackets.
  QStringList Pagina(std::size_t pagina, int estilo, std::size_t documento = 0) const;
  static QStringList Pagina(std::vector<Celula> celulas);

  standin::DbFixture db;
  host::TF_Nota_Avulsa form;
  rdprint::RecordingSink sink;
  rdprint::OutputRedirect redirect{sink};
  ui::ScriptedResponder responder;
};
