// SPDX-License-Identifier: MIT
// qt_message_box.cpp - the application's modal boxes.
#include "gui/platform/qt_message_box.h"

#include <QMessageBox>

namespace vx {

namespace {
MessageBoxRecorder* activeRecorder = nullptr;
}

MessageBoxRecorder::MessageBoxRecorder() : previous_(activeRecorder) { activeRecorder = this; }

MessageBoxRecorder::~MessageBoxRecorder() { activeRecorder = previous_; }

void ShowBox(const QString& text, const QString& caption, BoxIcon icon) {
  if (activeRecorder) {
    activeRecorder->boxes_.push_back({text, caption, icon});
    return;
  }
  // No parent: the box belongs to the application, not to one window.
  QMessageBox box(icon == BoxIcon::Error ? QMessageBox::Critical : QMessageBox::NoIcon, caption, text,
                  QMessageBox::Ok);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace vx
