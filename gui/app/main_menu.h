// SPDX-License-Identifier: MIT
// main_menu.h - the main window's menu bar.
//
//   File:  Quit (Ctrl+Q)
//   Tools: Phrases... (Ctrl+P), Dictionary... (the Dictionary button)
//   Help:  About Vorlandix (version, licence, word list notice), About Qt
//
// The bar sits above the panels: they move, unchanged, into a client area of
// the window's designed size (TForm1::kClientWidth x kClientHeight) below
// the bar, and the window grows by the bar's height.
#pragma once

#include <QString>

namespace vx {

class TForm1;

// Adds the menu bar to the main window; call once the panels exist.
// Tools > Phrases raises the window's phrasesRequested.
void AddMainMenu(TForm1& form);

// The text of the About box.
QString AboutText();

}  // namespace vx
