// SPDX-License-Identifier: MIT
// find_window_test.cpp - the Find a Number window, driven through its real
// widgets: its ranking against the core's, bad input, Cancel, choosing a
// line and saving.
#include "gui/find/find_window.h"

#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QTreeWidget>
#include <string>
#include <vector>

#include "gui/find/list_field.h"
#include "gui/phrases/phrases_window.h"
#include "gui/platform/qt_text.h"
#include "keypad/keypad_layout.h"
#include "keypad/written_number.h"
#include "phrases/embedded_english_phrases.h"
#include "phrases/embedded_word_frequencies.h"
#include "phrases/pattern_letters.h"
#include "phrases/phrase_ranking.h"
#include "window_fixture.h"

namespace vx {
namespace {

using testing::FindControl;

class FindWindowTest : public WindowsTest {
 protected:
  void SetUp() override {
    WindowsTest::SetUp();
    SetDictionary({"CALL ", "BALL ", "NOW ", "HOME ", "TEST ", "PIZZA "});
    QTest::keyClick(mainWindow, Qt::Key_F, Qt::ControlModifier);
    find = mainWindow->findChild<TFormFindNumber*>("FormFindNumber");
    ASSERT_NE(find, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(find));
  }
  template <typename T>
  T* Control(const char* name) {
    return FindControl<T>(*find, name);
  }
  // The English dictionary spells with its word rules and word-pair model.
  const PhraseIndex& Index() {
    return dictionary.Phrases(EmbeddedWordFrequencies(), EmbeddedEnglishPhrases().Phrases());
  }
  void Type(const char* field, const QString& text) {
    auto* edit = Control<QLineEdit>(field);
    edit->clear();
    edit->insert(text);  // as typed or pasted
  }
  void SetTop(int top) { Control<QSpinBox>("SpinTop")->setValue(top); }
  // Presses Find and waits for the worker; false when it never ran.
  bool FindAndWait() {
    QSignalSpy finished(find, &TFormFindNumber::rankingFinished);
    QTest::mouseClick(Control<QPushButton>("ButtonFind"), Qt::LeftButton);
    if (!find->Running()) return false;
    return finished.wait(60000);
  }
  // The table as the user sees it: number, spelling, score.
  std::vector<RankedNumber> Table() {
    std::vector<RankedNumber> rows;
    auto* table = Control<QTreeWidget>("TableNumbers");
    for (int i = 0; i < table->topLevelItemCount(); ++i) {
      const QTreeWidgetItem* item = table->topLevelItem(i);
      rows.push_back({item->text(0).toStdString(), FromQString(item->text(1)), item->text(2).toInt()});
    }
    return rows;
  }
  QString LastBox() { return boxes.Boxes().empty() ? QString() : boxes.Boxes().back().text; }

  TFormFindNumber* find = nullptr;
};

TEST_F(FindWindowTest, EveryControlHasADistinctNameAndCtrlFIsItsShortcut) {
  EXPECT_EQ(mainWindow->findChild<QAction*>("ActionFindNumber")->shortcut(), QKeySequence("Ctrl+F"));
  QStringList names;
  for (QWidget* widget : find->findChildren<QWidget*>()) {
    // A spin box's and a view's parts are read through them.
    if (qobject_cast<QAbstractSpinBox*>(widget->parentWidget()) ||
        qobject_cast<QAbstractItemView*>(widget->parentWidget()) || widget->inherits("QTabBar") ||
        widget->parentWidget()->inherits("QTabBar")) {
      continue;
    }
    if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractButton*>(widget) ||
        qobject_cast<QAbstractItemView*>(widget) || qobject_cast<QPlainTextEdit*>(widget) ||
        qobject_cast<QAbstractSpinBox*>(widget) || qobject_cast<QProgressBar*>(widget) ||
        qobject_cast<QTabWidget*>(widget)) {
      names << QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    }
  }
  EXPECT_EQ(names.size(), 15) << names.join(", ").toStdString();
  EXPECT_FALSE(names.contains(QString())) << names.join(", ").toStdString();
  EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size()) << names.join(", ").toStdString();
}

TEST_F(FindWindowTest, RanksARangeAPatternAndAListAsTheCoreDoes) {
  SetTop(25);
  Type("EditFirst", "225-5000");
  Type("EditLast", "CALL-999");  // letters dial as their keys' digits
  ASSERT_TRUE(FindAndWait());
  NumberRange range{"2255000", "2255999"};
  const std::vector<RankedNumber> byRange = RankRange(Index(), range, 25, 1);
  ASSERT_EQ(byRange.size(), 25u);
  EXPECT_EQ(find->Ranked(), byRange);
  EXPECT_EQ(Table(), byRange);
  EXPECT_EQ(Control<QLabel>("lStatus")->text(), "25 numbers");
  EXPECT_EQ(Control<QProgressBar>("ProgressFind")->value(), Control<QProgressBar>("ProgressFind")->maximum());

  // A pattern with a required word.
  Control<QTabWidget>("TabsNumbers")->setCurrentIndex(TFormFindNumber::kPattern);
  Type("EditPattern", "1-800-****-NOW");
  Type("EditContains", "call, ball");
  ASSERT_TRUE(FindAndWait());
  // The letters the pattern was written with stay in every spelling.
  LetterPattern pattern;
  WrittenNumberError error;
  ASSERT_TRUE(CutPatternAtLetters("1-800-****-NOW", pattern, error));
  const std::vector<RankedNumber> byPattern =
      RankPatternKeepingLetters(Index(), pattern, 25, 2, nullptr, {"CALL", "BALL"});
  ASSERT_FALSE(byPattern.empty());
  EXPECT_EQ(Table(), byPattern);
  for (const RankedNumber& ranked : byPattern) {
    EXPECT_TRUE(ranked.spelling.find("CALL") != std::string::npos ||
                ranked.spelling.find("BALL") != std::string::npos)
        << ranked.spelling;
    EXPECT_TRUE(ranked.spelling.ends_with("-NOW")) << ranked.spelling;
    EXPECT_TRUE(ranked.number.starts_with("1800") && ranked.number.ends_with("669")) << ranked.number;
  }
  Type("EditPattern", "1-888-***-TEST");
  Type("EditContains", "");
  ASSERT_TRUE(FindAndWait());
  ASSERT_EQ(Table().size(), 25u);
  for (const RankedNumber& ranked : Table())
    EXPECT_TRUE(ranked.spelling.ends_with("-TEST")) << ranked.spelling;

  // A list with bad lines: they are named by their line numbers, the rest
  // is ranked.
  Type("EditContains", "");
  Control<QTabWidget>("TabsNumbers")->setCurrentIndex(TFormFindNumber::kList);
  Control<QPlainTextEdit>("MemoList")
      ->setPlainText("225-5669\n1 (800) CALL NOW\n\n22%55\n4663\r\n1234567890123456\n8378\n");
  ASSERT_TRUE(FindAndWait());
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_TRUE(LastBox().contains("Line 4: '22%55'")) << LastBox().toStdString();
  EXPECT_TRUE(LastBox().contains("Line 6: '1234567890123456': more than 15 digits"))
      << LastBox().toStdString();
  EXPECT_FALSE(LastBox().contains("Line 3"));
  TopNumbers collector(25);
  RankNumbers(Index(), {"2255669", "18002255669", "4663", "8378"}, 1, collector);
  const std::vector<RankedNumber> byList = collector.TakeSorted();
  ASSERT_EQ(byList.size(), 4u);
  EXPECT_EQ(Table(), byList);

  // Copy gives the tool's lines.
  QTest::mouseClick(Control<QPushButton>("ButtonCopy"), Qt::LeftButton);
  QString lines;
  for (const RankedNumber& ranked : byList) {
    lines += QString("%1\t%2\t%3\n")
                 .arg(QString::fromStdString(ranked.number), ToQString(ranked.spelling))
                 .arg(ranked.score);
  }
  EXPECT_EQ(QApplication::clipboard()->text(), lines);
}

// 1-8OO-… typed with the letter O: ranked as the letter (6) it is, and said.
TEST_F(FindWindowTest, AnOWhereAZeroLooksMeantIsSaidAndRankedAsTheLetter) {
  SetTop(5);
  Control<QTabWidget>("TabsNumbers")->setCurrentIndex(TFormFindNumber::kPattern);
  Type("EditPattern", "1-8OO-***-CALL");
  ASSERT_TRUE(FindAndWait());
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(LastBox(),
            "The O in the pattern is the letter O, on the 6 key, and is ranked as 6. "
            "For the digit zero, type 0.");
  ASSERT_FALSE(Table().empty());
  for (const RankedNumber& ranked : Table()) EXPECT_TRUE(ranked.number.starts_with("1866")) << ranked.number;

  boxes.Clear();
  Type("EditPattern", "1-800-***-CALL");
  ASSERT_TRUE(FindAndWait());
  EXPECT_TRUE(boxes.Boxes().empty());
  ASSERT_FALSE(Table().empty());
  EXPECT_TRUE(Table().front().number.starts_with("1800"));
}

TEST_F(FindWindowTest, BadInputIsSaidInABoxAndNothingRuns) {
  struct Case {
    int kind;
    const char* first;  // or the pattern, or the list
    const char* last;
    const char* contains;
    const char* said;
  };
  const Case cases[] = {
      {TFormFindNumber::kRange, "2299", "2200", "", "The first number is greater than the last."},
      {TFormFindNumber::kRange, "1000000000", "9999999999", "",
       "The range holds 9000000000 numbers; at most 1000000000 can be ranked at once."},
      {TFormFindNumber::kRange, "220", "2299", "",
       "The first and the last number must have the same number of digits."},
      {TFormFindNumber::kRange, "1234567890123456", "1234567890123457", "", "more than 15 digits"},
      {TFormFindNumber::kRange, "22%0", "2299", "", "'%'"},
      {TFormFindNumber::kRange, "", "2299", "", "Insert the first and the last number"},
      {TFormFindNumber::kPattern, "1-800-**?-TEST", "", "", "'?'"},
      {TFormFindNumber::kPattern, "**********", "", "",
       "The pattern stands for 10000000000 numbers; at most 1000000000 can be ranked at once."},
      {TFormFindNumber::kPattern, "1234567890123456", "", "",
       "The pattern has 16 places; at most 15 can be ranked."},
      {TFormFindNumber::kList, "\n  \n", "", "", "no number to rank"},
      {TFormFindNumber::kList, "1#2\n", "", "", "Line 1: '1#2'"},
      {TFormFindNumber::kRange, "2200", "2299", "call,,ball", "empty"},
      {TFormFindNumber::kRange, "2200", "2299", "caf\xC3\xA9!", "no letter key"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    boxes.Clear();
    Control<QTabWidget>("TabsNumbers")->setCurrentIndex(c.kind);
    if (c.kind == TFormFindNumber::kRange) {
      Type("EditFirst", QString::fromUtf8(c.first));
      Type("EditLast", QString::fromUtf8(c.last));
    } else if (c.kind == TFormFindNumber::kPattern) {
      Type("EditPattern", QString::fromUtf8(c.first));
    } else {
      Control<QPlainTextEdit>("MemoList")->setPlainText(c.first);
    }
    Type("EditContains", QString::fromUtf8(c.contains));
    QTest::mouseClick(Control<QPushButton>("ButtonFind"), Qt::LeftButton);
    EXPECT_FALSE(find->Running());
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_TRUE(LastBox().contains(c.said)) << LastBox().toStdString();
  }

  // A list file that cannot be read or holds no number leaves the list as it was.
  QTemporaryDir dir;
  Control<QPlainTextEdit>("MemoList")->setPlainText("2255");
  boxes.Clear();
  EXPECT_FALSE(find->OpenList(dir.filePath("missing.txt")));
  EXPECT_TRUE(LastBox().contains("Cannot read"));
  QFile empty(dir.filePath("empty.txt"));
  ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
  empty.write("\n \n");
  empty.close();
  EXPECT_FALSE(find->OpenList(empty.fileName()));
  EXPECT_TRUE(LastBox().contains("holds no number"));
  EXPECT_EQ(Control<QPlainTextEdit>("MemoList")->toPlainText(), "2255");

  // A carrier's file, with Windows line ends, opens into the list's tab.
  Control<QTabWidget>("TabsNumbers")->setCurrentIndex(TFormFindNumber::kRange);
  QFile carrier(dir.filePath("carrier.txt"));
  ASSERT_TRUE(carrier.open(QIODevice::WriteOnly));
  carrier.write("2255669\r\n4663\r\n");
  carrier.close();
  EXPECT_TRUE(find->OpenList(carrier.fileName()));
  EXPECT_EQ(Control<QTabWidget>("TabsNumbers")->currentIndex(), TFormFindNumber::kList);
  Type("EditContains", "");
  ASSERT_TRUE(FindAndWait());
  EXPECT_EQ(find->Ranked().size(), 2u);
}

TEST_F(FindWindowTest, CancelStopsTheRankingAndTheWindowStaysResponsive) {
  Type("EditFirst", "1000000000");
  Type("EditLast", "1099999999");
  QSignalSpy finished(find, &TFormFindNumber::rankingFinished);
  QTest::mouseClick(Control<QPushButton>("ButtonFind"), Qt::LeftButton);
  ASSERT_TRUE(find->Running());
  EXPECT_FALSE(Control<QPushButton>("ButtonFind")->isEnabled());
  // The window's own thread goes on: its events are handled and its
  // progress moves.
  QTest::qWait(600);
  EXPECT_GT(Control<QProgressBar>("ProgressFind")->value(), 0);
  const int width = find->width();
  QTest::mouseClick(Control<QPushButton>("ButtonCancel"), Qt::LeftButton);
  ASSERT_TRUE(finished.wait(2000));
  QApplication::processEvents();
  EXPECT_EQ(find->width(), width);  // the long status wraps instead
  EXPECT_FALSE(find->Running());
  // The best numbers found before Cancel stay, marked as a partial list.
  ASSERT_FALSE(find->Ranked().empty());
  EXPECT_EQ(Table(), find->Ranked());
  EXPECT_EQ(
      Control<QLabel>("lStatus")->text(),
      QString("Cancelled: a partial list of the best numbers found so far (%1)").arg(find->Ranked().size()));
  EXPECT_EQ(Control<QLabel>("lStatus")->accessibleDescription(), Control<QLabel>("lStatus")->text());
  EXPECT_TRUE(Control<QPushButton>("ButtonFind")->isEnabled());
  // The bar stays where the ranking stopped, short of full.
  QTest::qWait(100);
  EXPECT_LT(Control<QProgressBar>("ProgressFind")->value(), Control<QProgressBar>("ProgressFind")->maximum());

  // Esc closes the window, also while it ranks, and stops the ranking.
  QTest::mouseClick(Control<QPushButton>("ButtonFind"), Qt::LeftButton);
  ASSERT_TRUE(find->Running());
  QTest::keyClick(find, Qt::Key_Escape);
  EXPECT_FALSE(find->isVisible());
  EXPECT_FALSE(find->Running());
}

// The window ranks as the tool's rank does for the same request: with
// English's rules and model also when Find was pressed before the
// dictionary was there, and with a word to contain that the dictionary
// lacks joined to the words, as rank --contains joins it.
TEST_F(FindWindowTest, RanksAsTheToolWhileLoadingAndWithAWordTheDictionaryLacks) {
  SetTop(5);
  Control<QTabWidget>("TabsNumbers")->setCurrentIndex(1);
  Type("EditPattern", "1-800-***-*");
  dictionary.BeginLoading(EnglishKeypad());
  QSignalSpy finished(find, &TFormFindNumber::rankingFinished);
  QTest::mouseClick(Control<QPushButton>("ButtonFind"), Qt::LeftButton);
  EXPECT_FALSE(find->Running());  // waits for the dictionary
  dictionary.EndLoading();
  find->DictionaryChanged();
  ASSERT_TRUE(finished.wait(60000));
  NumberPattern pattern;
  WrittenNumberError error;
  ASSERT_TRUE(NumberPattern::Parse("1800****", pattern, error, kMaxRankCount));
  EXPECT_EQ(find->Ranked(), RankPattern(Index(), pattern, 5, 1));

  Control<QTabWidget>("TabsNumbers")->setCurrentIndex(0);
  Type("EditFirst", "2229999000");
  Type("EditLast", "2229999999");
  Type("EditContains", "zyxw");
  ASSERT_TRUE(FindAndWait());
  ASSERT_FALSE(find->Ranked().empty());
  const NumberRange range{"2229999000", "2229999999"};
  EXPECT_EQ(find->Ranked(), RankRange(dictionary.Phrases(EmbeddedWordFrequencies(),
                                                         EmbeddedEnglishPhrases().Phrases(), {"ZYXW"}),
                                      range, 5, 1, nullptr, {"ZYXW"}));
  for (const RankedNumber& ranked : find->Ranked())
    EXPECT_NE(ranked.spelling.find("ZYXW"), std::string::npos);

  // Words no number has: the status says it was they that left nothing.
  Type("EditContains", "pizza");
  ASSERT_TRUE(FindAndWait());
  EXPECT_TRUE(find->Ranked().empty());
  EXPECT_EQ(Control<QLabel>("lStatus")->text(),
            "0 numbers: none of them spells any of the Containing words.");
}

// A paste of far more lines than a person reads through (a carrier's whole
// file) fills the field up to its bounds, whole lines only, and says how
// many were left out; what the field kept ranks as usual.
TEST_F(FindWindowTest, AHugePasteIntoTheListIsCutToItsBoundsAndSaidSo) {
  QTabWidget* tabs = Control<QTabWidget>("TabsNumbers");
  tabs->setCurrentIndex(2);
  auto* memo = Control<QPlainTextEdit>("MemoList");
  memo->setFocus();
  QString pasted;
  const int lines = TListField::kMostLines + 1234;
  pasted.reserve(lines * 5);
  for (int i = 0; i < lines; ++i) pasted += i == 7 ? QStringLiteral("2255\n") : QStringLiteral("9999\n");
  QApplication::clipboard()->setText(pasted);
  QTest::keySequence(memo, QKeySequence::Paste);
  EXPECT_EQ(memo->document()->blockCount(), TListField::kMostLines + 1);  // the last one empty
  EXPECT_TRUE(memo->toPlainText().endsWith("9999\n"));
  EXPECT_TRUE(Control<QLabel>("lStatus")->text().startsWith("Lines left out: 1234."))
      << Control<QLabel>("lStatus")->text().toStdString();

  // Bounded by characters too, at a line's end.
  int leftOut = 0;
  EXPECT_EQ(FirstLines("12\n34\n56", 10, 7, leftOut), "12\n34\n");
  EXPECT_EQ(leftOut, 1);
  EXPECT_EQ(FirstLines("12\n34\n56", 2, 100, leftOut), "12\n34\n");
  EXPECT_EQ(leftOut, 1);
  EXPECT_EQ(FirstLines("12\n34\n", 2, 6, leftOut), "12\n34\n");
  EXPECT_EQ(leftOut, 0);
}

TEST_F(FindWindowTest, ChoosingALineShowsItsSpellingsAndTheTableSavesAsCsv) {
  SetTop(5);
  Type("EditFirst", "2255000");
  Type("EditLast", "2255999");
  ASSERT_TRUE(FindAndWait());
  const std::vector<RankedNumber> ranked = find->Ranked();
  ASSERT_EQ(ranked.size(), 5u);

  std::vector<AnsiString> chosen;
  QObject::connect(find, &TFormFindNumber::numberChosen,
                   [&chosen](const AnsiString& number) { chosen.push_back(number); });
  // The arrows walk the table without choosing; Enter chooses, and the
  // Phrases window opens on top with the number and takes the keyboard, so
  // that Esc closes it, not the Find a Number window it covers.
  auto* table = Control<QTreeWidget>("TableNumbers");
  ClickRow(*table, 0);
  QTest::keyClick(table, Qt::Key_Down);
  EXPECT_EQ(table->currentIndex().row(), 1);
  EXPECT_TRUE(chosen.empty());
  EXPECT_EQ(mainWindow->findChild<TFormPhrases*>("FormPhrases"), nullptr);
  QTest::keyClick(table, Qt::Key_Return);
  EXPECT_EQ(chosen, std::vector<AnsiString>{ranked[1].number});
  auto* phrases = mainWindow->findChild<TFormPhrases*>("FormPhrases");
  ASSERT_NE(phrases, nullptr);
  EXPECT_TRUE(phrases->isVisible());
  EXPECT_TRUE(QTest::qWaitFor([phrases] { return QApplication::activeWindow() == phrases; }));
  EXPECT_EQ(QApplication::focusWidget(), FindControl<QLineEdit>(*phrases, "EditNumber"));
  EXPECT_EQ(FindControl<QLineEdit>(*phrases, "EditNumber")->text().toStdString(), ranked[1].number);
  ASSERT_FALSE(phrases->Spellings().empty());
  EXPECT_EQ(phrases->Spellings().front().text, ranked[1].spelling);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_FALSE(phrases->isVisible());
  EXPECT_TRUE(find->isVisible());

  QTemporaryDir dir;
  const QString path = dir.filePath("numbers.csv");
  ASSERT_TRUE(find->SaveCsv(path));
  QFile csv(path);
  ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
  const QStringList lines = QString::fromUtf8(csv.readAll()).split("\r\n");
  ASSERT_EQ(lines.size(), 7);  // the header, five numbers and the empty end
  EXPECT_EQ(lines[0], "Number,Spelling,Score");
  EXPECT_EQ(lines[1], QString("%1,%2,%3")
                          .arg(QString::fromStdString(ranked[0].number), ToQString(ranked[0].spelling))
                          .arg(ranked[0].score));
  boxes.Clear();
  EXPECT_FALSE(find->SaveCsv(dir.filePath("no-such-folder/numbers.csv")));
  EXPECT_TRUE(LastBox().contains("Cannot write"));

  // A name given without an extension is saved with .csv, and the dialog
  // leaves no settings file of its own.
  const QString qtSettings = QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath("QtProject.conf");
  QFile::remove(qtSettings);
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->parentWidget(), find);
    dialog->selectFile(dir.filePath("out2"));
    static_cast<QDialog*>(dialog)->accept();
  });
  QTest::mouseClick(Control<QPushButton>("ButtonSave"), Qt::LeftButton);
  EXPECT_TRUE(QFile::exists(dir.filePath("out2.csv")));
  EXPECT_FALSE(QFile::exists(dir.filePath("out2")));
  EXPECT_FALSE(QFile::exists(qtSettings));
}

TEST_F(FindWindowTest, EnterInKeepFindsAndATabsMnemonicTakesTheFocusIntoItsPage) {
  SetTop(3);
  Type("EditFirst", "2255000");
  Type("EditLast", "2255999");
  auto* keep = Control<QSpinBox>("SpinTop");
  keep->setFocus();
  QSignalSpy finished(find, &TFormFindNumber::rankingFinished);
  QTest::keyClick(keep, Qt::Key_Return);
  ASSERT_TRUE(find->Running());
  ASSERT_TRUE(finished.wait(60000));
  EXPECT_EQ(find->Ranked().size(), 3u);

  const struct {
    Qt::Key key;
    int page;
    const char* field;
  } mnemonics[] = {{Qt::Key_P, TFormFindNumber::kPattern, "EditPattern"},
                   {Qt::Key_I, TFormFindNumber::kList, "MemoList"},
                   {Qt::Key_R, TFormFindNumber::kRange, "EditFirst"}};
  for (const auto& m : mnemonics) {
    SCOPED_TRACE(m.field);
    QTest::keyClick(QApplication::focusWidget(), m.key, Qt::AltModifier);
    EXPECT_EQ(Control<QTabWidget>("TabsNumbers")->currentIndex(), m.page);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), m.field);
  }
}

}  // namespace
}  // namespace vx
