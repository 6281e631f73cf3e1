// SPDX-License-Identifier: MIT
// Tests of the packed dictionary as the windows use it: loaded at the first
// showing, a damaged copy reported while the program runs on, and the hidden
// builder writing engl2res.txt in the current folder.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <vector>

#include "dictionary/dictionary_store.h"
#include "platform/string_list.h"
#include "window_fixture.h"

namespace vx {
namespace {

using DictionaryStoreWindowTest = WindowsTest;

TEST_F(DictionaryStoreWindowTest, TheMainWindowComesUpWithTheEnglishDictionary) {
  const TStringList& entries = *Form1->DictionaryEntries;
  ASSERT_GT(entries.Count(), 50000);
  EXPECT_EQ(entries[0], "Word");
  EXPECT_GE(entries.IndexOf("ALL "), 1);
  EXPECT_EQ(Form1->LoadBuffer->Count(), 0);
}

TEST_F(DictionaryStoreWindowTest, ADamagedDictionaryIsReportedAndTheProgramRunsOn) {
  const auto embedded = EmbeddedDictionary();
  std::vector<unsigned char> damaged(embedded.begin(), embedded.end());
  damaged[damaged.size() / 2] ^= 0xFF;

  boxes.Clear();
  TForm1 window;
  window.PackedDictionary = damaged;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].icon, BoxIcon::Error);
  EXPECT_EQ(boxes.Boxes()[0].caption, "Vorlandix");
  EXPECT_FALSE(boxes.Boxes()[0].text.isEmpty());
  EXPECT_EQ(window.DictionaryEntries->Count(), 0);
  EXPECT_EQ(window.LoadBuffer->Count(), 0);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_TRUE(window.isVisible());
}

TEST_F(DictionaryStoreWindowTest, HiddenBuilderPacksTheWordListOfTheCurrentFolder) {
  QTemporaryDir folder;
  QFile list(folder.filePath("engl2.txt"));
  ASSERT_TRUE(list.open(QIODevice::WriteOnly));
  list.write("Word\r\nZEBRA\r\nAPPLE\r\n");
  list.close();
  const QString previous = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(folder.path()));
  Form1->Button5->click();
  QDir::setCurrent(previous);
  EXPECT_TRUE(boxes.Boxes().empty());

  QFile packed(folder.filePath("engl2res.txt"));
  ASSERT_TRUE(packed.open(QIODevice::ReadOnly));
  const QByteArray bytes = packed.readAll();
  TStringList entries;
  TStringList buffer;
  LoadDictionary({reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<size_t>(bytes.size())}, entries,
                 buffer);
  EXPECT_EQ(entries.Items(), (std::vector<AnsiString>{"Word", "APPLE ", "ZEBRA "}));
}

}  // namespace
}  // namespace vx
