// SPDX-License-Identifier: MIT
// qt_list_box.cpp - list boxes as the windows' logic expects them.
#include "gui/platform/qt_list_box.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <utility>

#include "gui/platform/qt_application.h"
#include "gui/platform/qt_text.h"
#include "platform/collation.h"
#include "platform/exceptions.h"

namespace vx {

namespace {
// The windows live on one thread, so one depth counter tells every view
// whether the change it reports came from code.
int codeSelectionDepth = 0;
}  // namespace

CodeSelectionScope::CodeSelectionScope() { ++codeSelectionDepth; }
CodeSelectionScope::~CodeSelectionScope() { --codeSelectionDepth; }

int ItemCount(const QAbstractItemView& view) { return view.model() ? view.model()->rowCount() : 0; }

int ItemIndex(const QAbstractItemView& view) {
  const QItemSelectionModel* selection = view.selectionModel();
  if (!selection) return -1;
  const QModelIndexList rows = selection->selectedIndexes();
  return rows.isEmpty() ? -1 : rows.first().row();
}

void SetItemIndex(QAbstractItemView& view, int index) {
  CodeSelectionScope byCode;
  QItemSelectionModel* selection = view.selectionModel();
  if (!selection) return;
  if (index < 0 || index >= ItemCount(view)) {
    selection->clear();
    return;
  }
  const QModelIndex item = view.model()->index(index, 0, view.rootIndex());
  selection->setCurrentIndex(item, QItemSelectionModel::ClearAndSelect);
}

AnsiString ItemText(const QAbstractItemView& view, int index) {
  if (index < 0 || index >= ItemCount(view)) {
    throw EStringListError::IndexOutOfBounds(index);
  }
  return FromQString(view.model()->index(index, 0, view.rootIndex()).data(Qt::DisplayRole).toString());
}

int IndexOfItem(const QAbstractItemView& view, std::string_view text) {
  const int count = ItemCount(view);
  for (int row = 0; row < count; ++row) {
    if (AnsiCompareText(ItemText(view, row), text) == 0) return row;
  }
  return -1;
}

void ConnectUserSelection(QAbstractItemView& view, QObject* context, std::function<void()> handler) {
  QObject::connect(view.selectionModel(), &QItemSelectionModel::selectionChanged, context,
                   [&view, handler = std::move(handler)] {
                     // A user's click always selects; losing the selection
                     // (Ctrl+click) is no pick.
                     if (codeSelectionDepth > 0 || ItemIndex(view) < 0) return;
                     RunReportingExceptions(handler);
                   });
}

}  // namespace vx
