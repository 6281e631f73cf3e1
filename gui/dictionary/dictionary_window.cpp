// SPDX-License-Identifier: MIT
// dictionary_window.cpp - the dictionary window, its grid and its handlers.
#include "gui/dictionary/dictionary_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <algorithm>
#include <cstddef>

#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_filter.h"
#include "gui/dictionary/dictionary_grid_accessible.h"
#include "gui/platform/qt_accessibility.h"
#include "gui/platform/qt_application.h"
#include "gui/platform/qt_cursor.h"
#include "gui/platform/qt_text.h"
#include "lexicon/lexicon.h"
#include "platform/string_list.h"

namespace vx {

// --- TDictionaryGrid -------------------------------------------------------

TDictionaryGrid::TDictionaryGrid(QWidget* parent) : QTableView(parent) {}

int TDictionaryGrid::Row() const {
  const QModelIndex current = currentIndex();
  // An empty grid has no current index and gives -1.
  return current.isValid() ? current.row() : -1;
}

void TDictionaryGrid::SetRow(int row) {
  if (model() == nullptr || row < 0 || row >= model()->rowCount()) return;
  // Keeps the current column; with no current cell, column() is -1, so column 0 is used.
  const int column = std::max(0, currentIndex().column());
  const QModelIndex target = model()->index(row, column);
  setCurrentIndex(target);  // reports a click through currentChanged when the row changes
  scrollTo(target);
}

void TDictionaryGrid::mousePressEvent(QMouseEvent* event) {
  // Only a left press holds back the click that currentChanged would report, until the button is
  // released.
  mouseDown_ = event->button() == Qt::LeftButton;
  QTableView::mousePressEvent(event);
}

void TDictionaryGrid::mouseReleaseEvent(QMouseEvent* event) {
  // The base class runs first, so any move of the current cell from this release is still counted
  // as part of the press.
  QTableView::mouseReleaseEvent(event);
  const bool wasDown = mouseDown_;
  // Cleared before the check, so later keyboard moves report clicks again.
  mouseDown_ = false;
  // A press on a cell that is released off the cells, or past the last row, reports no click.
  if (wasDown && event->button() == Qt::LeftButton && indexAt(event->position().toPoint()).isValid())
    emit GridClicked();
}

void TDictionaryGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  // A mouse press reports its click when the button is released.
  if (!quiet_ && !mouseDown_ && current.isValid() && current.row() != previous.row()) emit GridClicked();
}

// --- TForm2 ----------------------------------------------------------------

namespace {

// The x position of each length's box, by length; entries 0 and 1 are unused because the lengths
// run from 2 to 10.
constexpr int kCheckBoxLeft[11] = {0, 0, 8, 48, 88, 128, 168, 200, 232, 264, 296};

}  // namespace

// Names for screen readers: the grid (presented row by row, see
// dictionary_grid_accessible.h), and each length box by the length it
// stands for under its "lengths of words" label.
void TForm2::AddAccessibility() {
  TForm2& form = *this;
  // Runs after the model has been set, since Qt may already have made its own interface for the
  // grid, which PresentGridRows replaces.
  PresentGridRows(*form.StringGrid1);
  form.StringGrid1->setAccessibleName(tr("Dictionary words"));
  form.StringGrid1->setAccessibleDescription(
      tr("Words of the ticked lengths and their telephone number digits"));
  // The same lengths, 2 to 10, as the boxes the constructor makes.
  for (int length = 2; length <= 10; ++length) {
    form.CheckBoxes[static_cast<size_t>(length)]->setAccessibleName(tr("Words of %1 letters").arg(length));
  }
  form.Button1->setAccessibleName(tr("Close"));
  form.LabelTyped->setAccessibleName(tr("Typed text"));
}

TForm2::TForm2(Lexicon& dictionary, QWidget* parent) : QWidget(parent, Qt::Window), dictionary_(dictionary) {
  setObjectName("Form2");
  setWindowTitle(tr("Dictionary"));
  setFont(PixelFont("MS Sans Serif", 11));
  resize(441, 344);

  Panel1 = new QFrame(this);
  Panel1->setObjectName("Panel1");
  Panel1->setFrameShape(QFrame::StyledPanel);
  Panel1->setFont(PixelFont("Arial", 12));
  StringGrid1 = new TDictionaryGrid(Panel1);
  StringGrid1->setObjectName("StringGrid1");
  // Owned by the grid, so it is deleted with it.
  Model = new DictionaryGridModel(StringGrid1);
  StringGrid1->setModel(Model);
  // Hidden, as the accessible presentation reports the row header column invisible.
  StringGrid1->verticalHeader()->hide();
  // The row height that GridAccessible's childCount divides the viewport height by to count a
  // screenful.
  StringGrid1->verticalHeader()->setDefaultSectionSize(20);
  StringGrid1->horizontalHeader()->setDefaultSectionSize(200);
  StringGrid1->horizontalHeader()->setHighlightSections(false);
  StringGrid1->setShowGrid(true);
  StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Entries are shown, never edited; one whole row is selected at a time, and Tab leaves the grid.
  StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
  StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
  StringGrid1->setTabKeyNavigation(false);

  Panel2 = new QFrame(this);
  Panel2->setObjectName("Panel2");
  Panel2->setFrameShape(QFrame::StyledPanel);
  Panel2->setFont(PixelFont("Arial", 12));
  Label1 = new QLabel(tr("lengths of words"), Panel2);
  Label1->setObjectName("Label1");
  Label1->move(8, 4);
  // What the type-ahead looks for, beside the lengths' title.
  LabelTyped = new QLabel(Panel2);
  LabelTyped->setObjectName("LabelTyped");
  LabelTyped->setTextFormat(Qt::PlainText);
  // At least 140 px from the left, and 16 px past the end of the lengths' title text.
  LabelTyped->move(std::max(140, Label1->x() + Label1->sizeHint().width() + 16), 4);
  for (int length = 2; length <= 10; ++length) {
    auto* box = new QCheckBox(QString::number(length), Panel2);
    box->setObjectName(QString("CheckBox%1").arg(length));
    // Clicking a box leaves the keyboard focus where it was.
    box->setFocusPolicy(Qt::NoFocus);
    // Lengths 6 to 10 start ticked.
    box->setChecked(length >= 6);
    box->move(kCheckBoxLeft[length], 24);
    box->adjustSize();
    // QCheckBox::clicked fires only on a user's click, not on setChecked, and each click builds
    // the list anew.
    connect(box, &QCheckBox::clicked, this, ReportExceptions([this, box] { CheckBox3Click(box); }));
    CheckBoxes[static_cast<size_t>(length)] = box;
  }
  Panel3 = new QFrame(Panel2);
  Panel3->setObjectName("Panel3");
  Button1 = new QPushButton(tr("Close"), Panel3);
  Button1->setObjectName("Button1");
  Button1->setGeometry(12, 14, 75, 25);
  connect(Button1, &QPushButton::clicked, this, ReportExceptions([this] { Button1Click(Button1); }));
  // Escape closes the window; eventFilter leaves Escape out of the type-ahead.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, ReportExceptions([this] { Button1Click(Button1); }));

  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  // The type-ahead is cleared one second after the last key, because FormKeyPress stops and
  // restarts the timer on each key.
  Timer1->setInterval(1000);
  connect(Timer1, &QTimer::timeout, this, ReportExceptions([this] { Timer1Timer(Timer1); }));
  Timer1->start();

  // Not wrapped in ReportExceptions: StringGrid1Click catches everything itself.
  connect(StringGrid1, &TDictionaryGrid::GridClicked, this, [this] { StringGrid1Click(StringGrid1); });

  // Key preview: the window sees each typed character before the focused control.
  for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
  installEventFilter(this);

  AddAccessibility();
}

void TForm2::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // A spontaneous show (from the window system, such as a restore) keeps the list and type-ahead
  // as they are; only a show by the program rebuilds them.
  if (event->spontaneous()) return;
  RunReportingExceptions([this] { FormShow(); });
  StringGrid1->setFocus();
}

void TForm2::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const int panel2Height = 53;
  // Panel2 is a strip 53 px high along the bottom, and Panel3 its last 100 px, holding Close. At
  // width 441, Panel3 starts at x 341 and LabelTyped may reach up to there.
  Panel2->setGeometry(0, height() - panel2Height, width(), panel2Height);
  Panel3->setGeometry(width() - 100, 0, 100, panel2Height);
  LabelTyped->resize(std::max(0, Panel3->x() - LabelTyped->x()), Label1->height());
  Panel1->setGeometry(0, 0, width(), height() - panel2Height);
  // The grid sits 5 px inside Panel1 on each side. FormResize then splits its width between the
  // two columns.
  StringGrid1->setGeometry(Panel1->rect().adjusted(5, 5, -5, -5));
  FormResize();
}

bool TForm2::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // A key press goes to the focused control first and then, when ignored,
    // to its parents: only that first delivery is reported.
    QWidget* focus = QApplication::focusWidget();
    // The filter sits on the window and on every child, so one key press is seen again as it goes
    // up to the parents. It is counted only at the focused widget, or at the window when the focus
    // is elsewhere or nowhere. For example, a letter typed in the grid counts once, there, and not
    // again at Panel1 or at the window.
    const bool first = watched == focus || (watched == this && (focus == nullptr || !isAncestorOf(focus)));
    // Keys without text, such as arrows or Shift, are not typed; a key whose text has several
    // characters types each one.
    if (first && !key->text().isEmpty() && key->key() != Qt::Key_Escape) {
      for (char c : FromQString(key->text())) RunReportingExceptions([this, c] { FormKeyPress(c); });
    }
  }
  // The event is not consumed, so the focused control still handles the key.
  return QWidget::eventFilter(watched, event);
}

void TForm2::DictionaryChanged(const AnsiString& languageName) {
  if (isVisible()) {
    FormShow();
  } else {
    // Nothing of the old entries stays behind a hidden grid.
    Model->Reset(nullptr, nullptr);
    dictionary_.Filtered().clear();
    TypeAheadBuffer.clear();
    ShowTyped();
  }
  // The title last, so that it never names a language the grid does not
  // show yet.
  if (englishTitle_.isEmpty()) englishTitle_ = windowTitle();
  setWindowTitle(languageName.empty() ? englishTitle_
                                      : QCoreApplication::translate("vx::TForm2", "%1 \u2013 %2")
                                            .arg(englishTitle_, ToQString(languageName)));
}

void TForm2::FormShow() {
  CheckBox3Click(this);
  TypeAheadBuffer.clear();
  ShowTyped();
}

void TForm2::CheckBox3Click(QObject*) {
  HourglassCursor hourglass;
  WordLengths lengths{};
  for (int length = 2; length <= 10; ++length)
    lengths[static_cast<size_t>(length)] = CheckBoxes[static_cast<size_t>(length)]->isChecked();
  // Detached before Filtered() is replaced, for the same reason as in DictionaryChanged.
  Model->Reset(nullptr, nullptr);
  dictionary_.Filtered() = dictionary_.ByLength().Filter(lengths);
  Lengths = lengths;
  // Kept so that FormKeyPress can tell that the entries were replaced after this list was made.
  FilteredChanges = dictionary_.Entries().Changes();
  // Selecting row 0 while quiet_ is set reports no click, so rebuilding the list never hands out a
  // word.
  StringGrid1->quiet_ = true;
  Model->Reset(&dictionary_.Entries(), &dictionary_.Filtered(), dictionary_.Layout());
  if (Model->rowCount() > 0) StringGrid1->setCurrentIndex(Model->index(0, 0));
  StringGrid1->quiet_ = false;
  StringGrid1->viewport()->update();
  TypeAheadBuffer.clear();
  ShowTyped();
  // Until the start's dictionary is there the grid is empty and waits for
  // it (DictionaryChanged lists it).
  ShowWaiting(*StringGrid1, dictionary_.Loading());
}

void TForm2::FormKeyPress(char Key) {
  // Stopped while the key is handled and started again at the end, so the one second counts from
  // this key.
  Timer1->stop();
  // Entries replaced since the list was made (another dictionary) are
  // listed anew before they are searched.
  if (FilteredChanges != dictionary_.Entries().Changes()) CheckBox3Click(this);
  // Lowercased before it is added. Control characters such as Backspace are added too.
  TypeAheadBuffer += static_cast<char>(AnsiLowerChar(static_cast<unsigned char>(Key)));
  const int match = dictionary_.ByLength().TypeAheadMatch(dictionary_.Entries(), Lengths,
                                                          dictionary_.Filtered(), TypeAheadBuffer);
  // With no match, the current row stays. A match on another row reports a click through SetRow,
  // and so hands out that word.
  if (match >= 0) StringGrid1->SetRow(match);
  ShowTyped();
  Timer1->start();
}

void TForm2::Timer1Timer(QObject*) {
  TypeAheadBuffer.clear();
  ShowTyped();
}

void TForm2::ShowTyped() {
  // Control characters (Enter, Backspace) count in the search but show nothing.
  AnsiString shown;
  for (const char c : TypeAheadBuffer)
    if (static_cast<unsigned char>(c) >= 0x20) shown += c;
  const QString text = shown.empty() ? QString() : tr("Typed: %1").arg(ToQString(shown));
  // The same text is not set again.
  if (LabelTyped->text() == text) return;
  LabelTyped->setText(text);
  LabelTyped->setAccessibleDescription(text);
}

void TForm2::StringGrid1Click(QObject*) {
  const int row = StringGrid1->Row();
  if (row < 0) return;
  try {
    AnsiString word = Model->CellText(0, row);
    const int space = Pos(" ", word);
    // Cut at the first space, so only the text before it is handed out.
    if (space > 0) Delete(word, space, static_cast<int>(word.size()));
    emit wordChosen(word);
  } catch (...) {
    // A click never shows an error.
  }
}

void TForm2::FormResize() {
  // Each column gets half the grid's width less 10 px; a 431 px grid gives 431 / 2 - 10 = 205 px
  // per column.
  const int half = StringGrid1->width() / 2 - 10;
  StringGrid1->setColumnWidth(0, half);
  StringGrid1->setColumnWidth(1, half);
}

void TForm2::Button1Click(QObject*) { close(); }

}  // namespace vx
