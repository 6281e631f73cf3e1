// SPDX-License-Identifier: MIT
// dictionary_grid_model.h - the dictionary window's entries as a table for
// its grid.
//
// The model shows the filtered entries, row r the entry at rows[r]; the
// digits column is computed when the view first asks for a cell and kept
// until the next Reset. The header row ("Word", "Tel. number") is the
// model's header data, which the view's header shows; it is there whatever
// the entries, none included.
#pragma once

#include <QAbstractTableModel>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "keypad/keypad_layout.h"
#include "platform/ansi_string.h"

namespace vx {

class TStringList;

// The filtered entries as a table: column 0 the entry, column 1 its digits.
class DictionaryGridModel : public QAbstractTableModel {
 public:
  explicit DictionaryGridModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

  // Shows the entries of list at the indexes rows (both must outlive the
  // model or the next Reset).
  // The digits are those of layout's keys (the dictionary's language's).
  void Reset(const TStringList* list, const std::vector<uint32_t>* rows,
             const KeypadLayout& layout = EnglishKeypad());

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // Text of a cell by row (0 = the first entry shown); "" outside the list.
  AnsiString CellText(int column, int row) const;
  // How many digits cells have been computed since the last Reset.
  int ComputedDigitCells() const { return computed_; }

 private:
  const TStringList* list_ = nullptr;
  const std::vector<uint32_t>* rows_ = nullptr;
  const KeypadLayout* layout_ = &EnglishKeypad();
  // Only the cells shown, by row: a list of a million words costs what a
  // screen of them does.
  mutable std::unordered_map<int, AnsiString> digits_;
  mutable int computed_ = 0;
};

}  // namespace vx
