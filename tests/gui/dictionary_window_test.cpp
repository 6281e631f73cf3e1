// SPDX-License-Identifier: MIT
// Tests of the dictionary window: the length boxes, the lazy digits column,
// the type-ahead search with its one-second buffer, and choosing a word.
#include "gui/dictionary/dictionary_window.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "gui/app/program_windows.h"
#include "gui/platform/qt_text.h"
#include "lexicon/lexicon.h"
#include "platform/collation.h"
#include "platform/string_list.h"
#include "support/window_controls.h"
#include "window_fixture.h"

namespace vx {
namespace {

class DictionaryWindowTest : public WindowsTest {
 protected:
  void OpenDictionary() {
    QTest::mouseClick(mainUi->Button3, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dictionaryWindow));
  }
  void Tick(std::initializer_list<int> lengths) {
    for (int n = 2; n <= 10; ++n) dictionaryUi->CheckBoxes[static_cast<size_t>(n)]->setChecked(false);
    for (int n : lengths) dictionaryUi->CheckBoxes[static_cast<size_t>(n)]->setChecked(true);
    dictionaryWindow->CheckBox3Click(dictionaryUi->CheckBoxes[3]);
  }
  QStringList Column(int column) const {
    QStringList texts;
    for (int r = 0; r < dictionaryWindow->GridModel().rowCount(); ++r)
      texts << ToQString(dictionaryWindow->GridModel().CellText(column, r));
    return texts;
  }
  QString Word() const { return mainUi->Edit1->text(); }
};

TEST_F(DictionaryWindowTest, ShowsTheTickedLengthsUnderTheHeaderRow) {
  SetDictionary({"AB ", "ABC ", "ABCDEF ", "ABCDEFGHIJK ", "ICE CREAM ", "NOSPACE", "TO ", "X-RAYS "});
  OpenDictionary();
  EXPECT_EQ(dictionaryWindow->windowTitle(), "Dictionary");
  EXPECT_EQ(dictionaryUi->StringGrid1->model()->headerData(0, Qt::Horizontal).toString(), "Word");
  EXPECT_EQ(dictionaryUi->StringGrid1->model()->headerData(1, Qt::Horizontal).toString(), "Tel. number");
  // Lengths 6 to 10 are ticked when the window first opens.
  EXPECT_EQ(Column(0), (QStringList{"ABCDEF ", "X-RAYS "}));
  EXPECT_EQ(dictionaryWindow->GridModel().CellText(1, 0), "222333");
  EXPECT_EQ(dictionaryUi->StringGrid1->Row(), 0);  // the first word

  Tick({2});
  EXPECT_EQ(Column(0), (QStringList{"AB ", "TO "}));
  Tick({3});  // a line of several words counts by its first
  EXPECT_EQ(Column(0), (QStringList{"ABC ", "ICE CREAM "}));
  Tick({});
  EXPECT_EQ(dictionaryWindow->GridModel().rowCount(), 0);
  EXPECT_EQ(dictionaryUi->StringGrid1->Row(), -1);
  // The header row is the grid's own: it stays over no rows.
  EXPECT_TRUE(dictionaryUi->StringGrid1->horizontalHeader()->isVisible());
  EXPECT_EQ(dictionaryUi->StringGrid1->model()->headerData(0, Qt::Horizontal).toString(), "Word");
  dictionaryWindow->StringGrid1Click(dictionaryUi->StringGrid1);  // nothing to choose
  EXPECT_EQ(Word(), "");
}

TEST_F(DictionaryWindowTest, DigitsAreComputedOnlyForCellsThatAreShown) {
  std::vector<std::string> words;
  for (int i = 0; i < 500; ++i) words.push_back("WORD" + std::to_string(1000 + i) + " ");
  TStringList& list = dictionary.Entries();
  list.Clear();
  for (const auto& w : words) list.Add(w);
  OpenDictionary();
  QTest::qWait(20);
  const int computed = dictionaryWindow->GridModel().ComputedDigitCells();
  EXPECT_GT(computed, 0);
  EXPECT_LT(computed, 100);  // one screen, not the 500 rows
  EXPECT_EQ(dictionaryWindow->GridModel().CellText(1, 0), "96731000");
}

TEST_F(DictionaryWindowTest, TypingMovesToThePrefixAndConvertsTheWord) {
  SetDictionary({"APPLES ", "BANANA ",
                 "\xC8"
                 "ERVEN ",
                 "CHERRY ", "ZUCCHINI "});
  OpenDictionary();
  EXPECT_EQ(dictionaryUi->StringGrid1->Row(), 0);
  EXPECT_TRUE(dictionaryUi->Timer1->isActive());
  EXPECT_EQ(dictionaryUi->Timer1->interval(), 1000);

  QTest::keyClicks(dictionaryUi->StringGrid1, "ch");  // less than a second apart: one prefix
  EXPECT_EQ(dictionaryWindow->TypeAhead(), "ch");
  EXPECT_EQ(dictionaryUi->StringGrid1->Row(), 3);
  EXPECT_EQ(Word(), "CHERRY");
  EXPECT_EQ(mainUi->Edit2->text(), "243779");

  dictionaryWindow->Timer1Timer(dictionaryUi->Timer1);  // a second without typing
  EXPECT_EQ(dictionaryWindow->TypeAhead(), "");
  QTest::sendKeyEvent(QTest::KeyAction::Click, dictionaryUi->StringGrid1, Qt::Key_unknown,
                      QString::fromUtf8("č"),
                      Qt::NoModifier);  // č is looked for as c: ČERVEN counts as cerven
  EXPECT_EQ(dictionaryUi->StringGrid1->Row(), 2);
  EXPECT_EQ(Word(), QString::fromUtf8("ČERVEN"));

  dictionaryWindow->Timer1Timer(dictionaryUi->Timer1);
  QTest::keyClicks(dictionaryUi->StringGrid1, "zz");  // after every entry: the row stays
  EXPECT_EQ(dictionaryUi->StringGrid1->Row(), 4);     // "z" reached ZUCCHINI first
  QTest::keyClick(dictionaryUi->StringGrid1, Qt::Key_Z);
  EXPECT_EQ(dictionaryUi->StringGrid1->Row(), 4);
}

// Polish and Czech words beside the plain-letter words they fold to, in the
// list's order: each word typed with its accents is the word reached and
// converted, and the window shows what was typed.
TEST_F(DictionaryWindowTest, AWordTypedWithItsAccentsIsTheWordReached) {
  const char* const words[] = {"\xAF\xD3\xA3WIAMI ",
                               "ZO\xA3ZACH ",
                               "ZOLWIAMI ",
                               "\xA3\xD3"
                               "DKAMI ",
                               "LODKAMI ",
                               "\x8CLIMAKI ",
                               "SLIMAMI ",
                               "SZKO\xA3"
                               "A ",
                               "SZKOLACY ",
                               "\x8A"
                               "KOLAMI ",
                               "SKOLEN ",
                               "\xC8"
                               "AJOVNA ",
                               "C\xC1KAJE ",
                               "\xD8"
                               "EKAMI ",
                               "REKAPITULL "};
  std::vector<std::string> ordered(std::begin(words), std::end(words));
  std::sort(ordered.begin(), ordered.end(),
            [](const std::string& a, const std::string& b) { return AnsiCompareText(a, b) < 0; });
  TStringList& list = dictionary.Entries();
  list.Clear();
  for (const std::string& entry : ordered) list.Add(entry);
  OpenDictionary();
  auto* typedLabel = dictionaryWindow->findChild<QLabel*>("LabelTyped");
  ASSERT_NE(typedLabel, nullptr);
  EXPECT_EQ(typedLabel->text(), "");

  for (const char* typed :
       {"żółwiami", "łódkami", "ślimaki", "szkoła", "školami", "čajovna", "řekami", "zolwiami", "lodkami"}) {
    dictionaryWindow->Timer1Timer(dictionaryUi->Timer1);  // a new word
    const QString text = QString::fromUtf8(typed);
    for (const QChar c : text) {
      QTest::sendKeyEvent(QTest::KeyAction::Click, dictionaryUi->StringGrid1, Qt::Key_unknown, QString(c),
                          Qt::NoModifier);
    }
    EXPECT_EQ(Word(), text.toUpper()) << typed;
    EXPECT_EQ(typedLabel->text(), "Typed: " + text);
  }
  dictionaryWindow->Timer1Timer(dictionaryUi->Timer1);  // a second without typing
  EXPECT_EQ(typedLabel->text(), "");
}

// Another dictionary taken while the window is open: the rows shown never
// reach past the new list, and typing lists the new entries first.
TEST_F(DictionaryWindowTest, EntriesReplacedWhileOpenAreListedBeforeTheyAreSearched) {
  SetDictionary({"APPLES ", "BANANA ", "CHERRY "});
  OpenDictionary();
  SetDictionary({"ZEBRAS "});
  EXPECT_EQ(dictionaryWindow->GridModel().CellText(0, 2), "");
  QTest::keyClicks(dictionaryUi->StringGrid1, "z");
  EXPECT_EQ(Column(0), (QStringList{"ZEBRAS "}));
  EXPECT_EQ(dictionaryUi->StringGrid1->Row(), 0);
}

TEST_F(DictionaryWindowTest, ArrowKeysAndClicksConvertEachWordReached) {
  SetDictionary({"APPLES ", "BANANA ", "CHERRY "});
  OpenDictionary();
  QTest::keyClick(dictionaryUi->StringGrid1, Qt::Key_Down);
  EXPECT_EQ(Word(), "BANANA");
  QTest::keyClick(dictionaryUi->StringGrid1, Qt::Key_Down);
  EXPECT_EQ(Word(), "CHERRY");

  SetEditText(*mainUi->Edit1, std::string_view("X"));
  const QRect place = dictionaryUi->StringGrid1->visualRect(dictionaryWindow->GridModel().index(0, 1));
  QTest::mouseClick(dictionaryUi->StringGrid1->viewport(), Qt::LeftButton, {}, place.center());
  EXPECT_EQ(Word(), "APPLES");
  EXPECT_EQ(mainUi->Edit2->text(), "277537");
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(DictionaryWindowTest, ResizingSplitsTheGridAndEscapeHides) {
  SetDictionary({"APPLES "});
  OpenDictionary();
  dictionaryWindow->resize(600, 400);
  const int half = dictionaryUi->StringGrid1->width() / 2 - 10;
  EXPECT_EQ(dictionaryUi->StringGrid1->columnWidth(0), half);
  EXPECT_EQ(dictionaryUi->StringGrid1->columnWidth(1), half);

  EXPECT_EQ(dictionaryUi->Button1->text(), "Close");  // nothing runs on to be cancelled
  QTest::keyClick(dictionaryUi->StringGrid1, Qt::Key_Escape);
  EXPECT_FALSE(dictionaryWindow->isVisible());
  EXPECT_EQ(dictionaryWindow->TypeAhead(), "");
}

// Run by CTest under a Polish and under a Czech locale (skipped under any
// other, which fails there): the build's own dictionary of the locale's
// language, listed in its order (every Ż word after the Z words, Š after
// S), where each word typed with its accents is the word reached, never
// the plain-letter word it folds to.
TEST(DictionaryTypeAhead, UnderTheLanguagesLocaleTheWordTypedIsReached) {
  const QString language = QLocale::system().name().section('_', 0, 0);
  struct Case {
    const char* language;
    const char* typed;
  };
  const Case cases[] = {{"pl", "żółwiami"}, {"pl", "łódkami"}, {"pl", "ślimaki"},
                        {"pl", "szkoła"},   {"pl", "zołzach"}, {"cs", "školami"},
                        {"cs", "čajovna"},  {"cs", "řekami"},  {"cs", "skolen"}};
  if (language != "pl" && language != "cs") GTEST_SKIP() << "run under a Polish or a Czech locale";
  Lexicon dictionary;
  dictionary.Adopt(PrepareLanguageDictionary(language.toStdString(), VORLANDIX_BUILT_DICTIONARIES));
  TWindows windows(dictionary);
  TForm2& window = windows.Dictionary();
  const testing::DictionaryControls ui(window);
  QString chosen;
  QObject::connect(&window, &TForm2::wordChosen,
                   [&chosen](const AnsiString& word) { chosen = ToQString(word); });
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  for (const Case& c : cases) {
    if (language != c.language) continue;
    window.Timer1Timer(ui.Timer1);
    const QString typed = QString::fromUtf8(c.typed);
    for (const QChar letter : typed) {
      QTest::sendKeyEvent(QTest::KeyAction::Click, ui.StringGrid1, Qt::Key_unknown, QString(letter),
                          Qt::NoModifier);
    }
    EXPECT_EQ(chosen, typed.toUpper()) << c.typed;
  }
}

}  // namespace
}  // namespace vx
