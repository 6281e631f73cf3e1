// SPDX-License-Identifier: MIT
// translation_test.cpp - the windows in Slovak and in English, whether every
// translation fits the window's fixed controls, and the translation sources.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QXmlStreamReader>
#include <optional>
#include <string>

#include "gui/app/main_window.h"
#include "gui/app/program_windows.h"
#include "gui/find/find_window.h"
#include "gui/phrases/phrases_window.h"
#include "gui/platform/qt_translation.h"
#include "gui/results/result_lines.h"
#include "gui/results/results_window.h"
#include "lexicon/lexicon.h"
#include "support/window_controls.h"
#include "vorlandix_version.h"
#include "window_fixture.h"

namespace vx {
namespace {

using testing::FindControl;

// The windows made after the language's translators are installed, as
// main() does; English again afterwards.
class TranslatedWindows : public ::testing::Test {
 protected:
  void Make(const char* locale) {
    // InstallTranslations runs before the windows exist because the windows take their texts when
    // they are built. It returns the code of the language it installed, or "" when the texts stay
    // English: C, en_US, en_GB, fr_FR and a missing folder all give "".
    language = InstallTranslations(QLocale(locale));
    windows.emplace(dictionary);
  }
  void TearDown() override {
    // The windows go before the translators are set back, so the next test builds its own windows
    // under the C locale and starts in English.
    windows.reset();
    InstallTranslations(QLocale::c());
  }
  QString Text(const char* name) {
    // Reading the "text" property works for any control that has one, so buttons and labels are
    // read alike by name.
    return FindControl<QWidget>(windows->Main(), name)->property("text").toString();
  }
  QStringList MenuTitles() {
    QStringList titles;
    // The actions of the bar are the top-level menu titles, in their order on the bar.
    for (QAction* action : FindControl<QMenuBar>(windows->Main(), "MainMenu")->actions())
      titles << action->text();
    return titles;
  }

  // The code returned by the last InstallTranslations, checked by the tests against the locale
  // asked for.
  QString language;
  Lexicon dictionary;
  // Optional so that each test chooses when the windows are built, after its translators are
  // installed. Because dictionary is declared before it, dictionary is destroyed after the
  // windows.
  std::optional<TWindows> windows;
};

TEST_F(TranslatedWindows, SlovakLocaleShowsSlovakTexts) {
  Make("sk_SK");
  EXPECT_EQ(language, "sk");
  TForm1& main = windows->Main();
  EXPECT_EQ(main.windowTitle(), "Vorlandix verzia " VORLANDIX_VERSION);
  EXPECT_EQ(Text("Button1"), QString::fromUtf8("Previesť"));
  EXPECT_EQ(Text("Button3"), QString::fromUtf8("Slovník"));
  EXPECT_EQ(Text("Button4"), QString::fromUtf8("Hľadať"));
  EXPECT_EQ(Text("Label2"), QString::fromUtf8("Telefónne číslo na slovo"));
  EXPECT_EQ(FindControl<QWidget>(main, "Edit4")->accessibleName(), QString::fromUtf8("Telefónne číslo"));
  EXPECT_EQ(MenuTitles(), (QStringList{QString::fromUtf8("&Súbor"), QString::fromUtf8("&Nástroje"),
                                       QString::fromUtf8("&Pomocník")}));
  // Counts take the language's plural forms.
  windows->Results().ShowResults();
  // With no search run yet the count is zero, and Slovak takes its plural form for zero,
  // "záznamov".
  EXPECT_EQ(FindControl<QLabel>(windows->Results(), "lPocet")->text(), QString::fromUtf8("0 záznamov"));
  windows->Results().close();
  // Result lines made on their own, outside any window: Clear sets the number 2255, and Text
  // translates the "(dictionary)" tag when it is called.
  TResultLines lines;
  lines.Clear("2255");
  lines.Add({SearchResult::Source::kDictionary, 0, "BALL ", "BALL"});
  EXPECT_EQ(lines.Text(0), QString::fromUtf8("2255 = BALL (slovník)  = BALL"));
  // Qt's own boxes and buttons come with it.
  EXPECT_NE(QCoreApplication::translate("QMessageBox", "Show Details..."), "Show Details...");
}

TEST_F(TranslatedWindows, CAndEnglishLocalesKeepTheEnglishTexts) {
  // Each locale must end in English; the windows are reset at the end of each pass so that Make
  // builds fresh ones.
  for (const char* locale : {"C", "en_US", "en_GB"}) {
    SCOPED_TRACE(locale);
    Make(locale);
    EXPECT_EQ(language, "");
    // The English title says "ver.", while the Slovak one says "verzia".
    EXPECT_EQ(windows->Main().windowTitle(), "Vorlandix ver. " VORLANDIX_VERSION);
    EXPECT_EQ(Text("Button4"), "Search");
    EXPECT_EQ(Text("LabelPopis"), "Try combining letters\nto make a nice word");
    EXPECT_EQ(MenuTitles(), (QStringList{"&File", "&Tools", "&Help"}));
    windows->Results().ShowResults();
    EXPECT_EQ(FindControl<QLabel>(windows->Results(), "lPocet")->text(), "0 records");
    windows->Results().close();
    windows.reset();
  }
}

// LANGUAGE lists the user's languages, but not under the C locale.
TEST(MessagesLocale, TheCLocaleTurnsLanguageOff) {
  // The three environment values of one case, and whether MessagesLocale must give the C locale
  // for them.
  struct Case {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    bool c;
  };
  // Traced: LC_ALL=C wins over a Slovak LC_MESSAGES; an empty LC_ALL passes to LC_MESSAGES=POSIX;
  // with both empty, LANG=C.UTF-8 decides. A Slovak LC_MESSAGES wins over LANG=C, so that case is
  // not C.
  const Case cases[] = {
      {"C", "sk_SK.UTF-8", "sk_SK.UTF-8", true},
      {"", "POSIX", "sk_SK.UTF-8", true},
      {"", "", "C.UTF-8", true},
      {"", "sk_SK.UTF-8", "C", false},
      {"", "", "sk_SK.UTF-8", false},
      {"", "", "", false},
  };
  // The variables the cases overwrite, put back after the loop.
  const QByteArray saved[] = {qgetenv("LC_ALL"), qgetenv("LC_MESSAGES"), qgetenv("LANG")};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.lcAll) + "/" + c.lcMessages + "/" + c.lang);
    qputenv("LC_ALL", c.lcAll);
    qputenv("LC_MESSAGES", c.lcMessages);
    qputenv("LANG", c.lang);
    EXPECT_EQ(MessagesLocale(), c.c ? QLocale::c() : QLocale::system());
  }
  qputenv("LC_ALL", saved[0]);
  qputenv("LC_MESSAGES", saved[1]);
  qputenv("LANG", saved[2]);
}

TEST_F(TranslatedWindows, MissingTranslationLeavesEnglish) {
  // A folder that does not exist and a language with no translation both install nothing, so the
  // windows built afterwards show "Convert".
  EXPECT_EQ(InstallTranslations(QLocale("sk_SK"), QDir::tempPath() + "/no-such-vorlandix-folder"), "");
  EXPECT_EQ(InstallTranslations(QLocale("fr_FR")), "");
  windows.emplace(dictionary);
  EXPECT_EQ(Text("Button1"), "Convert");
}

TEST_F(TranslatedWindows, CoreMessagesAreTranslatedWhereShown) {
  Make("sk_SK");
  // Fault texts are translated when asked for. The value 15 of the second fault fills the number
  // in its text, and a plain kMessage fault gives "".
  EXPECT_EQ(FaultText(Fault{FaultKind::kLetterWithoutKey, 3}), QString::fromUtf8("je písmeno bez klávesu"));
  EXPECT_EQ(FaultText(Fault{FaultKind::kTooManyDigits, kNoPosition, 15}),
            QString::fromUtf8("viac ako 15 číslic"));
  EXPECT_EQ(FaultText(Fault{FaultKind::kMessage}), "");
}

// The character after each single '&' of a text, lower-cased.
QString Accelerator(const QString& text) {
  // Stops one short of the end, so a trailing lone '&' has no accelerator. A "&&" pair is a
  // literal ampersand, and both of its characters are skipped. Example: "Save && &Quit" gives "q".
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] == '&') {
      ++i;
      continue;
    }
    // Lower-casing makes "&File" and "&file" count as the same key.
    return text.mid(i + 1, 1).toLower();
  }
  return {};
}

void ExpectUniqueAccelerators(const QList<QAction*>& actions, const QString& where) {
  QStringList seen;
  for (const QAction* action : actions) {
    // Separators have no text to check; every other action must have a key that no earlier action
    // in the list has.
    if (action->isSeparator()) continue;
    const QString key = Accelerator(action->text());
    EXPECT_FALSE(key.isEmpty()) << where.toStdString() << ": " << action->text().toStdString();
    EXPECT_FALSE(seen.contains(key)) << where.toStdString() << ": " << action->text().toStdString();
    seen << key;
  }
}

// The accelerators of the buttons, labels and tabs a window shows.
void ExpectUniqueAccelerators(QWidget& window) {
  QStringList texts;
  // findChildren searches the whole tree. isVisibleTo counts the controls that show along with the
  // window, whether or not the window itself is on screen.
  for (const QWidget* control : window.findChildren<QWidget*>()) {
    if (!control->isVisibleTo(&window)) continue;
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) texts << button->text();
    if (const auto* label = qobject_cast<const QLabel*>(control)) texts << label->text();
    if (const auto* tabs = qobject_cast<const QTabBar*>(control)) {
      for (int i = 0; i < tabs->count(); ++i) texts << tabs->tabText(i);
    }
  }
  QStringList seen;
  for (const QString& text : texts) {
    const QString key = Accelerator(text);
    // A text without an accelerator is allowed here, unlike in the menus.
    if (key.isEmpty()) continue;
    EXPECT_FALSE(seen.contains(key)) << window.objectName().toStdString() << ": " << text.toStdString();
    seen << key;
  }
}

// Every text within its fixed control, in every language: the windows'
// geometry never moves, so a longer translation must be a shorter wording.
TEST_F(TranslatedWindows, EveryLanguageFitsTheFixedControls) {
  // "C" comes first so that the English texts are checked too. Each translated code is both the
  // locale asked for and the language expected back.
  QStringList locales{"C"};
  for (const char* code : kTranslatedLanguages) locales << code;
  for (const QString& locale : locales) {
    SCOPED_TRACE(locale.toStdString());
    Make(locale.toLatin1().constData());
    // Stops this test if the language failed to install, so no geometry is judged on the wrong
    // texts.
    ASSERT_EQ(language, locale == "C" ? QString() : locale);
    TForm1& main = windows->Main();
    for (const char* name : {"Button1", "Button2", "Button3", "Button4"}) {
      const auto* button = FindControl<QPushButton>(main, name);
      // A button must be at least 8 px wider than the advance of its text.
      EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()) + 8, button->width())
          << name << " " << button->text().toStdString();
    }
    // Labels stay inside their panel, and the centred ones clear their
    // neighbours: the pickers beside the hint, the links beside the notice.
    for (const char* name :
         {"Label1", "Label6", "Label2", "Label7", "LabelPopis", "Label3", "Label5", "Label4"}) {
      const auto* label = FindControl<QLabel>(main, name);
      // contentsRect and geometry are both in the parent's coordinates, so the containment
      // compares like with like.
      const QRect inside = label->parentWidget()->contentsRect();
      EXPECT_TRUE(inside.contains(label->geometry())) << name << " " << label->text().toStdString();
      // A label narrower than its size hint would clip its text.
      EXPECT_GE(label->width(), label->sizeHint().width()) << name;
    }
    const QRect hint = FindControl<QLabel>(main, "LabelPopis")->geometry();
    EXPECT_GT(hint.left(), main.Picker(10)->geometry().right()) << "the hint covers the last picker";
    const QRect notice = FindControl<QLabel>(main, "Label5")->geometry();
    for (const char* name : {"Label3", "Label8", "lWeb"}) {
      // The English notice already touches the mail link's last column.
      EXPECT_GE(notice.left(), FindControl<QLabel>(main, name)->geometry().right()) << name;
    }
    // The Dictionary and Results windows each have a cancel button with the same name, Button1.
    for (QWidget* window :
         {static_cast<QWidget*>(&windows->Dictionary()), static_cast<QWidget*>(&windows->Results())}) {
      const auto* cancel = FindControl<QPushButton>(*window, "Button1");
      EXPECT_LE(cancel->fontMetrics().horizontalAdvance(cancel->text()) + 8, cancel->width());
    }
    // Accelerators stay unique within the bar and within each menu, and
    // among what the Phrases and Find a Number windows show at one time.
    const auto* bar = FindControl<QMenuBar>(main, "MainMenu");
    ExpectUniqueAccelerators(bar->actions(), "menu bar");
    // Each title of the bar is expected to carry a menu, whose items are checked as a group of
    // their own.
    for (QAction* title : bar->actions()) ExpectUniqueAccelerators(title->menu()->actions(), title->text());
    ExpectUniqueAccelerators(windows->Phrases());
    auto* tabs = FindControl<QTabWidget>(windows->FindNumber(), "TabsNumbers");
    // Only the current page's controls are visible, so the pages are checked one at a time; the
    // tab texts count on every page.
    for (int page = 0; page < tabs->count(); ++page) {
      tabs->setCurrentIndex(page);
      ExpectUniqueAccelerators(windows->FindNumber());
    }
    // Cleared before the next locale, because Make emplaces a new set of windows.
    windows.reset();
  }
}

// Without a share folder beside the program, the translations are looked
// for where the package installs them, under the install prefix.
TEST(TranslationFolder, TheInstalledOneIsTheDataFolderUnderTheInstallPrefix) {
  const QString folder = InstalledTranslationFolder();
  EXPECT_TRUE(QDir::isAbsolutePath(folder)) << folder.toStdString();
  EXPECT_TRUE(folder.endsWith("/share/vorlandix/translations")) << folder.toStdString();
}

// Each .ts: finished, and each translation keeps its source's placeholders
// and, where the source has one, an accelerator.
TEST(TranslationSources, EveryTranslationIsFinishedAndKeepsItsPlaceholders) {
  // Matches %0 to %9 and %n. The found placeholders are sorted, so a translation may reorder them
  // as long as it keeps the same set.
  static const QRegularExpression placeholder("%(\\d|n)");
  const auto placeholders = [](const QString& text) {
    QStringList found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text)) found << match.captured();
    found.sort();
    return found;
  };
  for (const char* code : kTranslatedLanguages) {
    SCOPED_TRACE(code);
    QFile file(QString(VORLANDIX_TRANSLATION_SOURCES "/vorlandix_%1.ts").arg(code));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    QXmlStreamReader xml(&file);
    QString source;
    int messages = 0;
    while (!xml.atEnd()) {
      if (xml.readNext() != QXmlStreamReader::StartElement) continue;
      if (xml.name() == u"source") {
        // The source text is kept for the translation that follows it, and one message is counted
        // per source.
        source = xml.readElementText();
        ++messages;
      } else if (xml.name() == u"translation") {
        // Any type attribute, such as the one an unfinished message carries, fails the check.
        const QString type = xml.attributes().value("type").toString();
        EXPECT_TRUE(type.isEmpty()) << type.toStdString() << ": " << source.toStdString();
        // Plural messages hold numerusform children, which readElementText on the translation
        // would not read as plain text. Their forms are checked one by one in the branch below.
        if (xml.attributes().value("numerus").isEmpty() && !source.contains("%n")) {
          const QString translation = xml.readElementText();
          EXPECT_FALSE(translation.isEmpty()) << source.toStdString();
          EXPECT_EQ(placeholders(translation), placeholders(source)) << source.toStdString();
          // Only whether an accelerator is present must agree; the letter may differ between
          // languages.
          EXPECT_EQ(Accelerator(translation).isEmpty(), Accelerator(source).isEmpty())
              << source.toStdString();
        }
      } else if (xml.name() == u"numerusform") {
        const QString form = xml.readElementText();
        EXPECT_FALSE(form.isEmpty()) << source.toStdString();
      }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    // A file that read as almost empty would pass every check above, so at least 101 messages are
    // required.
    EXPECT_GT(messages, 100);
  }
}

}  // namespace
}  // namespace vx
