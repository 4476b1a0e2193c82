/*
 * Fills a table model from a query's rows and shows it in a read-only grid. Mostra has the model
 * copy the query's field names and every row into its own lists, hides the named columns, then
 * puts the current cell on the first row. From then on the view reads only the cached lists, so
 * DefineValor changes a cell without touching the query. The mark and active columns set on the
 * model decide how data answers the check-state and foreground roles.
 */
#include "forms/QueryGrid.h"

#include "platform/db/Query.h"

#include <QColor>
#include <QHeaderView>

namespace talvo::forms {

void QueryModel::Carrega(db::TQuery& query) {
  beginResetModel();
  colunas_.clear();
  linhas_.clear();
  // Column titles are the field names, in field order; a query with no fields gives a model with
  // no columns and no rows.
  for (int i = 0; i < query.FieldCount(); ++i) colunas_ << query.Fields(i).FieldName();
  for (query.First(); !query.Eof(); query.Next()) {
    QVector<rtl::Variant> linha;
    for (int i = 0; i < query.FieldCount(); ++i)
      linha << (query.Fields(i).IsNull() ? rtl::Variant::Null() : query.Fields(i).AsVariant());
    linhas_ << linha;
  }
  // The walk leaves the query at its end; it is put back on its first row for the caller.
  query.First();
  endResetModel();
}

void QueryModel::Limpa() {
  beginResetModel();
  colunas_.clear();
  linhas_.clear();
  endResetModel();
}

int QueryModel::Coluna(const QString& nome) const {
  for (int i = 0; i < colunas_.size(); ++i)
    if (colunas_.at(i).compare(nome, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

void QueryModel::DefineValor(int linha, int coluna, const rtl::Variant& valor) {
  linhas_[linha][coluna] = valor;
  emit dataChanged(index(linha, coluna), index(linha, coluna));
}

QVariant QueryModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const rtl::Variant& valor = Valor(index.row(), index.column());
  // The mark column answers only the check-state role: a value of 1 is ticked and any other value
  // unticked. It shows no text.
  if (index.column() == colunaMarca_) {
    if (role == Qt::CheckStateRole) return valor.AsInt(rtl::OnNull::Default) == 1 ? Qt::Checked : Qt::Unchecked;
    return {};
  }
  if (role == Qt::DisplayRole) return valor.AsString(rtl::OnNull::Default);
  // With an active column set, every cell's text colour follows its own row's active value: "1" is
  // black, anything else red.
  if (role == Qt::ForegroundRole && colunaAtivo_ >= 0)
    return Valor(index.row(), colunaAtivo_).AsString(rtl::OnNull::Default) == QLatin1String("1") ? QColor(Qt::black)
                                                                                                 : QColor(Qt::red);
  return {};
}

QVariant QueryModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < colunas_.size()) return colunas_.at(section);
  return QAbstractTableModel::headerData(section, orientation, role);
}

QueryGrid::QueryGrid(QWidget* parent) : QTableView(parent), modelo_(new QueryModel(this)) {
  setModel(modelo_);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  horizontalHeader()->setSectionsClickable(true);
  horizontalHeader()->setHighlightSections(true);
  QPalette cores = palette();
  cores.setColor(QPalette::Highlight, QColor(10, 36, 106));
  cores.setColor(QPalette::HighlightedText, Qt::white);
  setPalette(cores);
}

void QueryGrid::Mostra(db::TQuery& query, const QStringList& ocultas) {
  modelo_->Carrega(query);
  for (int i = 0; i < modelo_->columnCount(); ++i)
    setColumnHidden(i, ocultas.contains(modelo_->Colunas().at(i).toUpper()));
  if (modelo_->rowCount() > 0) VaiPara(0);
}

int QueryGrid::LinhaAtual() const {
  const QModelIndex atual = currentIndex();
  // Without a current cell, the first row counts as current when there is one; -1 only for an
  // empty grid.
  return atual.isValid() ? atual.row() : (modelo_->rowCount() > 0 ? 0 : -1);
}

void QueryGrid::VaiPara(int linha) {
  int coluna = currentIndex().isValid() ? currentIndex().column() : 0;
  while (coluna < modelo_->columnCount() - 1 && isColumnHidden(coluna)) ++coluna;
  setCurrentIndex(modelo_->index(linha, coluna));
}

}  // namespace talvo::forms
