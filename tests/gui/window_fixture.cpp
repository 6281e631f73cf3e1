// SPDX-License-Identifier: MIT
// window_fixture.cpp - the windows made afresh for each test.
#include "window_fixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDesktopServices>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "dictionary/dictionary_entries.h"
#include "gui/dictionary/dictionary_window.h"
#include "platform/string_list.h"
#include "gui/results/results_window.h"

namespace vx {

void WindowsTest::SetUp() {
  QDesktopServices::setUrlHandler("mailto", &urls, "open");
  QDesktopServices::setUrlHandler("https", &urls, "open");
  windows.emplace();
  Form1->show();
  QApplication::setActiveWindow(Form1);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
}

void WindowsTest::TearDown() {
  windows.reset();
  QDesktopServices::unsetUrlHandler("mailto");
  QDesktopServices::unsetUrlHandler("https");
  EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the hourglass was left on";
}

void WindowsTest::SetDictionary(std::initializer_list<const char*> entries) {
  TStringList& list = *Form1->DictionaryEntries;
  list.Clear();
  list.Add(AnsiString(kHeaderEntry));
  for (const char* entry : entries) list.Add(entry);
}

void WindowsTest::ConvertNumber(const char* number) {
  Form1->Edit4->clear();
  QTest::keyClicks(Form1->Edit4, number);
  QTest::mouseClick(Form1->Button2, Qt::LeftButton);
}

void WindowsTest::ClickRow(QAbstractItemView& view, int row) {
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
    if (!Form1->Picker(k)->isHidden()) shown.push_back(k);
  }
  return shown;
}

}  // namespace vx
