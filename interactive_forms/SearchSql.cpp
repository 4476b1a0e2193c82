/*
 * Builds and rewrites the SQL text of the search dialogs, either as a list of lines or as one
 * string. EmbrulhaSql wraps the caller's statement as a subquery followed by a WHERE marker line
 * and an ORDER BY marker line. AplicaPesquisa then replaces the lines from the WHERE marker up to
 * the ORDER BY marker with a new condition bound to the VALOR_PESQUISA parameter. AplicaOrdem
 * replaces everything from the ORDER BY marker on. OrdenaPorColunaSql instead works on a single
 * string, splitting it at the words where and order by.
 */
#include "interactive_forms/SearchSql.h"

#include "platform/rtl/Strings.h"

namespace talvo::forms {

QString ColunaCitada(const QString& nome) {
  QString citado = nome;
  // Doubles each double quote inside the name; e.g. a"b becomes "a""b".
  citado.replace(QLatin1Char('"'), QLatin1String("\"\""));
  return QLatin1Char('"') + citado + QLatin1Char('"');
}

QStringList EmbrulhaSql(const QString& sql, const QString& colunaOrdem) {
  // Wrapped so that later conditions and orders apply to the statement's output column names.
  QStringList linhas{QStringLiteral("SELECT * FROM ("), sql, QStringLiteral(")"), kMarcaWhere, kMarcaOrderBy};
  const QString ordem = rtl::Trim(colunaOrdem);
  if (!ordem.isEmpty()) linhas << QStringLiteral("ORDER BY ") + ColunaCitada(ordem);
  return linhas;
}

namespace {

bool OperadorLike(const QString& operador) {
  return operador == QLatin1String("Contendo") || operador == QLatin1String("Iniciado") ||
         operador == QLatin1String("Finalizado");
}

// Index of the last line containing the marker, or -1 when no line does.
int UltimaLinhaCom(const QStringList& linhas, const QString& marca) {
  for (int i = int(linhas.size()) - 1; i >= 0; --i)
    if (linhas.at(i).contains(marca)) return i;
  return -1;
}

}  // namespace

QString Predicado(const QString& operador, const QString& /*valor*/) {
  const QString parametro = QLatin1Char(':') + kParametroPesquisa;
  // The three pattern operators become LIKE; any other operator text, e.g. =, is written as given.
  if (OperadorLike(operador)) return QStringLiteral("LIKE ") + parametro;
  return operador + QLatin1Char(' ') + parametro;
}

QString ValorPredicado(const QString& operador, const QString& valor) {
  if (operador == QLatin1String("Contendo")) return QLatin1Char('%') + valor + QLatin1Char('%');
  if (operador == QLatin1String("Iniciado")) return valor + QLatin1Char('%');
  if (operador == QLatin1String("Finalizado")) return QLatin1Char('%') + valor;
  return valor;
}

QString AplicaPesquisa(QStringList& linhas, const QString& coluna, const QString& operador, const QString& texto,
                       ModoLetra modo) {
  int where = UltimaLinhaCom(linhas, kMarcaWhere);
  const int orderBy = UltimaLinhaCom(linhas, kMarcaOrderBy);
  // With both markers in order, the old condition lines, from the WHERE marker up to but not
  // including the ORDER BY marker, are removed, leaving `where` at the insertion point. Without a
  // WHERE marker, the condition goes before the ORDER BY marker, or at the end.
  if (where >= 0 && orderBy > where) {
    linhas.erase(linhas.begin() + where, linhas.begin() + orderBy);
  } else if (where < 0) {
    where = orderBy >= 0 ? orderBy : int(linhas.size());
  }

  QString expressao = ColunaCitada(coluna);
  QString valor = texto;
  // The column is wrapped in Upper or Lower and the text changed the same way, so the comparison
  // ignores case; Identico leaves both as they are.
  switch (modo) {
    case ModoLetra::Maiusculas:
      expressao = QStringLiteral("Upper(") + expressao + QLatin1Char(')');
      valor = rtl::UpperCase(valor);
      break;
    case ModoLetra::Minusculas:
      expressao = QStringLiteral("Lower(") + expressao + QLatin1Char(')');
      valor = rtl::LowerCase(valor);
      break;
    case ModoLetra::Identico: break;
  }
  // Trimmed after the case change; e.g. Iniciado, " ab " and Maiusculas give the condition
  // Upper("C") LIKE :VALOR_PESQUISA and return "AB%".
  valor = rtl::Trim(valor);
  linhas.insert(where, kMarcaWhere);
  linhas.insert(where + 1, QStringLiteral("WHERE ") + expressao + QLatin1Char(' ') + Predicado(operador, valor));
  return ValorPredicado(operador, valor);
}

void AplicaOrdem(QStringList& linhas, const QString& coluna) {
  const int orderBy = UltimaLinhaCom(linhas, kMarcaOrderBy);
  // Drops the marker and every line after it, then appends the marker and the new order.
  if (orderBy >= 0) linhas.erase(linhas.begin() + orderBy, linhas.end());
  linhas << kMarcaOrderBy << QStringLiteral("ORDER BY ") + ColunaCitada(coluna);
}

QString OrdenaPorColunaSql(const QString& textoSql, const QString& coluna) {
  QString texto = textoSql;
  // Guarantees a line end so the where and order parts are cut the same way; semQuebra is the text
  // without its trailing line ends.
  if (!texto.endsWith(QLatin1Char('\n'))) texto += QLatin1String("\r\n");
  QString semQuebra = texto;
  while (semQuebra.endsWith(QLatin1Char('\n')) || semQuebra.endsWith(QLatin1Char('\r'))) semQuebra.chop(1);

  const QString minusculo = texto.toLower();
  // First occurrences, found in a lower-cased copy so the keywords match in any case.
  const int posWhere = int(minusculo.indexOf(QLatin1String("where")));
  const int posOrder = int(minusculo.indexOf(QLatin1String("order by")));

  QString base = texto;
  // The base is everything before the where, or before the order by when there is no where.
  if (posWhere >= 0)
    base = texto.left(posWhere);
  else if (posOrder >= 0)
    base = texto.left(posOrder);

  QString parteWhere;
  if (posWhere >= 0) {
    // Skips the word where and the one character after it.
    const int inicio = posWhere + 6;  // "where "
    const int fim = posOrder > posWhere ? posOrder : int(semQuebra.size());
    parteWhere = fim > inicio ? semQuebra.mid(inicio, fim - inicio) : QString();
  }
  QString parteOrder;
  if (posOrder >= 0) parteOrder = semQuebra.mid(posOrder + 9);  // "order by "

  QString novo = base;
  if (!rtl::Trim(parteWhere).isEmpty()) novo += QStringLiteral(" where ") + rtl::Trim(parteWhere);

  const QString citada = ColunaCitada(coluna);
  const QString asc = QStringLiteral(" ASC /* ORDER ASC */");
  const QString desc = QStringLiteral(" DESC /* ORDER DESC */");
  const QString direcao = texto.contains(QStringLiteral(" order by ") + citada + asc) ? desc : asc;
  if (parteOrder != citada) novo += QStringLiteral(" order by ") + citada + direcao;
  return novo;
}

}  // namespace talvo::forms
