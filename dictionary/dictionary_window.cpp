// dictionary_window.cpp - the dictionary window.
#include "dictionary/dictionary_window.h"

namespace vx {

TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* parent) : QWidget(parent) {
  setObjectName("Form2");
  setWindowTitle("Dictionary");
}

}  // namespace vx
