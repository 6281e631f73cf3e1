// SPDX-License-Identifier: MIT
// dictionary_grid_model.cpp - the dictionary window's entries as a table.
#include "gui/dictionary/dictionary_grid_model.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstddef>

#include "gui/platform/qt_text.h"
#include "keypad/keypad_code.h"
#include "platform/string_list.h"

namespace vx {

void DictionaryGridModel::Reset(const TStringList* list, const std::vector<uint32_t>* rows,
                                const KeypadLayout& layout) {
  // Inside begin/endResetModel, so views drop every index they hold. Passing nullptr for list or
  // rows leaves the model with no rows.
  beginResetModel();
  list_ = list;
  rows_ = rows;
  layout_ = &layout;
  // Cached digits belong to row numbers of the old rows and layout, so they are cleared with them.
  digits_.clear();
  computed_ = 0;
  endResetModel();
}

int DictionaryGridModel::rowCount(const QModelIndex& parent) const {
  // A flat table: any valid parent has no rows.
  if (parent.isValid() || list_ == nullptr || rows_ == nullptr) return 0;
  return static_cast<int>(rows_->size());
}

int DictionaryGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

AnsiString DictionaryGridModel::CellText(int column, int row) const {
  // rowCount is 0 while either pointer is null, so this check also keeps the pointers below from
  // being used unset.
  if (row < 0 || row >= rowCount()) return {};
  // A list changed under the rows shows no stale index's neighbour's text.
  const uint32_t index = (*rows_)[static_cast<size_t>(row)];
  if (index >= static_cast<uint32_t>(list_->Count())) return {};
  const AnsiString& entry = (*list_)[static_cast<int>(index)];
  if (column == 0) return entry;
  // try_emplace inserts an empty string only for a row not seen yet; computing is then true, and
  // each row's digits are worked out once until the next Reset.
  const auto [digits, computing] = digits_.try_emplace(row);
  if (computing) {
    digits->second = WordToNumber(entry, *layout_);
    ++computed_;
  }
  return digits->second;
}

QVariant DictionaryGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || role != Qt::DisplayRole) return {};
  return ToQString(CellText(index.column(), index.row()));
}

QVariant DictionaryGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Only horizontal display text; vertical header sections have no text.
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  // The dictionary window's words.
  return section == 0 ? QCoreApplication::translate("vx::TForm2", "Word")
                      : QCoreApplication::translate("vx::TForm2", "Tel. number");
}

}  // namespace vx
