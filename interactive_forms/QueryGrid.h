#pragma once
// A read-only grid over a query: the rows are read into a local cache when the query opens, so that ticks
// of a check-box column live in the cache and never reach the database.

#include "platform/rtl/Variant.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QTableView>
#include <QVector>

namespace db {
class TQuery;
}

namespace talvo::forms {

class QueryModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  using QAbstractTableModel::QAbstractTableModel;

  // Reads every row of the open query (and leaves it on its first row).
  void Carrega(db::TQuery& query);
  // No rows; the columns of the given names, so that a grid shows its titles before a query is read.
  void Limpa(const QStringList& colunas = {});

  const QStringList& Colunas() const { return colunas_; }
  // Index of a column by name, without regard to case; -1 when none.
  int Coluna(const QString& nome) const;
  const rtl::Variant& Valor(int linha, int coluna) const { return linhas_.at(linha).at(coluna); }
  void DefineValor(int linha, int coluna, const rtl::Variant& valor);

  // A column shown as a check box (1 ticked, 0 not), the one column the user may change; -1 for none.
  // A tick is written to the cache at once, as a text when the column holds texts ('1' / '0').
  void DefineColunaMarca(int coluna) { colunaMarca_ = coluna; }
  // Rows whose column `coluna` does not show "1" are painted red; -1 for none.
  void DefineColunaAtivo(int coluna) { colunaAtivo_ = coluna; }
  // Numbers of a column shown with a number picture (FormatFloat), e.g. "#,###,###,##0.00".
  void DefineMascara(const QString& coluna, const QString& mascara);
  // The title of a column in place of its name.
  void DefineTitulo(const QString& coluna, const QString& titulo);

  // The footer of a column: a fixed text, or the sum of the column's values or the number of rows with a
  // number picture.
  struct Rodape {
    enum Tipo { Texto, Soma, Contagem } tipo;
    QString texto;  // Texto: the text; Soma, Contagem: the picture, e.g. ",0.00", "Total:,0"
  };
  void DefineRodape(const QString& coluna, const Rodape& rodape);
  bool TemRodape() const { return !rodapes_.isEmpty(); }
  // What the footer of a column shows; "" for a column without one, and for all before a query is read.
  QString TextoRodape(int coluna) const;
  Qt::Alignment AlinhamentoRodape(int coluna) const;

  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(linhas_.size()); }
  int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(colunas_.size()); }
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  QStringList colunas_;
  QVector<QVector<rtl::Variant>> linhas_;
  bool lida_ = false;  // rows of a query, not the empty columns of Limpa
  int colunaMarca_ = -1;
  int colunaAtivo_ = -1;
  QHash<QString, QString> mascaras_;  // by upper-cased column name, so that they outlive a reload
  QHash<QString, QString> titulos_;   // the same
  QHash<QString, Rodape> rodapes_;
};

class RodapeGrade;

// The grid: titles are the column names; columns can be hidden by name; a footer line under the
// columns shows the model's footers when it has any. Each column shown is as wide as its title and the
// values of the rows in view when the query is read.
class QueryGrid : public QTableView {
  Q_OBJECT
 public:
  explicit QueryGrid(QWidget* parent = nullptr);
  QueryModel* Modelo() const { return modelo_; }
  // The columns a view shows, in its order and under its titles; every other column of the query is
  // hidden. Kept for the loads that follow.
  struct Coluna {
    QString campo;
    QString titulo;
  };
  void DefineColunas(const QList<Coluna>& colunas);
  // Reads the query and hides the columns of the given names (compared upper-cased).
  void Mostra(db::TQuery& query, const QStringList& ocultas = {});
  // No rows; the columns of the view stay, under their titles.
  void Limpa();
  int LinhaAtual() const;
  void VaiPara(int linha);
  QWidget* Rodape() const;

 protected:
  void updateGeometries() override;
  // The columns shown, the title and every row, and the footer: what a grid adjusted to its contents
  // asks for.
  QSize viewportSizeHint() const override;

 private:
  void MostraColunas();
  int AlturaRodape() const;  // 0 without footers

  QueryModel* modelo_;
  RodapeGrade* rodape_;
  QList<Coluna> colunas_;
  bool geometrias_ = false;  // within updateGeometries
};

}  // namespace talvo::forms
