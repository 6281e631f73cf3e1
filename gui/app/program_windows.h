// SPDX-License-Identifier: MIT
// program_windows.h - the owner of the program's three windows.
//
// Start-up, the window tests and the window benchmarks all make the windows
// the same way: the main window first (it makes the lists the others share),
// then the dictionary and results windows, each in its global (Form1, Form2,
// Form3). They go in the reverse order, and each global is cleared as its
// window goes. The Phrases window is no part of this: the main window makes
// it at its first use and deletes it with itself.
#pragma once

namespace vx {

class TWindows {
 public:
  // Makes Form1, Form2 and Form3, hidden; should one fail, those already
  // made are deleted again.
  TWindows();
  ~TWindows();
  TWindows(const TWindows&) = delete;
  TWindows& operator=(const TWindows&) = delete;

 private:
  static void DeleteAll();
};

}  // namespace vx
