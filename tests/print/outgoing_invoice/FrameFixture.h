#pragma once
// A host form on a small stand-in database, its prints recorded instead of printed and its dialogs
// answered by script.
#include "host/form_classes/TF_Nota_Faturada.h"
#include "platform/db/Query.h"
#include "platform/rdprint/Output.h"
#include "platform/ui/Responder.h"
#include "standin/DbFixture.h"

#include <QString>
#include <initializer_list>
#include <ostream>

// Texts in the failure messages.
inline void PrintTo(const QString& texto, std::ostream* os) { *os << '"' << texto.toStdString() << '"'; }

class FrameFixture {
 public:
  explicit FrameFixture(const QString& script);
  ~FrameFixture();

  // The host's selection: the keys under CHAVE 0.
  void Seleciona(std::initializer_list<int> chaves);

  // The text placed at a line and column of a page of a recorded report, or "" when none.
  QString Texto(std::size_t documento, int linha, int coluna, std::size_t pagina = 0) const;
  int Estilos(std::size_t documento, int linha, int coluna) const;

  standin::DbFixture db;
  host::TF_Nota_Faturada* form;
  rdprint::RecordingSink sink;
  rdprint::OutputRedirect redirect{sink};
  ui::ScriptedResponder responder;
};
