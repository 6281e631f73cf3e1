// SPDX-License-Identifier: MIT
// phrases_window_test.cpp - the main window's menu bar and the Phrases
// window, driven through their real widgets.
#include "gui/phrases/phrases_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <initializer_list>
#include <vector>

#include "gui/app/main_menu.h"
#include "gui/dictionary/dictionary_window.h"
#include "window_fixture.h"

namespace vx {
namespace {

class PhrasesWindowTest : public WindowsTest {
 protected:
  QAction* Action(const char* name) { return mainWindow->findChild<QAction*>(name); }
  TFormPhrases* Phrases() { return mainWindow->findChild<TFormPhrases*>("FormPhrases"); }
  QStringList Rows() {
    QStringList rows;
    QTreeWidget* list = testing::PhrasesControls(*Phrases()).ListSpellings;
    for (int i = 0; i < list->topLevelItemCount(); ++i) rows << list->topLevelItem(i)->text(0);
    return rows;
  }
  // Opens the Phrases window with its shortcut, as the user does.
  void PressCtrlP() {
    QTest::keyClick(mainWindow, Qt::Key_P, Qt::ControlModifier);
    ASSERT_NE(Phrases(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Phrases()));
  }
};

TEST_F(PhrasesWindowTest, TheMenuBarSitsAboveThePanelsWithItsShortcuts) {
  const auto* bar = mainWindow->findChild<QMenuBar*>("MainMenu");
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->geometry().topLeft(), QPoint(0, 0));
  EXPECT_FALSE(bar->isNativeMenuBar());  // a desktop's global menu would leave a gap above the panels
  EXPECT_EQ(mainUi->Panel1->mapTo(mainWindow, QPoint(0, 0)), QPoint(8, 8 + bar->height()));
  QStringList menus;
  for (const QAction* menu : bar->actions()) menus << menu->text();
  EXPECT_EQ(menus, (QStringList{"&File", "&Tools", "&Help"}));
  EXPECT_EQ(Action("ActionQuit")->shortcut(), QKeySequence("Ctrl+Q"));
  EXPECT_EQ(Action("ActionPhrases")->shortcut(), QKeySequence("Ctrl+P"));
  EXPECT_EQ(Action("ActionPhrases")->text(), QString::fromUtf8("&Phrases\u2026"));
  EXPECT_NE(Action("ActionDictionary"), nullptr);
  EXPECT_NE(Action("ActionAboutQt"), nullptr);
  EXPECT_FALSE(bar->accessibleName().isEmpty());

  Action("ActionDictionary")->trigger();
  EXPECT_TRUE(dictionaryWindow->isVisible());
}

TEST_F(PhrasesWindowTest, AboutNamesTheVersionTheLicenceAndTheWordListNotice) {
  EXPECT_TRUE(AboutText().contains("Vorlandix 1.0"));
  EXPECT_TRUE(AboutText().contains("MIT"));
  EXPECT_TRUE(AboutText().contains("Copyright (c) 2026 Vorlandix project"));
  Action("ActionAbout")->trigger();
  auto* box = mainWindow->findChild<QMessageBox*>("AboutBox");
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->detailedText().contains("Kevin Atkinson"));
  EXPECT_TRUE(box->detailedText().contains("SUBTLEX-US"));
  EXPECT_TRUE(box->detailedText().contains("ISC License"));
  EXPECT_TRUE(box->detailedText().contains("Copyright 1995-2014 Carnegie Mellon University"));
  EXPECT_TRUE(AboutText().contains("CMU Sphinx"));
  box->close();

  // Another dictionary in use is named with its source and its licence.
  ASSERT_TRUE(mainWindow->DictionaryInUse);
  EXPECT_EQ(mainWindow->DictionaryInUse()->code, "en");
  EXPECT_FALSE(AboutText(mainWindow->DictionaryInUse()).contains("in use"));
  const LanguageDictionary slovak{"sk",       "Sloven\xE8ina", "sk.dict", "aspell-sk 2.04+ds.3",
                                  "expanded", 780842,          ""};
  EXPECT_TRUE(AboutText(&slovak).endsWith(QString::fromUtf8(
      "The dictionary in use, Slovenčina, is made from the Debian package aspell-sk 2.04+ds.3 and "
      "comes under its licence, which the package's copyright file gives "
      "(/usr/share/doc/aspell-sk/copyright).")))
      << AboutText(&slovak).toStdString();
}

TEST_F(PhrasesWindowTest, CtrlPSpellsTheMainWindowsNumberAndAChoiceSetsThePickers) {
  SetDictionary({"CALL ", "BALL ", "ALL ", "TO "});
  ConvertNumber("2255");
  PressCtrlP();
  TFormPhrases& phrases = *Phrases();
  const testing::PhrasesControls phrasesUi(phrases);
  EXPECT_EQ(phrasesUi.EditNumber->text(), "2255");
  // The often-said words of the word counts (CAL, ...) join the
  // dictionary's, but for what is no word (BA, AK); the word-pair model
  // finds CALL likelier than BALL.
  EXPECT_EQ(Rows().mid(0, 4), (QStringList{"CALL", "BALL", "2-ALL", "CAL-5"}));
  EXPECT_EQ(Rows().last(), "2255");
  EXPECT_EQ(phrasesUi.lCount->text(), "5 spellings");
  EXPECT_EQ(phrasesUi.ListSpellings->topLevelItem(0)->text(1), "3965556");

  ClickRow(*phrasesUi.ListSpellings, 1);
  EXPECT_EQ(mainUi->Edit3->text(), "BALL");
  EXPECT_EQ(mainWindow->Picker(1)->currentItem()->text(), "B");
  // Kept digits select the digit, picker by picker.
  ClickRow(*phrasesUi.ListSpellings, 2);
  EXPECT_EQ(mainUi->Edit3->text(), "2ALL");
  EXPECT_EQ(mainWindow->Picker(1)->currentItem()->text(), "2");
}

TEST_F(PhrasesWindowTest, AChosenRowLeavesNoOldSpellingOnScreenWhenAnotherNumberIsSpelled) {
  SetDictionary({"CALL ", "BALL ", "ALL ", "TO ", "BE ", "MOWERS "});
  PressCtrlP();
  TFormPhrases& phrases = *Phrases();
  const testing::PhrasesControls phrasesUi(phrases);
  QTest::keyClicks(phrasesUi.EditNumber, "8623");
  QTest::keyClick(phrasesUi.EditNumber, Qt::Key_Return);
  QTest::qWait(200);
  ClickRow(*phrasesUi.ListSpellings, 2);
  QTest::qWait(200);
  ASSERT_FALSE(mainUi->Edit3->text().isEmpty());
  QTest::mouseClick(phrasesUi.EditNumber, Qt::LeftButton);
  QTest::keyClick(phrasesUi.EditNumber, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(phrasesUi.EditNumber, "2255669377");
  QTest::keyClick(phrasesUi.EditNumber, Qt::Key_Return);
  ASSERT_EQ(Rows().first(), "CALL-MOWERS");
  QWidget* rows = phrasesUi.ListSpellings->viewport();
  // The screen first: painting afresh lays out the view, which would hide the fault.
  const QImage onScreen = ScreenImage(*rows);
  EXPECT_EQ(onScreen, FreshImage(*rows)) << "the list shows rows of the number spelled before";
}

TEST_F(PhrasesWindowTest, ADictionaryChangeOfTheSameSizeReachesTheSpellings) {
  // Made-up words, which no word count adds to or takes from.
  SetDictionary({"QXZ ", "ZZQX "});
  PressCtrlP();
  TFormPhrases& phrases = *Phrases();
  const testing::PhrasesControls phrasesUi(phrases);
  QTest::keyClicks(phrasesUi.EditNumber, "7997");
  QTest::keyClick(phrasesUi.EditNumber, Qt::Key_Return);
  EXPECT_TRUE(Rows().contains("QXZ-7"));
  SetDictionary({"QXW ", "ZZQX "});  // as many entries as before
  QTest::keyClick(phrasesUi.EditNumber, Qt::Key_Return);
  EXPECT_TRUE(Rows().contains("QXW-7"));
  EXPECT_FALSE(Rows().contains("QXZ-7"));
}

TEST_F(PhrasesWindowTest, ItsOwnNumberFieldKeepsSeparatorsAndEnterSpells) {
  SetDictionary({"TO ", "BE "});
  PressCtrlP();
  TFormPhrases& phrases = *Phrases();
  const testing::PhrasesControls phrasesUi(phrases);
  EXPECT_EQ(QApplication::focusWidget(), phrasesUi.EditNumber);
  QTest::keyClicks(phrasesUi.EditNumber, "(86) 2-3");
  EXPECT_EQ(phrasesUi.EditNumber->text(), "(86) 2-3");
  QTest::keyClick(phrasesUi.EditNumber, Qt::Key_Return);
  EXPECT_EQ(Rows().first(), "TOAD");  // an often-said word beside the dictionary's
  // Tab to the list and Enter chooses its current (first) line.
  QTest::keyClick(phrasesUi.EditNumber, Qt::Key_Tab);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), phrasesUi.ListSpellings);
  QTest::keyClick(phrasesUi.ListSpellings, Qt::Key_Return);
  EXPECT_EQ(mainUi->Edit3->text(), "TOAD");
  mainUi->Edit4->clear();
  // Choosing a spelling of another number converts that number first.
  ClickRow(*phrasesUi.ListSpellings, 1);
  EXPECT_EQ(mainUi->Edit4->text(), "8623");
  EXPECT_EQ(mainUi->Edit3->text(), Rows()[1].remove('-'));
  EXPECT_EQ(VisiblePickers(), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(PhrasesWindowTest, APastedNumberWithLettersSpellsItsDigitsAndAnElevenDigitChoiceStaysHere) {
  SetDictionary({"GOT ", "JUNK "});
  ConvertNumber("2255");
  PressCtrlP();
  TFormPhrases& phrases = *Phrases();
  const testing::PhrasesControls phrasesUi(phrases);
  const auto* status = phrases.findChild<QLabel*>("LabelStatus");
  ASSERT_NE(status, nullptr);
  EXPECT_FALSE(status->accessibleName().isEmpty());
  phrasesUi.EditNumber->clear();
  QApplication::clipboard()->setText("1-800-GOT-JUNK");
  QTest::keyClick(phrasesUi.EditNumber, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(phrasesUi.EditNumber->text(), "1-800-GOT-JUNK");
  EXPECT_TRUE(status->text().isEmpty());
  QTest::keyClick(phrasesUi.EditNumber, Qt::Key_Return);
  EXPECT_TRUE(boxes.Boxes().empty());
  // Every spelling dials the number written.
  const QString keys = "22233344455566677778889999";
  for (const QString& row : Rows()) {
    QString digits;
    for (const QChar c : row) {
      if (c.isDigit()) digits += c;
      if (c.isLetter()) digits += keys[c.unicode() - 'A'];
    }
    EXPECT_EQ(digits, "18004685865") << row.toStdString();
  }
  const int gotJunk = static_cast<int>(Rows().indexOf("1800-GOT-JUNK"));
  ASSERT_GE(gotJunk, 0) << Rows().join(' ').toStdString();

  // The main window holds ten digits: an eleven-digit spelling is not handed
  // over, and the window says why.
  const QString word = mainUi->Edit3->text();
  ClickRow(*phrasesUi.ListSpellings, gotJunk);
  EXPECT_EQ(mainUi->Edit4->text(), "2255");
  EXPECT_EQ(mainUi->Edit3->text(), word);
  EXPECT_EQ(status->text(),
            "The main window takes at most 10 digits: it is left as it is for this 11-digit number.");
  EXPECT_TRUE(status->isVisible());
}

TEST_F(PhrasesWindowTest, WhatCannotBeSpelledIsKeptSaidAndRefusedInABox) {
  PressCtrlP();
  TFormPhrases& phrases = *Phrases();
  const testing::PhrasesControls phrasesUi(phrases);
  const auto* status = phrases.findChild<QLabel*>("LabelStatus");
  ASSERT_NE(status, nullptr);
  const struct {
    QString typed;
    QString why;
  } cases[] = {
      {"+1 (234) 567-890.1234 5", ""},  // fifteen digits: spelled
      {"1234567890123456", "The number has 16 digits; at most 15 can be spelled."},
      {"1-800-GOT-JUNK!", "\"!\" is neither a digit, a letter nor a separator (space - . ( ) +)."},
      {"800 \u017dIV\u00c9", ""},  // accented letters fold to their keys
      {"800 \u0416", "\"\u0416\" is a letter without a key."},
      {"800 \U0001F600", "\"\U0001F600\" is neither a digit, a letter nor a separator (space - . ( ) +)."},
      {"(-)", "The number has no digits or letters."},
      // Copied from a terminal or a spreadsheet: the line end and the white
      // space around the number are no part of it.
      {"1-800-GOT-JUNK\n", ""},
      {" \t1-800-GOT-JUNK\r\n", ""},
      // Inside the number, they are said as written, never shown raw.
      {"1-800\nGOT", "\"\\n\" is neither a digit, a letter nor a separator (space - . ( ) +)."},
      {"1-800\u00ADGOT", "\"\\u00AD\" is neither a digit, a letter nor a separator (space - . ( ) +)."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    boxes.Clear();
    // The list the number before left: a refused number clears it.
    phrases.ShowPhrases("2255");
    ASSERT_GT(phrasesUi.ListSpellings->topLevelItemCount(), 0);
    phrasesUi.EditNumber->clear();
    QApplication::clipboard()->setText(c.typed);
    QTest::keyClick(phrasesUi.EditNumber, Qt::Key_V, Qt::ControlModifier);
    // Nothing pasted is dropped; the fault is said at once.
    EXPECT_EQ(phrasesUi.EditNumber->text(), c.typed);
    EXPECT_EQ(status->text(), c.why);
    QTest::keyClick(phrasesUi.EditNumber, Qt::Key_Return);
    if (c.why.isEmpty()) {
      EXPECT_TRUE(boxes.Boxes().empty());
      EXPECT_GT(phrasesUi.ListSpellings->topLevelItemCount(), 0);
    } else {
      ASSERT_EQ(boxes.Boxes().size(), 1u);
      EXPECT_EQ(boxes.Boxes()[0].text, c.why);
      EXPECT_EQ(phrasesUi.ListSpellings->topLevelItemCount(), 0);
    }
  }
  // A 16th digit typed stays in the field, with a word.
  phrasesUi.EditNumber->clear();
  QTest::keyClicks(phrasesUi.EditNumber, "1-800-123-4567-8901");
  EXPECT_TRUE(status->text().isEmpty());
  QTest::keyClick(phrasesUi.EditNumber, Qt::Key_2);
  EXPECT_EQ(phrasesUi.EditNumber->text(), "1-800-123-4567-89012");
  EXPECT_EQ(status->text(), "The number has 16 digits; at most 15 can be spelled.");
}

TEST_F(PhrasesWindowTest, AnEmptyNumberAsksForOneAndEscCloses) {
  PressCtrlP();
  TFormPhrases& phrases = *Phrases();
  const testing::PhrasesControls phrasesUi(phrases);
  QTest::mouseClick(phrasesUi.ButtonSpell, Qt::LeftButton);
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].text, "Insert telephone number");
  for (QWidget* control :
       std::initializer_list<QWidget*>{phrasesUi.EditNumber, phrasesUi.ButtonSpell, phrasesUi.ListSpellings,
                                       phrasesUi.lCount, phrasesUi.ButtonClose}) {
    EXPECT_FALSE(control->accessibleName().isEmpty()) << control->objectName().toStdString();
  }
  QTest::keyClick(&phrases, Qt::Key_Escape);
  EXPECT_FALSE(phrases.isVisible());
}

}  // namespace
}  // namespace vx
