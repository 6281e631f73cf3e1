// SPDX-License-Identifier: MIT
// window_fixture.cpp - the windows made afresh for each test.
#include "window_fixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDesktopServices>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "gui/dictionary/dictionary_window.h"
#include "gui/results/results_window.h"
#include "platform/string_list.h"

namespace vx {

void WindowsTest::SetUp() {
  // The handlers are set before the windows exist, so mail and web links reach urls.open instead
  // of the desktop.
  QDesktopServices::setUrlHandler("mailto", &urls, "open");
  QDesktopServices::setUrlHandler("https", &urls, "open");
  windows.emplace(dictionary);
  mainWindow = &windows->Main();
  dictionaryWindow = &windows->Dictionary();
  resultsWindow = &windows->Results();
  // The control sets are made over windows that already exist.
  mainUi.emplace(*mainWindow);
  dictionaryUi.emplace(*dictionaryWindow);
  resultsUi.emplace(*resultsWindow);
  mainWindow->show();
  mainWindow->activateWindow();
  // A fatal failure in SetUp stops the test before its body runs.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(mainWindow));
  ASSERT_TRUE(QTest::qWaitForWindowActive(mainWindow));
}

void WindowsTest::TearDown() {
  // The control sets go before the windows they point into, and the raw pointers are cleared with
  // them.
  mainUi.reset();
  dictionaryUi.reset();
  resultsUi.reset();
  windows.reset();
  mainWindow = nullptr;
  dictionaryWindow = nullptr;
  resultsWindow = nullptr;
  QDesktopServices::unsetUrlHandler("mailto");
  QDesktopServices::unsetUrlHandler("https");
  // An override cursor still set here means some action left the wait cursor on.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the hourglass was left on";
}

void WindowsTest::SetDictionary(std::initializer_list<const char*> entries) {
  // The entries are replaced in place, so windows already built over dictionary see the new list.
  TStringList& list = dictionary.Entries();
  list.Clear();
  for (const char* entry : entries) list.Add(entry);
}

void WindowsTest::ConvertNumber(const char* number) {
  mainUi->Edit4->clear();
  QTest::keyClicks(mainUi->Edit4, number);
  QTest::mouseClick(mainUi->Button2, Qt::LeftButton);
}

void WindowsTest::ClickRow(QAbstractItemView& view, int row) {
  // A row scrolled out of view has no valid rectangle, which is why callers scroll to it first.
  const QRect place = view.visualRect(view.model()->index(row, 0));
  ASSERT_TRUE(place.isValid()) << "row " << row << " is not laid out";
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, place.center());
}

QStringList WindowsTest::Items(const QListWidget& picker) {
  QStringList texts;
  for (int row = 0; row < picker.count(); ++row) texts << picker.item(row)->text();
  return texts;
}

std::vector<int> WindowsTest::VisiblePickers() const {
  std::vector<int> shown;
  for (int k = 1; k <= 10; ++k) {
    // isHidden looks only at the picker's own hidden state, so a picker counts even while the main
    // window is not showing.
    if (!mainWindow->Picker(k)->isHidden()) shown.push_back(k);
  }
  return shown;
}

QImage WindowsTest::ScreenImage(QWidget& widget) {
  QTest::qWait(200);  // the queued update requests paint
  QWidget* window = widget.window();
  const QPoint at = widget.mapTo(window, QPoint(0, 0));
  // The grab rectangle is in the top-level window's coordinates, which is why the offset comes
  // from mapTo.
  return window->screen()
      ->grabWindow(window->winId(), at.x(), at.y(), widget.width(), widget.height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

QImage WindowsTest::FreshImage(QWidget& widget) {
  return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace vx
