// SPDX-License-Identifier: MIT
// result_lines.cpp - the lines of the results list.
#include "gui/results/result_lines.h"

#include <QSize>

#include "platform/exceptions.h"
#include "gui/platform/qt_text.h"

namespace vx {

const AnsiString& TResultLines::Get(int index) const {
  if (index < 0 || index >= Count()) {
    throw EStringListError::IndexOutOfBounds(index);
  }
  return lines_[static_cast<size_t>(index)];
}

void TResultLines::Add(const AnsiString& line) {
  if (updateDepth_ > 0) {
    lines_.push_back(line);
    return;
  }
  beginInsertRows(QModelIndex(), Count(), Count());
  lines_.push_back(line);
  endInsertRows();
}

void TResultLines::Clear() {
  if (updateDepth_ > 0) {
    lines_.clear();
    return;
  }
  beginResetModel();
  lines_.clear();
  endResetModel();
}

TResultLines::Update::Update(TResultLines& lines) : lines_(lines) {
  if (lines_.updateDepth_++ == 0) lines_.beginResetModel();
}

TResultLines::Update::~Update() {
  if (--lines_.updateDepth_ == 0) lines_.endResetModel();
}

int TResultLines::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Count(); }

QVariant TResultLines::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= Count()) return {};
  switch (role) {
    case Qt::DisplayRole:
      return ToQString(lines_[static_cast<size_t>(index.row())]);
    case Qt::SizeHintRole:
      return QSize(1, kItemHeight);
    default:
      return {};
  }
}

}  // namespace vx
