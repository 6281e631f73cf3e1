// SPDX-License-Identifier: MIT
// main_window_test.cpp - the main window driven through its real widgets:
// typing, clicking and picking on the offscreen platform.
#include "gui/app/main_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dictionary/dictionary_entries.h"
#include "dictionary/language_dictionaries.h"
#include "gui/app/program_icon.h"
#include "gui/dictionary/dictionary_window.h"
#include "gui/platform/qt_list_box.h"
#include "keypad/keypad_layout.h"
#include "lexicon/lexicon.h"
#include "platform/exceptions.h"
#include "platform/string_list.h"
#include "window_fixture.h"

namespace vx {
namespace {

using MainWindowTest = WindowsTest;

TEST(ProgramIcon, HasAPixmapAtEachSizeTheDesktopAsksFor) {
  const QIcon icon = ProgramIcon();
  const QList<QSize> sizes = icon.availableSizes();
  EXPECT_EQ(sizes, (QList<QSize>{{16, 16}, {32, 32}, {64, 64}, {128, 128}}));
  for (const QSize& size : sizes) {
    const QImage image = icon.pixmap(size).toImage();
    EXPECT_EQ(image.size(), size);
    EXPECT_TRUE(image.hasAlphaChannel());
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "corner of the " << size.width() << " px icon is not clear";
    EXPECT_EQ(qAlpha(image.pixel(size.width() / 2, size.height() / 2)), 255);
  }
}

TEST_F(MainWindowTest, LaysOutTheFourPanelsAndTheirControls) {
  EXPECT_EQ(mainWindow->windowTitle(), "Vorlandix ver. 1.0");
  // The 614 x 308 client area lies right below the menu bar.
  const auto* client = mainWindow->findChild<QWidget*>("ClientArea");
  ASSERT_NE(client, nullptr);
  EXPECT_EQ(client->geometry(), QRect(0, mainWindow->findChild<QWidget*>("MainMenu")->height(), 614, 308));
  EXPECT_EQ(mainWindow->size(), QSize(614, 308 + client->y()));
  EXPECT_EQ(mainWindow->minimumSize(), mainWindow->maximumSize());
  struct Place {
    const char* name;
    QRect geometry;
  };
  const Place places[] = {
      {"Panel1", {8, 8, 273, 145}},    {"Panel2", {288, 8, 321, 209}},   {"Panel3", {8, 160, 273, 57}},
      {"Panel4", {8, 224, 601, 81}},   {"Edit1", {16, 50, 160, 37}},     {"Button1", {183, 50, 75, 35}},
      {"Edit2", {16, 90, 160, 37}},    {"Button3", {184, 92, 75, 35}},   {"Edit4", {16, 50, 159, 37}},
      {"Button2", {183, 52, 75, 35}},  {"Edit3", {16, 90, 159, 37}},     {"Button4", {183, 93, 75, 35}},
      {"ListBox1", {18, 127, 17, 75}}, {"ListBox9", {139, 127, 17, 75}}, {"ListBox10", {155, 127, 17, 75}},
      {"Button5", {504, 16, 75, 25}},
  };
  for (const Place& place : places) {
    const auto* widget = mainWindow->findChild<QWidget*>(place.name);
    ASSERT_NE(widget, nullptr) << place.name;
    EXPECT_EQ(widget->geometry(), place.geometry) << place.name;
  }
  EXPECT_EQ(mainWindow->findChild<QLabel*>("Label1")->pos(), QPoint(16, 10));
  EXPECT_EQ(mainWindow->findChild<QLabel*>("Label7")->text(), "Please insert telephone number");
  EXPECT_EQ(mainUi->Edit1->font().pixelSize(), 25);
  EXPECT_TRUE(mainUi->Button4->font().bold());
  EXPECT_EQ(mainUi->Label1->font().pixelSize(), 16);
  EXPECT_TRUE(mainUi->Label6->font().bold());

  EXPECT_TRUE(mainUi->Button5->isHidden());
  EXPECT_TRUE(mainUi->LabelPopis->isHidden());
  EXPECT_TRUE(VisiblePickers().empty());
  EXPECT_TRUE(mainUi->Edit2->isReadOnly());
  EXPECT_FALSE(mainUi->Edit3->isEnabled());
  EXPECT_EQ(mainUi->Edit1->maxLength(), 10);
  EXPECT_EQ(mainUi->Edit4->maxLength(), 10);
  EXPECT_FALSE(dictionaryWindow->isVisible());
}

TEST_F(MainWindowTest, TabWalksThePanelsInReadingOrderAndSkipsHiddenPickers) {
  // Focus checks need an active window; until the offscreen platform activates it,
  // QApplication::focusWidget() can be null.
  ASSERT_TRUE(QTest::qWaitForWindowActive(mainWindow));
  // Typing at start goes into the word field.
  EXPECT_EQ(QApplication::focusWidget(), mainUi->Edit1);
  // Converting a two-digit number shows pickers 1 and 2, so both join the tab chain that the walk
  // below expects.
  ConvertNumber("12");
  mainUi->Edit1->setFocus();
  std::vector<QString> order;
  // Eleven presses visit the ten stops and wrap once, so the last entry shows the chain closing
  // back on Edit1. Edit2 is never reached because it is read-only, and Edit3 because it is
  // disabled.
  for (int i = 0; i < 11; ++i) {
    order.push_back(QApplication::focusWidget()->objectName());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  // Each field's Convert button right after it; the pickers under the
  // number panel's fields; then the credits' links.
  EXPECT_EQ(order, (std::vector<QString>{"Edit1", "Button1", "Button3", "Edit4", "Button2", "Button4",
                                         "ListBox1", "ListBox2", "Label8", "lWeb", "Edit1"}));
}

TEST_F(MainWindowTest, WordConversion) {
  struct Case {
    const char* typed;
    const char* digits;
  };
  // "hello" gives 43556 (h=4, e=3, l=5, l=5, o=6). "HELLO(1)" expects the same digits, so the
  // bracketed part adds none. A hyphen empties the whole result rather than being skipped, and a
  // space is kept between the two groups.
  const Case cases[] = {{"hello", "43556"}, {"HELLO(1)", "43556"}, {"A-B", ""}, {"ab cd", "22 23"}};
  for (const Case& c : cases) {
    mainUi->Edit1->clear();
    QTest::keyClicks(mainUi->Edit1, c.typed);
    QTest::mouseClick(mainUi->Button1, Qt::LeftButton);
    EXPECT_EQ(mainUi->Edit2->text(), c.digits) << c.typed;
  }
  EXPECT_TRUE(boxes.Boxes().empty());
  // What is typed is shown and stored in capitals, accented letters too.
  mainUi->Edit1->clear();
  QTest::keyClicks(mainUi->Edit1, "ca");
  // Ž is sent as a raw character with no key code, as an input method would send it. It is
  // expected back in capitals, and it converts as a Z (9) in the check after Enter.
  QTest::sendKeyEvent(QTest::KeyAction::Click, mainUi->Edit1, Qt::Key_unknown, QString::fromUtf8("ž"), {});
  EXPECT_EQ(mainUi->Edit1->text(), QString::fromUtf8("CAŽ"));
  // Enter converts as the button does and puts no character in the field.
  QTest::keyClick(mainUi->Edit1, Qt::Key_Return);
  EXPECT_EQ(mainUi->Edit2->text(), "229");
  EXPECT_EQ(mainUi->Edit1->text(), QString::fromUtf8("CAŽ"));
}

TEST_F(MainWindowTest, BlankWordAsksForAWordThenEmptiesTheDigits) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(mainWindow));
  QTest::keyClicks(mainUi->Edit1, "ab");
  QTest::keyClick(mainUi->Edit1, Qt::Key_Return);
  ASSERT_EQ(mainUi->Edit2->text(), "22");
  // Spaces alone count as a blank word. The earlier "22" must be emptied, not left standing beside
  // the warning box.
  mainUi->Edit1->setText("   ");
  QTest::mouseClick(mainUi->Button1, Qt::LeftButton);
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, "Insert word");
  EXPECT_EQ(boxes.Boxes()[0].caption, "Vorlandix");
  EXPECT_EQ(boxes.Boxes()[0].icon, BoxIcon::None);
  EXPECT_EQ(mainUi->Edit2->text(), "");
  EXPECT_EQ(QApplication::focusWidget(), mainUi->Edit1);
}

TEST_F(MainWindowTest, NumberFieldKeepsOnlyDigitsWhetherTypedOrPasted) {
  // Typing refuses letters, spaces and hyphens alike: of "2A5 -x5" only the three digits stay.
  QTest::keyClicks(mainUi->Edit4, "2A5 -x5");
  EXPECT_EQ(mainUi->Edit4->text(), "255");
  QTest::keyClick(mainUi->Edit4, Qt::Key_Backspace);
  EXPECT_EQ(mainUi->Edit4->text(), "25");
  // Only the ASCII digits 0-9 are taken; a digit of another script, such as this Arabic-Indic
  // three, is refused.
  QTest::sendKeyEvent(QTest::KeyAction::Click, mainUi->Edit4, Qt::Key_unknown, QString::fromUtf8("٣"), {});
  EXPECT_EQ(mainUi->Edit4->text(), "25");

  // A text set by code keeps its digits alone.
  mainUi->Edit4->setText("a1b2");
  EXPECT_EQ(mainUi->Edit4->text(), "12");
  // Writing back an equal text raises no further change.
  QSignalSpy changes(mainUi->Edit4, &QLineEdit::textChanged);
  // The field already holds only digits, so running the change handler by hand must not write the
  // text back and raise textChanged again.
  mainWindow->Edit4Change(mainUi->Edit4);
  EXPECT_EQ(changes.count(), 0);
}

TEST_F(MainWindowTest, APasteKeepsTheDigitsAndLettersOfTheTextUpToTenAndSaysWhatIsLeftOut) {
  const auto* status = mainWindow->findChild<QLabel*>("LabelStatus");
  ASSERT_NE(status, nullptr);
  // Each case pastes into a field that starts with the text in "before". "after" is what the field
  // then holds, and "said" is the status line's text, which is hidden when empty.
  const struct {
    const char* before;
    const char* pasted;
    const char* after;
    const char* said;
  } cases[] = {
      {"", "2255 669 377", "2255669377", ""},
      {"", "1-800-FLOWERS", "1800356937", "Pasted digits left out: 1; the field holds 10."},
      {"", "+1 (800) GOT-JUNK", "1800468586", "Pasted digits left out: 1; the field holds 10."},
      {"12", "abc!", "12222", ""},
      {"12345678", "9 0 1 2", "1234567890", "Pasted digits left out: 2; the field holds 10."},
      {"", "(-)", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pasted);
    mainUi->Edit4->setText(c.before);
    QGuiApplication::clipboard()->setText(c.pasted);
    QTest::keyClick(mainUi->Edit4, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(mainUi->Edit4->text(), c.after);
    EXPECT_EQ(status->text(), c.said);
    // The label is shown only when there is something to say. The empty-field and "(-)" cases must
    // hide it again after an earlier message.
    EXPECT_EQ(status->isVisibleTo(mainWindow), *c.said != 0);
  }
  // A typed digit clears the word; typed letters are still refused.
  QTest::keyClick(mainUi->Edit4, Qt::Key_Backspace);
  QTest::keyClicks(mainUi->Edit4, "x");
  EXPECT_EQ(mainUi->Edit4->text(), "");
  EXPECT_TRUE(status->text().isEmpty());
}

TEST_F(MainWindowTest, TheNumberFieldTakesTheEditShortcutsAndItsMenusPaste) {
  QTest::keyClicks(mainUi->Edit4, "123456");
  QTest::keyClick(mainUi->Edit4, Qt::Key_Home);
  QTest::keyClick(mainUi->Edit4, Qt::Key_Delete);
  EXPECT_EQ(mainUi->Edit4->text(), "23456");
  QTest::keyClick(mainUi->Edit4, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(mainUi->Edit4->selectedText(), "23456");
  QTest::keyClick(mainUi->Edit4, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "23456");
  QTest::keyClick(mainUi->Edit4, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(mainUi->Edit4->text(), "");
  // Undo brings back the text that Ctrl+X cut, so cut goes through the line edit's own undo
  // history.
  QTest::keyClick(mainUi->Edit4, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(mainUi->Edit4->text(), "23456");
  // Ctrl+V over a selection replaces it.
  QTest::keyClick(mainUi->Edit4, Qt::Key_A, Qt::ControlModifier);
  QGuiApplication::clipboard()->setText("1-800-GOT-JUNK");
  QTest::keyClick(mainUi->Edit4, Qt::Key_V, Qt::ControlModifier);
  // The selected "23456" is replaced by the converted paste, not added to; the result is again cut
  // to ten digits.
  EXPECT_EQ(mainUi->Edit4->text(), "1800468586");
  // Shift+Insert pastes too.
  mainUi->Edit4->clear();
  QGuiApplication::clipboard()->setText("22 55");
  QTest::keyClick(mainUi->Edit4, Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(mainUi->Edit4->text(), "2255");

  // The context menu's Paste, with its shortcut shown, pastes the same way.
  mainUi->Edit4->clear();
  QGuiApplication::clipboard()->setText("2255 669 377");
  QString pasteText;
  // The zero-delay timer fires while the context menu is open, so it can find the menu as the
  // active popup, trigger its "edit-paste" action and close it. The checks after the emit rely on
  // all of this having happened by then.
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    for (QAction* action : menu->actions()) {
      if (action->objectName() != "edit-paste") continue;
      pasteText = action->text();
      action->trigger();
    }
    menu->close();
  });
  emit mainUi->Edit4->customContextMenuRequested(QPoint(5, 5));
  // The action's text must carry its mnemonic and show the shortcut, so the menu item and Ctrl+V
  // read as one command.
  EXPECT_TRUE(pasteText.startsWith("&Paste")) << pasteText.toStdString();
  EXPECT_TRUE(pasteText.contains("Ctrl+V")) << pasteText.toStdString();
  EXPECT_EQ(mainUi->Edit4->text(), "2255669377");
}

TEST_F(MainWindowTest, TheTextsReadAsWrittenAndAgreeWithTheLicence) {
  const QString description = mainWindow->findChild<QLabel*>("Label4")->text();
  // Double spaces would show a hard-wrapped text that was joined badly.
  EXPECT_FALSE(description.contains("  ")) << description.toStdString();
  EXPECT_FALSE(description.contains("whitch"));
  EXPECT_TRUE(description.contains("You can try to find a word for your"));
  EXPECT_EQ(mainUi->LabelPopis->text(), "Try combining letters\nto make a nice word");
  EXPECT_EQ(mainWindow->findChild<QLabel*>("Label5")->text(), "Free software\nunder the MIT\nlicence.");
}

TEST_F(MainWindowTest, EnterInTheNumberFieldConverts) {
  QTest::keyClicks(mainUi->Edit4, "27");
  QTest::keyClick(mainUi->Edit4, Qt::Key_Enter);
  EXPECT_EQ(mainUi->Edit4->text(), "27");
  EXPECT_EQ(mainUi->Edit3->text(), "27");
  // The number field keeps its text after Enter; the two digits bring up pickers 1 and 2 and
  // nothing more.
  EXPECT_EQ(VisiblePickers(), (std::vector<int>{1, 2}));
}

TEST_F(MainWindowTest, EachDigitGetsItsLettersAndItselfWithoutSelection) {
  // Keys 0 and 1 carry no letters, so their pickers list only the digit. Every other key lists its
  // letters first and its digit last.
  const std::pair<const char*, QStringList> cases[] = {{"0", {"0"}},
                                                       {"1", {"1"}},
                                                       {"2", {"A", "B", "C", "2"}},
                                                       {"7", {"P", "Q", "R", "S", "7"}},
                                                       {"9", {"W", "X", "Y", "Z", "9"}}};
  for (const auto& [digit, items] : cases) {
    ConvertNumber(digit);
    EXPECT_EQ(VisiblePickers(), std::vector<int>{1}) << digit;
    EXPECT_EQ(Items(*mainUi->ListBox1), items) << digit;
    // A fresh conversion leaves the picker with no selection (-1), so Edit3 shows the plain
    // digits.
    EXPECT_EQ(ItemIndex(*mainUi->ListBox1), -1) << digit;
    EXPECT_FALSE(mainUi->LabelPopis->isHidden());
    EXPECT_EQ(mainUi->Edit3->text(), digit);
  }
  // The last case converted "9", so row 0 of the first picker is W and Edit3 becomes just "W".
  ClickRow(*mainUi->ListBox1, 0);
  EXPECT_EQ(mainUi->Edit3->text(), "W");
}

// With a dictionary of another language, its phones' keys: the word's
// digits count its own letters, a picker lists them after the plain ones,
// and a chosen word's own letters are picked as themselves.
TEST_F(MainWindowTest, APolishDictionaryBringsPolishKeys) {
  mainUi->Edit1->setText(QString::fromUtf8("szko\u0142a"));
  mainUi->Button1->click();
  EXPECT_EQ(mainUi->Edit2->text(), "");  // English: ł is on no key
  // Adopting a dictionary prepared with the Polish keypad also changes the keys used for
  // conversion. The same typed word now yields 795652 without being retyped.
  dictionary.Adopt(PrepareDictionary(OrderedEntries("Word\r\nSZKO\xA3"
                                                    "A\r\n"),
                                     KeypadOfLanguage("pl")));
  mainUi->Button1->click();
  EXPECT_EQ(mainUi->Edit2->text(), "795652");
  ConvertNumber("5");
  // Key 5 now lists the plain J, K and L, then the extra letter, and its digit still last.
  EXPECT_EQ(Items(*mainUi->ListBox1), (QStringList{"J", "K", "L", QString::fromUtf8("\u0141"), "5"}));
  windows->Main().ShowLetters(
      "SZKO\xA3"
      "A",
      "795652");
  EXPECT_EQ(mainUi->Edit3->text(), QString::fromUtf8("SZKO\u0141A"));
  // The fifth digit of 795652 is 5, and ShowLetters selects the letter it holds there. That letter
  // is the fourth row of the key-5 list above, hence index 3.
  EXPECT_EQ(ItemIndex(*mainUi->ListBox5), 3);
  EXPECT_TRUE(boxes.Boxes().empty());
}

// Every entry of every key shows whole in its picker, in every language
// (Polish 9: W X Y Z Ź Ż 9; Czech 3, 7, 8: seven entries each), with no
// scroll bar; the number panel grows for them, the description panel moves
// down with the window's edge, and English keeps the designed size.
TEST_F(MainWindowTest, EveryEntryOfEveryKeyIsShownInEveryLanguage) {
  const QSize designed = mainWindow->size();
  const auto* numberPanel = mainWindow->findChild<QFrame*>("Panel2");
  const auto* descriptionPanel = mainWindow->findChild<QFrame*>("Panel4");
  std::vector<std::string_view> codes;
  for (const Language& language : KnownLanguages()) codes.push_back(language.code);
  codes.push_back(BuiltInLanguage().code);  // and back
  for (const std::string_view code : codes) {
    SCOPED_TRACE(std::string(code));
    // Loading with no entries is enough to switch the keypad. LanguageChanged then lets the window
    // resize its pickers and panels for the new key lists.
    dictionary.BeginLoading(KeypadOfLanguage(code));
    dictionary.EndLoading();
    mainWindow->LanguageChanged();
    // Eight digits from 2 to 9 fill pickers 1 to 8, which is why the messages give key k + 1.
    ConvertNumber("23456789");
    for (int k = 1; k <= 8; ++k) {
      const QListWidget* picker = mainWindow->Picker(k);
      ASSERT_TRUE(picker->isVisible());
      for (int row = 0; row < picker->count(); ++row) {
        // Each row's rectangle lies inside the viewport, so every entry can be seen without
        // scrolling.
        EXPECT_TRUE(picker->viewport()->rect().contains(picker->visualItemRect(picker->item(row))))
            << "key " << k + 1 << ", entry " << picker->item(row)->text().toStdString();
      }
      EXPECT_TRUE(numberPanel->contentsRect().contains(picker->geometry())) << "key " << k + 1;
    }
    EXPECT_LT(numberPanel->geometry().bottom(), descriptionPanel->geometry().top());
    // The description panel's bottom-left corner, mapped into the window, must stay above the
    // window's last pixel row, so growing the number panel never pushes it out of sight.
    EXPECT_LE(descriptionPanel->mapTo(mainWindow, descriptionPanel->rect().bottomLeft()).y(),
              mainWindow->height() - 1);
    if (code == BuiltInLanguage().code) {
      // Coming back to the built-in language must restore the designed picker height of 75 and the
      // designed window size.
      EXPECT_EQ(mainWindow->Picker(1)->height(), 75);
      EXPECT_EQ(mainWindow->size(), designed);
    }
  }
}

TEST_F(MainWindowTest, PickingLettersComposesTheWordInPlace) {
  ConvertNumber("2345");
  // The first picker lists A B C 2, so row 2 is C. The third picker (key 4) lists G H I 4, so row
  // 0 is G.
  ClickRow(*mainUi->ListBox1, 2);  // C
  ClickRow(*mainUi->ListBox3, 0);  // G
  EXPECT_EQ(mainUi->Edit3->text(), "C3G5");
  ClickRow(*mainUi->ListBox1, 3);  // the digit puts itself back
  EXPECT_EQ(mainUi->Edit3->text(), "23G5");
  // The arrow keys pick as the mouse does.
  QTest::keyClick(mainUi->ListBox4->viewport(), Qt::Key_Down);
  QTest::keyClick(mainUi->ListBox4->viewport(), Qt::Key_Down);
  EXPECT_EQ(mainUi->Edit3->text(), "23GK");
  EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(MainWindowTest, SelectionsSetByCodeDoNotRunThePickerHandler) {
  ConvertNumber("22");
  // SetItemIndex moves the selection without running the handler, so Edit3 keeps "22". Calling the
  // handler directly then reads row 1, B, for the second digit.
  SetItemIndex(*mainUi->ListBox2, 1);
  EXPECT_EQ(mainUi->Edit3->text(), "22");
  mainWindow->ListBox1Click(mainUi->ListBox2);
  EXPECT_EQ(mainUi->Edit3->text(), "2B");
}

TEST_F(MainWindowTest, ShorterNumberHidesTheRestAndHiddenPickersIgnoreClicks) {
  // Ten digits use all ten pickers. The tenth picker shows D E F 3 for the final 3.
  ConvertNumber("2345678923");
  EXPECT_EQ(VisiblePickers(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(Items(*mainUi->ListBox10), (QStringList{"D", "E", "F", "3"}));
  ConvertNumber("123");
  EXPECT_EQ(VisiblePickers(), (std::vector<int>{1, 2, 3}));
  // A hidden picker keeps its items; a click routed to it changes nothing.
  EXPECT_EQ(Items(*mainUi->ListBox10), (QStringList{"D", "E", "F", "3"}));
  // With only three digits, picker 5 is hidden, so even a selected row routed to the handler
  // leaves the word as it is.
  SetItemIndex(*mainUi->ListBox5, 0);
  mainWindow->ListBox1Click(mainUi->ListBox5);
  EXPECT_EQ(mainUi->Edit3->text(), "123");
}

TEST_F(MainWindowTest, VisiblePickerWithoutSelectionRaisesTheListIndexError) {
  ConvertNumber("23");
  // Picker 2 is visible but has no selection. The handler reads index -1 and the string list
  // throws, with -1 in its message.
  try {
    mainWindow->ListBox1Click(mainUi->ListBox2);
    FAIL() << "no error";
  } catch (const EStringListError& e) {
    EXPECT_STREQ(e.what(), "List index out of bounds (-1)");
  }
  EXPECT_EQ(mainUi->Edit3->text(), "23");
}

TEST_F(MainWindowTest, EmptyNumberAsksForANumberThenHidesEveryPicker) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(mainWindow));
  ConvertNumber("234");
  // An empty number shows the box once and hides the pickers from "234"; focus goes back to the
  // number field.
  ConvertNumber("");
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, "Insert telephone number");
  EXPECT_EQ(boxes.Boxes()[0].caption, "Vorlandix");
  EXPECT_EQ(boxes.Boxes()[0].icon, BoxIcon::None);
  EXPECT_TRUE(VisiblePickers().empty());
  EXPECT_TRUE(mainUi->LabelPopis->isHidden());
  EXPECT_EQ(mainUi->Edit3->text(), "");
  EXPECT_EQ(QApplication::focusWidget(), mainUi->Edit4);
}

TEST_F(MainWindowTest, LinksGoToTheDesktopAndOnlyTheWebLinkShowsAHand) {
  QTest::mouseClick(mainUi->Label8, Qt::LeftButton);
  QTest::mouseClick(mainUi->lWeb, Qt::LeftButton);
  // The fixture's recorder holds the URLs in click order, mail link first, then the web link.
  EXPECT_EQ(urls.urls,
            (QList<QUrl>{QUrl("mailto:vorlandix@example.org"), QUrl("https://vorlandix.example.org/")}));
  EXPECT_EQ(mainUi->Label8->text(), "vorlandix@example.org");
  // Only the web link takes the pointing-hand cursor; the mail label keeps the arrow although a
  // click on it opens the mail address.
  EXPECT_EQ(mainUi->lWeb->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(mainUi->Label8->cursor().shape(), Qt::ArrowCursor);
  EXPECT_TRUE(mainUi->Label3->text().contains("Vorlandix project"));
}

TEST_F(MainWindowTest, TheDictionaryIsLoadedOnlyAtTheFirstShowing) {
  // Hiding and showing the window again must leave this single entry in place, so the dictionary
  // is not loaded a second time.
  SetDictionary({"ALL "});
  mainWindow->hide();
  mainWindow->show();
  ASSERT_EQ(dictionary.Entries().Count(), 1);
  EXPECT_EQ(dictionary.Entries()[0], "ALL ");
}

TEST_F(MainWindowTest, DictionaryButtonShowsTheDictionaryWindow) {
  QTest::mouseClick(mainUi->Button3, Qt::LeftButton);
  EXPECT_TRUE(dictionaryWindow->isVisible());
  EXPECT_EQ(dictionaryWindow->windowTitle(), "Dictionary");
}

TEST_F(MainWindowTest, FailingHandlerIsReportedAndTheHourglassRestored) {
  // The builder finds no word list in an empty folder.
  QTemporaryDir folder;
  const QString previous = QDir::currentPath();
  // The working folder is changed only around the click and restored before any check can fail, so
  // later tests do not run in the temporary folder.
  ASSERT_TRUE(QDir::setCurrent(folder.path()));
  // Button5 is hidden (see the layout test), but click() still runs its handler.
  mainUi->Button5->click();
  QDir::setCurrent(previous);
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].icon, BoxIcon::Error);
  EXPECT_EQ(boxes.Boxes()[0].caption, "Vorlandix");
  // The error box shows the failure's message as a sentence ending in a full stop, under the
  // program's caption and with the error icon.
  EXPECT_TRUE(boxes.Boxes()[0].text.endsWith('.'));
  // The override cursor pushed for the handler must be popped even though the handler failed.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  // The window goes on working.
  ConvertNumber("2");
  EXPECT_EQ(mainUi->Edit3->text(), "2");
}

}  // namespace
}  // namespace vx
