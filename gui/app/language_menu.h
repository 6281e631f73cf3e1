// SPDX-License-Identifier: MIT
// language_menu.h - Tools > Language: which installed dictionary the
// windows use, switched off the window's thread.
//
//   Language entry chosen ──> MaySwitch? ──> a background task
//       (gui/platform/background_task.h):
//       LoadDictionaryWithIndex (dictionary_preload.h), the hourglass on,
//       the windows usable with the dictionary in use meanwhile
//   task done ──> BeforeReplace ──> the lexicon adopts the entries
//       ──> the choice remembered ──> dictionaryChanged (the windows refresh)
//       ──> a box naming the file, when it failed and English took its place
//
// The start-up's preload (the remembered dictionary, or the locale's) ends
// the same way once the main window's first showing has taken it, which may
// be after the window is up: until then the menu checks the language to
// come and waits, as during a switch.
#pragma once

#include <QObject>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dictionary/language_dictionaries.h"
#include "gui/app/dictionary_preload.h"
#include "gui/platform/background_task.h"

class QActionGroup;
class QWidget;

namespace vx {

class HourglassCursor;
class Lexicon;

class TLanguageMenu : public QObject {
  Q_OBJECT
 public:
  // The menu goes into mainWindow's Tools menu when that first opens,
  // listing the dictionaries installed then, so that the start does not
  // wait for the folder; English is in use until Start or a choice says
  // otherwise. dictionary and mainWindow must outlive the menu.
  TLanguageMenu(Lexicon& dictionary, QWidget& mainWindow);
  // Waits for a switch under way.
  ~TLanguageMenu() override;

  // The dictionary in use.
  const LanguageDictionary& Current() const { return current_; }
  // True while a chosen dictionary is being loaded.
  bool Switching() const { return switch_.Running(); }
  // The entries, one a dictionary (made now if the Tools menu never opened).
  QActionGroup& Entries();

  // Asked before a switch begins: false refuses it (having said why).
  std::function<bool()> MaySwitch;
  // Called just before the lexicon's entries are replaced: from then on,
  // nothing may read them on another thread.
  std::function<void()> BeforeReplace;
  // Asked when a switch begins: true when the phrase speller's index is to
  // be made on the worker too (a window that spells is in use).
  std::function<bool()> WantsPhrases;

  // What choosing an entry does: loads code's dictionary off the window's
  // thread while the hourglass shows; the dictionary in use stays until
  // the new one is ready.
  void Choose(const std::string& code);
  // The start-up: preload loads the dictionary to start with; when the
  // first showing takes it (or its load fails), the menu and the windows
  // follow as after a switch.
  void Start(DictionaryPreload& preload);

 signals:
  // The lexicon now holds the entries of Current().
  void dictionaryChanged();
  // A switch ended, the new dictionary or English in use.
  void switchFinished();

 private:
  // The end of a switch: the dictionary loaded, or what its load raised.
  void Finish(std::unique_ptr<LoadedDictionary> loaded, std::exception_ptr failure);
  void Adopted(const LoadedDictionary& loaded);
  void Check(const std::string& code);

  Lexicon& dictionary_;
  QWidget& mainWindow_;
  std::vector<LanguageDictionary> installed_;
  LanguageDictionary current_;
  QActionGroup* entries_ = nullptr;
  BackgroundTask<std::unique_ptr<LoadedDictionary>> switch_;
  std::unique_ptr<HourglassCursor> hourglass_;
  // Says, once in the program's run, that the choice of language is not
  // kept: the settings file could not be written, or is not to be touched.
  void TellNotKept();

  // Whether English, put in place of a file that failed, could be remembered.
  bool fallbackSaved_ = true;
  bool toldNotKept_ = false;
};

}  // namespace vx
