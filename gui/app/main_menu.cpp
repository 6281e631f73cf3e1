// SPDX-License-Identifier: MIT
// main_menu.cpp - the main window's menu bar and About box.
#include "gui/app/main_menu.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>

#include "gui/platform/qt_application.h"
#include "gui/platform/qt_text.h"
#include "vorlandix_version.h"

namespace vx {

namespace {

// A notice carried as a resource.
QString Notice(const QString& path) {
  QFile file(path);
  // A notice that cannot be opened gives an empty string, so Show Details then holds only the
  // blank lines between the other notices.
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

void ShowAbout(QWidget* parent, const LanguageDictionary* inUse) {
  // The box is created on the heap with the form as parent because open() returns at once and
  // leaves it showing window-modal; the box must outlive this function.
  auto* box =
      new QMessageBox(QMessageBox::Information, QCoreApplication::translate("MainMenu", "About Vorlandix"),
                      AboutText(inUse), QMessageBox::Ok, parent);
  box->setObjectName("AboutBox");
  box->setAccessibleName(QCoreApplication::translate("MainMenu", "About Vorlandix"));
  // The three notices go into Show Details in this fixed order, separated by blank lines, which is
  // where both paragraphs of AboutText send the reader.
  box->setDetailedText(Notice(":/notices/engl2.copyright") + "\n\n" +
                       Notice(":/notices/word-frequencies.notice") + "\n\n" +
                       Notice(":/notices/word-pairs.notice"));
  // Nothing keeps the pointer, so the box frees itself when it is dismissed; without this, each
  // opening would leave a box behind under the form.
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

}  // namespace

QString AboutText(const LanguageDictionary* inUse) {
  QString text =
      QCoreApplication::translate("MainMenu",
                                  "Vorlandix %1\n"
                                  "Telephone numbers to words and words to telephone numbers.\n\n"
                                  "Licence: MIT\n"
                                  "Copyright (c) 2026 Vorlandix project\n\n"
                                  "The dictionary comes from SCOWL word lists (Debian's wamerican; "
                                  "wamerican-huge confirms the phrase words), Copyright 2000-2011 by Kevin "
                                  "Atkinson and others. How common a word is comes from the SUBTLEX-US "
                                  "word counts (ISC licence). Their notices are under Show Details.")
          .arg(VORLANDIX_VERSION);
  text += "\n\n" +
          QCoreApplication::translate("MainMenu",
                                      "English spellings are scored as sentences by a word-pair model "
                                      "made from the US English language model of CMU Sphinx "
                                      "(Carnegie Mellon University, BSD-2 licence), under Show Details too.");
  // Only a dictionary other than the built-in one that has a recorded source gets the third
  // paragraph; a null inUse, the English one, or an empty source leaves the two fixed paragraphs.
  if (inUse != nullptr && inUse->code != BuiltInLanguage().code && !inUse->source.empty()) {
    // The source is the Debian package and its version ("aspell-sk 2.04+ds.3").
    const QString source = QString::fromStdString(inUse->source);
    const QString package = source.section(' ', 0, 0);
    text +=
        "\n\n" + QCoreApplication::translate("MainMenu",
                                             "The dictionary in use, %1, is made from the Debian package %2 "
                                             "and comes under its licence, which the package's copyright "
                                             "file gives (/usr/share/doc/%3/copyright).")
                     .arg(ToQString(inUse->ownName), source, package);
  }
  return text;
}

void AddMainMenu(QWidget& form, std::initializer_list<QWidget*> panels, const MainMenuHandlers& handlers) {
  // The window's size before the bar is the client area's.
  const QSize client = form.size();
  auto* bar = new QMenuBar(&form);
  // The layout below needs the bar inside the window: never the desktop's
  // global menu.
  bar->setNativeMenuBar(false);
  bar->setObjectName("MainMenu");
  bar->setAccessibleName(QCoreApplication::translate("MainMenu", "Main menu"));

  // The button that shows the menus a too narrow bar cannot hold.
  for (auto* button : bar->findChildren<QAbstractButton*>())
    button->setAccessibleName(QCoreApplication::translate("MainMenu", "More menus"));

  QMenu* file = bar->addMenu(QCoreApplication::translate("MainMenu", "&File"));
  file->setObjectName("MenuFile");
  // Quit closes the form rather than quitting the application, so whatever follows the main
  // window's close decides how the program ends.
  QAction* quit = file->addAction(QCoreApplication::translate("MainMenu", "&Quit"),
                                  QKeySequence(Qt::CTRL | Qt::Key_Q), &form, [&form] { form.close(); });
  quit->setObjectName("ActionQuit");

  QMenu* tools = bar->addMenu(QCoreApplication::translate("MainMenu", "&Tools"));
  tools->setObjectName("MenuTools");
  QAction* phrases =
      tools->addAction(QCoreApplication::translate("MainMenu", "&Phrases…"),
                       QKeySequence(Qt::CTRL | Qt::Key_P), &form, ReportExceptions(handlers.phrases));
  phrases->setObjectName("ActionPhrases");
  QAction* findNumber =
      tools->addAction(QCoreApplication::translate("MainMenu", "&Find a Number…"),
                       QKeySequence(Qt::CTRL | Qt::Key_F), &form, ReportExceptions(handlers.findNumber));
  findNumber->setObjectName("ActionFindNumber");
  QAction* dictionary = tools->addAction(QCoreApplication::translate("MainMenu", "&Dictionary…"), &form,
                                         ReportExceptions(handlers.dictionary));
  dictionary->setObjectName("ActionDictionary");

  QMenu* help = bar->addMenu(QCoreApplication::translate("MainMenu", "&Help"));
  help->setObjectName("MenuHelp");
  // dictionaryInUse is asked at each opening, so the box names the dictionary in use at that
  // moment; an empty handler passes null, which gives the text without the dictionary paragraph.
  QAction* about = help->addAction(
      QCoreApplication::translate("MainMenu", "&About Vorlandix"), &form,
      [&form, inUse = handlers.dictionaryInUse] { ShowAbout(&form, inUse ? inUse() : nullptr); });
  about->setObjectName("ActionAbout");
  QAction* aboutQt =
      help->addAction(QCoreApplication::translate("MainMenu", "About &Qt"), qApp, &QApplication::aboutQt);
  aboutQt->setObjectName("ActionAboutQt");

  // The panels keep their places inside a client area below the bar.
  const int barHeight = bar->sizeHint().height();
  // The bar spans the client width at its hinted height. The window is then fixed at the client
  // height plus that height: a 614x308 client with a 22-pixel bar gives 614x330.
  bar->setGeometry(0, 0, client.width(), barHeight);
  auto* area = new QWidget(&form);
  area->setObjectName("ClientArea");
  area->setGeometry(0, barHeight, client.width(), client.height());
  for (QWidget* panel : panels) {
    // The geometry is read before reparenting and set again after it, so each panel keeps its
    // coordinates, now relative to the area. show() is needed because setParent leaves a widget
    // hidden.
    const QRect place = panel->geometry();
    panel->setParent(area);
    panel->setGeometry(place);
    panel->show();
  }
  form.setFixedSize(client.width(), client.height() + barHeight);
}

QActionGroup* AddLanguageMenu(QWidget& form, const std::vector<LanguageDictionary>& dictionaries,
                              const std::string& current,
                              const std::function<void(const std::string&)>& chosen) {
  // AddMainMenu must have run on this form first, since the Tools menu is found by the object name
  // MenuTools that it set.
  auto* tools = form.findChild<QMenu*>("MenuTools");
  auto* menu = tools->addMenu(QCoreApplication::translate("MainMenu", "Dictionary &Language"));
  menu->setObjectName("MenuLanguage");
  // The group belongs to the menu and lives as long as it does. Being exclusive, checking one
  // entry unchecks the one checked before.
  auto* group = new QActionGroup(menu);
  group->setExclusive(true);
  for (const LanguageDictionary& dictionary : dictionaries) {
    QAction* action = menu->addAction(ToQString(dictionary.ownName));
    action->setObjectName(QString::fromStdString("ActionLanguage_" + dictionary.code));
    action->setCheckable(true);
    // Only the entry whose code equals current starts checked; if no code matches, no entry is
    // checked until one is chosen.
    action->setChecked(dictionary.code == current);
    group->addAction(action);
    // The lambda copies chosen and the code, so it needs neither argument to outlive this call.
    // The form is the connection's context, so the connection ends with the form.
    QObject::connect(action, &QAction::triggered, &form,
                     ReportExceptions([chosen, code = dictionary.code] { chosen(code); }));
  }
  return group;
}

}  // namespace vx
