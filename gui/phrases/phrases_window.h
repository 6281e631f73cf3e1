// SPDX-License-Identifier: MIT
// phrases_window.h - the Phrases window: the best ways to spell the whole
// telephone number with words, best first; choosing one sets the main
// window's letter pickers and composed word to it, as a line of the search
// results does.
//
//   EditNumber ── Spell ──> PhraseSpeller (phrases/) ──> ListSpellings, lCount
//   ListSpellings choice ──> Form1's number field, Convert, pickers, Edit3
#pragma once

#include <QWidget>
#include <cstdint>
#include <memory>
#include <vector>

#include "phrases/phrase_speller.h"
#include "platform/ansi_string.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace vx {

class PhraseIndex;
class TStringList;

class TFormPhrases : public QWidget {
 public:
  // How many spellings the window lists.
  static constexpr size_t kListed = 100;

  explicit TFormPhrases(QWidget* parent = nullptr);
  ~TFormPhrases() override;

  QLabel* LabelNumber;
  QLineEdit* EditNumber;
  QPushButton* ButtonSpell;
  QTreeWidget* ListSpellings;
  QLabel* lCount;
  QPushButton* ButtonClose;

  // What Tools > Phrases does: takes the main window's number (when it has
  // one), spells it and brings the window to the front.
  void ShowPhrases();

  void ButtonSpellClick(QObject* Sender = nullptr);
  void ListSpellingsClick(QObject* Sender = nullptr);
  void EditNumberChange(QObject* Sender = nullptr);
  void ButtonCloseClick(QObject* Sender = nullptr);

  // The spellings now listed.
  const std::vector<Spelling>& Spellings() const { return spellings_; }

 private:
  const PhraseIndex& Index();

  std::vector<Spelling> spellings_;
  AnsiString spelledNumber_;
  // Built from the main window's dictionary at the first spelling, and again
  // only should that dictionary change.
  std::unique_ptr<PhraseIndex> index_;
  const TStringList* indexedList_ = nullptr;
  uint64_t indexedChanges_ = 0;
};

}  // namespace vx
