// SPDX-License-Identifier: MIT
// program_windows.h - the owner of the program's windows, and the one place
// that knows them all.
//
// Start-up, the window tests and the window benchmarks all make the windows
// the same way: the main window, the dictionary window and the results
// window over one dictionary, hidden; they go in the reverse order. The
// Phrases and Find a Number windows are made at their first use, as a child of the main window,
// and goes with it. Each of the other windows opens beside the main window
// at its first showing (TWindowPlacer), clear of those already open, stays
// above it (a dialog-type window with the main window as its transient
// parent), and keeps the place the user gives it.
//
// The windows know nothing of each other; the owner connects them:
//
//   main window  dictionaryRequested ──> dictionary window shown
//                searchRequested(number) ──> results window Search(number)
//                phrasesRequested ──> Phrases window ShowPhrases(main number)
//                findNumberRequested ──> Find a Number window ShowFind
//   results window  lettersChosen(letters) ──> main window ShowLetters(letters)
//   Phrases window  spellingChosen(number, letters)
//                                  ──> main window ShowLetters(letters, number)
//   Find a Number window  numberChosen(number) ──> Phrases window ShowPhrases(number)
//   dictionary window  wordChosen(word) ──> main window ConvertWord(word)
//   Tools > Language  dictionaryChanged ──> the main window's pickers take
//                     the new keys; the dictionary, results and
//                     Phrases windows show the new entries; a ranking of
//                     the Find a Number window refuses a switch, and one
//                     begun while the new entries load is cancelled first
//   the start's dictionary handed over after the window is up: the same
//                     dictionaryChanged; what was asked for before (a
//                     search, spellings, a ranking, the dictionary's list)
//                     is answered then, with the entries of its language
#pragma once

#include <memory>

namespace vx {

class DictionaryPreload;
class Lexicon;
class TForm1;
class TForm2;
class TForm3;
class TFormPhrases;
class TFormFindNumber;
class TLanguageMenu;
class TWindowPlacer;

class TWindows {
 public:
  // dictionary must outlive the windows.
  explicit TWindows(Lexicon& dictionary);
  ~TWindows();
  TWindows(const TWindows&) = delete;
  TWindows& operator=(const TWindows&) = delete;

  TForm1& Main() { return *main_; }
  TForm2& Dictionary() { return *dictionary_; }
  TForm3& Results() { return *results_; }
  // Made at the first call.
  TFormPhrases& Phrases();
  TFormFindNumber& FindNumber();
  TLanguageMenu& Languages() { return *languages_; }

  // The start-up: the main window's first showing takes the dictionary
  // from preload (which must outlive the windows), in the language the
  // preload was asked for.
  void UsePreload(DictionaryPreload& preload);

 private:
  Lexicon& lexicon_;
  // Declared in the order they are made, so that they go in the reverse.
  std::unique_ptr<TForm1> main_;
  std::unique_ptr<TForm2> dictionary_;
  std::unique_ptr<TForm3> results_;
  TFormPhrases* phrases_ = nullptr;        // a child of main_
  TFormFindNumber* findNumber_ = nullptr;  // a child of main_
  TLanguageMenu* languages_ = nullptr;     // a child of main_
  TWindowPlacer* placer_ = nullptr;        // a child of main_
};

}  // namespace vx
