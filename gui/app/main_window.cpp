// SPDX-License-Identifier: MIT
// main_window.cpp - the main window and its handlers.
#include "gui/app/main_window.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QUrl>
#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dictionary/dictionary_store.h"
#include "gui/app/dictionary_preload.h"
#include "gui/app/main_menu.h"
#include "gui/platform/qt_accessibility.h"
#include "gui/platform/qt_application.h"
#include "gui/platform/qt_cursor.h"
#include "gui/platform/qt_list_box.h"
#include "gui/platform/qt_message_box.h"
#include "gui/platform/qt_text.h"
#include "keypad/keypad_code.h"
#include "keypad/keypad_layout.h"
#include "keypad/typed_number.h"
#include "lexicon/lexicon.h"
#include "vorlandix_version.h"

namespace vx {

const char* const TForm1::kMailAddress = "vorlandix@example.org";
const char* const TForm1::kWebAddress = "vorlandix.example.org";
const char* const TForm1::kWebUrl = "https://vorlandix.example.org/";

namespace {

const char* const kMessageCaption = "Vorlandix";
constexpr char16_t kEnter = 13;
constexpr char16_t kBackspace = 8;
constexpr int kPickerLefts[10] = {18, 33, 48, 63, 78, 93, 108, 123, 139, 155};
constexpr int kPickerItemHeight = 13;
constexpr int kPickerHeight = 75;  // as designed: the five rows of English's longest keys

const QColor kLinkColour(0x80, 0x00, 0x00);  // maroon

QFrame* Panel(QWidget* parent, const char* name, int left, int top, int width, int height) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(name);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setLineWidth(1);
  panel->setGeometry(left, top, width, height);
  return panel;
}

// A label that sizes itself to its text from its top-left corner.
QLabel* Label(QWidget* parent, const char* name, const QString& text, int left, int top, const QFont& font) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setFont(font);
  label->move(left, top);
  label->adjustSize();
  return label;
}

// A label with centred lines in the given box; a text wider than the box
// widens it evenly to both sides, so that the lines stay centred where the
// box is.
QLabel* CentredLabel(QWidget* parent, const char* name, const QString& text, QRect box, const QFont& font) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setFont(font);
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  const QSize needed = label->sizeHint();
  const int width = std::max(box.width(), needed.width());
  label->setGeometry(box.center().x() + 1 - (width + 1) / 2, box.top(), width,
                     std::max(box.height(), needed.height()));
  return label;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& text, int left, int top, int width,
                    int height, const QFont& font) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(name);
  button->setFont(font);
  button->setGeometry(left, top, width, height);
  button->setAutoDefault(false);
  return button;
}

QLineEdit* Edit(QWidget* parent, const char* name, int left, int top, int width, int height,
                const QFont& font) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  edit->setFont(font);
  // A word as long as the number field's digits: each letter has its picker.
  edit->setMaxLength(static_cast<int>(kMainWindowDigits));
  edit->setGeometry(left, top, width, height);
  return edit;
}

void MakeLink(QLabel* label) {
  QFont font = label->font();
  font.setUnderline(true);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, kLinkColour);
  label->setPalette(palette);
}

// The character a key press types, as the key filters see it: Enter and
// Backspace as 13 and 8, Ctrl with a letter as its control character (so the
// clipboard shortcuts count as characters), keys that type nothing (arrows,
// Delete, Home) as no character at all. Tab moves the focus before any
// field sees it.
std::optional<char16_t> TypedCharacter(const QKeyEvent& key) {
  switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return std::nullopt;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return kEnter;
    case Qt::Key_Backspace:
      return kBackspace;
    default:
      break;
  }
  const Qt::KeyboardModifiers modifiers = key.modifiers();
  if ((modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier) && key.key() >= Qt::Key_A &&
      key.key() <= Qt::Key_Z) {
    return static_cast<char16_t>(key.key() - Qt::Key_A + 1);
  }
  if (key.text().isEmpty()) return std::nullopt;
  return key.text().at(0).unicode();
}

// The digits a pasted text dials: digits as they are, letters as their
// keys' digits (accents folded, as the Phrases field reads them), anything
// else dropped.
std::string PastedDigits(const QString& pasted, const KeypadLayout& layout) {
  std::string digits;
  for (const QChar c : pasted) {
    if (c.isDigit() && c.unicode() < 0x80) {
      digits.push_back(static_cast<char>(c.unicode()));
      continue;
    }
    if (c.isLetter()) digits += WordToNumber(FromQString(QString(c)), layout);
  }
  return digits;
}

// The row of picker that shows letter (a capital): the letter itself where
// the picker has it (a language's own letter), else its plain letter; -1
// when it has neither.
int PickerRow(const QListWidget& picker, const AnsiString& letter, const KeypadLayout& layout) {
  const int index = IndexOfItem(picker, letter);
  if (index >= 0 || letter.empty()) return index;
  const unsigned char plain = layout.PlainLetter(static_cast<unsigned char>(letter[0]));
  return plain != 0 ? IndexOfItem(picker, AnsiUpperCase(std::string(1, static_cast<char>(plain)))) : -1;
}

}  // namespace

// What a screen reader says for each control, and what the keyboard and the
// clipboard reach besides what the window was designed with: the links as
// tab stops after the number panel, and the composed word by Ctrl+C or the
// number panel's context menu (Edit3 itself stays greyed and out of reach).
void TForm1::AddAccessibility() {
  TForm1& form = *this;
  form.Panel1->setAccessibleName(tr("Word to telephone number panel"));
  form.Panel2->setAccessibleName(tr("Telephone number to word panel"));
  form.Panel3->setAccessibleName(tr("Credits panel"));
  form.Panel4->setAccessibleName(tr("Description panel"));
  form.Edit1->setAccessibleName(tr("Word"));
  form.Edit1->setAccessibleDescription(tr("Up to ten letters; Enter converts the word"));
  form.Button1->setAccessibleName(tr("Convert word"));
  form.Edit2->setAccessibleName(tr("Telephone number digits"));
  form.Edit2->setAccessibleDescription(tr("The keypad digits of the word"));
  form.Button3->setAccessibleName(tr("Dictionary"));
  form.Edit4->setAccessibleName(tr("Telephone number"));
  form.Edit4->setAccessibleDescription(tr("Up to ten digits; Enter converts the number"));
  form.Button2->setAccessibleName(tr("Convert number"));
  form.Edit3->setAccessibleName(tr("Composed word"));
  form.Edit3->setAccessibleDescription(tr("The letters picked under the number; Ctrl+C copies it"));
  form.Button4->setAccessibleName(tr("Search"));
  form.LabelStatus->setAccessibleName(tr("Number field status"));
  for (int k = 1; k <= static_cast<int>(kMainWindowDigits); ++k) {
    form.Picker(k)->setAccessibleName(tr("Letter picker %1").arg(k));
    form.Picker(k)->setAccessibleDescription(tr("Letter for digit %1 of the number").arg(k));
  }
  form.Button5->setAccessibleName(tr("Build dictionary file"));
  MakeKeyboardLink(*form.Label8, tr("Mail to %1").arg(TForm1::kMailAddress),
                   [&form] { RunReportingExceptions([&form] { form.Label8Click(form.Label8); }); });
  MakeKeyboardLink(*form.lWeb, tr("Web site %1").arg(TForm1::kWebAddress),
                   [&form] { RunReportingExceptions([&form] { form.lWebClick(form.lWeb); }); });
  QWidget::setTabOrder(form.ListBox10, form.Label8);
  QWidget::setTabOrder(form.Label8, form.lWeb);
  AddCopyMenu(*form.Panel2, [&form] { return form.Edit3->text(); });
}

// The fonts of the window's controls, as the window was designed.
struct TForm1::Fonts {
  QFont window = PixelFont("MS Sans Serif", 11);
  QFont bold = PixelFont("MS Sans Serif", 11, true);
  QFont title = PixelFont("Arial", 16);
  QFont prompt = PixelFont("Arial", 11, true);
  QFont field = PixelFont("Courier New", 25);
  QFont notice = PixelFont("Tahoma", 11);
};

TForm1::TForm1(Lexicon& dictionary, QWidget* parent)
    : QWidget(parent), PackedDictionary(EmbeddedDictionary()), dictionary_(dictionary) {
  setObjectName("Form1");
  setWindowTitle(tr("Vorlandix ver. %1").arg(VORLANDIX_VERSION));
  // A dialog frame: fixed size, no minimise or maximise button.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(614, 308);  // the panels' area; the menu bar comes on top
  const Fonts fonts;
  setFont(fonts.window);

  BuildWordPanel(fonts);
  BuildNumberPanel(fonts);
  BuildCreditsPanel(fonts);
  BuildDescriptionPanel(fonts);
  // The menu bar above the panels (main_menu.h).
  AddMainMenu(
      *this, {Panel1, Panel2, Panel3, Panel4},
      {[this] { emit phrasesRequested(); }, [this] { emit findNumberRequested(); },
       [this] { Button3Click(Button3); }, [this] { return DictionaryInUse ? DictionaryInUse() : nullptr; }});
  LinkTabOrder();
  ConnectHandlers();
  AddAccessibility();
  FitPickersToLanguage();
}

void TForm1::BuildWordPanel(const Fonts& fonts) {
  Panel1 = Panel(this, "Panel1", 8, 8, 273, 145);
  Label1 = Label(Panel1, "Label1", tr("Word to telephone number"), 16, 10, fonts.title);
  Label6 = Label(Panel1, "Label6", tr("Please insert any word"), 17, 34, fonts.prompt);
  Edit1 = Edit(Panel1, "Edit1", 16, 50, 160, 37, fonts.field);
  SetUpperCaseOnly(*Edit1);
  Button1 = Button(Panel1, "Button1", tr("Convert"), 183, 50, 75, 35, fonts.bold);
  Edit2 = Edit(Panel1, "Edit2", 16, 90, 160, 37, fonts.field);
  Edit2->setReadOnly(true);
  Edit2->setFocusPolicy(Qt::ClickFocus);  // no tab stop, but its text can be selected and copied
  Button3 = Button(Panel1, "Button3", tr("Dictionary"), 184, 92, 75, 35, fonts.bold);
}

void TForm1::BuildNumberPanel(const Fonts& fonts) {
  Panel2 = Panel(this, "Panel2", 288, 8, 321, 209);
  Label2 = Label(Panel2, "Label2", tr("Telephone number to word"), 16, 10, fonts.title);
  Label7 = Label(Panel2, "Label7", tr("Please insert telephone number"), 17, 34, fonts.prompt);
  Edit4 = Edit(Panel2, "Edit4", 16, 50, 159, 37, fonts.field);
  Button2 = Button(Panel2, "Button2", tr("Convert"), 183, 52, 75, 35, fonts.bold);
  Edit3 = Edit(Panel2, "Edit3", 16, 90, 159, 37, fonts.field);
  SetUpperCaseOnly(*Edit3);
  Edit3->setReadOnly(true);
  Edit3->setEnabled(false);
  Button4 = Button(Panel2, "Button4", tr("Search"), 183, 93, 75, 35, fonts.bold);
  QListWidget** named[10] = {&ListBox1, &ListBox2, &ListBox3, &ListBox4, &ListBox5,
                             &ListBox6, &ListBox7, &ListBox8, &ListBox9, &ListBox10};
  for (int k = 0; k < 10; ++k) {
    auto* picker = new QListWidget(Panel2);
    picker->setObjectName(QString("ListBox%1").arg(k + 1));
    picker->setGeometry(kPickerLefts[k], 127, 17, kPickerHeight);
    picker->setSelectionMode(QAbstractItemView::SingleSelection);
    picker->setUniformItemSizes(true);
    picker->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A language's own letters may make a key's list longer than the five
    // rows shown; a scroll bar would take the whole narrow column and hide
    // every letter, so the rows past the fifth are reached by the arrows and
    // the wheel, and a picked one is scrolled into view.
    picker->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    picker->setTextElideMode(Qt::ElideNone);
    picker->hide();
    *named[k] = picker;
    pickers_[k] = picker;
  }
  LabelPopis = CentredLabel(Panel2, "LabelPopis", tr("Try combining letters\nto make a nice word"),
                            QRect(184, 154, 91, 26), fonts.window);
  LabelPopis->hide();
  // Below the hint, in the room the pickers leave on their right.
  LabelStatus = new QLabel(Panel2);
  LabelStatus->setObjectName("LabelStatus");
  LabelStatus->setFont(fonts.window);
  LabelStatus->setWordWrap(true);
  LabelStatus->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  LabelStatus->setGeometry(180, 181, 136, 26);
  LabelStatus->hide();
  Edit4->setContextMenuPolicy(Qt::CustomContextMenu);
  // A drop would bypass the paste's reading of letters and its ten digits.
  Edit4->setAcceptDrops(false);
}

void TForm1::BuildCreditsPanel(const Fonts& fonts) {
  Panel3 = Panel(this, "Panel3", 8, 160, 273, 57);
  Label3 = CentredLabel(Panel3, "Label3", tr("© Vorlandix project"), QRect(36, 8, 93, 13), fonts.notice);
  Label5 = CentredLabel(Panel3, "Label5", tr("Free software\nunder the MIT\nlicence."), QRect(152, 8, 86, 39),
                        fonts.window);
  Label8 = CentredLabel(Panel3, "Label8", kMailAddress, QRect(56, 22, 73, 13), fonts.notice);
  MakeLink(Label8);
  lWeb = CentredLabel(Panel3, "lWeb", kWebAddress, QRect(26, 37, 103, 13), fonts.window);
  MakeLink(lWeb);
  lWeb->setCursor(Qt::PointingHandCursor);
}

void TForm1::BuildDescriptionPanel(const Fonts& fonts) {
  Panel4 = Panel(this, "Panel4", 8, 224, 601, 81);
  Label4 = CentredLabel(
      Panel4, "Label4",
      tr("Vorlandix converts mobile telephone numbers to text and vice versa. Some digits can be "
         "replaced\nwith the letters on the same key of the telephone. You can try to find a word "
         "for your\ntelephone number, or make a telephone number from any word."),
      QRect(56, 16, 499, 39), fonts.window);
  Button5 = Button(Panel4, "Button5", "Button5", 504, 16, 75, 25, fonts.window);
  Button5->hide();
}

// Tab order: the panels as they are read, word, number, then the links of
// the credits; within a panel left to right, then down (the pickers last,
// under the fields and buttons).
void TForm1::LinkTabOrder() {
  QWidget* chain[] = {Edit1,    Button1,  Button3,  Edit4,    Button2,  Button4,  ListBox1, ListBox2,
                      ListBox3, ListBox4, ListBox5, ListBox6, ListBox7, ListBox8, ListBox9, ListBox10};
  for (size_t i = 1; i < std::size(chain); ++i) setTabOrder(chain[i - 1], chain[i]);
  // Typing at start goes into the first field.
  Edit1->setFocus();
}

// The key filters and link clicks come through eventFilter; the buttons, the
// number field and the pickers call their handlers directly.
void TForm1::ConnectHandlers() {
  Edit1->installEventFilter(this);
  Edit4->installEventFilter(this);
  Label8->installEventFilter(this);
  lWeb->installEventFilter(this);

  connect(Button1, &QPushButton::clicked, this, ReportExceptions([this] { Button1Click(Button1); }));
  connect(Button2, &QPushButton::clicked, this, ReportExceptions([this] { Button2Click(Button2); }));
  connect(Button3, &QPushButton::clicked, this, ReportExceptions([this] { Button3Click(Button3); }));
  connect(Button4, &QPushButton::clicked, this, ReportExceptions([this] { Button4Click(Button4); }));
  connect(Button5, &QPushButton::clicked, this, ReportExceptions([this] { Button5Click(Button5); }));
  connect(Edit4, &QLineEdit::textChanged, this, ReportExceptions([this] { Edit4Change(Edit4); }));
  connect(Edit4, &QLineEdit::customContextMenuRequested, this,
          [this](const QPoint& where) { RunReportingExceptions([&] { ShowNumberFieldMenu(where); }); });
  for (QListWidget* picker : pickers_) {
    ConnectUserSelection(*picker, this, [this, picker] { ListBox1Click(picker); });
  }
}

TForm1::~TForm1() = default;

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Qt sends this before the window appears; a spontaneous one (restoring a
  // minimised window) is no first showing.
  if (event->spontaneous() || shownOnce_) return;
  shownOnce_ = true;
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
  // A failed load is reported and the window comes up all the same.
  RunReportingExceptions([this] { FormShow(); });
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && watched == Edit4 &&
      static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
    RunReportingExceptions([this] { PasteNumber(QApplication::clipboard()->text()); });
    return true;
  }
  if (event->type() == QEvent::MouseButtonRelease && watched == Edit4 &&
      static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton) {
    // X11's paste of the selection.
    if (QApplication::clipboard()->supportsSelection()) {
      Edit4->setCursorPosition(
          Edit4->cursorPositionAt(static_cast<QMouseEvent*>(event)->position().toPoint()));
      RunReportingExceptions([this] { PasteNumber(QApplication::clipboard()->text(QClipboard::Selection)); });
    }
    return true;
  }
  if (event->type() == QEvent::KeyPress && (watched == Edit1 || watched == Edit4)) {
    const std::optional<char16_t> typed = TypedCharacter(*static_cast<QKeyEvent*>(event));
    if (!typed) return false;
    char16_t key = *typed;
    RunReportingExceptions([&] {
      if (watched == Edit1) {
        Edit1KeyPress(Edit1, key);
      } else {
        Edit4KeyPress(Edit4, key);
      }
    });
    // A discarded character never reaches the field. A kept one does as the
    // key press itself, since the filters never change a character.
    return key == 0;
  }
  if (event->type() == QEvent::MouseButtonRelease && (watched == Label8 || watched == lWeb)) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    auto* label = static_cast<QLabel*>(watched);
    if (mouse->button() == Qt::LeftButton && label->rect().contains(mouse->position().toPoint())) {
      RunReportingExceptions([&] {
        if (watched == Label8) {
          Label8Click(Label8);
        } else {
          lWebClick(lWeb);
        }
      });
    }
    return false;
  }
  return QWidget::eventFilter(watched, event);
}

void TForm1::FormShow() {
  if (Preload != nullptr && Preload->Holds(PackedDictionary)) {
    // The same load, its work done on another thread, begun now. The
    // window comes up at once with the keys of the language to come, and
    // the lists fill when the entries are handed over (the windows that
    // wait for them show the hourglass).
    std::exchange(Preload, nullptr)->LoadWhenReady(dictionary_, *this);
  } else {
    // The search index is built with the entries, so that the first search
    // is as quick as any later one.
    HourglassCursor hourglass;
    dictionary_.Load(PackedDictionary);
  }
}

void TForm1::Button1Click(QObject*) {
  if (Trim(EditText(*Edit1)).empty()) {
    ApplicationMessageBox(tr("Insert word"), kMessageCaption);
    Edit1->setFocus();
  }
  SetEditText(*Edit2, WordToNumber(EditText(*Edit1), dictionary_.Layout()));
}

void TForm1::Edit1KeyPress(QObject*, char16_t& Key) {
  if (Key == kEnter) {
    Key = 0;
    Button1Click(Edit1);
  }
}

void TForm1::Button2Click(QObject*) {
  if (Trim(EditText(*Edit4)).empty()) {
    ApplicationMessageBox(tr("Insert telephone number"), kMessageCaption);
    Edit4->setFocus();
  }
  FillLetterPickers(EditText(*Edit4));
  SetEditText(*Edit3, EditText(*Edit4));
}

void TForm1::FillLetterPickers(const AnsiString& number) {
  FitPickersToLanguage();  // keys that came before their dictionary (the start's language)
  CodeSelectionScope byCode;
  LabelPopis->hide();
  for (int k = 1; k <= static_cast<int>(kMainWindowDigits); ++k) {
    QListWidget* picker = Picker(k);
    if (static_cast<int>(number.size()) < k) {
      picker->hide();
      continue;
    }
    const char digit = number[static_cast<size_t>(k - 1)];
    picker->clear();
    QStringList items;
    // The field only ever holds digits; anything else would stand alone.
    if (digit >= '2' && digit <= '9') {
      for (const char letter : KeypadGroup(digit - '0')) items << QString(QChar(letter));
      // The dictionary's language's own letters on the key, after the plain
      // ones, as its phones print them (Polish 5: J K L Ł).
      for (const char letter : dictionary_.Layout().OwnLetters(digit - '0'))
        items << ToQString(std::string_view(&letter, 1));
    }
    items << ToQString(std::string_view(&digit, 1));
    picker->addItems(items);
    for (int row = 0; row < picker->count(); ++row) {
      picker->item(row)->setSizeHint(QSize(1, kPickerItemHeight));
    }
    picker->show();
    LabelPopis->show();
  }
}

void TForm1::Edit4KeyPress(QObject*, char16_t& Key) {
  if (Key == kEnter) {
    Key = 0;
    Button2Click(Edit4);
  }
  const bool digit = Key >= u'0' && Key <= u'9';
  // Control characters are the editing shortcuts (Ctrl+A, Ctrl+C, Ctrl+X,
  // Ctrl+Z) and Delete; the field handles them itself. A paste never gets
  // here (eventFilter hands it to PasteNumber).
  const bool editing = Key < 0x20 || Key == 0x7F;
  if (!digit && !editing) Key = 0;
  if (Key != 0) SetStatus({});
}

void TForm1::PasteNumber(const QString& pasted) {
  if (Edit4->isReadOnly()) return;
  const QString current = Edit4->text();
  const int removed = Edit4->hasSelectedText() ? static_cast<int>(Edit4->selectedText().size()) : 0;
  const QString digits = QString::fromLatin1(PastedDigits(pasted, dictionary_.Layout()));
  const int room = std::max(0, Edit4->maxLength() - (static_cast<int>(current.size()) - removed));
  const QString kept = digits.left(room);
  // insert() replaces the selection (or goes in at the cursor) and keeps the
  // undo history, as typing does.
  Edit4->insert(kept);
  const qsizetype leftOut = digits.size() - kept.size();
  SetStatus(leftOut == 0
                ? QString()
                : tr("Pasted digits left out: %1; the field holds %2.").arg(leftOut).arg(Edit4->maxLength()));
}

void TForm1::ShowNumberFieldMenu(const QPoint& where) {
  // The field's own menu, its Paste going the way Ctrl+V goes.
  std::unique_ptr<QMenu> menu(Edit4->createStandardContextMenu());
  menu->setParent(Edit4, menu->windowFlags());
  // The menu's Paste is known by its shortcut, or by its text where the
  // menu shows no shortcuts.
  const char* const qtPaste = "&Paste";  // Qt's own text, translated by Qt
  const QString pasteKeys = '\t' + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
  for (QAction* action : menu->actions()) {
    if (!action->text().endsWith(pasteKeys) && action->text() != QLineEdit::tr(qtPaste)) continue;
    auto* paste = new QAction(action->text(), menu.get());
    paste->setObjectName("edit-paste");
    paste->setEnabled(action->isEnabled());
    connect(paste, &QAction::triggered, this,
            ReportExceptions([this] { PasteNumber(QApplication::clipboard()->text()); }));
    menu->insertAction(action, paste);
    menu->removeAction(action);
    break;
  }
  menu->exec(Edit4->mapToGlobal(where));
}

void TForm1::SetStatus(const QString& text) {
  SetStatusText(*LabelStatus, text);
  LabelStatus->setVisible(!text.isEmpty());
}

void TForm1::Edit4Change(QObject*) {
  // Writing a changed text raises this handler again, which finds only
  // digits and ends there.
  SetEditText(*Edit4, FieldDigits(EditText(*Edit4)));
}

void TForm1::ListBox1Click(QObject* Sender) {
  auto* picker = qobject_cast<QListWidget*>(Sender);
  if (!picker || picker->isHidden()) return;
  const AnsiString letter = ItemText(*picker, ItemIndex(*picker));
  int column = 0;
  for (int k = 1; k <= static_cast<int>(kMainWindowDigits); ++k) {
    if (Picker(k) == picker) column = k;
  }
  if (column == 0) return;
  AnsiString word = EditText(*Edit3);
  Delete(word, column, 1);
  Insert(letter, word, column);
  SetEditText(*Edit3, word);
}

AnsiString TForm1::Number() const { return EditText(*Edit4); }

QRect TForm1::NumberPanelRect() const { return QRect(Panel2->mapTo(this, QPoint(0, 0)), Panel2->size()); }

void TForm1::ShowLetters(std::string_view letters, std::string_view number) {
  // The pickers must show this number's letters first.
  if (!number.empty() && EditText(*Edit4) != number) {
    SetEditText(*Edit4, number);
    Button2Click(Edit4);
  }
  const size_t count = std::min<size_t>(letters.size(), pickers_.size());
  const KeypadLayout& layout = dictionary_.Layout();
  for (size_t p = 0; p < count; ++p)
    SetItemIndex(*pickers_[p], PickerRow(*pickers_[p], AnsiUpperCase(letters.substr(p, 1)), layout));
  for (QListWidget* picker : pickers_) {
    if (picker->isHidden()) continue;
    if (ItemIndex(*picker) < 0) break;
    ListBox1Click(picker);
  }
}

void TForm1::LanguageChanged() {
  FitPickersToLanguage();
  // The shown pickers' number (each one's last item is its digit) and what
  // was picked in them.
  AnsiString digits;
  std::vector<AnsiString> picked;
  for (QListWidget* picker : pickers_) {
    if (picker->isHidden() || picker->count() == 0) break;
    digits += ItemText(*picker, picker->count() - 1);
    const int index = ItemIndex(*picker);
    picked.push_back(index >= 0 ? ItemText(*picker, index) : AnsiString());
  }
  if (digits.empty()) return;
  AnsiString word = EditText(*Edit3);
  FillLetterPickers(digits);
  // A picked letter stays picked where the new keys have it (or its plain
  // letter); one they lack gives its place back to the digit.
  CodeSelectionScope byCode;
  for (size_t p = 0; p < picked.size() && p < word.size(); ++p) {
    if (picked[p].empty()) continue;
    const int index = PickerRow(*pickers_[p], picked[p], dictionary_.Layout());
    SetItemIndex(*pickers_[p], index);
    word.replace(p, 1, index >= 0 ? ItemText(*pickers_[p], index) : AnsiString(1, digits[p]));
  }
  SetEditText(*Edit3, word);
}

void TForm1::FitPickersToLanguage() {
  // The longest key's entries (its letters and its digit), each shown whole.
  const KeypadLayout& layout = dictionary_.Layout();
  size_t rows = 0;
  for (int digit = 2; digit <= 9; ++digit)
    rows = std::max(rows, KeypadGroup(digit).size() + layout.OwnLetters(digit).size() + 1);
  const int needed = static_cast<int>(rows) * kPickerItemHeight + 2 * Picker(1)->frameWidth();
  const int growth = std::max(kPickerHeight, needed) - kPickerHeight;
  const int change = growth - pickerGrowth_;
  if (change == 0) return;
  pickerGrowth_ = growth;
  // The number panel grows downwards, and the description panel under it
  // moves down with the window's bottom edge.
  for (QListWidget* picker : pickers_) picker->resize(picker->width(), kPickerHeight + growth);
  Panel2->resize(Panel2->width(), Panel2->height() + change);
  Panel4->move(Panel4->x(), Panel4->y() + change);
  if (QWidget* area = Panel2->parentWidget(); area != this)
    area->resize(area->width(), area->height() + change);
  setFixedSize(width(), height() + change);
}

void TForm1::ConvertWord(std::string_view word) {
  SetEditText(*Edit1, word);
  Button1Click(Edit1);
}

void TForm1::Button3Click(QObject*) { emit dictionaryRequested(); }

void TForm1::Button4Click(QObject*) {
  Button2Click(Button4);
  const AnsiString number = EditText(*Edit4);
  if (number.empty()) return;
  emit searchRequested(number);
}

void TForm1::Button5Click(QObject*) {
  HourglassCursor hourglass;
  BuildDictionaryFile();
}

void TForm1::Label8Click(QObject*) { QDesktopServices::openUrl(QUrl(QString("mailto:") + kMailAddress)); }

void TForm1::lWebClick(QObject*) { QDesktopServices::openUrl(QUrl(kWebUrl)); }

}  // namespace vx
