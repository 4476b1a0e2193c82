#pragma once
// The search dialogs whose condition the user composes from a column, an operator, a text and a letter
// case; the caller's statement is wrapped, the condition and the sort order written between its markers.

#include "interactive_forms/PesquisaBase.h"
#include "interactive_forms/SearchSql.h"

class QComboBox;
class QRadioButton;

namespace talvo::forms {

class TF_PesquisaPorColuna : public TF_PesquisaBase {
  Q_OBJECT
 public:
  TF_PesquisaPorColuna(rtl::TComponent* owner, const QString& name, const QStringList& operadores);

  QComboBox* ComboBox1;
  QComboBox* ComboBox2;
  QRadioButton* RadioMaiuscula;
  QRadioButton* RadioMinuscula;
  QRadioButton* RadioIdentico;

  static QString Predicado(const QString& operador, const QString& valor) { return forms::Predicado(operador, valor); }

  // The SQL lines as the dialog holds them (wrapped statement, condition, order).
  const QStringList& Linhas() const { return linhas_; }

 protected:
  ModoLetra Modo() const;
  // Writes the condition from the chosen column, operator, letter case and text, and opens the query.
  void AbreComCondicao();
  // Sort by a column title (the title's field name); the condition stays.
  void OrdenaPeloTitulo(int coluna);
  // Writes the SQL lines, opens the query, sets up the search panel by style, shows the dialog modally:
  // the value of column ResultField (from 1) of the confirmed row, or Null.
  rtl::Variant Abre(const QStringList& linhas, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style);
  // Columns neither shown nor offered for the search (compared upper-cased).
  virtual QStringList ColunasOcultas() const { return {}; }

  QPushButton* BotaoPesquisa = nullptr;
  QStringList linhas_;
  bool pesquisaPorPalavra_ = false;
};

}  // namespace talvo::forms
