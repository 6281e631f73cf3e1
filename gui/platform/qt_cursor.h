// SPDX-License-Identifier: MIT
// qt_cursor.h - the hourglass cursor of a long operation.
#pragma once

#include <QApplication>
#include <QCursor>
#include <QWidget>

namespace vx {

// Shows the hourglass from construction to destruction, so that every way
// out of an operation, an exception included, brings the default cursor back.
class HourglassCursor {
 public:
  HourglassCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
  ~HourglassCursor() { QApplication::restoreOverrideCursor(); }
  HourglassCursor(const HourglassCursor&) = delete;
  HourglassCursor& operator=(const HourglassCursor&) = delete;
};

// The hourglass over one view alone, while what it is to show waits for the
// dictionary's entries; everywhere else the program is as usable as ever.
inline void ShowWaiting(QWidget& view, bool waiting) {
  if (waiting) {
    view.setCursor(Qt::WaitCursor);
  } else {
    view.unsetCursor();
  }
}

}  // namespace vx
