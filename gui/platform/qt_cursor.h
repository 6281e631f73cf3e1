// SPDX-License-Identifier: MIT
// qt_cursor.h - the hourglass cursor of a long operation.
#pragma once

#include <QApplication>
#include <QCursor>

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

}  // namespace vx
