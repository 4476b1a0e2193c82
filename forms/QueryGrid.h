#pragma once
// A read-only grid over a query: the rows are read into a local cache when the query opens, so that ticks
// of a check-box column live in the cache and never reach the database.

#include "platform/rtl/Variant.h"

#include <QAbstractTableModel>
#include <QTableView>
#include <QVector>

namespace db { class TQuery; }

namespace talvo::forms {

class QueryModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  using QAbstractTableModel::QAbstractTableModel;

  // Reads every row of the open query (and leaves it on its first row).
  void Carrega(db::TQuery& query);
  void Limpa();

  const QStringList& Colunas() const { return colunas_; }
  // Index of a column by name, without regard to case; -1 when none.
  int Coluna(const QString& nome) const;
  const rtl::Variant& Valor(int linha, int coluna) const { return linhas_.at(linha).at(coluna); }
  void DefineValor(int linha, int coluna, const rtl::Variant& valor);

  // A column shown as a check box (1 ticked, 0 not); -1 for none.
  void DefineColunaMarca(int coluna) { colunaMarca_ = coluna; }
  // Rows whose column `coluna` does not show "1" are painted red; -1 for none.
  void DefineColunaAtivo(int coluna) { colunaAtivo_ = coluna; }

  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(linhas_.size()); }
  int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(colunas_.size()); }
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  QStringList colunas_;
  QVector<QVector<rtl::Variant>> linhas_;
  int colunaMarca_ = -1;
  int colunaAtivo_ = -1;
};

// The grid: titles are the column names; columns can be hidden by name.
class QueryGrid : public QTableView {
  Q_OBJECT
 public:
  explicit QueryGrid(QWidget* parent = nullptr);
  QueryModel* Modelo() const { return modelo_; }
  // Reads the query and hides the columns of the given names (compared upper-cased).
  void Mostra(db::TQuery& query, const QStringList& ocultas = {});
  int LinhaAtual() const;
  void VaiPara(int linha);

 private:
  QueryModel* modelo_;
};

}  // namespace talvo::forms
