// SPDX-License-Identifier: MIT
// results_window_test.cpp - the Search button and the results window: the
// lines of a search, their count, and a chosen line handed to the pickers.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "gui/platform/qt_list_box.h"
#include "gui/platform/qt_text.h"
#include "gui/results/result_lines.h"
#include "gui/results/results_window.h"
#include "window_fixture.h"

namespace vx {
namespace {

class ResultsWindowTest : public WindowsTest {
 protected:
  void Search(const char* number) {
    Form1->Edit4->clear();
    QTest::keyClicks(Form1->Edit4, number);
    QTest::mouseClick(Form1->Button4, Qt::LeftButton);
  }
  QStringList Lines() const {
    QStringList lines;
    for (int i = 0; i < Form3->Lines().Count(); ++i) lines << ToQString(Form3->Lines().Get(i));
    return lines;
  }
  // Clicks the line as the user does; the line must be in the list.
  void ClickLine(const QString& line) {
    const int row = static_cast<int>(Lines().indexOf(line));
    ASSERT_GE(row, 0) << line.toStdString();
    Form3->lbHladam->scrollTo(Form3->Lines().index(row));
    ClickRow(*Form3->lbHladam, row);
  }
  QString PickedLetters() const {
    QString letters;
    for (int k = 1; k <= 10; ++k) {
      const QListWidget& picker = *Form1->Picker(k);
      const int index = ItemIndex(picker);
      letters += index < 0 ? QString("-") : picker.item(index)->text();
    }
    return letters;
  }
};

TEST_F(ResultsWindowTest, SearchListsDictionaryLinesFirstThenGeneratedOnesAndShowsTheCount) {
  SetDictionary({"ALL ", "BALL "});
  EXPECT_EQ(Form3->lPocet->text(), "...");
  Search("2255");
  const QStringList lines = Lines();
  ASSERT_GE(lines.size(), 2);
  EXPECT_EQ(lines[0], "2255 = ALL (dictionary)  = 2ALL");
  EXPECT_EQ(lines[1], "2255 = BALL (dictionary)  = BALL");
  EXPECT_TRUE(lines.contains("2255 =  ABJK"));
  EXPECT_TRUE(Form3->isVisible());
  EXPECT_EQ(Form3->windowTitle(), "Search results");
  EXPECT_EQ(Form3->lPocet->text(), QString("%1 records").arg(lines.size()));
  // The search ran Convert first: the pickers match the number searched.
  EXPECT_EQ(Form1->Edit3->text(), "2255");
  EXPECT_EQ(VisiblePickers(), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(Form3->lbHladam->model()->rowCount(), lines.size());
}

TEST_F(ResultsWindowTest, ClickedLineSelectsItsLastWordInThePickers) {
  SetDictionary({"ALL "});
  Search("2255");
  ClickLine("2255 =  ABJK");
  EXPECT_EQ(PickedLetters(), "ABJK------");
  EXPECT_EQ(Form1->Edit3->text(), "ABJK");
  ClickLine("2255 = ALL (dictionary)  = 2ALL");
  EXPECT_EQ(PickedLetters(), "2ALL------");
  EXPECT_EQ(Form1->Edit3->text(), "2ALL");

  Search("1078");
  ClickLine("1078 =  10QU");
  EXPECT_EQ(PickedLetters(), "10QU------");
  EXPECT_EQ(Form1->Edit3->text(), "10QU");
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
  EXPECT_EQ(Form1->Edit3->text(), "AB85");
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(ResultsWindowTest, LongerTailSetsHiddenPickersButOnlyVisibleOnesReachTheWord) {
  SetDictionary({});
  Search("2255");
  ConvertNumber("22");
  ClickLine("2255 =  ABJK");
  // Hidden pickers 3 and 4 kept their items, so they take 'J' and 'K'.
  EXPECT_EQ(PickedLetters(), "ABJK------");
  EXPECT_EQ(Form1->Edit3->text(), "AB");

  // Hand-made line with accented capitals and more than ten letters.
  ConvertNumber("2222222222");
  {
    TResultLines::Update update(Form3->Lines());
    Form3->Lines().Add("x = \xC1" "BCABCABCAB" "CZZ");  // "Á" folds to 'A'
  }
  ClickLine(QString::fromUtf8("x = ÁBCABCABCABCZZ"));
  EXPECT_EQ(Form1->Edit3->text(), "ABCABCABCA");
}

TEST_F(ResultsWindowTest, CountIsRefreshedByEverySearchAlsoWhileTheWindowIsOpen) {
  SetDictionary({});
  Search("1");
  EXPECT_EQ(Lines(), QStringList{"1 =  1"});
  EXPECT_EQ(Form3->lPocet->text(), "1 records");
  ASSERT_TRUE(Form3->isVisible());
  Search("22");
  EXPECT_EQ(Form3->lPocet->text(), QString("%1 records").arg(Lines().size()));
  EXPECT_GT(Lines().size(), 1);
}

TEST_F(ResultsWindowTest, EmptyNumberLeavesTheResultsAlone) {
  SetDictionary({});
  Search("22");
  const QStringList before = Lines();
  Form3->hide();
  Search("");
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, "Insert telephone number");
  EXPECT_EQ(Lines(), before);
  EXPECT_FALSE(Form3->isVisible());
  EXPECT_TRUE(VisiblePickers().empty());
}

TEST_F(ResultsWindowTest, CancelAndEscapeHideTheWindowAndKeepTheLines) {
  SetDictionary({});
  Search("22");
  const int count = Form3->Lines().Count();
  QTest::mouseClick(Form3->Button1, Qt::LeftButton);
  EXPECT_FALSE(Form3->isVisible());
  Search("22");
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Form3));
  QTest::keyClick(Form3->lbHladam, Qt::Key_Escape);
  EXPECT_FALSE(Form3->isVisible());
  EXPECT_EQ(Form3->Lines().Count(), count);
  EXPECT_EQ(Form3->Button1->text(), "Cancel");
}

TEST_F(ResultsWindowTest, SelectingALineByCodeOrByKeyboard) {
  SetDictionary({"ALL "});
  Search("2255");
  SetItemIndex(*Form3->lbHladam, 1);
  EXPECT_EQ(Form1->Edit3->text(), "2255");  // code raised nothing
  // The keyboard chooses a line as the mouse does.
  QTest::keyClick(Form3->lbHladam->viewport(), Qt::Key_Up);
  EXPECT_EQ(Form1->Edit3->text(), "2ALL");
}

}  // namespace
}  // namespace vx
