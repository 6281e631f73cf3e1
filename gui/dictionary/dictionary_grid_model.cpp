// SPDX-License-Identifier: MIT
// dictionary_grid_model.cpp - the dictionary window's entries as a table.
#include "gui/dictionary/dictionary_grid_model.h"

#include <QCoreApplication>
#include <algorithm>

#include "gui/platform/qt_text.h"
#include "keypad/keypad_code.h"
#include "platform/string_list.h"

namespace vx {

void DictionaryGridModel::Reset(const TStringList* list) {
  beginResetModel();
  list_ = list;
  digits_.assign(static_cast<size_t>(rowCount()), std::nullopt);
  computed_ = 0;
  endResetModel();
}

int DictionaryGridModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid() || list_ == nullptr) return 0;
  return std::max(0, list_->Count() - 1);
}

int DictionaryGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

AnsiString DictionaryGridModel::CellText(int column, int gridRow) const {
  if (list_ == nullptr || gridRow < 1 || gridRow >= list_->Count()) return {};
  const AnsiString& entry = (*list_)[gridRow];
  if (column == 0) return entry;
  auto& digits = digits_[static_cast<size_t>(gridRow - 1)];
  if (!digits) {
    digits = WordToNumber(entry);
    ++computed_;
  }
  return *digits;
}

QVariant DictionaryGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || role != Qt::DisplayRole) return {};
  return ToQString(CellText(index.column(), index.row() + 1));
}

QVariant DictionaryGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  // The dictionary window's words.
  return section == 0 ? QCoreApplication::translate("vx::TForm2", "Word")
                      : QCoreApplication::translate("vx::TForm2", "Tel. number");
}

}  // namespace vx
