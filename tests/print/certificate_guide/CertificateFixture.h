#pragma once
// A certificate form over a small stand-in database, as the host hands it over: Q_Relatorio open for
// one printed invoice and the report open on RDprint1; the report is closed into a recording after
// the print, as the host closes it.
#include "host/forms/TF_Certificado.h"
#include "platform/rdprint/Output.h"
#include "platform/ui/Responder.h"
#include "standin/DbFixture.h"

#include <QString>
#include <ostream>

inline void PrintTo(const QString& texto, std::ostream* os) { *os << '"' << texto.toStdString() << '"'; }

using TFormulario = host::TF_Rel_Nota_Avulsa_Certificado_Inspecao;
using TRotina = void (*)(TFormulario*&);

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
