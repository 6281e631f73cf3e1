// SPDX-License-Identifier: MIT
// Tests of the dictionary window: the length boxes, the lazy digits column,
// the type-ahead search with its one-second buffer, and choosing a word.
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "gui/dictionary/dictionary_window.h"
#include "gui/platform/qt_text.h"
#include "platform/string_list.h"
#include "window_fixture.h"

namespace vx {
namespace {

class DictionaryWindowTest : public WindowsTest {
 protected:
  void OpenDictionary() {
    QTest::mouseClick(mainWindow->Button3, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dictionaryWindow));
  }
  void Tick(std::initializer_list<int> lengths) {
    for (int n = 2; n <= 10; ++n) dictionaryWindow->CheckBoxes[static_cast<size_t>(n)]->setChecked(false);
    for (int n : lengths) dictionaryWindow->CheckBoxes[static_cast<size_t>(n)]->setChecked(true);
    dictionaryWindow->CheckBox3Click(dictionaryWindow->CheckBoxes[3]);
  }
  QStringList Column(int column) const {
    QStringList texts;
    for (int r = 1; r <= dictionaryWindow->Model->rowCount(); ++r) texts << ToQString(dictionaryWindow->Model->CellText(column, r));
    return texts;
  }
  QString Word() const { return mainWindow->Edit1->text(); }
};

TEST_F(DictionaryWindowTest, ShowsTheTickedLengthsUnderTheHeaderRow) {
  SetDictionary({"AB ", "ABC ", "ABCDEF ", "ABCDEFGHIJK ", "ICE CREAM ", "NOSPACE", "TO ", "X-RAYS "});
  OpenDictionary();
  EXPECT_EQ(dictionaryWindow->windowTitle(), "Dictionary");
  EXPECT_EQ(dictionaryWindow->StringGrid1->model()->headerData(0, Qt::Horizontal).toString(), "Word");
  EXPECT_EQ(dictionaryWindow->StringGrid1->model()->headerData(1, Qt::Horizontal).toString(), "Tel. number");
  // Lengths 6 to 10 are ticked when the window first opens.
  EXPECT_EQ(Column(0), (QStringList{"ABCDEF ", "X-RAYS "}));
  EXPECT_EQ(dictionaryWindow->StringGrid1->Row(), 1);

  Tick({2});
  EXPECT_EQ(Column(0), (QStringList{"AB ", "TO "}));
  Tick({3});  // a line of several words counts by its first
  EXPECT_EQ(Column(0), (QStringList{"ABC ", "ICE CREAM "}));
  Tick({});
  EXPECT_EQ(dictionaryWindow->Model->rowCount(), 0);
  EXPECT_EQ(dictionaryWindow->StringGrid1->Row(), 0);
  dictionaryWindow->StringGrid1Click(dictionaryWindow->StringGrid1);  // nothing to choose
  EXPECT_EQ(Word(), "");
}

TEST_F(DictionaryWindowTest, DigitsAreComputedOnlyForCellsThatAreShown) {
  std::vector<std::string> words;
  for (int i = 0; i < 500; ++i) words.push_back("WORD" + std::to_string(1000 + i) + " ");
  TStringList& list = dictionary.Entries();
  list.Clear();
  list.Add("Word");
  for (const auto& w : words) list.Add(w);
  OpenDictionary();
  QTest::qWait(20);
  const int computed = dictionaryWindow->Model->ComputedDigitCells();
  EXPECT_GT(computed, 0);
  EXPECT_LT(computed, 100);  // one screen, not the 500 rows
  EXPECT_EQ(dictionaryWindow->Model->CellText(1, 1), "96731000");
}

TEST_F(DictionaryWindowTest, TypingMovesToThePrefixAndConvertsTheWord) {
  SetDictionary({"APPLES ", "BANANA ", "\xC8" "ERVEN ", "CHERRY ", "ZUCCHINI "});
  OpenDictionary();
  EXPECT_EQ(dictionaryWindow->StringGrid1->Row(), 1);
  EXPECT_TRUE(dictionaryWindow->Timer1->isActive());
  EXPECT_EQ(dictionaryWindow->Timer1->interval(), 1000);

  QTest::keyClicks(dictionaryWindow->StringGrid1, "ch");  // less than a second apart: one prefix
  EXPECT_EQ(dictionaryWindow->TypeAheadBuffer, "ch");
  EXPECT_EQ(dictionaryWindow->StringGrid1->Row(), 4);
  EXPECT_EQ(Word(), "CHERRY");
  EXPECT_EQ(mainWindow->Edit2->text(), "243779");

  dictionaryWindow->Timer1Timer(dictionaryWindow->Timer1);  // a second without typing
  EXPECT_EQ(dictionaryWindow->TypeAheadBuffer, "");
  QTest::sendKeyEvent(QTest::KeyAction::Click, dictionaryWindow->StringGrid1, Qt::Key_unknown, QString::fromUtf8("č"),
                      Qt::NoModifier);  // č is looked for as c: ČERVEN counts as cerven
  EXPECT_EQ(dictionaryWindow->StringGrid1->Row(), 3);
  EXPECT_EQ(Word(), QString::fromUtf8("ČERVEN"));

  dictionaryWindow->Timer1Timer(dictionaryWindow->Timer1);
  QTest::keyClicks(dictionaryWindow->StringGrid1, "zz");  // after every entry: the row stays
  EXPECT_EQ(dictionaryWindow->StringGrid1->Row(), 5);     // "z" reached ZUCCHINI first
  QTest::keyClick(dictionaryWindow->StringGrid1, Qt::Key_Z);
  EXPECT_EQ(dictionaryWindow->StringGrid1->Row(), 5);
}

TEST_F(DictionaryWindowTest, ArrowKeysAndClicksConvertEachWordReached) {
  SetDictionary({"APPLES ", "BANANA ", "CHERRY "});
  OpenDictionary();
  QTest::keyClick(dictionaryWindow->StringGrid1, Qt::Key_Down);
  EXPECT_EQ(Word(), "BANANA");
  QTest::keyClick(dictionaryWindow->StringGrid1, Qt::Key_Down);
  EXPECT_EQ(Word(), "CHERRY");

  SetEditText(*mainWindow->Edit1, std::string_view("X"));
  const QRect place = dictionaryWindow->StringGrid1->visualRect(dictionaryWindow->Model->index(0, 1));
  QTest::mouseClick(dictionaryWindow->StringGrid1->viewport(), Qt::LeftButton, {}, place.center());
  EXPECT_EQ(Word(), "APPLES");
  EXPECT_EQ(mainWindow->Edit2->text(), "277537");
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(DictionaryWindowTest, ResizingSplitsTheGridAndEscapeHides) {
  SetDictionary({"APPLES "});
  OpenDictionary();
  dictionaryWindow->resize(600, 400);
  const int half = dictionaryWindow->StringGrid1->width() / 2 - 10;
  EXPECT_EQ(dictionaryWindow->StringGrid1->columnWidth(0), half);
  EXPECT_EQ(dictionaryWindow->StringGrid1->columnWidth(1), half);

  QTest::keyClick(dictionaryWindow->StringGrid1, Qt::Key_Escape);
  EXPECT_FALSE(dictionaryWindow->isVisible());
  EXPECT_EQ(dictionaryWindow->TypeAheadBuffer, "");
}

}  // namespace
}  // namespace vx
