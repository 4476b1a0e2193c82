#pragma once
// The SQL text work of the search dialogs: wrapping the caller's statement, the search condition between
// its markers, and the sort orders. Plain functions so that the dialogs stay thin.

#include <QString>
#include <QStringList>

namespace talvo::forms {

inline const QString kMarcaWhere = QStringLiteral("/* Clausula WHERE */");
inline const QString kMarcaOrderBy = QStringLiteral("/* Clausula ORDER BY */");
inline const QString kParametroPesquisa = QStringLiteral("VALOR_PESQUISA");

// How the letters of the column and of the searched text are compared.
enum class ModoLetra { Maiusculas, Minusculas, Identico };

// A column name as a quoted identifier: the names are the output names of the caller's statement.
QString ColunaCitada(const QString& nome);

// "SELECT * FROM (", the statement, ")", the two markers, and "ORDER BY <column>" when one is given.
QStringList EmbrulhaSql(const QString& sql, const QString& colunaOrdem = QString());

// The text that follows the column in the condition, e.g. "LIKE :VALOR_PESQUISA".
QString Predicado(const QString& operador, const QString& valor);
// The value bound to VALOR_PESQUISA for that operator ("%ab%", "ab%", "%ab" or the value itself).
QString ValorPredicado(const QString& operador, const QString& valor);

// The search condition written into `linhas` after its WHERE marker, replacing any earlier one; the sort
// order after the ORDER BY marker stays. Returns the value to bind to VALOR_PESQUISA.
QString AplicaPesquisa(QStringList& linhas, const QString& coluna, const QString& operador, const QString& texto,
                       ModoLetra modo);

// Sort by a column title: everything from the last ORDER BY marker on is replaced by the marker and the
// new order; the search condition stays.
void AplicaOrdem(QStringList& linhas, const QString& coluna);

// The one-line statement of the plain search dialog's sort by a column title: the statement's base and
// condition kept, the order set to that column, ascending unless it is already ascending on it.
QString OrdenaPorColunaSql(const QString& textoSql, const QString& coluna);

}  // namespace talvo::forms
