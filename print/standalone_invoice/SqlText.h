#pragma once
// A statement of the standalone prints as data: its columns by name, its tables and its conditions, so
// that an edition's form of a standard query is the canonical one with a column, a table, a condition
// or a comment added, replaced or left out.
#include <QString>
#include <QStringList>
#include <vector>

namespace talvo::avulsa {

struct TColunaSql {
  QString Nome;       // the result column
  QString Expressao;  // empty: the column itself, under its own name
};

struct TTextoSql {
  QString Comentario;  // after SELECT, such as "/*PRG#7962*/"
  bool Distinto = false;
  std::vector<TColunaSql> Colunas;
  QStringList Tabelas;
  QStringList Condicoes;
  QString Ordem;  // after ORDER BY; empty: none
  QStringList Linhas() const;
};

// The column put in place of the one of that name, or after `depoisDe` (at the end when empty) when
// the statement has none.
TTextoSql ComColuna(TTextoSql sql, const TColunaSql& coluna, const QString& depoisDe = {});
TTextoSql SemColunas(TTextoSql sql, const QStringList& nomes);
TTextoSql ComTabela(TTextoSql sql, const QString& tabela);
TTextoSql SemTabela(TTextoSql sql, const QString& tabela);
TTextoSql ComCondicao(TTextoSql sql, const QString& condicao, const QString& antesDe = {});
TTextoSql SemCondicao(TTextoSql sql, const QString& condicao);
TTextoSql ComComentario(TTextoSql sql, const QString& comentario);
// A statement kept as its lines, the comment put after the SELECT of its first line.
QStringList ComComentario(QStringList sql, const QString& comentario);

}  // namespace talvo::avulsa
