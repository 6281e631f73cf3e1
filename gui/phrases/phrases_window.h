// SPDX-License-Identifier: MIT
// phrases_window.h - the Phrases window: the best ways to spell the whole
// telephone number with words, best first; choosing one hands it out
// (spellingChosen) for the letter pickers, as a line of the search results
// does.
//
//   EditNumber (digits, letters, separators; dialed as `dial` does)
//     ── Spell ──> PhraseSpeller (phrases/) ──> ListSpellings, lCount
//   ListSpellings choice ──> spellingChosen(number, letters), or for a number
//     longer than the main window's ten digits a word in LabelStatus
#pragma once

#include <QWidget>
#include <cstddef>
#include <vector>

#include "phrases/phrase_speller.h"
#include "platform/ansi_string.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace vx {

class Lexicon;

class TFormPhrases : public QWidget {
  Q_OBJECT
 public:
  // How many spellings the window lists.
  static constexpr size_t kListed = 100;

  // dictionary must outlive the window.
  explicit TFormPhrases(Lexicon& dictionary, QWidget* parent = nullptr);
  ~TFormPhrases() override;

  // What Tools > Phrases does: takes the main window's number (when it is
  // not empty), spells it and brings the window to the front. Without
  // activate the window is shown and raised but the focus stays where it
  // is. (A number chosen in Find a Number activates it too: the window
  // that opens on top takes the keyboard, so Esc closes what is seen.)
  void ShowPhrases(const AnsiString& number, bool activate = true);

  // The dictionary now holds other entries: an open window spells its
  // number again with them (also one that waited, empty under the
  // hourglass, for the start's dictionary); a closed one forgets the old
  // spellings.
  void DictionaryChanged();

  void ButtonSpellClick(QObject* Sender = nullptr);
  void ListSpellingsClick(QObject* Sender = nullptr);
  void EditNumberChange(QObject* Sender = nullptr);
  void ButtonCloseClick(QObject* Sender = nullptr);

  // The spellings now listed.
  const std::vector<Spelling>& Spellings() const { return spellings_; }

 signals:
  // The spelling the user chose: the number spelled and its letters and
  // kept digits, without the dashes between the words.
  void spellingChosen(const AnsiString& number, const AnsiString& letters);

 private:
  void SetStatus(const QString& text);

  // The controls, by the names the window was designed with; other code
  // finds them by these object names.
  QLabel* LabelNumber;
  QLineEdit* EditNumber;
  QPushButton* ButtonSpell;
  QTreeWidget* ListSpellings;
  QLabel* lCount;
  QLabel* LabelStatus;  // what became of the last choice or what is wrong with the number
  QPushButton* ButtonClose;

  Lexicon& dictionary_;
  std::vector<Spelling> spellings_;
  AnsiString spelledNumber_;
};

}  // namespace vx
