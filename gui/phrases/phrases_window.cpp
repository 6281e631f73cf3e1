// SPDX-License-Identifier: MIT
// phrases_window.cpp - the Phrases window and its handlers.
#include "gui/phrases/phrases_window.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cstddef>
#include <string>

#include "gui/phrases/english_phrases_box.h"
#include "gui/phrases/word_counts_box.h"
#include "gui/platform/qt_accessibility.h"
#include "gui/platform/qt_application.h"
#include "gui/platform/qt_cursor.h"
#include "gui/platform/qt_list_box.h"
#include "gui/platform/qt_message_box.h"
#include "gui/platform/qt_text.h"
#include "gui/platform/qt_translation.h"
#include "keypad/written_number.h"
#include "lexicon/lexicon.h"
#include "phrases/embedded_word_frequencies.h"

namespace vx {

namespace {

const char* const kMessageCaption = "Vorlandix";

// Reads the number field as `dial` reads a written number: letters become
// their keys' digits, separators are dropped. Fills digits, or says in why
// what is wrong. An empty field is for the caller to ask about.
bool FieldNumber(const QString& field, const KeypadLayout& layout, std::string& digits, QString& why) {
  // A number copied from a terminal or a spreadsheet brings its line end;
  // white space around the number is none of it.
  const QString text = field.trimmed();
  DialedNumber number;
  WrittenNumberError error;
  if (!DialWrittenNumber(FromQString(text), number, error, layout)) {
    if (error.at == kNoPosition) {
      why = QCoreApplication::translate("vx::TFormPhrases", "The number has %1.").arg(FaultText(error));
      return false;
    }
    // The core counts characters as code points.
    const QList<uint> characters = text.toUcs4();
    const QString character =
        error.at < static_cast<size_t>(characters.size())
            ? QString::fromUcs4(
                  reinterpret_cast<const char32_t*>(&characters[static_cast<qsizetype>(error.at)]), 1)
            : QString();
    // A letter the code page cannot hold reaches the core as "?".
    const bool letter = !character.isEmpty() && character.at(0).isLetter();
    why = QCoreApplication::translate("vx::TFormPhrases", "\"%1\" %2.")
              .arg(VisibleText(character), FaultText(letter ? Fault{FaultKind::kLetterWithoutKey} : error));
    return false;
  }
  if (number.digits.size() > kMaxPhraseDigits) {
    why = QCoreApplication::translate("vx::TFormPhrases",
                                      "The number has %1 digits; at most %2 can be spelled.")
              .arg(number.digits.size())
              .arg(kMaxPhraseDigits);
    return false;
  }
  digits = number.digits;
  return true;
}

}  // namespace

TFormPhrases::TFormPhrases(Lexicon& dictionary, QWidget* parent)
    : QWidget(parent, Qt::Window), dictionary_(dictionary) {
  setObjectName("FormPhrases");
  setWindowTitle(tr("Phrases"));
  setAccessibleName(tr("Phrases"));
  setAttribute(Qt::WA_QuitOnClose, false);
  setFont(PixelFont("MS Sans Serif", 11));
  resize(380, 420);

  auto* layout = new QVBoxLayout(this);
  auto* numberRow = new QHBoxLayout;
  LabelNumber = new QLabel(tr("Telephone &number:"), this);
  LabelNumber->setObjectName("LabelNumber");
  EditNumber = new QLineEdit(this);
  EditNumber->setObjectName("EditNumber");
  EditNumber->setAccessibleName(tr("Number to spell"));
  EditNumber->setToolTip(tr("1 to 15 digits; letters dial as their keys' digits (1-800-GOT-JUNK)"));
  EditNumber->setFont(PixelFont("Courier New", 18));
  LabelNumber->setBuddy(EditNumber);
  ButtonSpell = new QPushButton(tr("&Spell"), this);
  ButtonSpell->setObjectName("ButtonSpell");
  ButtonSpell->setAccessibleName(tr("Spell the number"));
  ButtonSpell->setAutoDefault(false);
  numberRow->addWidget(LabelNumber);
  numberRow->addWidget(EditNumber, 1);
  numberRow->addWidget(ButtonSpell);
  layout->addLayout(numberRow);

  ListSpellings = new QTreeWidget(this);
  ListSpellings->setObjectName("ListSpellings");
  ListSpellings->setAccessibleName(tr("Spellings, best first"));
  ListSpellings->setColumnCount(2);
  ListSpellings->setHeaderLabels({tr("Spelling"), tr("Score")});
  ListSpellings->setRootIsDecorated(false);
  ListSpellings->setUniformRowHeights(true);
  ListSpellings->setSelectionMode(QAbstractItemView::SingleSelection);
  ListSpellings->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListSpellings->setFont(PixelFont("Arial", 15));
  ListSpellings->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  ListSpellings->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  ListSpellings->header()->setStretchLastSection(false);
  layout->addWidget(ListSpellings, 1);

  auto* bottomRow = new QHBoxLayout;
  lCount = new QLabel(this);
  lCount->setObjectName("lCount");
  lCount->setAccessibleName(tr("Count of spellings"));
  ButtonClose = new QPushButton(tr("Close"), this);
  ButtonClose->setObjectName("ButtonClose");
  ButtonClose->setAccessibleName(tr("Close the Phrases window"));
  ButtonClose->setAutoDefault(false);
  bottomRow->addWidget(lCount, 1);
  bottomRow->addWidget(ButtonClose);
  LabelStatus = new QLabel(this);
  LabelStatus->setObjectName("LabelStatus");
  LabelStatus->setAccessibleName(tr("Status"));
  LabelStatus->setWordWrap(true);
  LabelStatus->hide();
  layout->addWidget(LabelStatus);
  layout->addLayout(bottomRow);

  setTabOrder(EditNumber, ButtonSpell);
  setTabOrder(ButtonSpell, ListSpellings);
  setTabOrder(ListSpellings, ButtonClose);

  connect(ButtonSpell, &QPushButton::clicked, this,
          ReportExceptions([this] { ButtonSpellClick(ButtonSpell); }));
  connect(ButtonClose, &QPushButton::clicked, this,
          ReportExceptions([this] { ButtonCloseClick(ButtonClose); }));
  // Enter in the number field spells, as Enter in the main window's converts.
  connect(EditNumber, &QLineEdit::returnPressed, this,
          ReportExceptions([this] { ButtonSpellClick(EditNumber); }));
  connect(EditNumber, &QLineEdit::textChanged, this,
          ReportExceptions([this] { EditNumberChange(EditNumber); }));
  ConnectUserSelection(*ListSpellings, this, [this] { ListSpellingsClick(ListSpellings); });
  // Enter (or a double click) on the current line chooses it too, also when
  // the keyboard brought the focus there without selecting anything yet.
  connect(ListSpellings, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
    {
      CodeSelectionScope byCode;
      ListSpellings->setCurrentItem(item);
    }
    ListSpellingsClick(ListSpellings);
  });
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, ButtonClose, &QPushButton::click);
}

TFormPhrases::~TFormPhrases() = default;

void TFormPhrases::ShowPhrases(const AnsiString& number, bool activate) {
  if (!number.empty()) {
    SetEditText(*EditNumber, number);
    ButtonSpellClick();
  }
  setAttribute(Qt::WA_ShowWithoutActivating, !activate);
  show();
  raise();
  if (!activate) return;
  activateWindow();
  EditNumber->setFocus();
}

void TFormPhrases::EditNumberChange(QObject*) {
  // The field keeps whatever was typed or pasted; what cannot be spelled is
  // said here at once, and again in a box when Spell is asked for.
  std::string digits;
  QString why;
  const QString text = EditNumber->text();
  SetStatus(text.trimmed().isEmpty() || FieldNumber(text, dictionary_.Layout(), digits, why) ? QString()
                                                                                             : why);
}

void TFormPhrases::ButtonSpellClick(QObject*) {
  const QString text = EditNumber->text();
  std::string number;
  QString why;
  const bool blank = text.trimmed().isEmpty();
  if (blank || !FieldNumber(text, dictionary_.Layout(), number, why)) {
    // The spellings of the number before are no answer to this one.
    spellings_.clear();
    spelledNumber_.clear();
    {
      CodeSelectionScope byCode;
      ListSpellings->clear();
    }
    SetStatusText(*lCount, {});
    WindowMessageBox(this, blank ? tr("Insert telephone number") : why, kMessageCaption);
    EditNumber->setFocus();
    return;
  }
  // Before the start's dictionary is there, the number waits for it
  // (DictionaryChanged spells it then).
  ShowWaiting(*ListSpellings, dictionary_.Loading());
  if (dictionary_.Loading()) {
    spelledNumber_ = number;
    spellings_.clear();
    {
      CodeSelectionScope byCode;
      ListSpellings->clear();
    }
    SetStatus({});
    SetStatusText(*lCount, {});
    return;
  }
  HourglassCursor hourglass;
  TellWordCountsProblem(this, dictionary_);
  PhraseSpeller speller(
      dictionary_.Phrases(EmbeddedWordFrequencies(), WindowEnglishPhrases(this, dictionary_)));
  speller.Spell(number, kListed, PhraseSpeller::kNoWordLimit, spellings_);
  spelledNumber_ = number;
  {
    CodeSelectionScope byCode;
    ListSpellings->clear();
    QList<QTreeWidgetItem*> items;
    for (const Spelling& spelling : spellings_) {
      auto* item = new QTreeWidgetItem({ToQString(spelling.text), QString::number(spelling.score)});
      item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
      items << item;
    }
    ListSpellings->addTopLevelItems(items);
  }
  // Under X11 a list refilled after a chosen row repainted that row alone
  // until clicked; the whole list is painted again with the new spellings.
  ListSpellings->viewport()->update();
  SetStatus({});
  const int count = static_cast<int>(spellings_.size());
  SetStatusText(*lCount, spellings_.size() == kListed ? tr("The %n best spellings", nullptr, count)
                                                      : tr("%n spellings", nullptr, count));
}

void TFormPhrases::DictionaryChanged() {
  std::string number;
  QString why;
  if (isVisible() && !spelledNumber_.empty() &&
      FieldNumber(EditNumber->text(), dictionary_.Layout(), number, why)) {
    ButtonSpellClick();
    return;
  }
  spellings_.clear();
  spelledNumber_.clear();
  ShowWaiting(*ListSpellings, false);
  {
    CodeSelectionScope byCode;
    ListSpellings->clear();
  }
  SetStatusText(*lCount, {});
}

void TFormPhrases::ListSpellingsClick(QObject*) {
  const int index = ItemIndex(*ListSpellings);
  if (index < 0 || static_cast<size_t>(index) >= spellings_.size()) return;
  AnsiString letters;
  for (char c : spellings_[static_cast<size_t>(index)].text) {
    if (c != '-') letters.push_back(c);
  }
  if (spelledNumber_.size() > kMainWindowDigits) {
    SetStatus(tr("The main window takes at most %1 digits: it is left as it is for this %2-digit "
                 "number.")
                  .arg(kMainWindowDigits)
                  .arg(spelledNumber_.size()));
    return;
  }
  SetStatus({});
  emit spellingChosen(spelledNumber_, letters);
}

void TFormPhrases::ButtonCloseClick(QObject*) { close(); }

void TFormPhrases::SetStatus(const QString& text) {
  SetStatusText(*LabelStatus, text);
  // Shown only with something to say, so that the list keeps its height.
  LabelStatus->setVisible(!text.isEmpty());
}

}  // namespace vx
