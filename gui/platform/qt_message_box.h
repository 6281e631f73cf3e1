// SPDX-License-Identifier: MIT
// qt_message_box.h - the application's modal boxes and a seam for tests.
//
// Every box the program shows goes through ShowBox, so a test can install a
// MessageBoxRecorder and see the boxes without a person to press OK.
#pragma once

#include <QString>
#include <vector>

namespace vx {

enum class BoxIcon { None, Error };

struct ShownBox {
  QString text;
  QString caption;
  BoxIcon icon = BoxIcon::None;
};

// A modal box owned by the application with an OK button alone.
void ShowBox(const QString& text, const QString& caption, BoxIcon icon);

// The application's message box: no icon.
inline void ApplicationMessageBox(const QString& text, const QString& caption) {
  ShowBox(text, caption, BoxIcon::None);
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
  friend void ShowBox(const QString&, const QString&, BoxIcon);
  std::vector<ShownBox> boxes_;
  MessageBoxRecorder* previous_;
};

}  // namespace vx
