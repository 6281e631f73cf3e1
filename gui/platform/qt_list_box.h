// SPDX-License-Identifier: MIT
// qt_list_box.h - list boxes as the windows' logic expects them.
//
// A list box has one selected item or none (its item index, -1 for none).
// Its click handler runs only when the user changes the selection with the
// mouse or the keys; a selection set by code raises nothing, so a handler
// may set selections freely and then call whatever it means to call.
#pragma once

#include <QtGlobal>
#include <functional>
#include <string_view>

#include "platform/ansi_string.h"

class QAbstractItemView;
class QObject;

namespace vx {

int ItemCount(const QAbstractItemView& view);

// The selected row, or -1 when nothing is selected.
int ItemIndex(const QAbstractItemView& view);

// Selects the row (-1 clears the selection) without raising the click handler.
void SetItemIndex(QAbstractItemView& view, int index);

// Raises EStringListError "List index out of bounds (%d)" for a row outside the list.
AnsiString ItemText(const QAbstractItemView& view, int index);

// The first row equal to text under the case-blind comparison, or -1.
int IndexOfItem(const QAbstractItemView& view, std::string_view text);

// Runs handler when the user selects an item. Connect after the view has its
// model: the connection is to the view's current selection model.
void ConnectUserSelection(QAbstractItemView& view, QObject* context, std::function<void()> handler);

// Changes to items or selections made while one is alive are code's, not the
// user's, and raise no click handler.
class CodeSelectionScope {
 public:
  CodeSelectionScope();
  ~CodeSelectionScope();
  CodeSelectionScope(const CodeSelectionScope&) = delete;
  CodeSelectionScope& operator=(const CodeSelectionScope&) = delete;
};

}  // namespace vx
