// SPDX-License-Identifier: MIT
// program_windows.cpp - the program's windows made, connected and deleted in order.
#include "gui/app/program_windows.h"

#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <QPointer>
#include <map>
#include <utility>
#include <vector>

#include "gui/app/dictionary_preload.h"
#include "gui/app/language_menu.h"
#include "gui/app/main_window.h"
#include "gui/dictionary/dictionary_window.h"
#include "gui/find/find_window.h"
#include "gui/phrases/phrases_window.h"
#include "gui/platform/qt_application.h"
#include "gui/platform/qt_message_box.h"
#include "gui/platform/qt_window_place.h"
#include "gui/results/results_window.h"

namespace vx {

namespace {

void BringToFront(QWidget& window) {
  window.show();
  window.raise();
  window.activateWindow();
}

}  // namespace

// Places each window it watches beside the main window at its first showing,
// clear of the others that are open, and keeps it with the main window;
// later showings find it where the user left it.
class TWindowPlacer : public QObject {
 public:
  explicit TWindowPlacer(TForm1& main) : QObject(&main), main_(main) {}
  // Call before window is first shown.
  void Watch(QWidget& window, PlaceSide side) {
    MakeSecondaryWindow(window);
    sides_[&window] = side;
    watched_.push_back(&window);
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show) return false;
    const auto found = sides_.find(watched);
    if (found == sides_.end()) return false;
    auto* window = static_cast<QWidget*>(watched);
    QList<QRect> open;
    for (const QPointer<QWidget>& other : watched_) {
      if (other != nullptr && other != window && other->isVisible()) open << other->frameGeometry();
    }
    KeepWith(*window, main_);
    PlaceBeside(*window, main_, main_.NumberPanelRect(), found->second, open);
    sides_.erase(found);
    window->removeEventFilter(this);
    return false;
  }

 private:
  TForm1& main_;
  std::map<QObject*, PlaceSide> sides_;     // the windows not shown yet
  std::vector<QPointer<QWidget>> watched_;  // every window watched, in order
};

TWindows::TWindows(Lexicon& dictionary)
    : lexicon_(dictionary),
      main_(std::make_unique<TForm1>(dictionary)),
      dictionary_(std::make_unique<TForm2>(dictionary)),
      results_(std::make_unique<TForm3>(dictionary)) {
  // Closing the main window ends the program even while the others are open.
  dictionary_->setAttribute(Qt::WA_QuitOnClose, false);
  results_->setAttribute(Qt::WA_QuitOnClose, false);

  TForm1& main = *main_;
  // The results and the Phrases window change the pickers and open on the
  // right; the dictionary and Find a Number on the left.
  placer_ = new TWindowPlacer(main);
  placer_->Watch(*results_, PlaceSide::kRight);
  placer_->Watch(*dictionary_, PlaceSide::kLeft);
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

  languages_ = new TLanguageMenu(dictionary, main);
  main.DictionaryInUse = [this] { return &languages_->Current(); };
  languages_->MaySwitch = [this] {
    if (findNumber_ == nullptr || !findNumber_->Running()) return true;
    ApplicationMessageBox(
        QCoreApplication::translate("TWindows",
                                    "Find a Number is still ranking numbers with the dictionary in "
                                    "use. Cancel it or wait for it to finish, then choose the "
                                    "language again."),
        ApplicationTitle());
    return false;
  };
  languages_->WantsPhrases = [this] { return phrases_ != nullptr || findNumber_ != nullptr; };
  languages_->BeforeReplace = [this] {
    if (findNumber_ != nullptr) findNumber_->StopFinding();
  };
  QObject::connect(languages_, &TLanguageMenu::dictionaryChanged, &main, [this] {
    const LanguageDictionary& language = languages_->Current();
    main_->LanguageChanged();
    dictionary_->DictionaryChanged(language.code == BuiltInLanguage().code ? AnsiString() : language.ownName);
    results_->DictionaryChanged();
    if (phrases_ != nullptr) phrases_->DictionaryChanged();
    if (findNumber_ != nullptr) findNumber_->DictionaryChanged();
  });
}

void TWindows::UsePreload(DictionaryPreload& preload) {
  main_->Preload = &preload;
  languages_->Start(preload);
}

TWindows::~TWindows() {
  // First, so that a switch under way ends before the windows go.
  delete std::exchange(languages_, nullptr);
  results_.reset();
  dictionary_.reset();
  main_.reset();
}

TFormPhrases& TWindows::Phrases() {
  if (phrases_ == nullptr) {
    phrases_ = new TFormPhrases(lexicon_, main_.get());
    placer_->Watch(*phrases_, PlaceSide::kRight);
    QObject::connect(
        phrases_, &TFormPhrases::spellingChosen, main_.get(),
        [this](const AnsiString& number, const AnsiString& letters) { main_->ShowLetters(letters, number); });
  }
  return *phrases_;
}

TFormFindNumber& TWindows::FindNumber() {
  if (findNumber_ == nullptr) {
    findNumber_ = new TFormFindNumber(lexicon_, main_.get());
    placer_->Watch(*findNumber_, PlaceSide::kLeft);
    QObject::connect(findNumber_, &TFormFindNumber::numberChosen, main_.get(),
                     [this](const AnsiString& number) { Phrases().ShowPhrases(number); });
  }
  return *findNumber_;
}

}  // namespace vx
