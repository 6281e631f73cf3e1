// SPDX-License-Identifier: MIT
// qt_message_box.h - the application's modal boxes and a seam for tests.
//
// Every box the program shows goes through ShowBox, so a test can install a
// MessageBoxRecorder and see the boxes without a person to press OK.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <vector>

namespace vx {

enum class BoxIcon { None, Error };

struct ShownBox {
  QString text;
  QString caption;
  BoxIcon icon = BoxIcon::None;
  QPointer<QWidget> owner;  // the window the box shows over
};

// A modal box with an OK button alone, over owner (the active window when
// none is given).
void ShowBox(const QString& text, const QString& caption, BoxIcon icon, QWidget* owner = nullptr);

// The application's message box: no icon.
inline void ApplicationMessageBox(const QString& text, const QString& caption) {
  ShowBox(text, caption, BoxIcon::None);
}

// The same over the window that raises it.
inline void WindowMessageBox(QWidget* owner, const QString& text, const QString& caption) {
  ShowBox(text, caption, BoxIcon::None, owner);
}

// While one is alive, boxes are recorded here instead of being shown.
// Recorders nest; the newest one records.
class MessageBoxRecorder {
 public:
  MessageBoxRecorder();
  ~MessageBoxRecorder();
  MessageBoxRecorder(const MessageBoxRecorder&) = delete;
  MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

  const std::vector<ShownBox>& Boxes() const { return boxes_; }
  void Clear() { boxes_.clear(); }

 private:
  friend void ShowBox(const QString&, const QString&, BoxIcon, QWidget*);
  std::vector<ShownBox> boxes_;
  MessageBoxRecorder* previous_;
};

}  // namespace vx
