// SPDX-License-Identifier: MIT
// Tests of the packed dictionary as the windows use it: loaded at the first
// showing, a damaged copy reported while the program runs on, and the hidden
// builder writing engl2res.txt in the current folder; the same load with its
// work done ahead on another thread, as the program starts it.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cstddef>
#include <span>
#include <vector>

#include "dictionary/dictionary_store.h"
#include "gui/app/dictionary_preload.h"
#include "gui/results/result_lines.h"
#include "gui/results/results_window.h"
#include "lexicon/lexicon.h"
#include "platform/string_list.h"
#include "window_fixture.h"

namespace vx {
namespace {

using DictionaryStoreWindowTest = WindowsTest;

TEST_F(DictionaryStoreWindowTest, TheMainWindowComesUpWithTheEnglishDictionary) {
  const TStringList& entries = dictionary.Entries();
  ASSERT_GT(entries.Count(), 50000);
  EXPECT_EQ(entries[0].back(), ' ');  // a word, not a header
  EXPECT_GE(entries.IndexOf("ALL "), 0);
}

TEST_F(DictionaryStoreWindowTest, ADamagedDictionaryIsReportedAndTheProgramRunsOn) {
  const auto embedded = EmbeddedDictionary();
  std::vector<unsigned char> damaged(embedded.begin(), embedded.end());
  damaged[damaged.size() / 2] ^= 0xFF;

  boxes.Clear();
  Lexicon alone;
  TForm1 window(alone);
  window.PackedDictionary = damaged;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].icon, BoxIcon::Error);
  EXPECT_EQ(boxes.Boxes()[0].caption, "Vorlandix");
  EXPECT_FALSE(boxes.Boxes()[0].text.isEmpty());
  EXPECT_EQ(alone.Entries().Count(), 0);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_TRUE(window.isVisible());
}

// What a plain first showing of a window with this packed dictionary leaves.
struct FirstShowing {
  std::vector<AnsiString> entries;
  std::vector<QString> boxTexts;
  std::vector<AnsiString> searchLines;
};

FirstShowing ShowWindow(std::span<const unsigned char> packed, DictionaryPreload* preload,
                        MessageBoxRecorder& boxes) {
  boxes.Clear();
  Lexicon alone;
  TForm1 window(alone);
  window.PackedDictionary = packed;
  window.Preload = preload;
  window.show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  // A preload not done at the first showing hands over when it is.
  if (preload != nullptr) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return !preload->Holds(packed) || !alone.Loading(); }, 30000));
  }
  EXPECT_FALSE(alone.Loading());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  FirstShowing seen{alone.Entries().Items(), {}, {}};
  for (const auto& box : boxes.Boxes()) seen.boxTexts.push_back(box.text);
  // The search runs with the index of the entries the load left.
  TForm3 results(alone);
  results.Search("2255");
  const TResultLines& lines = results.Lines();
  for (int i = 0; i < lines.Count(); ++i) seen.searchLines.push_back(lines.Get(i));
  return seen;
}

TEST_F(DictionaryStoreWindowTest, APreloadedDictionaryComesUpAsTheLoadAtTheFirstShowingWould) {
  const auto embedded = EmbeddedDictionary();
  std::vector<unsigned char> damaged(embedded.begin(), embedded.end());
  damaged[damaged.size() / 2] ^= 0xFF;

  for (const std::span<const unsigned char> packed : {embedded, std::span<const unsigned char>(damaged)}) {
    const FirstShowing plain = ShowWindow(packed, nullptr, boxes);
    DictionaryPreload preload(packed);
    const FirstShowing preloaded = ShowWindow(packed, &preload, boxes);
    EXPECT_FALSE(preload.Holds(packed));  // spent, whichever way the load went
    EXPECT_EQ(preloaded.entries, plain.entries);
    EXPECT_EQ(preloaded.boxTexts, plain.boxTexts);
    EXPECT_EQ(preloaded.searchLines, plain.searchLines);
  }
  // Told apart: the good one loads fully, the damaged one reports once.
  DictionaryPreload other(embedded);
  const FirstShowing mismatched = ShowWindow(damaged, &other, boxes);
  EXPECT_TRUE(other.Holds(embedded));
  EXPECT_TRUE(mismatched.entries.empty());
  EXPECT_EQ(mismatched.boxTexts.size(), 1u);
}

TEST_F(DictionaryStoreWindowTest, HiddenBuilderPacksTheWordListOfTheCurrentFolder) {
  QTemporaryDir folder;
  QFile list(folder.filePath("engl2.txt"));
  ASSERT_TRUE(list.open(QIODevice::WriteOnly));
  list.write("Word\r\nZEBRA\r\nAPPLE\r\n");
  list.close();
  const QString previous = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(folder.path()));
  mainUi->Button5->click();
  QDir::setCurrent(previous);
  EXPECT_TRUE(boxes.Boxes().empty());

  QFile packed(folder.filePath("engl2res.txt"));
  ASSERT_TRUE(packed.open(QIODevice::ReadOnly));
  const QByteArray bytes = packed.readAll();
  TStringList entries;
  LoadDictionary({reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<size_t>(bytes.size())},
                 entries);
  EXPECT_EQ(entries.Items(), (std::vector<AnsiString>{"APPLE ", "ZEBRA "}));
}

}  // namespace
}  // namespace vx
