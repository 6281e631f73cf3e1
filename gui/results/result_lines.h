// SPDX-License-Identifier: MIT
// result_lines.h - the lines of the results list, as a model for its view.
//
// A search for ten nines lists thousands of lines, and the generator can
// list far more; the lines are kept as Windows-1250 text and turned into
// QString only for the rows the view paints. Appends made inside an Update
// reach the view in one reset instead of one insertion each.
#pragma once

#include <QAbstractListModel>
#include <vector>

#include "platform/ansi_string.h"

namespace vx {

class TResultLines : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;

  int Count() const { return static_cast<int>(lines_.size()); }
  // Raises EStringListError "List index out of bounds (%d)".
  const AnsiString& Get(int index) const;
  void Add(const AnsiString& line);
  void Clear();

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
  std::vector<AnsiString> lines_;
  int updateDepth_ = 0;
};

}  // namespace vx
