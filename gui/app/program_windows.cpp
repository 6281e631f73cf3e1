// SPDX-License-Identifier: MIT
// program_windows.cpp - the program's windows made, connected and deleted in order.
#include "gui/app/program_windows.h"

#include "gui/app/main_window.h"
#include "gui/dictionary/dictionary_window.h"
#include "gui/find/find_window.h"
#include "gui/phrases/phrases_window.h"
#include "gui/results/results_window.h"

namespace vx {

namespace {

void BringToFront(QWidget& window) {
  window.show();
  window.raise();
  window.activateWindow();
}

}  // namespace

TWindows::TWindows(Lexicon& dictionary)
    : lexicon_(dictionary),
      main_(std::make_unique<TForm1>(dictionary)),
      dictionary_(std::make_unique<TForm2>(dictionary)),
      results_(std::make_unique<TForm3>(dictionary)) {
  // Closing the main window ends the program even while the others are open.
  dictionary_->setAttribute(Qt::WA_QuitOnClose, false);
  results_->setAttribute(Qt::WA_QuitOnClose, false);

  TForm1& main = *main_;
  QObject::connect(&main, &TForm1::dictionaryRequested, dictionary_.get(),
                   [this] { BringToFront(*dictionary_); });
  QObject::connect(&main, &TForm1::searchRequested, results_.get(),
                   [this](const AnsiString& number) { results_->Search(number); });
  QObject::connect(&main, &TForm1::phrasesRequested, &main,
                   [this] { Phrases().ShowPhrases(main_->Number()); });
  QObject::connect(&main, &TForm1::findNumberRequested, &main, [this] { FindNumber().ShowFind(); });
  QObject::connect(results_.get(), &TForm3::lettersChosen, &main,
                   [&main](const AnsiString& letters) { main.ShowLetters(letters); });
  QObject::connect(dictionary_.get(), &TForm2::wordChosen, &main,
                   [&main](const AnsiString& word) { main.ConvertWord(word); });
}

TWindows::~TWindows() {
  results_.reset();
  dictionary_.reset();
  main_.reset();
}

TFormPhrases& TWindows::Phrases() {
  if (phrases_ == nullptr) {
    phrases_ = new TFormPhrases(lexicon_, main_.get());
    QObject::connect(
        phrases_, &TFormPhrases::spellingChosen, main_.get(),
        [this](const AnsiString& number, const AnsiString& letters) { main_->ShowLetters(letters, number); });
  }
  return *phrases_;
}

TFormFindNumber& TWindows::FindNumber() {
  if (findNumber_ == nullptr) {
    findNumber_ = new TFormFindNumber(lexicon_, main_.get());
    QObject::connect(findNumber_, &TFormFindNumber::numberChosen, main_.get(),
                     [this](const AnsiString& number) { Phrases().ShowPhrases(number); });
  }
  return *findNumber_;
}

}  // namespace vx
