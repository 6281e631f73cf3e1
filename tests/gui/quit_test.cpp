// SPDX-License-Identifier: MIT
// quit_test.cpp - what the program does after its main window closes: the
// windows and the dictionary go, quickly, also after the Phrases window has
// built the phrase index of the embedded dictionary.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <memory>

#include "gui/app/main_window.h"
#include "gui/app/program_windows.h"
#include "gui/phrases/phrases_window.h"
#include "gui/platform/qt_message_box.h"
#include "lexicon/lexicon.h"

namespace vx {
namespace {

TEST(Quit, TheWindowsAndTheDictionaryAreGoneWithin200MsOfTheMainWindowClosing) {
  const MessageBoxRecorder boxes;
  auto dictionary = std::make_unique<Lexicon>();
  auto windows = std::make_unique<TWindows>(*dictionary);
  windows->Main().show();  // loads the embedded dictionary
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&windows->Main()));
  windows->Phrases().ShowPhrases("8003569377");
  ASSERT_FALSE(windows->Phrases().Spellings().empty());

  QElapsedTimer timer;
  timer.start();
  windows->Main().close();
  QCoreApplication::processEvents();
  windows.reset();
  dictionary.reset();
  EXPECT_LT(timer.elapsed(), 200) << "ms from the window closing to the windows and the dictionary gone";
  EXPECT_TRUE(boxes.Boxes().empty());
}

}  // namespace
}  // namespace vx
