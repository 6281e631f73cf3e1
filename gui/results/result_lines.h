// SPDX-License-Identifier: MIT
// result_lines.h - the results of a search, as the lines of a model for the
// results list.
//
// A search for ten nines lists thousands of results, and the generator can
// list far more; the results are kept as the search's records and turned
// into their lines (ResultLine, keypad/number_search.h) only for the rows the
// view paints or the clipboard takes. Appends made inside an Update reach the
// view in one reset instead of one insertion each.
#pragma once

#include <QAbstractListModel>
#include <string_view>
#include <vector>

#include "keypad/number_search.h"
#include "platform/ansi_string.h"

namespace vx {

class TResultLines : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;

  int Count() const { return static_cast<int>(results_.size()); }
  // The number searched; "" before the first search.
  const AnsiString& Number() const { return number_; }
  // The result and its line; both raise EStringListError "List index out of
  // bounds (%d)".
  const SearchResult& Result(int index) const;
  AnsiString Get(int index) const;
  // The line as the list shows it and the clipboard takes it: Get's, with
  // the dictionary mark in the user's language.
  QString Text(int index) const;
  void Add(const SearchResult& result);
  // Empties the list for the results of a search for number.
  void Clear(std::string_view number = {});

  // Batches appends and clears from construction to destruction; the view
  // learns of them once, also when an exception ends the batch early.
  class Update {
   public:
    explicit Update(TResultLines& lines);
    ~Update();
    Update(const Update&) = delete;
    Update& operator=(const Update&) = delete;

   private:
    TResultLines& lines_;
  };

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  // Row height of the list, in pixels.
  static constexpr int kItemHeight = 18;

 private:
  AnsiString number_;
  std::vector<SearchResult> results_;
  int updateDepth_ = 0;
};

}  // namespace vx
