// SPDX-License-Identifier: MIT
// main_menu.h - the main window's menu bar.
//
//   File:  Quit (Ctrl+Q)
//   Tools: Phrases... (Ctrl+P), Dictionary... (the Dictionary button)
//   Help:  About Vorlandix (version, licence, word list notice), About Qt
//
// The bar sits above the panels: they move, unchanged, into a client area of
// the window's old 614 x 308 size below the bar, and the window grows by the
// bar's height.
#pragma once

#include <QString>

namespace vx {

class TForm1;
class TFormPhrases;

// Adds the menu bar to the main window; call once the panels exist.
void AddMainMenu(TForm1& form);

// The Phrases window of the main window, made at its first use.
TFormPhrases& PhrasesWindow(TForm1& form);

// The text of the About box.
QString AboutText();

}  // namespace vx
