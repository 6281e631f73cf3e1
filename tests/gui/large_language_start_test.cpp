// SPDX-License-Identifier: MIT
// large_language_start_test.cpp - the program started with a large language
// remembered (Polish from the build's dictionaries, over a million
// entries), as main() starts it: the window comes up before the dictionary
// is there, and what is asked for meanwhile (a search, Phrases, the
// dictionary's list, a Find a Number ranking) is answered once it is, with
// Polish words.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <cstdlib>
#include <string>
#include <string_view>

#include "dictionary/dictionary_store.h"
#include "gui/app/dictionary_preload.h"
#include "gui/app/language_menu.h"
#include "gui/app/language_setting.h"
#include "gui/app/main_window.h"
#include "gui/app/program_windows.h"
#include "gui/dictionary/dictionary_window.h"
#include "gui/find/find_window.h"
#include "gui/phrases/phrases_window.h"
#include "gui/platform/qt_message_box.h"
#include "gui/platform/qt_text.h"
#include "gui/results/result_lines.h"
#include "gui/results/results_window.h"
#include "keypad/keypad_layout.h"
#include "lexicon/lexicon.h"
#include "platform/string_list.h"
#include "support/window_controls.h"

namespace vx {
namespace {

// What the dictionary was when the window was first painted.
class FirstPaint : public QObject {
 public:
  explicit FirstPaint(const Lexicon& dictionary) : dictionary_(dictionary) {}
  bool painted = false;
  bool loading = false;
  int entries = -1;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !painted) {
      painted = true;
      loading = dictionary_.Loading();
      entries = dictionary_.Entries().Count();
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  const Lexicon& dictionary_;
};

// "795652 = SZKOŁA (dictionary)": SZKOŁA is Polish for school.
const char* const kSchool =
    "SZKO\xA3"
    "A";

// Whether a spelling has a letter without a key of English's (Ł, Ą): a word
// of the Polish dictionary.
bool HasPolishLetter(std::string_view spelling) {
  for (const char c : spelling) {
    if (c != '-' && (c < '0' || c > '9') && EnglishKeypad().PlainLetter(static_cast<unsigned char>(c)) == 0)
      return true;
  }
  return false;
}

TEST(LargeLanguageStart, TheWindowComesUpFirstAndWhatIsAskedMeanwhileGetsPolishWords) {
  setenv("VORLANDIX_DICTIONARIES", VORLANDIX_BUILT_DICTIONARIES, 1);
  ASSERT_TRUE(RememberLanguage("pl"));
  MessageBoxRecorder boxes;
  {
    Lexicon dictionary;
    DictionaryPreload preload(EmbeddedDictionary(), [] { return StartDictionary(QLocale("en_US")); });
    TWindows windows(dictionary);
    windows.UsePreload(preload);
    FirstPaint firstPaint(dictionary);
    TForm1& main = windows.Main();
    main.installEventFilter(&firstPaint);
    main.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return firstPaint.painted; }, 30000));
    EXPECT_TRUE(firstPaint.loading);
    EXPECT_EQ(firstPaint.entries, 0);
    // The rest asks before the entries are there (they take most of a second).
    ASSERT_TRUE(dictionary.Loading());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    const testing::MainControls mainUi(main);

    // The keys are Polish's at once: Ł Ó D Ź.
    mainUi.Edit1->setText(QString::fromUtf8("ŁÓDŹ"));
    QTest::mouseClick(mainUi.Button1, Qt::LeftButton);
    EXPECT_EQ(mainUi.Edit2->text(), "5639");
    // The menu waits, the language to come checked.
    windows.Languages().Entries();
    QAction* polish = main.findChild<QAction*>("ActionLanguage_pl");
    ASSERT_NE(polish, nullptr);
    EXPECT_TRUE(polish->isChecked());
    EXPECT_FALSE(polish->isEnabled());

    // A search, the Phrases and the dictionary's list, asked for now: their
    // windows open at once, empty, the hourglass over their lists alone.
    QTest::keyClicks(mainUi.Edit4, "795652");
    QTest::mouseClick(mainUi.Button4, Qt::LeftButton);
    TForm3& results = windows.Results();
    const testing::ResultsControls resultsUi(results);
    EXPECT_TRUE(results.isVisible());
    EXPECT_EQ(results.Lines().Count(), 0);
    EXPECT_EQ(resultsUi.lbHladam->cursor().shape(), Qt::WaitCursor);
    TFormPhrases& phrases = windows.Phrases();
    phrases.ShowPhrases("795652");
    auto* spellings = phrases.findChild<QTreeWidget*>("ListSpellings");
    EXPECT_TRUE(phrases.Spellings().empty());
    EXPECT_EQ(spellings->cursor().shape(), Qt::WaitCursor);
    QTest::mouseClick(mainUi.Button3, Qt::LeftButton);
    TForm2& list = windows.Dictionary();
    EXPECT_TRUE(list.isVisible());
    EXPECT_EQ(list.GridModel().rowCount(), 0);
    // A ranking is shown as begun and waits too.
    TFormFindNumber& find = windows.FindNumber();
    find.ShowFind();
    find.findChild<QTabWidget*>("TabsNumbers")->setCurrentIndex(TFormFindNumber::kPattern);
    find.findChild<QLineEdit*>("EditPattern")->setText("79565*");
    QSignalSpy ranked(&find, &TFormFindNumber::rankingFinished);
    QTest::mouseClick(find.findChild<QPushButton*>("ButtonFind"), Qt::LeftButton);
    EXPECT_FALSE(find.findChild<QPushButton*>("ButtonFind")->isEnabled());
    EXPECT_EQ(find.findChild<QTreeWidget*>("TableNumbers")->cursor().shape(), Qt::WaitCursor);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    ASSERT_TRUE(dictionary.Loading());

    // Then each is answered, in Polish.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dictionary.Loading(); }, 120000));
    QApplication::processEvents();
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(windows.Languages().Current().code, "pl");
    EXPECT_GT(dictionary.Entries().Count(), 1000000);
    bool found = false;
    for (int i = 0; i < results.Lines().Count(); ++i) {
      found =
          found || results.Lines().Get(i).find(std::string(kSchool) + " (dictionary)") != std::string::npos;
    }
    EXPECT_TRUE(found);
    EXPECT_NE(resultsUi.lbHladam->cursor().shape(), Qt::WaitCursor);
    found = false;
    for (const Spelling& spelling : phrases.Spellings()) found = found || HasPolishLetter(spelling.text);
    EXPECT_TRUE(found);
    EXPECT_NE(spellings->cursor().shape(), Qt::WaitCursor);
    EXPECT_GT(list.GridModel().rowCount(), 1000000);
    ASSERT_TRUE(ranked.count() > 0 || ranked.wait(60000));
    // Spelled with Polish words (SZKOLĄ, RYŁO).
    ASSERT_FALSE(find.Ranked().empty());
    found = false;
    for (const RankedNumber& number : find.Ranked()) found = found || HasPolishLetter(number.spelling);
    EXPECT_TRUE(found);
    EXPECT_NE(find.findChild<QTreeWidget*>("TableNumbers")->cursor().shape(), Qt::WaitCursor);
    EXPECT_EQ(list.windowTitle(), QString::fromUtf8("Dictionary – Polski"));
    EXPECT_TRUE(polish->isChecked());
    EXPECT_TRUE(polish->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  }
  RememberLanguage("");
  unsetenv("VORLANDIX_DICTIONARIES");
}

// Closed before its dictionary is there: the windows go at once, the load
// ends with the preload, and nothing is handed to windows that are gone.
TEST(LargeLanguageStart, TheProgramMayEndBeforeItsDictionaryIsThere) {
  setenv("VORLANDIX_DICTIONARIES", VORLANDIX_BUILT_DICTIONARIES, 1);
  ASSERT_TRUE(RememberLanguage("pl"));
  MessageBoxRecorder boxes;
  {
    DictionaryPreload preload(EmbeddedDictionary(), [] { return StartDictionary(QLocale("en_US")); });
    {
      Lexicon dictionary;
      TWindows windows(dictionary);
      windows.UsePreload(preload);
      windows.Main().show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&windows.Main()));
      EXPECT_TRUE(dictionary.Loading());
    }
    // The load's end, were it told, would reach windows that are gone.
    QTest::qWait(50);
  }
  QApplication::processEvents();
  EXPECT_TRUE(boxes.Boxes().empty());
  RememberLanguage("");
  unsetenv("VORLANDIX_DICTIONARIES");
}

}  // namespace
}  // namespace vx
