// SPDX-License-Identifier: MIT
// window_place_test.cpp - where the other windows open beside the main
// window, that they stay with it, and that boxes show over the window that
// raised them.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "gui/find/find_window.h"
#include "gui/phrases/phrases_window.h"
#include "gui/results/results_window.h"
#include "window_fixture.h"

namespace vx {
namespace {

using WindowPlaceTest = WindowsTest;

// The number panel (number, composed word, pickers) on the screen.
QRect NumberPanelOnScreen(const TForm1& main) {
  const QRect panel = main.NumberPanelRect();
  return QRect(main.mapToGlobal(panel.topLeft()), panel.size());
}

TEST_F(WindowPlaceTest, PhrasesOpensBesideTheNumberPanelStaysWithTheMainWindowAndComesBackWhereLeft) {
  SetDictionary({"CALL ", "BALL "});
  // The test screen (800 px) has no room beside the main window; moved to
  // the right, it leaves room on its left for all but the number panel.
  const QRect screen = mainWindow->screen()->availableGeometry();
  mainWindow->move(screen.right() + 1 - mainWindow->frameGeometry().width(), mainWindow->y());
  QTest::keyClick(mainWindow, Qt::Key_P, Qt::ControlModifier);
  auto* phrases = mainWindow->findChild<TFormPhrases*>("FormPhrases");
  ASSERT_NE(phrases, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(phrases));
  EXPECT_FALSE(phrases->frameGeometry().intersects(NumberPanelOnScreen(*mainWindow)))
      << "Phrases covers the pickers";
  ASSERT_NE(phrases->windowHandle(), nullptr);
  EXPECT_EQ(phrases->windowHandle()->transientParent(), mainWindow->windowHandle());

  // Moved by the user, closed and opened again: where it was left.
  phrases->move(phrases->pos() + QPoint(7, 5));
  const QPoint left = phrases->pos();
  phrases->close();
  mainWindow->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(mainWindow));
  QTest::keyClick(mainWindow, Qt::Key_P, Qt::ControlModifier);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(phrases));
  EXPECT_EQ(phrases->pos(), left);
}

TEST_F(WindowPlaceTest, TheResultsAndDictionaryWindowsStayWithTheMainWindow) {
  ConvertNumber("2255");
  QTest::mouseClick(mainUi->Button4, Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(resultsWindow));
  QTest::mouseClick(mainUi->Button3, Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(dictionaryWindow));
  for (QWidget* window : {static_cast<QWidget*>(resultsWindow), static_cast<QWidget*>(dictionaryWindow)}) {
    ASSERT_NE(window->windowHandle(), nullptr);
    EXPECT_EQ(window->windowHandle()->transientParent(), mainWindow->windowHandle())
        << window->objectName().toStdString();
  }
}

// Each secondary window is a dialog-type window with the main window as
// its transient parent: the only kind for which Qt tells an X11 window
// manager (WM_TRANSIENT_FOR) to keep it above the main window, which the
// offscreen platform has no manager to show. Opened one after another on a
// screen with no room beside the main window, no two open at one place.
TEST_F(WindowPlaceTest, EachSecondaryWindowIsKeptAboveTheMainWindowAndOpensWhereItIsSeen) {
  SetDictionary({"CALL ", "BALL "});
  ConvertNumber("2255");
  QTest::mouseClick(mainUi->Button4, Qt::LeftButton);
  QApplication::setActiveWindow(mainWindow);
  QTest::mouseClick(mainUi->Button3, Qt::LeftButton);
  QApplication::setActiveWindow(mainWindow);
  QTest::keyClick(mainWindow, Qt::Key_P, Qt::ControlModifier);
  QApplication::setActiveWindow(mainWindow);
  QTest::keyClick(mainWindow, Qt::Key_F, Qt::ControlModifier);
  QList<QWidget*> windows{resultsWindow, dictionaryWindow,
                          mainWindow->findChild<TFormPhrases*>("FormPhrases"),
                          mainWindow->findChild<TFormFindNumber*>("FormFindNumber")};
  for (QWidget* window : windows) {
    ASSERT_NE(window, nullptr);
    SCOPED_TRACE(window->objectName().toStdString());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    ASSERT_NE(window->windowHandle(), nullptr);
    EXPECT_EQ(window->windowHandle()->type(), Qt::Dialog);
    EXPECT_EQ(window->windowHandle()->transientParent(), mainWindow->windowHandle());
    // Still a window of its own: minimised, maximised and closed by its title bar.
    EXPECT_TRUE(window->windowFlags().testFlags(Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint));
  }
  for (int a = 0; a < windows.size(); ++a) {
    for (int b = a + 1; b < windows.size(); ++b) {
      EXPECT_NE(windows[a]->frameGeometry().topLeft(), windows[b]->frameGeometry().topLeft())
          << windows[a]->objectName().toStdString() << " on " << windows[b]->objectName().toStdString();
    }
  }
}

TEST_F(WindowPlaceTest, BoxesShowOverTheWindowThatRaisedThem) {
  QTest::keyClick(mainWindow, Qt::Key_P, Qt::ControlModifier);
  auto* phrases = mainWindow->findChild<TFormPhrases*>("FormPhrases");
  ASSERT_NE(phrases, nullptr);
  QTest::mouseClick(phrases->findChild<QPushButton*>("ButtonSpell"), Qt::LeftButton);
  QTest::keyClick(mainWindow, Qt::Key_F, Qt::ControlModifier);
  auto* find = mainWindow->findChild<TFormFindNumber*>("FormFindNumber");
  ASSERT_NE(find, nullptr);
  mainWindow->activateWindow();  // the box goes with its window, not with the active one
  ASSERT_TRUE(QTest::qWaitForWindowActive(mainWindow));
  QTest::mouseClick(find->findChild<QPushButton*>("ButtonFind"), Qt::LeftButton);
  ASSERT_EQ(boxes.Boxes().size(), 2u);
  EXPECT_EQ(boxes.Boxes()[0].owner, phrases);
  EXPECT_EQ(boxes.Boxes()[1].owner, find);
}

}  // namespace
}  // namespace vx
