// SPDX-License-Identifier: MIT
// program_windows.cpp - the program's windows made and deleted in order.
#include "gui/app/program_windows.h"

#include "gui/app/main_window.h"
#include "gui/dictionary/dictionary_window.h"
#include "gui/results/results_window.h"

namespace vx {

TWindows::TWindows() {
  try {
    Form1 = new TForm1;
    Form2 = new TForm2;
    Form3 = new TForm3;
  } catch (...) {
    DeleteAll();
    throw;
  }
}

TWindows::~TWindows() { DeleteAll(); }

void TWindows::DeleteAll() {
  delete Form3;
  Form3 = nullptr;
  delete Form2;
  Form2 = nullptr;
  delete Form1;
  Form1 = nullptr;
}

}  // namespace vx
