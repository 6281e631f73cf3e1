// SPDX-License-Identifier: MIT
// accessibility_test.cpp - what a screen reader and the keyboard find in the
// three windows: a distinct name for every control, links that Tab reaches
// and Enter opens, and copying of the composed word and of result lines.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "gui/dictionary/dictionary_window.h"
#include "gui/platform/qt_list_box.h"
#include "gui/results/result_lines.h"
#include "gui/results/results_window.h"
#include "platform/string_list.h"
#include "window_fixture.h"

namespace vx {
namespace {

QAccessibleInterface* Accessible(QWidget* widget) { return QAccessible::queryAccessibleInterface(widget); }

// Parts of a view, and the menu bar's own overflow button, are read through
// their container, not as controls of their own.
bool InsideAView(QWidget* widget) {
  for (QWidget* above = widget->parentWidget(); above != nullptr; above = above->parentWidget()) {
    if (qobject_cast<QAbstractItemView*>(above) || qobject_cast<QMenuBar*>(above)) return true;
  }
  return false;
}

// The accessible names of a window's controls: fields, buttons, lists,
// grids, check boxes and links (a grid's headers are parts of the grid).
QStringList ControlNames(QWidget& window) {
  QStringList names;
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    if (InsideAView(widget)) continue;
    QAccessibleInterface* accessible = Accessible(widget);
    const bool control = qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractButton*>(widget) ||
                         qobject_cast<QAbstractItemView*>(widget) ||
                         (accessible && accessible->role() == QAccessible::Link);
    if (control) names << (accessible ? accessible->text(QAccessible::Name) : QString());
  }
  return names;
}

// Opens the context menu that a right click at the widget's centre opens,
// and returns its entries (greyed ones in brackets); chooses the entry
// named choose, if any.
QStringList ContextMenu(QWidget* widget, const QString& choose = {}) {
  QStringList entries;
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return;
    for (QAction* action : menu->actions()) {
      entries << (action->isEnabled() ? action->text() : "[" + action->text() + "]");
      if (action->text() == choose && action->isEnabled()) action->trigger();
    }
    menu->close();
  });
  const QPoint centre = widget->rect().center();
  QContextMenuEvent event(QContextMenuEvent::Mouse, centre, widget->mapToGlobal(centre));
  QApplication::sendEvent(widget, &event);
  return entries;
}

class AccessibilityTest : public WindowsTest {
 protected:
  void Search(const char* number) {
    mainUi->Edit4->clear();
    QTest::keyClicks(mainUi->Edit4, number);
    QTest::mouseClick(mainUi->Button4, Qt::LeftButton);
  }
};

TEST_F(AccessibilityTest, EveryControlOfTheThreeWindowsHasADistinctName) {
  SetDictionary({"ALL ", "BALL "});
  const QStringList main = ControlNames(*mainWindow);
  const QStringList dictionary = ControlNames(*dictionaryWindow);
  const QStringList results = ControlNames(*resultsWindow);
  for (const QStringList* names : {&main, &dictionary, &results}) {
    EXPECT_FALSE(names->contains(QString())) << names->join(", ").toStdString();
    EXPECT_EQ(QSet<QString>(names->begin(), names->end()).size(), names->size())
        << names->join(", ").toStdString();
  }
  for (const char* name :
       {"Word", "Telephone number digits", "Telephone number", "Composed word", "Convert word",
        "Convert number", "Dictionary", "Search", "Letter picker 1", "Letter picker 10",
        "Mail to vorlandix@example.org", "Web site vorlandix.example.org"}) {
    EXPECT_TRUE(main.contains(name)) << name;
  }
  EXPECT_EQ(main.size(), 21);  // 4 fields, 5 buttons, 10 pickers, 2 links
  for (int length = 2; length <= 10; ++length) {
    EXPECT_TRUE(dictionary.contains(QString("Words of %1 letters").arg(length))) << length;
  }
  EXPECT_TRUE(dictionary.contains("Dictionary words"));
  EXPECT_EQ(results, (QStringList{"Search results", "Close"}));
  // The captions stay as they were.
  EXPECT_EQ(mainUi->Button1->text(), "Convert");
  EXPECT_EQ(mainUi->Button2->text(), "Convert");
  EXPECT_EQ(dictionaryUi->CheckBoxes[6]->text(), "6");
}

TEST_F(AccessibilityTest, TheDictionaryGridPresentsItsRowsWithoutAChildForEveryCell) {
  std::vector<std::string> words;
  for (int i = 0; i < 600; ++i) {
    words.push_back(std::string("ABC") + char('A' + i / 26 % 26) + char('A' + i % 26) + "X ");
  }
  TStringList& list = dictionary.Entries();
  list.Clear();
  for (const std::string& word : words) list.Add(word);
  QTest::mouseClick(mainUi->Button3, Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dictionaryWindow));

  QAccessibleInterface* grid = Accessible(dictionaryUi->StringGrid1);
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->role(), QAccessible::Table);
  EXPECT_EQ(grid->text(QAccessible::Name), "Dictionary words");
  QAccessibleTableInterface* table = grid->tableInterface();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->rowCount(), 600);
  EXPECT_EQ(table->columnCount(), 2);
  EXPECT_EQ(table->cellAt(0, 0)->text(QAccessible::Name), "ABCAAX ");
  EXPECT_EQ(table->cellAt(599, 0)->text(QAccessible::Name), QString::fromStdString(words[599]));
  EXPECT_EQ(table->cellAt(599, 1)->text(QAccessible::Name), "222929");  // ABCXBX
  EXPECT_EQ(table->columnDescription(1), "Tel. number");
  // Children: the header row and a screenful of rows, not every cell.
  EXPECT_LT(grid->childCount(), 3 * 40);
  EXPECT_EQ(grid->child(1)->role(), QAccessible::ColumnHeader);
  EXPECT_EQ(grid->child(1)->text(QAccessible::Name), "Word");
  for (int i = 0; i < grid->childCount(); ++i) EXPECT_EQ(grid->indexOfChild(grid->child(i)), i);
  // The current cell is the focus, also far below the listed children, and
  // found again by its index as the view's focus events give it.
  dictionaryUi->StringGrid1->SetRow(399);
  QAccessibleInterface* focus = grid->focusChild();
  ASSERT_NE(focus, nullptr);
  EXPECT_EQ(focus->text(QAccessible::Name), QString::fromStdString(words[399]));
  EXPECT_EQ(grid->child(grid->indexOfChild(focus)), focus);
  EXPECT_EQ(focus->tableCellInterface()->rowIndex(), 399);
  // Refilling the grid drops the cells made so far.
  dictionaryUi->CheckBoxes[6]->click();
  EXPECT_EQ(table->rowCount(), 0);
}

TEST_F(AccessibilityTest, TheResultCountIsTheListsDescription) {
  SetDictionary({"ALL ", "BALL "});
  Search("2255");
  EXPECT_EQ(Accessible(resultsUi->lbHladam)->text(QAccessible::Description), resultsUi->lPocet->text());
  EXPECT_TRUE(resultsUi->lPocet->text().endsWith(" records"));
}

TEST_F(AccessibilityTest, LinksAreLinksThatTabReachesAndEnterOrThePressActionOpens) {
  for (QLabel* link : {mainUi->Label8, mainUi->lWeb}) {
    QAccessibleInterface* accessible = Accessible(link);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Link);
    ASSERT_NE(accessible->actionInterface(), nullptr);
    EXPECT_TRUE(
        accessible->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
  }
  ASSERT_TRUE(QTest::qWaitForWindowActive(mainWindow));
  mainUi->Button4->setFocus();  // the last tab stop of the number panel while its pickers are hidden
  QTest::keyClick(mainUi->Button4, Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), mainUi->Label8);
  QTest::keyClick(mainUi->Label8, Qt::Key_Return);
  QTest::keyClick(mainUi->Label8, Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), mainUi->lWeb);
  QTest::keyClick(mainUi->lWeb, Qt::Key_Space);
  Accessible(mainUi->Label8)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(urls.urls,
            (QList<QUrl>{QUrl("mailto:vorlandix@example.org"), QUrl("https://vorlandix.example.org/"),
                         QUrl("mailto:vorlandix@example.org")}));
}

TEST_F(AccessibilityTest, TheComposedWordIsCopiedFromTheNumberPanelWhileItStaysOutOfReach) {
  ConvertNumber("2255");
  ClickRow(*mainUi->ListBox1, 1);  // B
  ASSERT_EQ(mainUi->Edit3->text(), "B255");
  QApplication::clipboard()->clear();
  // Ctrl+C while a picker has the focus.
  mainUi->ListBox1->setFocus();
  QTest::keySequence(mainUi->ListBox1, QKeySequence::Copy);
  EXPECT_EQ(QApplication::clipboard()->text(), "B255");
  // The panel's context menu, also when asked for over the greyed field.
  QApplication::clipboard()->clear();
  EXPECT_EQ(ContextMenu(mainUi->Edit3, "Copy"), QStringList{"Copy"});
  EXPECT_EQ(QApplication::clipboard()->text(), "B255");
  EXPECT_FALSE(mainUi->Edit3->isEnabled());
  EXPECT_TRUE(mainUi->Edit3->isReadOnly());
  // Nothing composed, nothing to copy.
  ConvertNumber("");
  EXPECT_EQ(ContextMenu(mainUi->Panel2), QStringList{"[Copy]"});
}

TEST_F(AccessibilityTest, ResultLinesAreCopiedOneWithCtrlCOrAllFromTheMenu) {
  SetDictionary({"ALL ", "BALL "});
  Search("2255");
  const int lines = resultsWindow->Lines().Count();
  ASSERT_GT(lines, 2);
  EXPECT_EQ(ContextMenu(resultsUi->lbHladam->viewport()), (QStringList{"[Copy]", "Copy all"}));
  ClickRow(*resultsUi->lbHladam, 1);
  QApplication::clipboard()->clear();
  QTest::keySequence(resultsUi->lbHladam, QKeySequence::Copy);
  EXPECT_EQ(QApplication::clipboard()->text(), "2255 = BALL (dictionary)  = BALL");
  QApplication::clipboard()->clear();
  ContextMenu(resultsUi->lbHladam->viewport(), "Copy");
  EXPECT_EQ(QApplication::clipboard()->text(), "2255 = BALL (dictionary)  = BALL");
  ContextMenu(resultsUi->lbHladam->viewport(), "Copy all");
  const QStringList all = QApplication::clipboard()->text().split('\n');
  EXPECT_EQ(all.size(), lines);
  EXPECT_EQ(all.first(), "2255 = ALL (dictionary)  = 2ALL");
  EXPECT_TRUE(all.contains("2255 =  ABJK"));
}

}  // namespace
}  // namespace vx
