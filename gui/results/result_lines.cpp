// SPDX-License-Identifier: MIT
// result_lines.cpp - the results of a search as the results list's lines.
#include "gui/results/result_lines.h"

#include <QCoreApplication>
#include <QSize>
#include <cstddef>
#include <string_view>

#include "gui/platform/qt_text.h"
#include "platform/exceptions.h"

namespace vx {

// The bound is checked on the signed index before the cast to size_t, so a negative index raises
// EStringListError instead of wrapping to a huge position.
const SearchResult& TResultLines::Result(int index) const {
  if (index < 0 || index >= Count()) {
    throw EStringListError::IndexOutOfBounds(index);
  }
  return results_[static_cast<size_t>(index)];
}

AnsiString TResultLines::Get(int index) const { return ResultLine(number_, Result(index)); }

QString TResultLines::Text(int index) const {
  const QString mark = QCoreApplication::translate("vx::TForm3", "(dictionary)");
  return ToQString(ResultLine(number_, Result(index), FromQString(mark)));
}

// Inside an Update the row is only stored, because the Update's one model reset tells the view of
// every row added during it. Outside an Update the view is told of this single row at the end.
void TResultLines::Add(const SearchResult& result) {
  if (updateDepth_ > 0) {
    results_.push_back(result);
    return;
  }
  beginInsertRows(QModelIndex(), Count(), Count());
  results_.push_back(result);
  endInsertRows();
}

// Inside an Update no reset of its own is begun, because the Update's reset already covers the
// cleared list and the new number.
void TResultLines::Clear(std::string_view number) {
  if (updateDepth_ > 0) {
    results_.clear();
    number_.assign(number);
    return;
  }
  beginResetModel();
  results_.clear();
  number_.assign(number);
  endResetModel();
}

TResultLines::Update::Update(TResultLines& lines) : lines_(lines) {
  // Only the outermost Update begins the reset and only its end finishes it. For example, depth
  // going 0→1 begins the reset, 1→2 and 2→1 do nothing, and 1→0 ends it.
  if (lines_.updateDepth_++ == 0) lines_.beginResetModel();
}

TResultLines::Update::~Update() {
  if (--lines_.updateDepth_ == 0) lines_.endResetModel();
}

// A flat list has rows only under the invalid root index; any valid parent has none.
int TResultLines::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Count(); }

QVariant TResultLines::data(const QModelIndex& index, int role) const {
  // Text is built only here, for the rows the view asks for. A row at or past Count gives an empty
  // value.
  if (!index.isValid() || index.row() >= Count()) return {};
  switch (role) {
    case Qt::DisplayRole:
      return Text(index.row());
    case Qt::SizeHintRole:
      // Every row reports the same fixed height; the width of 1 is left for the view to stretch.
      return QSize(1, kItemHeight);
    default:
      return {};
  }
}

}  // namespace vx
