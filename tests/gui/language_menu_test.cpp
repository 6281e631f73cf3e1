// SPDX-License-Identifier: MIT
// language_menu_test.cpp - Tools > Language on the real windows, over a
// folder of small dictionaries: the entries, a switch that reaches every
// window, the choice remembered by the next start, the first start's
// choice from the locale, damaged and missing files, and the Find a Number
// window's ranking across a switch.
#include "gui/app/language_menu.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "dictionary/dictionary_store.h"
#include "gui/app/dictionary_preload.h"
#include "gui/app/language_setting.h"
#include "gui/dictionary/dictionary_window.h"
#include "gui/find/find_window.h"
#include "gui/phrases/phrases_window.h"
#include "gui/platform/qt_list_box.h"
#include "gui/platform/qt_text.h"
#include "gui/results/result_lines.h"
#include "gui/results/results_window.h"
#include "platform/string_list.h"
#include "window_fixture.h"

namespace vx {
namespace {

// Windows-1250: ČAJ, ČOKOLÁDA, KÁVA.
const char* const kSlovakList =
    "Word\r\n\xC8"
    "AJ\r\n\xC8OKOL\xC1"
    "DA\r\nK\xC1VA\r\n";

// The program started again, with the settings the run before left, its
// main window shown and its dictionary handed over (which may come after
// the window is up).
struct NextStart {
  Lexicon dictionary;
  DictionaryPreload preload{EmbeddedDictionary(), [] { return StartDictionary(QLocale("en_US")); }};
  TWindows windows{dictionary};
  NextStart() {
    windows.UsePreload(preload);
    windows.Main().show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&windows.Main()));
    EXPECT_TRUE(QTest::qWaitFor([this] { return !preload.Holds(EmbeddedDictionary()); }, 30000));
  }
};

class LanguageMenuTest : public WindowsTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    const std::string dir = folder.path().toStdString();
    {
      std::ofstream list(dir + "/sk.txt", std::ios::binary);
      list << kSlovakList;
    }
    BuildDictionaryFile(dir + "/sk.txt", dir + "/sk.dict");
    WriteCounts("Word\r\nK\xC1VA 500\r\n");
    // Polish installed, but damaged: the English dictionary's first bytes.
    std::ofstream(dir + "/pl.dict", std::ios::binary)
        .write(reinterpret_cast<const char*>(EmbeddedDictionary().data()), 200);
    setenv("VORLANDIX_DICTIONARIES", dir.c_str(), 1);
    RememberLanguage("");
    WindowsTest::SetUp();
  }
  void TearDown() override {
    WindowsTest::TearDown();
    unsetenv("VORLANDIX_DICTIONARIES");
    RememberLanguage("");
  }

  // Packs Slovak's word counts from the lines of list.
  void WriteCounts(const std::string& list) {
    const std::string dir = folder.path().toStdString();
    std::ofstream(dir + "/counts.txt", std::ios::binary) << list;
    BuildDictionaryFile(dir + "/counts.txt", dir + "/sk.counts");
  }
  QAction* Entry(TWindows& owner, const char* code) {
    owner.Languages().Entries();
    return owner.Main().findChild<QAction*>(QString("ActionLanguage_") + code);
  }
  // Chooses a language from the menu and waits for the switch to end.
  void Choose(const char* code) {
    QSignalSpy finished(&windows->Languages(), &TLanguageMenu::switchFinished);
    Entry(*windows, code)->trigger();
    if (windows->Languages().Switching()) {
      ASSERT_TRUE(finished.wait(30000));
    }
    QApplication::processEvents();  // a box comes after the switch
  }
  // The words the dictionary window lists, with their accents.
  static QStringList Listed(TForm2& window) {
    QStringList words;
    for (int row = 0; row < window.GridModel().rowCount(); ++row)
      words << ToQString(window.GridModel().CellText(0, row)).trimmed();
    return words;
  }
  QStringList ResultLines() const {
    QStringList lines;
    for (int i = 0; i < resultsWindow->Lines().Count(); ++i)
      lines << ToQString(resultsWindow->Lines().Get(i));
    return lines;
  }

  QTemporaryDir folder;
};

TEST_F(LanguageMenuTest, ListsTheInstalledDictionariesByTheirOwnNamesEnglishChecked) {
  // Made when the Tools menu first opens.
  EXPECT_EQ(mainWindow->findChild<QMenu*>("MenuLanguage"), nullptr);
  emit mainWindow->findChild<QMenu*>("MenuTools")->aboutToShow();
  auto* menu = mainWindow->findChild<QMenu*>("MenuLanguage");
  ASSERT_NE(menu, nullptr);
  // It chooses the dictionary, not the language of the windows.
  EXPECT_EQ(menu->title(), "Dictionary &Language");
  QStringList names;
  QStringList checked;
  for (QAction* action : windows->Languages().Entries().actions()) {
    names << action->text();
    if (action->isChecked()) checked << action->objectName();
  }
  EXPECT_EQ(names, QStringList({"English", QString::fromUtf8("Slovenčina"), "Polski"}));
  EXPECT_EQ(checked, QStringList({"ActionLanguage_en"}));
  EXPECT_EQ(menu->actions(), windows->Languages().Entries().actions());
  EXPECT_EQ(dictionaryWindow->windowTitle(), "Dictionary");
}

TEST_F(LanguageMenuTest, ChoosingSlovakReachesEveryWindowOffTheWindowsThread) {
  dictionaryWindow->show();
  ConvertNumber("225");
  QTest::mouseClick(mainUi->Button4, Qt::LeftButton);
  ASSERT_FALSE(ResultLines().isEmpty());
  EXPECT_FALSE(ResultLines().join('\n').contains(QString::fromUtf8("ČAJ")));
  TFormPhrases& phrases = windows->Phrases();
  phrases.ShowPhrases("225");
  ASSERT_FALSE(phrases.Spellings().empty());

  QSignalSpy finished(&windows->Languages(), &TLanguageMenu::switchFinished);
  Entry(*windows, "sk")->trigger();
  // The load runs on a thread: until it is done, the hourglass shows, the
  // menu waits and the windows keep the dictionary in use.
  ASSERT_TRUE(windows->Languages().Switching());
  EXPECT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_FALSE(Entry(*windows, "en")->isEnabled());
  EXPECT_EQ(windows->Languages().Current().code, "en");
  ASSERT_TRUE(finished.wait(30000));

  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_TRUE(Entry(*windows, "sk")->isChecked());
  EXPECT_EQ(dictionaryWindow->windowTitle(), QString::fromUtf8("Dictionary – Slovenčina"));
  EXPECT_EQ(Listed(*dictionaryWindow), QStringList({QString::fromUtf8("ČOKOLÁDA")}));  // 6 letters and more
  // The open results are searched again, and Phrases spells with the Slovak
  // words alone, as "vorlandix-cli --language sk phrases" does.
  EXPECT_TRUE(ResultLines().contains(QString::fromUtf8("225 = ČAJ (dictionary)  = ČAJ")));
  ASSERT_FALSE(phrases.Spellings().empty());
  EXPECT_EQ(ToQString(phrases.Spellings().front().text), QString::fromUtf8("ČAJ"));
  for (const Spelling& spelling : phrases.Spellings())
    EXPECT_EQ(spelling.text.find_first_of("BC"), std::string::npos);
  EXPECT_TRUE(boxes.Boxes().empty());
  EXPECT_EQ(RememberedLanguage(), "sk");

  // Back to English: the title exactly as before.
  Choose("en");
  EXPECT_EQ(dictionaryWindow->windowTitle(), "Dictionary");
  EXPECT_TRUE(Listed(*dictionaryWindow).contains("ABANDON"));
  EXPECT_EQ(RememberedLanguage(), "en");
}

TEST_F(LanguageMenuTest, TheNextStartLoadsTheRememberedChoice) {
  Choose("sk");
  windows.reset();  // the program ends

  NextStart start;
  Lexicon& nextDictionary = start.dictionary;
  TWindows& next = start.windows;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&next.Main()));
  EXPECT_TRUE(Entry(next, "sk")->isChecked());
  ASSERT_EQ(nextDictionary.Entries().Count(), 3);
  EXPECT_EQ(ToQString(nextDictionary.Entries()[0]).trimmed(), QString::fromUtf8("ČAJ"));
  next.Dictionary().show();
  EXPECT_EQ(next.Dictionary().windowTitle(), QString::fromUtf8("Dictionary – Slovenčina"));
  EXPECT_EQ(Listed(next.Dictionary()), QStringList({QString::fromUtf8("ČOKOLÁDA")}));
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST(LanguageStart, BeforeAnyChoiceTheLocalesLanguageWhenInstalledElseEnglish) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const std::string dir = folder.path().toStdString();
  std::ofstream(dir + "/sk.txt", std::ios::binary) << kSlovakList;
  BuildDictionaryFile(dir + "/sk.txt", dir + "/sk.dict");
  setenv("VORLANDIX_DICTIONARIES", dir.c_str(), 1);
  struct Case {
    const char* remembered;
    const char* locale;
    const char* code;
  } cases[] = {
      {"", "sk_SK", "sk"},   {"", "de_DE", "en"},  // German is not installed here
      {"", "C", "en"},       {"", "en_GB", "en"},  //
      {"en", "sk_SK", "en"},                       // a choice outweighs the locale
      {"hr", "en_US", "hr"},                       // remembered, though missing: its load will say so
      {"xx", "sk_SK", "en"},                       // no such language
  };
  for (const Case& c : cases) {
    RememberLanguage(c.remembered);
    const LanguageDictionary start = StartDictionary(QLocale(c.locale));
    EXPECT_EQ(start.code, c.code) << c.remembered << " " << c.locale;
  }
  RememberLanguage("");
  EXPECT_EQ(StartDictionary(QLocale("sk_SK")).fileName, dir + "/sk.dict");
  // Only a choice is remembered, not the locale's default.
  EXPECT_EQ(RememberedLanguage(), "");
  unsetenv("VORLANDIX_DICTIONARIES");
}

// Run by CTest under LANG=sk_SK.UTF-8 (and skipped under any other locale):
// the program's own start reads the system's locale.
TEST(LanguageStart, UnderASlovakLocaleTheFirstStartIsSlovak) {
  if (QLocale::system().name() != "sk_SK") GTEST_SKIP() << "run under LANG=sk_SK.UTF-8";
  RememberLanguage("");
  const LanguageDictionary start = StartDictionary();
  EXPECT_EQ(start.code, "sk");
  EXPECT_EQ(ToQString(start.ownName), QString::fromUtf8("Slovenčina"));
  EXPECT_FALSE(start.fileName.empty());
}

// The pickers follow a switch at once, not at the next Convert: the new
// language's own letters come and go with it, and a picked letter stays
// picked where the new keys have it or its plain letter.
TEST_F(LanguageMenuTest, ThePickersFollowTheLanguageAtOnce) {
  const std::string dir = folder.path().toStdString();
  std::ofstream(dir + "/cs.txt", std::ios::binary) << "Word\r\n\xD8"
                                                      "EKA\r\n";  // ŘEKA
  BuildDictionaryFile(dir + "/cs.txt", dir + "/cs.dict");
  ConvertNumber("78");
  ClickRow(*mainUi->ListBox2, 1);  // U
  ASSERT_EQ(mainUi->Edit3->text(), "7U");

  Choose("cs");
  EXPECT_EQ(Items(*mainUi->ListBox1),
            (QStringList{"P", "Q", "R", "S", QString::fromUtf8("Ř"), QString::fromUtf8("Š"), "7"}));
  EXPECT_EQ(Items(*mainUi->ListBox2), (QStringList{"T", "U", "V", QString::fromUtf8("Ť"),
                                                   QString::fromUtf8("Ú"), QString::fromUtf8("Ů"), "8"}));
  EXPECT_EQ(ItemIndex(*mainUi->ListBox2), 1);
  EXPECT_EQ(mainUi->Edit3->text(), "7U");
  ClickRow(*mainUi->ListBox1, 4);
  ClickRow(*mainUi->ListBox2, 5);
  ASSERT_EQ(mainUi->Edit3->text(), QString::fromUtf8("ŘŮ"));

  Choose("en");
  EXPECT_EQ(Items(*mainUi->ListBox1), (QStringList{"P", "Q", "R", "S", "7"}));
  EXPECT_EQ(Items(*mainUi->ListBox2), (QStringList{"T", "U", "V", "8"}));
  // Ř is R on English keys; Ů is on none of them and gives its place back
  // to the digit.
  EXPECT_EQ(mainUi->Edit3->text(), "R8");
  EXPECT_EQ(ItemIndex(*mainUi->ListBox1), 2);
  EXPECT_EQ(ItemIndex(*mainUi->ListBox2), -1);
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(LanguageMenuTest, ABrokenFileIsNamedInABoxAndEnglishIsUsed) {
  // Chosen from the menu: the damaged Polish file.
  Choose("pl");
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  const QString text = boxes.Boxes()[0].text;
  EXPECT_TRUE(text.contains(folder.path() + "/pl.dict")) << text.toStdString();
  EXPECT_TRUE(text.contains("damaged")) << text.toStdString();
  EXPECT_TRUE(text.contains("English dictionary is used instead")) << text.toStdString();
  EXPECT_EQ(windows->Languages().Current().code, "en");
  EXPECT_TRUE(Entry(*windows, "en")->isChecked());
  EXPECT_GT(dictionary.Entries().Count(), 50000);
  EXPECT_EQ(RememberedLanguage(), "en");
  boxes.Clear();

  // Remembered from an earlier run, and since removed: the next start.
  windows.reset();
  RememberLanguage("hr");
  NextStart start;
  Lexicon& nextDictionary = start.dictionary;
  TWindows& next = start.windows;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&next.Main()));
  QApplication::processEvents();
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_TRUE(boxes.Boxes()[0].text.contains("Cannot open the dictionary file " + folder.path() + "/hr.dict"))
      << boxes.Boxes()[0].text.toStdString();
  EXPECT_TRUE(Entry(next, "en")->isChecked());
  EXPECT_GT(nextDictionary.Entries().Count(), 50000);
  EXPECT_EQ(RememberedLanguage(), "en");  // not tried again at every start
}

// A language whose counts file is damaged spells unweighed, and the first
// spelling says so in a box that names the file and its bad line, once.
TEST_F(LanguageMenuTest, DamagedWordCountsAreNamedInABoxOnceAndSpellingsGoOn) {
  WriteCounts(
      "Word\r\nK\xC1VA 500\r\n\xC8"
      "AJ\r\n");  // ČAJ without its count
  Choose("sk");
  EXPECT_TRUE(boxes.Boxes().empty());  // the counts are read for the first spelling
  TFormPhrases& phrases = windows->Phrases();
  phrases.ShowPhrases("225");
  ASSERT_FALSE(phrases.Spellings().empty());
  EXPECT_EQ(ToQString(phrases.Spellings().front().text), QString::fromUtf8("ČAJ"));
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  const QString text = boxes.Boxes()[0].text;
  EXPECT_TRUE(text.startsWith("The word counts file " + folder.path() + "/sk.counts is damaged: line 3"))
      << text.toStdString();
  EXPECT_TRUE(text.endsWith("Spellings in this language weigh no word by how often it is said."))
      << text.toStdString();
  phrases.ShowPhrases("5282");
  EXPECT_EQ(boxes.Boxes().size(), 1u);
}

// A start whose dictionary fails where the choice of English cannot be
// saved: the box says so, since the next start will meet the same file.
TEST_F(LanguageMenuTest, AFallbackThatCannotBeSavedIsSaidInTheBox) {
  windows.reset();
  // Slovak's header whole, its body turned over: damage only unpacking finds.
  const std::string path = folder.path().toStdString() + "/sk.dict";
  std::string packed;
  {
    std::ifstream in(path, std::ios::binary);
    packed.assign(std::istreambuf_iterator<char>(in), {});
  }
  for (size_t i = 21; i < packed.size(); ++i) packed[i] = static_cast<char>(~packed[i]);
  std::ofstream(path, std::ios::binary | std::ios::trunc) << packed;
  // A folder where the settings file should be: nothing can be written there.
  const QString settings = LanguageSettingFile();
  QFile::remove(settings);
  ASSERT_TRUE(QDir().mkpath(settings));

  Lexicon nextDictionary;
  DictionaryPreload preload{EmbeddedDictionary(), [] { return StartDictionary(QLocale("sk_SK")); }};
  auto next = std::make_unique<TWindows>(nextDictionary);
  next->UsePreload(preload);
  next->Main().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&next->Main()));
  ASSERT_TRUE(QTest::qWaitFor([&preload] { return !preload.Holds(EmbeddedDictionary()); }, 30000));
  QApplication::processEvents();
  QDir(settings).removeRecursively();
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  const QString text = boxes.Boxes()[0].text;
  EXPECT_TRUE(text.contains("English dictionary is used instead")) << text.toStdString();
  EXPECT_TRUE(text.contains("could not be saved in " + settings)) << text.toStdString();
  EXPECT_EQ(text.count("could not be saved"), 1);
  EXPECT_GT(nextDictionary.Entries().Count(), 50000);
}

// A settings file that is none of ours (a FIFO, which opening would wait
// on for ever; a file far larger than any the program writes; a folder) is
// neither read nor written: the start is as with no settings, a box says
// once that the choice will not be kept, and the file is left as it was.
// Where the file cannot be written (its folder is a file), a switch says so
// once.
TEST_F(LanguageMenuTest, ASettingsFileThatIsNoneOfOursIsLeftAloneAndSaidOnce) {
  const QString settings = LanguageSettingFile();
  const QString settingsFolder = QFileInfo(settings).absolutePath();
  enum class Kind { kFifo, kHuge, kFolder, kUnwritable };
  for (const Kind kind : {Kind::kFifo, Kind::kHuge, Kind::kFolder, Kind::kUnwritable}) {
    SCOPED_TRACE(static_cast<int>(kind));
    windows.reset();
    boxes.Clear();
    QFile::remove(settings);
    QDir(settings).removeRecursively();
    QFile::remove(settingsFolder);
    ASSERT_TRUE(QDir().mkpath(settingsFolder));
    const QByteArray huge = "[General]\nlanguage=sk\n" + QByteArray(70 * 1024, '#') + "\n";
    switch (kind) {
      case Kind::kFifo:
        ASSERT_EQ(mkfifo(QFile::encodeName(settings).constData(), 0600), 0);
        break;
      case Kind::kHuge: {
        QFile file(settings);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(huge);
        break;
      }
      case Kind::kFolder:
        ASSERT_TRUE(QDir().mkpath(settings));
        break;
      case Kind::kUnwritable:
        // The settings' folder is a file: nothing can be written below it.
        ASSERT_TRUE(QDir(settingsFolder).removeRecursively());
        ASSERT_TRUE(QFile(settingsFolder).open(QIODevice::WriteOnly));
        break;
    }
    const bool refused = kind != Kind::kUnwritable;
    EXPECT_EQ(LanguageSettingUsable(), !refused);
    EXPECT_EQ(RememberedLanguage(), "");

    {
      NextStart start;
      QApplication::processEvents();
      EXPECT_EQ(start.windows.Languages().Current().code, "en");
      ASSERT_EQ(boxes.Boxes().size(), refused ? 1u : 0u);
      if (refused) {
        EXPECT_TRUE(boxes.Boxes()[0].text.contains(settings)) << boxes.Boxes()[0].text.toStdString();
      }
      boxes.Clear();

      // A switch is not remembered; it is said once in the run, if not
      // said at the start.
      for (const char* code : {"sk", "en"}) {
        QSignalSpy finished(&start.windows.Languages(), &TLanguageMenu::switchFinished);
        Entry(start.windows, code)->trigger();
        ASSERT_TRUE(finished.wait(30000));
        QApplication::processEvents();
      }
      ASSERT_EQ(boxes.Boxes().size(), refused ? 0u : 1u);
      if (!refused) {
        EXPECT_TRUE(boxes.Boxes()[0].text.contains("could not be saved in " + settings))
            << boxes.Boxes()[0].text.toStdString();
      }
      EXPECT_EQ(RememberedLanguage(), "");
    }

    const QFileInfo after(settings);
    switch (kind) {
      case Kind::kFifo: {
        struct stat info {};
        ASSERT_EQ(stat(QFile::encodeName(settings).constData(), &info), 0);
        EXPECT_TRUE(S_ISFIFO(info.st_mode));
        break;
      }
      case Kind::kHuge: {
        QFile file(settings);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), huge);
        break;
      }
      case Kind::kFolder:
        EXPECT_TRUE(after.isDir());
        break;
      case Kind::kUnwritable:
        EXPECT_TRUE(QFileInfo(settingsFolder).isFile());
        break;
    }
    QFile::remove(settings);
    QDir(settings).removeRecursively();
    QFile::remove(settingsFolder);
  }
}

TEST_F(LanguageMenuTest, ARankingRefusesASwitchAndOneBegunDuringASwitchIsCancelled) {
  TFormFindNumber& find = windows->FindNumber();
  find.ShowFind();
  find.findChild<QLineEdit*>("EditFirst")->setText("2000000000");
  find.findChild<QLineEdit*>("EditLast")->setText("2999999999");
  QPushButton* findButton = find.findChild<QPushButton*>("ButtonFind");

  QTest::mouseClick(findButton, Qt::LeftButton);
  ASSERT_TRUE(find.Running());
  Entry(*windows, "sk")->trigger();
  EXPECT_FALSE(windows->Languages().Switching());
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_TRUE(boxes.Boxes()[0].text.contains("Cancel it or wait")) << boxes.Boxes()[0].text.toStdString();
  EXPECT_TRUE(Entry(*windows, "en")->isChecked());
  EXPECT_TRUE(find.Running());
  find.StopFinding();
  ASSERT_FALSE(find.Running());

  QSignalSpy finished(&windows->Languages(), &TLanguageMenu::switchFinished);
  Entry(*windows, "sk")->trigger();
  ASSERT_TRUE(windows->Languages().Switching());
  QTest::mouseClick(findButton, Qt::LeftButton);  // the window stays usable meanwhile
  ASSERT_TRUE(find.Running());
  ASSERT_TRUE(finished.wait(30000));
  EXPECT_FALSE(find.Running());
  EXPECT_EQ(windows->Languages().Current().code, "sk");
  EXPECT_EQ(find.findChild<QLabel*>("lStatus")->text(), "Cancelled");
}

}  // namespace
}  // namespace vx
