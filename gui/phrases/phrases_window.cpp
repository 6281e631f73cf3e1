// SPDX-License-Identifier: MIT
// phrases_window.cpp - the Phrases window and its handlers.
#include "gui/phrases/phrases_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "keypad/typed_number.h"
#include "lexicon/lexicon.h"
#include "phrases/embedded_word_frequencies.h"
#include "gui/platform/qt_application.h"
#include "gui/platform/qt_cursor.h"
#include "gui/platform/qt_list_box.h"
#include "gui/platform/qt_message_box.h"
#include "gui/platform/qt_text.h"

namespace vx {

namespace {

const char* const kMessageCaption = "Vorlandix";
constexpr int kMaxDigits = 10;

}  // namespace

TFormPhrases::TFormPhrases(Lexicon& dictionary, QWidget* parent)
    : QWidget(parent, Qt::Window), dictionary_(dictionary) {
  setObjectName("FormPhrases");
  setWindowTitle("Phrases");
  setAccessibleName("Phrases");
  setAttribute(Qt::WA_QuitOnClose, false);
  setFont(PixelFont("MS Sans Serif", 11));
  resize(380, 420);

  auto* layout = new QVBoxLayout(this);
  auto* numberRow = new QHBoxLayout;
  LabelNumber = new QLabel("Telephone &number:", this);
  LabelNumber->setObjectName("LabelNumber");
  EditNumber = new QLineEdit(this);
  EditNumber->setObjectName("EditNumber");
  EditNumber->setAccessibleName("Number to spell");
  EditNumber->setMaxLength(kMaxDigits);
  EditNumber->setFont(PixelFont("Courier New", 18));
  LabelNumber->setBuddy(EditNumber);
  ButtonSpell = new QPushButton("&Spell", this);
  ButtonSpell->setObjectName("ButtonSpell");
  ButtonSpell->setAccessibleName("Spell the number");
  ButtonSpell->setAutoDefault(false);
  numberRow->addWidget(LabelNumber);
  numberRow->addWidget(EditNumber, 1);
  numberRow->addWidget(ButtonSpell);
  layout->addLayout(numberRow);

  ListSpellings = new QTreeWidget(this);
  ListSpellings->setObjectName("ListSpellings");
  ListSpellings->setAccessibleName("Spellings, best first");
  ListSpellings->setColumnCount(2);
  ListSpellings->setHeaderLabels({"Spelling", "Score"});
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
  lCount->setAccessibleName("Count of spellings");
  ButtonClose = new QPushButton("Close", this);
  ButtonClose->setObjectName("ButtonClose");
  ButtonClose->setAccessibleName("Close the Phrases window");
  ButtonClose->setAutoDefault(false);
  bottomRow->addWidget(lCount, 1);
  bottomRow->addWidget(ButtonClose);
  layout->addLayout(bottomRow);

  setTabOrder(EditNumber, ButtonSpell);
  setTabOrder(ButtonSpell, ListSpellings);
  setTabOrder(ListSpellings, ButtonClose);

  connect(ButtonSpell, &QPushButton::clicked, this, ReportExceptions([this] { ButtonSpellClick(ButtonSpell); }));
  connect(ButtonClose, &QPushButton::clicked, this, ReportExceptions([this] { ButtonCloseClick(ButtonClose); }));
  // Enter in the number field spells, as Enter in the main window's converts.
  connect(EditNumber, &QLineEdit::returnPressed, this, ReportExceptions([this] { ButtonSpellClick(EditNumber); }));
  connect(EditNumber, &QLineEdit::textChanged, this, ReportExceptions([this] { EditNumberChange(EditNumber); }));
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

void TFormPhrases::ShowPhrases(const AnsiString& number) {
  if (!number.empty()) {
    SetEditText(*EditNumber, number);
    ButtonSpellClick();
  }
  show();
  raise();
  activateWindow();
  EditNumber->setFocus();
}

void TFormPhrases::EditNumberChange(QObject*) {
  // The number field's rule: digits only, whatever was typed or pasted.
  const AnsiString text = EditText(*EditNumber);
  const AnsiString digits = FieldDigits(text);
  if (digits != text) SetEditText(*EditNumber, digits);
}

void TFormPhrases::ButtonSpellClick(QObject*) {
  const AnsiString number = EditText(*EditNumber);
  if (number.empty()) {
    ApplicationMessageBox("Insert telephone number", kMessageCaption);
    EditNumber->setFocus();
    return;
  }
  HourglassCursor hourglass;
  PhraseSpeller speller(dictionary_.Phrases(EmbeddedWordFrequencies()));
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
  lCount->setText(spellings_.size() == kListed ? QString("The %1 best spellings").arg(kListed)
                                               : QString("%1 spellings").arg(spellings_.size()));
}

void TFormPhrases::ListSpellingsClick(QObject*) {
  const int index = ItemIndex(*ListSpellings);
  if (index < 0 || static_cast<size_t>(index) >= spellings_.size()) return;
  AnsiString letters;
  for (char c : spellings_[static_cast<size_t>(index)].text) {
    if (c != '-') letters.push_back(c);
  }
  emit spellingChosen(spelledNumber_, letters);
}

void TFormPhrases::ButtonCloseClick(QObject*) { close(); }

}  // namespace vx
