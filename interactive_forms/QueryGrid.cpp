/*
 * Caches a query's rows in a table model and shows them in a read-only table view with an optional
 * footer line. QueryModel::Carrega copies every field of every row into linhas_. data() formats
 * the cells by the masks, titles and marker or active columns, all kept by column name so they
 * survive a reload. QueryGrid owns the model and a RodapeGrade child. DefineColunas fixes which
 * fields show and in what order, Mostra loads a query and reapplies that layout, and
 * updateGeometries shrinks the viewport to make room for the footer whenever the model resets.
 */
#include "interactive_forms/QueryGrid.h"

#include "platform/db/Query.h"
#include "platform/rtl/FormatFloat.h"

#include <QColor>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>

namespace talvo::forms {

namespace {

// Only these variant types take a number picture; a number stored as text is shown as it is.
bool Numero(const rtl::Variant& v) {
  switch (v.Type()) {
    case rtl::varSmallint:
    case rtl::varInteger:
    case rtl::varSingle:
    case rtl::varDouble:
    case rtl::varCurrency:
    case rtl::varByte:
    case rtl::varInt64: return true;
    default: return false;
  }
}

}  // namespace

void QueryModel::Carrega(db::TQuery& query) {
  beginResetModel();
  colunas_.clear();
  linhas_.clear();
  for (int i = 0; i < query.FieldCount(); ++i) colunas_ << query.Fields(i).FieldName();
  // Copies every value, turning nulls into the null variant; this moves the query's cursor through
  // all rows.
  for (query.First(); !query.Eof(); query.Next()) {
    QVector<rtl::Variant> linha;
    for (int i = 0; i < query.FieldCount(); ++i)
      linha << (query.Fields(i).IsNull() ? rtl::Variant::Null() : query.Fields(i).AsVariant());
    linhas_ << linha;
  }
  // Marks the rows as read so TextoRodape shows footers; the reset ends last so views see all rows
  // at once.
  lida_ = true;
  query.First();
  endResetModel();
}

void QueryModel::Limpa(const QStringList& colunas) {
  beginResetModel();
  colunas_ = colunas;
  linhas_.clear();
  // Footers stay blank until the next Carrega.
  lida_ = false;
  endResetModel();
}

int QueryModel::Coluna(const QString& nome) const {
  for (int i = 0; i < colunas_.size(); ++i)
    if (colunas_.at(i).compare(nome, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

void QueryModel::DefineValor(int linha, int coluna, const rtl::Variant& valor) {
  linhas_[linha][coluna] = valor;
  // The footer repaints on this signal, so a changed value updates the sums at once.
  emit dataChanged(index(linha, coluna), index(linha, coluna));
}

void QueryModel::DefineMascara(const QString& coluna, const QString& mascara) {
  // A full reset makes the views ask again for every cell's text with the new picture.
  beginResetModel();
  mascaras_.insert(coluna.toUpper(), mascara);
  endResetModel();
}

void QueryModel::DefineTitulo(const QString& coluna, const QString& titulo) {
  titulos_.insert(coluna.toUpper(), titulo);
  // Only the header needs repainting; with no columns there is no range to report.
  if (!colunas_.isEmpty()) emit headerDataChanged(Qt::Horizontal, 0, int(colunas_.size()) - 1);
}

void QueryModel::DefineRodape(const QString& coluna, const Rodape& rodape) {
  // The reset fires modelReset, which the grid uses to add the footer line when the first footer
  // appears.
  beginResetModel();
  rodapes_.insert(coluna.toUpper(), rodape);
  endResetModel();
}

QString QueryModel::TextoRodape(int coluna) const {
  // value() gives an empty name for a column outside the list, and an empty name finds no footer.
  const auto rodape = rodapes_.constFind(colunas_.value(coluna).toUpper());
  if (rodape == rodapes_.constEnd() || !lida_) return {};
  if (rodape->tipo == Rodape::Texto) return rodape->texto;
  // Contagem formats the number of cached rows with its picture; Soma adds the column over every
  // row, reading nulls by the OnNull::Default rule, and formats the total.
  if (rodape->tipo == Rodape::Contagem) return rtl::FormatFloat(rodape->texto, double(linhas_.size()));
  double soma = 0;
  for (const QVector<rtl::Variant>& linha : linhas_) soma += linha.at(coluna).AsDouble(rtl::OnNull::Default);
  return rtl::FormatFloat(rodape->texto, soma);
}

Qt::Alignment QueryModel::AlinhamentoRodape(int coluna) const {
  const auto rodape = rodapes_.constFind(colunas_.value(coluna).toUpper());
  const bool soma = rodape != rodapes_.constEnd() && rodape->tipo == Rodape::Soma;
  // Sums are right-aligned like numbers; text and counts are left-aligned.
  return (soma ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

QVariant QueryModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const rtl::Variant& valor = Valor(index.row(), index.column());
  // The marker column shows only its check box, ticked when the value reads as 1; null and any
  // other value show unticked, with no text.
  if (index.column() == colunaMarca_) {
    if (role == Qt::CheckStateRole) return valor.AsInt(rtl::OnNull::Default) == 1 ? Qt::Checked : Qt::Unchecked;
    return {};
  }
  if (role == Qt::DisplayRole) {
    const auto mascara = mascaras_.constFind(colunas_.at(index.column()).toUpper());
    // A number picture applies only to numeric values; everything else, nulls included, goes
    // through AsString.
    if (mascara != mascaras_.constEnd() && Numero(valor)) return rtl::FormatFloat(*mascara, valor.AsDouble());
    return valor.AsString(rtl::OnNull::Default);
  }
  // The whole row takes its colour from the active column: text exactly "1" paints black, anything
  // else red, null included.
  if (role == Qt::ForegroundRole && colunaAtivo_ >= 0)
    return Valor(index.row(), colunaAtivo_).AsString(rtl::OnNull::Default) == QLatin1String("1") ? QColor(Qt::black)
                                                                                                 : QColor(Qt::red);
  return {};
}

bool QueryModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  // Only a check-state change on the marker column is accepted; every other edit is refused.
  if (!index.isValid() || index.column() != colunaMarca_ || role != Qt::CheckStateRole) return false;
  const bool marcada = value.toInt() == Qt::Checked;
  const rtl::Variant& atual = Valor(index.row(), index.column());
  DefineValor(
      index.row(), index.column(),
      atual.Type() == rtl::varUString ? rtl::Variant(QString(marcada ? "1" : "0")) : rtl::Variant(qint32(marcada)));
  return true;
}

Qt::ItemFlags QueryModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags f = QAbstractTableModel::flags(index);
  // This is the only user-changeable flag; edit triggers are off, so no cell is edited any other
  // way.
  if (index.isValid() && index.column() == colunaMarca_) f |= Qt::ItemIsUserCheckable;
  return f;
}

QVariant QueryModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < colunas_.size())
    return titulos_.value(colunas_.at(section).toUpper(), colunas_.at(section));
  return QAbstractTableModel::headerData(section, orientation, role);
}

// The footer line: each visible column's footer under it, following the columns' widths and scrolling.
class RodapeGrade : public QWidget {
 public:
  explicit RodapeGrade(QueryGrid* grade) : QWidget(grade), grade_(grade) { setObjectName(QStringLiteral("Rodape")); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), palette().button());
    const QueryModel* modelo = grade_->Modelo();
    for (int c = 0; c < modelo->columnCount(); ++c) {
      if (grade_->isColumnHidden(c)) continue;
      // columnViewportPosition follows moved sections and horizontal scrolling; the text is inset
      // two pixels on each side.
      const QRect celula(grade_->columnViewportPosition(c) + 2, 0, grade_->columnWidth(c) - 4, height());
      p.drawText(celula, int(modelo->AlinhamentoRodape(c)), modelo->TextoRodape(c));
    }
  }

 private:
  QueryGrid* grade_;
};

QueryGrid::QueryGrid(QWidget* parent)
    : QTableView(parent), modelo_(new QueryModel(this)), rodape_(new RodapeGrade(this)) {
  setModel(modelo_);
  rodape_->hide();
  auto repinta = [this] { rodape_->update(); };
  // A reset can add or remove the footer line, so the geometry is rebuilt.
  connect(modelo_, &QAbstractItemModel::modelReset, this, [this] { updateGeometries(); });
  // The footer repaints when values change, a column is resized or the view scrolls sideways, so
  // each footer stays under its column.
  connect(modelo_, &QAbstractItemModel::dataChanged, rodape_, repinta);
  connect(horizontalHeader(), &QHeaderView::sectionResized, rodape_, repinta);
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, rodape_, repinta);
  verticalHeader()->hide();  // no row numbers
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // By pixels: the footer takes its line off the viewport after the table has set its scroll bars.
  setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  horizontalHeader()->setSectionsClickable(true);
  horizontalHeader()->setHighlightSections(true);
  QPalette cores = palette();
  // Selected rows are drawn in white on dark blue whatever the style.
  cores.setColor(QPalette::Highlight, QColor(10, 36, 106));
  cores.setColor(QPalette::HighlightedText, Qt::white);
  setPalette(cores);
}

void QueryGrid::Mostra(db::TQuery& query, const QStringList& ocultas) {
  modelo_->Carrega(query);
  // Columns are first hidden by name. When the view has a column list, MostraColunas then hides
  // all and shows only its fields, so `ocultas` matters only for grids without DefineColunas.
  for (int i = 0; i < modelo_->columnCount(); ++i)
    setColumnHidden(i, ocultas.contains(modelo_->Colunas().at(i).toUpper()));
  MostraColunas();
  // Widths fit the titles and the rows in view at load time.
  resizeColumnsToContents();
  // Puts the current cell on the first row when there is one.
  if (modelo_->rowCount() > 0) VaiPara(0);
}

void QueryGrid::Limpa() {
  QStringList campos;
  // The model gets the view's field names as columns, so the titles show with no rows.
  for (const Coluna& c : colunas_) campos << c.campo;
  modelo_->Limpa(campos);
  MostraColunas();
  resizeColumnsToContents();
}

void QueryGrid::DefineColunas(const QList<Coluna>& colunas) {
  colunas_ = colunas;
  for (const Coluna& c : colunas) modelo_->DefineTitulo(c.campo, c.titulo);
  // With no rows yet, the columns are built empty from the list; with rows, only the layout is
  // reapplied.
  if (modelo_->rowCount() == 0)
    Limpa();
  else
    MostraColunas();
}

void QueryGrid::MostraColunas() {
  // Without a column list, the model's order and any hiding done by Mostra stay.
  if (colunas_.isEmpty()) return;
  for (int i = 0; i < modelo_->columnCount(); ++i) setColumnHidden(i, true);
  int posicao = 0;
  for (const Coluna& c : colunas_) {
    const int coluna = modelo_->Coluna(c.campo);
    if (coluna < 0) continue;
    setColumnHidden(coluna, false);
    // Each field found moves to the next visual position; a field missing from the query is
    // skipped and takes no position. E.g. the list [A, B] over query columns B, X, A gives A at 0,
    // B at 1, and X hidden.
    horizontalHeader()->moveSection(horizontalHeader()->visualIndex(coluna), posicao++);
  }
}

QWidget* QueryGrid::Rodape() const { return rodape_; }

// The table sets the viewport's margins for its header; the footer's line is taken off the bottom after,
// and the vertical scroll bar follows the shorter viewport. The margin change calls back here,
// which must not undo it.
void QueryGrid::updateGeometries() {
  // setViewportMargins calls back here; without this guard the nested call would reset the margin.
  if (geometrias_) return;
  geometrias_ = true;
  QTableView::updateGeometries();
  const int altura = AlturaRodape();
  QMargins margens = viewportMargins();
  margens.setBottom(altura);
  setViewportMargins(margens);
  const QRect vista = viewport()->geometry();
  // The range is in pixels because of ScrollPerPixel, so the bottom row stays reachable above the
  // footer.
  verticalScrollBar()->setPageStep(vista.height());
  verticalScrollBar()->setRange(0, qMax(0, verticalHeader()->length() - vista.height()));
  // The footer sits right under the viewport and spans its width.
  rodape_->setGeometry(vista.left(), vista.bottom() + 1, vista.width(), altura);
  rodape_->setVisible(altura > 0);
  rodape_->update();
  geometrias_ = false;
}

// The footer is one default row height when the model has any footer.
int QueryGrid::AlturaRodape() const { return modelo_->TemRodape() ? verticalHeader()->defaultSectionSize() : 0; }

QSize QueryGrid::viewportSizeHint() const {
  // Width of all sections, and height of the header, every row and the footer, so AdjustToContents
  // fits them all.
  return {horizontalHeader()->length(),
          horizontalHeader()->sizeHint().height() + verticalHeader()->length() + AlturaRodape()};
}

int QueryGrid::LinhaAtual() const {
  const QModelIndex atual = currentIndex();
  // No current cell reads as row 0 when there are rows, and -1 when the grid is empty.
  return atual.isValid() ? atual.row() : (modelo_->rowCount() > 0 ? 0 : -1);
}

void QueryGrid::VaiPara(int linha) {
  int coluna = currentIndex().isValid() ? currentIndex().column() : 0;
  while (coluna < modelo_->columnCount() - 1 && isColumnHidden(coluna)) ++coluna;
  setCurrentIndex(modelo_->index(linha, coluna));
}

}  // namespace talvo::forms
