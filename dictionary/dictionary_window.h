// dictionary_window.h - the dictionary window (for now an empty window that
// exists hidden from start-up, so the main window's Dictionary button has
// something to show).
#pragma once

#include <QWidget>

namespace vx {

class TForm2 : public QWidget {
 public:
  explicit TForm2(QWidget* parent = nullptr);
};

extern TForm2* Form2;

}  // namespace vx
