// SPDX-License-Identifier: MIT
// qt_message_box.cpp - the application's modal boxes.
#include "gui/platform/qt_message_box.h"

#include <QApplication>
#include <QMessageBox>

namespace vx {

namespace {
MessageBoxRecorder* activeRecorder = nullptr;
}

MessageBoxRecorder::MessageBoxRecorder() : previous_(activeRecorder) { activeRecorder = this; }

MessageBoxRecorder::~MessageBoxRecorder() { activeRecorder = previous_; }

void ShowBox(const QString& text, const QString& caption, BoxIcon icon, QWidget* owner) {
  if (owner == nullptr) owner = QApplication::activeWindow();
  if (activeRecorder) {
    activeRecorder->boxes_.push_back({text, caption, icon, owner});
    return;
  }
  // Over its window, so that it shows where the user is looking.
  QMessageBox box(icon == BoxIcon::Error ? QMessageBox::Critical : QMessageBox::NoIcon, caption, text,
                  QMessageBox::Ok, owner);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace vx
