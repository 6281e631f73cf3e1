// SPDX-License-Identifier: MIT
// windows_alone_test.cpp - each window made alone over a dictionary object,
// with no other window: what the user chooses leaves it as its signal, and
// the main window takes chosen letters in through ShowLetters.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QTest>
#include <QTreeWidget>
#include <cstddef>
#include <utility>
#include <vector>

#include "gui/app/main_window.h"
#include "gui/dictionary/dictionary_window.h"
#include "gui/phrases/phrases_window.h"
#include "gui/platform/qt_message_box.h"
#include "gui/results/result_lines.h"
#include "gui/results/results_window.h"
#include "lexicon/lexicon.h"
#include "platform/string_list.h"
#include "support/window_controls.h"

namespace vx {
namespace {

class WindowAloneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TStringList& entries = dictionary.Entries();
    for (const char* entry : {"ALL ", "BALL ", "CALL ", "TO "}) entries.Add(entry);
  }
  static void Show(QWidget& window) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }
  static void ClickRow(QAbstractItemView& view, int row) {
    const QModelIndex item = view.model()->index(row, 0);
    view.scrollTo(item);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(item).center());
  }

  MessageBoxRecorder boxes;
  Lexicon dictionary;
};

TEST_F(WindowAloneTest, ResultsWindowSearchesItsDictionaryAndHandsOutTheSpelledResult) {
  TForm3 results(dictionary);
  std::vector<AnsiString> chosen;
  QObject::connect(&results, &TForm3::lettersChosen,
                   [&](const AnsiString& letters) { chosen.push_back(letters); });
  results.Search("2255");
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&results));
  const testing::ResultsControls ui(results);
  ASSERT_GT(results.Lines().Count(), 3);
  EXPECT_EQ(results.Lines().Get(1), "2255 = BALL (dictionary)  = BALL");
  ClickRow(*ui.lbHladam, 0);  // "2255 = ALL (dictionary)  = 2ALL"
  ClickRow(*ui.lbHladam, 3);  // the first generated line
  EXPECT_EQ(chosen, (std::vector<AnsiString>{"2ALL", "ABJK"}));
}

TEST_F(WindowAloneTest, DictionaryWindowListsItsDictionaryAndHandsOutTheChosenWord) {
  TForm2 window(dictionary);
  const testing::DictionaryControls ui(window);
  for (int n = 2; n <= 10; ++n) ui.CheckBoxes[static_cast<size_t>(n)]->setChecked(n <= 4);
  Show(window);
  EXPECT_EQ(window.GridModel().rowCount(), 4);
  std::vector<AnsiString> chosen;
  QObject::connect(&window, &TForm2::wordChosen, [&](const AnsiString& word) { chosen.push_back(word); });
  ClickRow(*ui.StringGrid1, 1);
  EXPECT_EQ(chosen, std::vector<AnsiString>{"BALL"});
}

TEST_F(WindowAloneTest, PhrasesWindowSpellsWithItsDictionaryAndHandsOutNumberAndLetters) {
  TFormPhrases phrases(dictionary);
  std::vector<std::pair<AnsiString, AnsiString>> chosen;
  QObject::connect(
      &phrases, &TFormPhrases::spellingChosen,
      [&](const AnsiString& number, const AnsiString& letters) { chosen.emplace_back(number, letters); });
  phrases.ShowPhrases("2255");
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&phrases));
  const testing::PhrasesControls phrasesUi(phrases);
  ASSERT_EQ(phrasesUi.ListSpellings->topLevelItem(2)->text(0), "2-ALL");
  ClickRow(*phrasesUi.ListSpellings, 2);
  EXPECT_EQ(chosen, (std::vector<std::pair<AnsiString, AnsiString>>{{"2255", "2ALL"}}));
}

TEST_F(WindowAloneTest, MainWindowShowsLettersUpToTheFirstPickerLeftWithout) {
  TForm1 window(dictionary);
  const testing::MainControls ui(window);
  Show(window);
  ui.Edit4->setText("2255");
  window.Button2Click();
  struct Case {
    const char* letters;
    const char* number;
    const char* composed;
  };
  const Case cases[] = {
      {"BALL", "", "BALL"},
      {"A\xE1"
       "x",
       "", "AALL"},           // accents fold, case is blind; no X on the 5 key: the word stops there
      {"xALL", "", "AALL"},   // no letter for the first picker: the word stays
      {"CALLS", "", "CALL"},  // letters beyond the pickers are left over
      {"2ALL", "22", "2A"},   // another number is converted first
  };
  for (const Case& c : cases) {
    window.ShowLetters(c.letters, c.number);
    EXPECT_EQ(ui.Edit3->text(), c.composed) << c.letters;
  }
  EXPECT_EQ(ui.Edit4->text(), "22");
  window.ConvertWord("TO");
  EXPECT_EQ(ui.Edit1->text(), "TO");
  EXPECT_EQ(ui.Edit2->text(), "86");
}

}  // namespace
}  // namespace vx
