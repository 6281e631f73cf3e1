// SPDX-License-Identifier: MIT
// dictionary_grid_accessible.cpp - the dictionary grid as screen readers read it, row by row.
#include "gui/dictionary/dictionary_grid_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPointer>
#include <QTableView>
#include <algorithm>
#include <map>

namespace vx {

namespace {

// The class name that GridFactory compares with the name Qt passes when it looks for an accessible
// interface, so only objects reporting exactly this name get the row-by-row presentation.
const char* const kGridClass = "vx::TDictionaryGrid";

// Declared ahead because each cell keeps a pointer to its table, and the cell methods that call
// into the table are defined after GridAccessible.
class GridAccessible;

// One cell of the grid, by model row and column; row -1 is the header row,
// column -1 the (hidden) row header column.
class CellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
 public:
  // The cell does not own table_; view_ is guarded, so the cell can tell when the view has gone.
  CellAccessible(GridAccessible* table, QTableView* view, int row, int column)
      : table_(table), view_(view), row_(row), column_(column) {}

  // Every method that reads the model checks this first, so a cell outlives neither its view nor
  // the view's model in what it reports.
  bool isValid() const override { return !view_.isNull() && view_->model() != nullptr; }
  // A cell has no QObject of its own; Qt knows it only by the Id that GridAccessible::Cell gets
  // from registerAccessibleInterface.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }

  // Row -1 is tested before column -1, so the corner (-1, -1) is a ColumnHeader; for example (-1,
  // 0) is the header of column 0, and (3, -1) is the row header of model row 3.
  QAccessible::Role role() const override {
    if (row_ < 0) return QAccessible::ColumnHeader;
    if (column_ < 0) return QAccessible::RowHeader;
    return QAccessible::Cell;
  }
  // Only the Name text is answered. The corner has no name, and a row header cell names its row
  // counted from 1 (row 4 gives "5"). Header and data cells read DisplayRole from the model, so
  // they say what the view shows.
  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name || !isValid()) return {};
    QAbstractItemModel* model = view_->model();
    if (row_ < 0 && column_ < 0) return {};
    if (row_ < 0) return model->headerData(column_, Qt::Horizontal, Qt::DisplayRole).toString();
    if (column_ < 0) return QString::number(row_ + 1);
    return model->data(model->index(row_, column_), Qt::DisplayRole).toString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  // Returns screen coordinates. A header section's position comes from the header's viewport, and
  // a data cell's from the table's viewport through visualRect. The corner and the row header
  // column have no area, because that column is hidden.
  QRect rect() const override {
    if (!isValid()) return {};
    if (row_ < 0) {
      const QHeaderView* header = view_->horizontalHeader();
      if (column_ < 0) return {};
      const QRect section(header->sectionViewportPosition(column_), 0, header->sectionSize(column_),
                          header->height());
      return QRect(header->viewport()->mapToGlobal(section.topLeft()), section.size());
    }
    if (column_ < 0) return {};
    const QRect place = view_->visualRect(view_->model()->index(row_, column_));
    return QRect(view_->viewport()->mapToGlobal(place.topLeft()), place.size());
  }
  // The row header column is reported invisible, while header cells are plain visible cells. A
  // data cell counts as invisible and offscreen when its visual rect misses the viewport, as with
  // rows scrolled out of view. It is focused only while the view itself has the focus and that
  // cell is current.
  QAccessible::State state() const override {
    QAccessible::State state;
    if (!isValid()) return state;
    if (row_ < 0 || column_ < 0) {
      state.invisible = column_ < 0;
      return state;
    }
    const QModelIndex index = view_->model()->index(row_, column_);
    const QRect place = view_->visualRect(index);
    state.invisible = !place.isValid() || !view_->viewport()->rect().intersects(place);
    state.offscreen = state.invisible;
    state.selectable = true;
    state.focusable = true;
    state.selected = view_->selectionModel() && view_->selectionModel()->isSelected(index);
    state.focused = view_->hasFocus() && view_->currentIndex() == index;
    return state;
  }
  // Only the table cell interface is offered; Qt receives nullptr for every other type.
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this)
                                                   : nullptr;
  }

  // QAccessibleTableCellInterface
  bool isSelected() const override { return state().selected; }
  // Defined after GridAccessible because it asks the table for the header cell.
  QList<QAccessibleInterface*> columnHeaderCells() const override;
  // No row header cells: the row header column stays hidden.
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return column_; }
  int rowIndex() const override { return row_; }
  // Cells never span, so both extents are 1.
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override;

 private:
  // The table made this cell. Its DropCells deletes each cell it has registered, in its destructor
  // too, so the cells it lists do not outlive it.
  GridAccessible* table_;
  // A QPointer becomes null when the view is destroyed, which isValid relies on.
  QPointer<QTableView> view_;
  int row_;
  int column_;
};

class GridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit GridAccessible(QTableView* view) : QAccessibleWidget(view, QAccessible::Table) {}
  // Cells are owned by Qt's registry, not by this object, so they are deleted explicitly here.
  ~GridAccessible() override { DropCells(); }

  // The factory builds this only for the grid's class, so the widget is a QTableView.
  QTableView* View() const { return static_cast<QTableView*>(widget()); }
  // Without a model the table has no columns and no rows, and so no children.
  int Columns() const { return View()->model() ? View()->model()->columnCount() : 0; }
  int Rows() const { return View()->model() ? View()->model()->rowCount() : 0; }
  // One column more than the model has, for the row header column at -1; with the model's 2
  // columns the stride is 3.
  int Stride() const { return Columns() + 1; }

  // Made on request and kept until the grid is refilled; Qt's index order.
  QAccessibleInterface* Cell(int row, int column) const {
    // Row -1 is the header row and column -1 the row header column; anything outside -1..Rows()-1
    // and -1..Columns()-1 has no cell.
    if (row < -1 || row >= Rows() || column < -1 || column >= Columns()) return nullptr;
    // Qt's child index. With stride 3, the corner (-1, -1) is 0, the header of column 0 is 1, and
    // cell (0, 1) is (0 + 1) * 3 + 1 + 1 = 5.
    const int index = (row + 1) * Stride() + column + 1;
    auto found = cells_.find(index);
    if (found != cells_.end()) {
      // An Id whose interface has been deleted gives nullptr; a new cell is then made and replaces
      // it in the map.
      if (QAccessibleInterface* cell = QAccessible::accessibleInterface(found->second)) return cell;
    }
    // Cell is const because Qt's const overrides call it, but each cell needs a non-const parent.
    auto* cell = new CellAccessible(const_cast<GridAccessible*>(this), View(), row, column);
    // Qt takes ownership when the cell is registered; the map keeps only the Id.
    cells_[index] = QAccessible::registerAccessibleInterface(cell);
    return cell;
  }
  void DropCells() {
    // Deleting through Qt also takes each cell out of Qt's registry. Later requests make fresh
    // cells that match the current model.
    for (const auto& [index, id] : cells_) QAccessible::deleteAccessibleInterface(id);
    cells_.clear();
  }

  // Children: the header row and the rows that fit in the view at once.
  int childCount() const override {
    // The row height is kept at 1 or more so the division below never divides by zero.
    const int rowHeight = std::max(1, View()->verticalHeader()->defaultSectionSize());
    const int screenful = View()->viewport()->height() / rowHeight + 1;
    // For example, a 200 px viewport with 20 px rows holds 200 / 20 + 1 = 11 rows. With 50000 rows
    // that gives (1 + 11) * 3 = 36 children; with no rows, only the 3 of the header row.
    return (1 + std::min(Rows(), std::max(1, screenful))) * Stride();
  }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || Stride() <= 1) return nullptr;
    // This reverses Cell's numbering: index 5 with stride 3 is row 5 / 3 - 1 = 0 and column 5 % 3
    // - 1 = 1. Indices past childCount still give their cell while the row exists, because Cell
    // checks against all the rows. A stride of 1 means there are no columns.
    return Cell(index / Stride() - 1, index % Stride() - 1);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    // Only cells whose parent is this table have an index here.
    if (child == nullptr || child->parent() != this) return -1;
    const QAccessibleTableCellInterface* cell =
        const_cast<QAccessibleInterface*>(child)->tableCellInterface();
    if (cell == nullptr) return -1;
    // Uses the same numbering as Cell and child, so child(indexOfChild(c)) is c again.
    return (cell->rowIndex() + 1) * Stride() + cell->columnIndex() + 1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    // Qt passes screen coordinates, and indexAt expects viewport coordinates. A point on the
    // header or outside the rows gives an invalid index and no cell.
    const QPoint point = View()->viewport()->mapFromGlobal(QPoint(x, y));
    const QModelIndex index = View()->indexAt(point);
    return index.isValid() ? Cell(index.row(), index.column()) : nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    const QModelIndex current = View()->currentIndex();
    // The current cell, made on request if needed. The view's focus events then name a cell that
    // exists.
    return current.isValid() ? Cell(current.row(), current.column()) : nullptr;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    // Other interface types fall back to QAccessibleWidget.
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  // QAccessibleTableInterface
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override {
    // Only data cells. The header row and the row header column are reached by child index or
    // through columnHeaderCells.
    return row >= 0 && column >= 0 ? Cell(row, column) : nullptr;
  }
  int columnCount() const override { return Columns(); }
  int rowCount() const override { return Rows(); }
  QString columnDescription(int column) const override {
    // The same header text the header cells give as their name.
    return View()->model() ? View()->model()->headerData(column, Qt::Horizontal).toString() : QString();
  }
  QString rowDescription(int) const override { return {}; }
  QList<int> selectedRows() const override {
    QList<int> rows;
    if (View()->selectionModel()) {
      // QItemSelectionModel::selectedRows lists only rows whose every column is selected, one
      // index per row.
      for (const QModelIndex& index : View()->selectionModel()->selectedRows()) rows << index.row();
    }
    return rows;
  }
  QList<QAccessibleInterface*> selectedCells() const override {
    QList<QAccessibleInterface*> cells;
    if (View()->selectionModel()) {
      // Cells that have not been asked for yet are made and registered here.
      for (const QModelIndex& index : View()->selectionModel()->selectedIndexes())
        cells << Cell(index.row(), index.column());
    }
    return cells;
  }
  // Each count builds its whole list again, so a count of selected cells also registers those
  // cells.
  int selectedCellCount() const override { return static_cast<int>(selectedCells().size()); }
  int selectedRowCount() const override { return static_cast<int>(selectedRows().size()); }
  // Columns are never reported as selected.
  int selectedColumnCount() const override { return 0; }
  QList<int> selectedColumns() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int row) const override { return selectedRows().contains(row); }
  // Choosing a row is the user's business; tools move the focus instead.
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  // Cached cells are keyed by position, so after rows change they would name other rows; all of
  // them are dropped and made again on request.
  void modelChange(QAccessibleTableModelChangeEvent*) override { DropCells(); }

 private:
  // Mutable because Cell fills it from const methods. The key is the child index from Cell, the
  // value the Id Qt gave.
  mutable std::map<int, QAccessible::Id> cells_;
};

QWindow* CellAccessible::window() const { return table_->window(); }
QAccessibleInterface* CellAccessible::parent() const { return table_; }
QAccessibleInterface* CellAccessible::table() const { return table_; }
QList<QAccessibleInterface*> CellAccessible::columnHeaderCells() const {
  // Header and row header cells have no header of their own; a data cell's header is the cell at
  // row -1 in its column.
  if (row_ < 0 || column_ < 0) return {};
  return {table_->Cell(-1, column_)};
}

// Qt asks each installed factory. Returning nullptr for any other class leaves that object to the
// next factory or to Qt's own presentation.
QAccessibleInterface* GridFactory(const QString& className, QObject* object) {
  // The isWidgetType check comes before the static_cast to QTableView; the class name match stands
  // for the grid's type.
  if (className == QLatin1String(kGridClass) && object && object->isWidgetType()) {
    return new GridAccessible(static_cast<QTableView*>(object));
  }
  return nullptr;
}

}  // namespace

void PresentGridRows(QTableView& grid) {
  // A function-local static is set up once, even across threads, so the factory is installed only
  // once however many grids call this.
  static const bool installed = (QAccessible::installFactory(GridFactory), true);
  (void)installed;
  // Qt may have presented the grid its own way already (with a screen reader
  // listening, setting the model does so): present it afresh.
  if (QAccessibleInterface* before = QAccessible::queryAccessibleInterface(&grid);
      before != nullptr && dynamic_cast<GridAccessible*>(before) == nullptr) {
    // Qt keeps one interface per object. Deleting Qt's own interface makes the next query go
    // through the factories, and so reach GridFactory; an interface that is already a
    // GridAccessible is kept.
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(before));
  }
}

}  // namespace vx
