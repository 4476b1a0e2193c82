#pragma once
// The return form on a small stand-in database, its prints recorded instead of printed and its dialogs
// answered by script.
#include "standin/DbFixture.h"

#include "host/form_classes/TF_Devolucao_Nota_Saida.h"
#include "platform/rdprint/Output.h"
#include "platform/ui/Responder.h"
#include "print/return_invoice/SorvaneTossin.h"

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

inline void PrintTo(const QString& texto, std::ostream* os) { *os << '"' << texto.toStdString() << '"'; }
// A page's cells one per line, all of them.
inline void PrintTo(const QStringList& celulas, std::ostream* os) {
  for (const QString& celula : celulas) *os << "\n    |" << celula.toStdString() << '|';
}

// A cell of a page as ReturnFixture::Pagina writes it.
QString Celula(int linha, int coluna, const QString& texto, int estilos = 0);
// The page with the time of entry, which is the server's clock, as "hh:mm:ss".
QStringList SemHora(QStringList pagina);
// The entries sorted as Pagina sorts them.
QStringList Ordenada(QStringList celulas);

// A cell expected at its place on the first page; "" where nothing is printed.
struct TCelulaEsperada {
  int linha;
  int coluna;
  const char* texto;
};

// A case of print-time numbering for return 1 (entry invoice 301): the configuration, the entry
// invoice's and the return's states, then what prints, the state written and the company's sequence.
struct TCasoNumeracao {
  const char* controla;
  const char* entrada;
  const char* devolucao;
  const char* impresso;
  const char* estado;
  int sequencia;
};
std::string Nome(const TCasoNumeracao& caso);

class ReturnFixture {
 public:
  ReturnFixture();

  // The host's selection: the returns under CHAVE 0.
  void Seleciona(std::initializer_list<int> devolucoes);
  // The host's list of returns opened and standing on a return.
  void ListaEm(int devolucao);
  // A new return 6 of invoice 201 with entry invoice 127, `itens` rows of product 1001 and the entry
  // invoice's observations.
  void DevolucaoComItens(int itens, const QString& observacoes = {});
  // The print of the selection through an edition, the reference one by default.
  using TRotina = void (*)(host::TF_Devolucao_Nota_Saida*, rdprint::TRDprint*);
  void Imprime(TRotina rotina = talvo::ImprimeNotaDevolucaoSorvaneTossin);
  // Whether a message box showed the text.
  bool Mostrou(const QString& texto) const;

  // What a page of the first recorded report holds at a line and column: "" and -1 when nothing.
  QString Texto(int linha, int coluna, std::size_t pagina = 0) const;
  int Estilos(int linha, int coluna, std::size_t pagina = 0) const;
  std::size_t Paginas() const;
  // Each expected cell's text at its place on the first page.
  void Confere(const std::vector<TCelulaEsperada>& celulas) const;

  // A whole page of the first recorded report, one "line/column[/styles] text" entry per cell in line and
  // column order (the styles only where they are not the default pitch), to compare with the page expected: a stray
  // cell anywhere shows.
  QStringList Pagina(std::size_t pagina = 0) const;
  // The dialogs of a kind that were shown.
  int Mostrados(ui::DialogKind tipo) const;

  QVariant Valor(const QString& sql) { return db.Value(sql); }
  // A return's state and number as "SITUACAO/NUMERO_NOTA_ENTRADA"; the company's last invoice number.
  QString Estado(int devolucao);
  QVariant Sequencia(int empresa = 1);
  // CONTROLA_FORMULARIO of the configuration, as SQL ("0", "NULL").
  void Controla(const char* valor);
  // The states of the case set, the return without a number and the company's sequence at 100.
  void Prepara(const TCasoNumeracao& caso);

  standin::DbFixture db;
  host::TF_Devolucao_Nota_Saida form;
  rdprint::RecordingSink sink;
  rdprint::OutputRedirect redirect{sink};
  ui::ScriptedResponder responder;
};
