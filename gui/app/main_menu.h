// SPDX-License-Identifier: MIT
// main_menu.h - the main window's menu bar.
//
//   File:  Quit (Ctrl+Q)
//   Tools: Phrases... (Ctrl+P), Find a Number... (Ctrl+F), Dictionary... (the
//          Dictionary button), Language > one entry per installed
//          dictionary (added by AddLanguageMenu)
//   Help:  About Vorlandix (version, licence, word list notice), About Qt
//
// The bar sits above the panels: they move, unchanged, into a client area of
// the window's designed size below the bar, and the window grows by the
// bar's height.
#pragma once

#include <QString>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "dictionary/language_dictionaries.h"

class QActionGroup;
class QWidget;

namespace vx {

// What the Tools menu's items do; File > Quit closes the window, and the
// Help menu's items show their boxes.
struct MainMenuHandlers {
  std::function<void()> phrases;
  std::function<void()> findNumber;
  std::function<void()> dictionary;
  // The dictionary in use, which the About box names (none: the built-in one).
  std::function<const LanguageDictionary*()> dictionaryInUse;
};

// Adds the menu bar to the main window; call once the panels exist and the
// window has its designed size, which becomes the client area's.
void AddMainMenu(QWidget& form, std::initializer_list<QWidget*> panels, const MainMenuHandlers& handlers);

// Adds Tools > Language to the bar AddMainMenu made: one checkable entry
// per dictionary, by the language's own name, current's checked; choosing
// one calls chosen with its code. The entries are the group's actions, in
// the order of dictionaries, each named "ActionLanguage_CODE".
QActionGroup* AddLanguageMenu(QWidget& form, const std::vector<LanguageDictionary>& dictionaries,
                              const std::string& current,
                              const std::function<void(const std::string&)>& chosen);

// The text of the About box; a dictionary in use other than the built-in
// English one is named with its source and where its licence is.
QString AboutText(const LanguageDictionary* inUse = nullptr);

}  // namespace vx
