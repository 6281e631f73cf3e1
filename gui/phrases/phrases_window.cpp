// SPDX-License-Identifier: MIT
// phrases_window.cpp - the Phrases window and its handlers.
#include "gui/phrases/phrases_window.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "gui/app/main_window.h"
#include "keypad/keypad_code.h"
#include "phrases/embedded_common_words.h"
#include "phrases/phrase_index.h"
#include "gui/platform/qt_application.h"
#include "gui/platform/qt_cursor.h"
#include "gui/platform/qt_list_box.h"
#include "gui/platform/qt_message_box.h"
#include "gui/platform/qt_text.h"
#include "platform/string_list.h"

namespace vx {

namespace {

const char* const kMessageCaption = "Vorlandix";
constexpr int kMaxDigits = 10;

}  // namespace

TFormPhrases::TFormPhrases(QWidget* parent) : QWidget(parent, Qt::Window) {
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

const PhraseIndex& TFormPhrases::Index() {
  const TStringList* list = Form1->DictionaryEntries.get();
  if (!index_ || indexedList_ != list || indexedChanges_ != list->Changes()) {
    index_ = std::make_unique<PhraseIndex>(*list, &EmbeddedCommonWords());
    indexedList_ = list;
    indexedChanges_ = list->Changes();
  }
  return *index_;
}

void TFormPhrases::ShowPhrases() {
  const AnsiString number = EditText(*Form1->Edit4);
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
  const QString text = EditNumber->text();
  QString digits;
  for (const QChar ch : text) {
    if (ch >= u'0' && ch <= u'9') digits += ch;
  }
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
  PhraseSpeller speller(Index());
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
  // As the results window does: what fails is dropped, what was done stays.
  try {
    // The pickers must show this number's letters first.
    if (EditText(*Form1->Edit4) != spelledNumber_) {
      SetEditText(*Form1->Edit4, spelledNumber_);
      Form1->Button2Click(ListSpellings);
    }
    AnsiString letters;
    for (char c : spellings_[static_cast<size_t>(index)].text) {
      if (c != '-') letters.push_back(c);
    }
    const size_t count = std::min<size_t>(letters.size(), 10);
    for (size_t p = 1; p <= count; ++p) {
      QListWidget& picker = *Form1->Picker(static_cast<int>(p));
      const AnsiString plain = AnsiUpperCase(FoldDiacritics(AnsiLowerCase(letters.substr(p - 1, 1))));
      SetItemIndex(picker, IndexOfItem(picker, plain));
    }
    for (int p = 1; p <= 10; ++p) Form1->ListBox1Click(Form1->Picker(p));
  } catch (...) {
  }
}

void TFormPhrases::ButtonCloseClick(QObject*) { close(); }

}  // namespace vx
