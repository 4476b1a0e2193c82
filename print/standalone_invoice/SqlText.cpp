/*
 * Turns a TTextoSql into the lines of its query and edits it by value: each Com/Sem function takes
 * a copy, changes one of its lists and returns it, so edits chain as sql = ComX(SemY(base, ...),
 * ...). Columns are matched by result name without regard to case, tables and conditions by their
 * exact text. A lookup that finds nothing throws std::invalid_argument through Falta, so an
 * edition's edit that names something absent fails when its statement is built instead of yielding
 * different SQL.
 */
#include "print/standalone_invoice/SqlText.h"

#include <algorithm>
#include <stdexcept>

namespace talvo::avulsa {

namespace {

// A variant that names what the statement lacks is a mistake in an edition, not a statement.
[[noreturn]] void Falta(const QString& o_que) {
  throw std::invalid_argument(QStringLiteral("the statement has no %1").arg(o_que).toStdString());
}

// Compares only Nome, never Expressao, so "codigo_produto" finds the column named
// "CODIGO_PRODUTO".
auto PelaColuna(const QString& nome) {
  return [nome](const TColunaSql& c) { return c.Nome.compare(nome, Qt::CaseInsensitive) == 0; };
}

}  // namespace

QStringList TTextoSql::Linhas() const {
  QStringList linhas;
  QString inicio = QStringLiteral("SELECT ");
  if (!Comentario.isEmpty()) inicio += Comentario + ' ';
  if (Distinto) inicio += QStringLiteral("DISTINCT ");
  for (std::size_t i = 0; i < Colunas.size(); ++i) {
    const TColunaSql& c = Colunas[i];
    QString linha =
        (i == 0 ? inicio : QStringLiteral("       ")) + (c.Expressao.isEmpty() ? c.Nome : c.Expressao + ' ' + c.Nome);
    if (i + 1 < Colunas.size()) linha += ',';
    linhas << linha;
  }
  linhas << QStringLiteral("  FROM ") + Tabelas.join(QStringLiteral(", "));
  for (int i = 0; i < Condicoes.size(); ++i)
    linhas << (i == 0 ? QStringLiteral(" WHERE ") : QStringLiteral("   AND ")) + Condicoes[i];
  if (!Ordem.isEmpty()) linhas << QStringLiteral(" ORDER BY ") + Ordem;
  return linhas;
}

// A column already present under that name is replaced where it stands and depoisDe is ignored;
// only a new column is placed after depoisDe.
TTextoSql ComColuna(TTextoSql sql, const TColunaSql& coluna, const QString& depoisDe) {
  auto& c = sql.Colunas;
  if (auto it = std::find_if(c.begin(), c.end(), PelaColuna(coluna.Nome)); it != c.end()) {
    *it = coluna;
    return sql;
  }
  if (depoisDe.isEmpty()) {
    c.push_back(coluna);
    return sql;
  }
  auto depois = std::find_if(c.begin(), c.end(), PelaColuna(depoisDe));
  if (depois == c.end()) Falta(QStringLiteral("column ") + depoisDe);
  c.insert(depois + 1, coluna);
  return sql;
}

// Names are removed one at a time, so a name listed twice throws on its second turn unless the
// statement has two columns of that name.
TTextoSql SemColunas(TTextoSql sql, const QStringList& nomes) {
  for (const QString& nome : nomes) {
    auto it = std::find_if(sql.Colunas.begin(), sql.Colunas.end(), PelaColuna(nome));
    if (it == sql.Colunas.end()) Falta(QStringLiteral("column ") + nome);
    sql.Colunas.erase(it);
  }
  return sql;
}

TTextoSql ComTabela(TTextoSql sql, const QString& tabela) {
  sql.Tabelas << tabela;
  return sql;
}

TTextoSql SemTabela(TTextoSql sql, const QString& tabela) {
  // removeOne drops only the first entry equal to the whole text, alias included.
  if (!sql.Tabelas.removeOne(tabela)) Falta(QStringLiteral("table ") + tabela);
  return sql;
}

TTextoSql ComCondicao(TTextoSql sql, const QString& condicao, const QString& antesDe) {
  if (antesDe.isEmpty()) {
    sql.Condicoes << condicao;
    return sql;
  }
  // The new condition goes in front of the one that matches antesDe exactly, spaces included.
  const int i = sql.Condicoes.indexOf(antesDe);
  if (i < 0) Falta(QStringLiteral("condition ") + antesDe);
  sql.Condicoes.insert(i, condicao);
  return sql;
}

TTextoSql SemCondicao(TTextoSql sql, const QString& condicao) {
  if (!sql.Condicoes.removeOne(condicao)) Falta(QStringLiteral("condition ") + condicao);
  return sql;
}

TTextoSql ComComentario(TTextoSql sql, const QString& comentario) {
  sql.Comentario = comentario;
  return sql;
}

QStringList ComComentario(QStringList sql, const QString& comentario) {
  const qsizetype depois = sql.isEmpty() ? -1 : sql[0].indexOf(QStringLiteral("SELECT "), 0, Qt::CaseInsensitive);
  if (depois < 0) Falta(QStringLiteral("SELECT for the comment ") + comentario);
  sql[0].insert(depois + 7, comentario + ' ');
  return sql;
}

}  // namespace talvo::avulsa
