// SPDX-License-Identifier: MIT
// platform_test.cpp - the Qt side of the platform layer: text at the edge,
// the exception report, the hourglass and the list-box rules.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "gui/platform/qt_application.h"
#include "gui/platform/qt_cursor.h"
#include "gui/platform/qt_list_box.h"
#include "gui/platform/qt_message_box.h"
#include "gui/platform/qt_text.h"
#include "platform/exceptions.h"

namespace vx {
namespace {

// Conversion between Windows-1250 bytes and QString must give back the same bytes. A character the
// code page holds, such as the euro sign, survives the trip. One it cannot hold, such as the CJK
// character, comes back as a question mark.
TEST(QtText, RoundTripsWindows1250AndReplacesWhatItCannotHold) {
  const AnsiString word =
      "\xC8"
      "aj \x9A\xED";  // "Čaj ší"
  EXPECT_EQ(ToQString(word), QString::fromUtf8("Čaj ší"));
  EXPECT_EQ(FromQString(ToQString(word)), word);
  EXPECT_EQ(FromQString(QString::fromUtf8("a€b語")),
            "a\x80"
            "b?");
}

// Upper-casing keeps the string's length. Only letters with a capital inside Windows-1250 change,
// so ß and 語 stay as they are.
TEST(QtText, UpperCaseKeepsLengthAndLeavesForeignCharacters) {
  EXPECT_EQ(UpperCaseCp1250(QString::fromUtf8("žluťoučký ß 語?")), QString::fromUtf8("ŽLUŤOUČKÝ ß 語?"));
}

// SetUpperCaseOnly must catch every way text enters the field: typed keys, a key event that
// carries a character but no key code, insert() at the cursor, and setText().
TEST(QtText, UpperCaseFieldStoresCapitalsTypedPastedOrSet) {
  QLineEdit edit;
  SetUpperCaseOnly(edit);
  QTest::keyClicks(&edit, "ab");
  QTest::sendKeyEvent(QTest::KeyAction::Click, &edit, Qt::Key_unknown, QString::fromUtf8("č"),
                      Qt::NoModifier);
  EXPECT_EQ(edit.text(), QString::fromUtf8("ABČ"));
  edit.setCursorPosition(1);
  edit.insert("x");
  EXPECT_EQ(edit.text(), QString::fromUtf8("AXBČ"));
  // The caret stays just after the inserted character, so the conversion does not move it to the
  // end.
  EXPECT_EQ(edit.cursorPosition(), 2);
  edit.setText("word");
  EXPECT_EQ(edit.text(), "WORD");
}

// SetEditText has QString and string_view overloads. It emits textChanged only when the new text
// differs, so handlers tied to that signal do not run for an unchanged value.
TEST(QtText, SettingAnEqualTextRaisesNoChange) {
  QLineEdit edit("12");
  QSignalSpy changes(&edit, &QLineEdit::textChanged);
  SetEditText(edit, QString("12"));
  EXPECT_EQ(changes.count(), 0);
  SetEditText(edit, std::string_view("123"));
  EXPECT_EQ(changes.count(), 1);
}

// ExceptionReportText adds '.' only when the message's last byte compares greater than '.'. For
// example, "Really?" ends in '?', which is above it, so it becomes "Really?.". An empty message
// stays empty.
TEST(ExceptionReport, AppendsAFullStopOnlyAfterCharactersThatSortAfterIt) {
  struct Case {
    const char* message;
    const char* shown;
  };
  const Case cases[] = {
      {"Bad checksum", "Bad checksum."},
      {"Done.", "Done."},
      {"Really?", "Really?."},  // '?' sorts after '.'
      {"Stop!", "Stop!"},       // '!' sorts before it
      {"(x)", "(x)"},           // ')' sorts before '.'
      {"List index out of bounds (-1)", "List index out of bounds (-1)"},
      {"ends in \xE1", "ends in \xE1."},  // bytes compare unsigned
      {"", ""},
  };
  // Streaming the message names the failing case in the test output.
  for (const Case& c : cases) EXPECT_EQ(ExceptionReportText(c.message), c.shown) << c.message;
}

// RunReportingExceptions catches both EStringListError and standard exceptions. It shows each in
// an error box captioned with the application title, then returns, so the second call still runs.
TEST(ExceptionReport, HandlerExceptionsGoToTheErrorBoxAndTheProgramGoesOn) {
  MessageBoxRecorder boxes;
  RunReportingExceptions([] { throw EStringListError("List index out of bounds (3)"); });
  RunReportingExceptions([] { throw std::runtime_error("Cannot open file x.txt"); });
  ASSERT_EQ(boxes.Boxes().size(), 2u);
  EXPECT_EQ(boxes.Boxes()[0].text, "List index out of bounds (3)");
  EXPECT_EQ(boxes.Boxes()[0].icon, BoxIcon::Error);
  EXPECT_EQ(boxes.Boxes()[0].caption, ApplicationTitle());
  EXPECT_EQ(boxes.Boxes()[1].text, "Cannot open file x.txt.");
}

// An exception thrown from an event() override is reported in the same box rather than escaping
// sendEvent. The full stop shows the same report rule applied.
TEST(ExceptionReport, ExceptionLeavingAnEventOverrideIsCaughtByTheApplication) {
  struct Throwing : QWidget {
    bool event(QEvent* e) override {
      if (e->type() == QEvent::User) throw Exception("Event failed");
      return QWidget::event(e);
    }
  } widget;
  MessageBoxRecorder boxes;
  QEvent event(QEvent::User);
  QApplication::sendEvent(&widget, &event);
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, "Event failed.");
}

TEST(Hourglass, IsRestoredWhenAnExceptionPasses) {
  // A cursor override left by another test would make the last check meaningless.
  ASSERT_EQ(QApplication::overrideCursor(), nullptr);
  try {
    // The guard sets the wait cursor for its lifetime, and its destructor removes the override
    // during unwinding.
    HourglassCursor hourglass;
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    throw Exception("x");
  } catch (const Exception&) {
  }
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

class ListBoxTest : public ::testing::Test {
 protected:
  // The handler records ItemIndex at each user pick. The list is shown and exposed so clicks hit
  // the real item rectangles.
  void SetUp() override {
    list.addItems({"A", "b", "\xC4\x8D"});  // "č" in UTF-8
    ConnectUserSelection(list, &list, [this] { picks.push_back(ItemIndex(list)); });
    list.resize(60, 80);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
  }
  void Click(int row) {
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                      list.visualRect(list.model()->index(row, 0)).center());
  }
  QListWidget list;
  std::vector<int> picks;
};

// SetItemIndex from code, including -1 to clear, never calls the handler. A click on row 1 and
// then Down record picks 1 and 2. Ctrl-clicking the selected row deselects it (index -1) without a
// pick.
TEST_F(ListBoxTest, UserSelectionRaisesTheHandlerAndCodeSelectionDoesNot) {
  SetItemIndex(list, 2);
  EXPECT_EQ(ItemIndex(list), 2);
  SetItemIndex(list, -1);
  EXPECT_EQ(ItemIndex(list), -1);
  EXPECT_TRUE(picks.empty());

  Click(1);
  QTest::keyClick(list.viewport(), Qt::Key_Down);
  EXPECT_EQ(picks, (std::vector<int>{1, 2}));
  // Clicking the selected item changes nothing, and losing the selection is no pick.
  Click(2);
  QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier,
                    list.visualRect(list.model()->index(2, 0)).center());
  EXPECT_EQ(ItemIndex(list), -1);
  EXPECT_EQ(picks, (std::vector<int>{1, 2}));
}

// IndexOfItem takes Windows-1250 text, ignores case, and returns -1 when nothing matches. ItemText
// returns Windows-1250 text. An index below zero or at the count throws EStringListError, with the
// index in parentheses.
TEST_F(ListBoxTest, ItemLookupIsCaseBlindAndBadIndexesRaiseTheListError) {
  EXPECT_EQ(IndexOfItem(list, "a"), 0);
  EXPECT_EQ(IndexOfItem(list, "B"), 1);
  EXPECT_EQ(IndexOfItem(list, "\xC8"), 2);  // "Č" in Windows-1250
  EXPECT_EQ(IndexOfItem(list, "z"), -1);
  EXPECT_EQ(ItemText(list, 2), "\xE8");
  try {
    ItemText(list, -1);
    FAIL() << "no error";
  } catch (const EStringListError& e) {
    EXPECT_STREQ(e.what(), "List index out of bounds (-1)");
  }
  EXPECT_THROW(ItemText(list, 3), EStringListError);
}

}  // namespace
}  // namespace vx
