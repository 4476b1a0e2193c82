#pragma once
// What the search dialogs share: the query on "Data_Base", the read-only grid, OK and Cancel, the search
// panel with its edit, and the grid's menu (F3 search, Enter OK, Escape cancel).

#include "interactive_forms/QueryGrid.h"
#include "interactive_forms/SingleForm5.h"

#include <memory>

class QLineEdit;

namespace db {
class TQuery;
}

namespace talvo::forms {

enum pgStyle { pgSingle = 0, pgWordSearch = 1 };

class TF_PesquisaBase : public TF_Global_Form5 {
  Q_OBJECT
 public:
  TF_PesquisaBase(rtl::TComponent* owner, const QString& name);
  ~TF_PesquisaBase() override;

  db::TQuery* Query;
  QueryGrid* DBGrid1;
  QPushButton* B_OK;
  QPushButton* B_Cancela;
  QPushButton* B_Tabela;
  QWidget* Panel1;
  QLineEdit* Word_Search;
  QMenu* PopupMenu1;
  QAction* Pesquisar1;
  QAction* OK1;
  QAction* Cancela1;
  QMenu* PopupMenu2;
  QAction* Localizar1;

  // The search of the dialog, as its search button runs it.
  void ExecutaPesquisa();

 protected:
  virtual void Pesquisa() = 0;
  // Close and open the query and show its rows; the columns named in `ocultas` are hidden.
  void ReabreQuery(const QStringList& ocultas = {});
  // Writes `linhas` as the query's SQL text.
  void EscreveSql(const QStringList& linhas);
  // The value of the current row's column (0-based), or Null without rows.
  rtl::Variant ValorAtual(int coluna) const;

  QWidget* LinhaPesquisa;  // the row of the search panel that holds the edit and the search button
};

// The hourglass until the end of a scope, also on failure.
class CursorEspera {
 public:
  CursorEspera();
  ~CursorEspera();
};

}  // namespace talvo::forms
