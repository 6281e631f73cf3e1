// SPDX-License-Identifier: MIT
// results_window_test.cpp - the Search button and the results window: the
// lines of a search, their count, and a chosen line handed to the pickers.
#include "gui/results/results_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "gui/platform/qt_list_box.h"
#include "gui/platform/qt_text.h"
#include "gui/results/result_lines.h"
#include "window_fixture.h"

namespace vx {
namespace {

class ResultsWindowTest : public WindowsTest {
 protected:
  void Search(const char* number) {
    mainUi->Edit4->clear();
    QTest::keyClicks(mainUi->Edit4, number);
    QTest::mouseClick(mainUi->Button4, Qt::LeftButton);
  }
  QStringList Lines() const {
    QStringList lines;
    for (int i = 0; i < resultsWindow->Lines().Count(); ++i)
      lines << ToQString(resultsWindow->Lines().Get(i));
    return lines;
  }
  // Clicks the line as the user does; the line must be in the list.
  void ClickLine(const QString& line) {
    const int row = static_cast<int>(Lines().indexOf(line));
    ASSERT_GE(row, 0) << line.toStdString();
    resultsUi->lbHladam->scrollTo(resultsWindow->Lines().index(row));
    ClickRow(*resultsUi->lbHladam, row);
  }
  QString PickedLetters() const {
    QString letters;
    for (int k = 1; k <= 10; ++k) {
      const QListWidget& picker = *mainWindow->Picker(k);
      const int index = ItemIndex(picker);
      letters += index < 0 ? QString("-") : picker.item(index)->text();
    }
    return letters;
  }
};

TEST_F(ResultsWindowTest, SearchListsDictionaryLinesFirstThenGeneratedOnesAndShowsTheCount) {
  SetDictionary({"ALL ", "BALL "});
  EXPECT_EQ(resultsUi->lPocet->text(), "...");
  Search("2255");
  const QStringList lines = Lines();
  ASSERT_GE(lines.size(), 2);
  EXPECT_EQ(lines[0], "2255 = ALL (dictionary)  = 2ALL");
  EXPECT_EQ(lines[1], "2255 = BALL (dictionary)  = BALL");
  EXPECT_TRUE(lines.contains("2255 =  ABJK"));
  EXPECT_TRUE(resultsWindow->isVisible());
  EXPECT_EQ(resultsWindow->windowTitle(), "Search results");
  EXPECT_EQ(resultsUi->lPocet->text(), QString("%1 records").arg(lines.size()));
  // The search ran Convert first: the pickers match the number searched.
  EXPECT_EQ(mainUi->Edit3->text(), "2255");
  EXPECT_EQ(VisiblePickers(), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(resultsUi->lbHladam->model()->rowCount(), lines.size());
}

TEST_F(ResultsWindowTest, ClickedLineSelectsItsLastWordInThePickers) {
  SetDictionary({"ALL "});
  Search("2255");
  ClickLine("2255 =  ABJK");
  EXPECT_EQ(PickedLetters(), "ABJK------");
  EXPECT_EQ(mainUi->Edit3->text(), "ABJK");
  ClickLine("2255 = ALL (dictionary)  = 2ALL");
  EXPECT_EQ(PickedLetters(), "2ALL------");
  EXPECT_EQ(mainUi->Edit3->text(), "2ALL");

  Search("1078");
  ClickLine("1078 =  10QU");
  EXPECT_EQ(PickedLetters(), "10QU------");
  EXPECT_EQ(mainUi->Edit3->text(), "10QU");
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(ResultsWindowTest, LineThatNoLongerFitsThePickersStopsSilentlyAtTheFirstMismatch) {
  SetDictionary({});
  Search("2255");
  // The user converts another number without searching again.
  ConvertNumber("2285");
  ClickLine("2255 =  ABJK");
  // 'J' is not in picker 3 (TUV8): its selection is cleared, the copying
  // stops there, and picker 4 keeps the 'K' it was given.
  EXPECT_EQ(PickedLetters(), "AB-K------");
  EXPECT_EQ(mainUi->Edit3->text(), "AB85");
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(ResultsWindowTest, LongerTailSetsHiddenPickersButOnlyVisibleOnesReachTheWord) {
  SetDictionary({});
  Search("2255");
  ConvertNumber("22");
  ClickLine("2255 =  ABJK");
  // Hidden pickers 3 and 4 kept their items, so they take 'J' and 'K'.
  EXPECT_EQ(PickedLetters(), "ABJK------");
  EXPECT_EQ(mainUi->Edit3->text(), "AB");

  // Hand-made result with accented capitals and more than ten letters.
  ConvertNumber("2222222222");
  {
    TResultLines::Update update(resultsWindow->Lines());
    SearchResult made;
    made.result =
        "\xC1"
        "BCABCABCAB"
        "CZZ";  // "Á" folds to 'A'
    resultsWindow->Lines().Add(made);
  }
  ClickLine(QString::fromUtf8("2255 =  ÁBCABCABCABCZZ"));
  EXPECT_EQ(mainUi->Edit3->text(), "ABCABCABCA");
}

TEST_F(ResultsWindowTest, CountIsRefreshedByEverySearchAlsoWhileTheWindowIsOpen) {
  SetDictionary({});
  Search("1");
  EXPECT_EQ(Lines(), QStringList{"1 =  1"});
  EXPECT_EQ(resultsUi->lPocet->text(), "1 records");
  ASSERT_TRUE(resultsWindow->isVisible());
  Search("22");
  EXPECT_EQ(resultsUi->lPocet->text(), QString("%1 records").arg(Lines().size()));
  EXPECT_GT(Lines().size(), 1);
}

TEST_F(ResultsWindowTest, EmptyNumberLeavesTheResultsAlone) {
  SetDictionary({});
  Search("22");
  const QStringList before = Lines();
  resultsWindow->hide();
  Search("");
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, "Insert telephone number");
  EXPECT_EQ(Lines(), before);
  EXPECT_FALSE(resultsWindow->isVisible());
  EXPECT_TRUE(VisiblePickers().empty());
}

TEST_F(ResultsWindowTest, CancelAndEscapeHideTheWindowAndKeepTheLines) {
  SetDictionary({});
  Search("22");
  const int count = resultsWindow->Lines().Count();
  QTest::mouseClick(resultsUi->Button1, Qt::LeftButton);
  EXPECT_FALSE(resultsWindow->isVisible());
  Search("22");
  ASSERT_TRUE(QTest::qWaitForWindowExposed(resultsWindow));
  QTest::keyClick(resultsUi->lbHladam, Qt::Key_Escape);
  EXPECT_FALSE(resultsWindow->isVisible());
  EXPECT_EQ(resultsWindow->Lines().Count(), count);
  EXPECT_EQ(resultsUi->Button1->text(), "Close");  // nothing runs on to be cancelled
}

TEST_F(ResultsWindowTest, SelectingALineByCodeOrByKeyboard) {
  SetDictionary({"ALL "});
  Search("2255");
  SetItemIndex(*resultsUi->lbHladam, 1);
  EXPECT_EQ(mainUi->Edit3->text(), "2255");  // code raised nothing
  // The keyboard chooses a line as the mouse does.
  QTest::keyClick(resultsUi->lbHladam->viewport(), Qt::Key_Up);
  EXPECT_EQ(mainUi->Edit3->text(), "2ALL");
}

}  // namespace
}  // namespace vx
