// SPDX-License-Identifier: MIT
// language_menu.cpp - choosing the dictionary, loaded off the window's thread.
#include "gui/app/language_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QDir>
#include <QMenu>
#include <QWidget>
#include <utility>

#include "gui/app/dictionary_preload.h"
#include "gui/app/language_setting.h"
#include "gui/app/main_menu.h"
#include "gui/platform/qt_application.h"
#include "gui/platform/qt_cursor.h"
#include "gui/platform/qt_message_box.h"
#include "lexicon/lexicon.h"

namespace vx {

namespace {

// The failure's message as a sentence.
QString Sentence(const std::string& message) {
  QString text = QString::fromLocal8Bit(message);
  if (!text.isEmpty()) text[0] = text[0].toUpper();
  if (!text.endsWith('.')) text += '.';
  return text;
}

}  // namespace

TLanguageMenu::TLanguageMenu(Lexicon& dictionary, QWidget& mainWindow)
    : QObject(&mainWindow),
      dictionary_(dictionary),
      mainWindow_(mainWindow),
      current_(DictionaryOf("en", {})) {
  if (auto* tools = mainWindow.findChild<QMenu*>("MenuTools")) {
    connect(tools, &QMenu::aboutToShow, this, [this] { Entries(); });
  }
}

QActionGroup& TLanguageMenu::Entries() {
  if (entries_ == nullptr) {
    installed_ = InstalledDictionaries();
    // While the start's dictionary loads, its language is checked and the
    // menu waits, as during a switch.
    const std::string checked =
        dictionary_.Loading() ? std::string(dictionary_.Layout().Language()) : current_.code;
    entries_ =
        AddLanguageMenu(mainWindow_, installed_, checked, [this](const std::string& code) { Choose(code); });
    entries_->setEnabled(!dictionary_.Loading());
  }
  return *entries_;
}

// The switch's task waits for its work as it goes, and tells nothing.
TLanguageMenu::~TLanguageMenu() = default;

void TLanguageMenu::Check(const std::string& code) {
  if (entries_ == nullptr) return;  // made with the right one checked
  for (QAction* action : entries_->actions()) {
    action->setChecked(action->objectName() == QString::fromStdString("ActionLanguage_" + code));
  }
}

void TLanguageMenu::Choose(const std::string& code) {
  Entries();
  if (Switching() || dictionary_.Loading() || code == current_.code) {
    Check(current_.code);
    return;
  }
  if (MaySwitch && !MaySwitch()) {
    Check(current_.code);
    return;
  }
  const LanguageDictionary language = DictionaryOf(code, installed_);
  Entries().setEnabled(false);
  hourglass_ = std::make_unique<HourglassCursor>();
  const bool withPhrases = WantsPhrases && WantsPhrases();
  switch_.Start(
      [language, withPhrases](TaskControl&) { return LoadDictionaryWithIndex(language, withPhrases); },
      [this](std::unique_ptr<LoadedDictionary> loaded) {
        RunReportingExceptions([&] { Finish(std::move(loaded), nullptr); });
      },
      [this](std::exception_ptr failure) { RunReportingExceptions([&] { Finish(nullptr, failure); }); });
}

void TLanguageMenu::Finish(std::unique_ptr<LoadedDictionary> loaded, std::exception_ptr failure) {
  // Whatever happens below, the menu is usable again and the hourglass goes.
  struct Done {
    TLanguageMenu& menu;
    ~Done() {
      menu.hourglass_.reset();
      menu.entries_->setEnabled(true);
      menu.Check(menu.current_.code);
      emit menu.switchFinished();
    }
  } done{*this};
  // What the load raised; the dictionary in use then stays.
  if (failure) std::rethrow_exception(failure);
  if (BeforeReplace) BeforeReplace();
  AdoptDictionary(dictionary_, *loaded);
  // The choice is what is in use: after a failure English, so that a
  // broken file is not tried again at every start.
  fallbackSaved_ = RememberLanguage(loaded->code);
  Adopted(*loaded);
  if (!fallbackSaved_ && loaded->failure.empty()) TellNotKept();
}

void TLanguageMenu::TellNotKept() {
  if (toldNotKept_) return;
  toldNotKept_ = true;
  const QString file = QDir::toNativeSeparators(LanguageSettingFile());
  const QString text =
      LanguageSettingUsable()
          ? QCoreApplication::translate("TLanguageMenu",
                                        "The choice of language could not be saved in %1, so the next "
                                        "start will not remember it.")
                .arg(file)
          : QCoreApplication::translate("TLanguageMenu",
                                        "The settings file %1 is not a regular file, or is larger than a "
                                        "settings file can be. It is left as it is, so a choice of "
                                        "language will not be remembered for the next start.")
                .arg(file);
  QMetaObject::invokeMethod(
      this, [text] { ShowBox(text, ApplicationTitle(), BoxIcon::None); }, Qt::QueuedConnection);
}

void TLanguageMenu::Start(DictionaryPreload& preload) {
  preload.Loaded = [this](const LoadedDictionary* loaded) {
    // At the first showing, or after it once the entries are ready. After
    // a failure, English is remembered in place of the file. The windows
    // are told in every case: one may be waiting for the entries.
    if (entries_ != nullptr) entries_->setEnabled(true);
    if (loaded == nullptr) {
      Check(current_.code);
      emit dictionaryChanged();
      if (!LanguageSettingUsable()) TellNotKept();
      return;
    }
    if (!loaded->failure.empty()) fallbackSaved_ = RememberLanguage(loaded->code);
    Adopted(*loaded);
    Check(current_.code);
    // A settings file that is not read is said at the start, once.
    if (!LanguageSettingUsable()) TellNotKept();
  };
}

void TLanguageMenu::Adopted(const LoadedDictionary& loaded) {
  current_ = DictionaryOf(loaded.code, installed_);
  emit dictionaryChanged();
  if (!loaded.failure.empty()) {
    // Shown once the window is up, when this is the first showing.
    QString text =
        QCoreApplication::translate("TLanguageMenu", "%1\n\nThe English dictionary is used instead.")
            .arg(Sentence(loaded.failure));
    // Else the same box would come back at every start with no word why.
    if (!fallbackSaved_) {
      text += "\n\n" + QCoreApplication::translate("TLanguageMenu",
                                                   "This choice could not be saved in %1, so the next start "
                                                   "will try the same dictionary again.")
                           .arg(QDir::toNativeSeparators(LanguageSettingFile()));
      toldNotKept_ = true;  // said here; no second box
    }
    QMetaObject::invokeMethod(
        this, [text] { ShowBox(text, ApplicationTitle(), BoxIcon::Error); }, Qt::QueuedConnection);
  }
}

}  // namespace vx
