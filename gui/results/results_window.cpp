// SPDX-License-Identifier: MIT
// results_window.cpp - the search results window.
#include "gui/results/results_window.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QVBoxLayout>
#include <optional>

#include "gui/platform/qt_accessibility.h"
#include "gui/platform/qt_application.h"
#include "gui/platform/qt_cursor.h"
#include "gui/platform/qt_list_box.h"
#include "gui/platform/qt_text.h"
#include "gui/results/result_lines.h"
#include "keypad/number_search.h"
#include "lexicon/lexicon.h"

namespace vx {

namespace {

// The window's outer size is 467 x 309 with a classic sizeable Windows
// frame (4 px borders, 19 px caption); Qt sizes the client area.
constexpr int kClientWidth = 459;
constexpr int kClientHeight = 282;

QFrame* RaisedPanel(QWidget* parent, const char* name) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(name);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setLineWidth(1);
  return panel;
}

// The chosen line, or all of them, as text for the clipboard.
QString ChosenLine(const QListView& list, const TResultLines& lines) {
  const int index = ItemIndex(list);
  return index < 0 ? QString() : lines.Text(index);
}

QString AllLines(const TResultLines& lines) {
  QStringList texts;
  for (int i = 0; i < lines.Count(); ++i) texts << lines.Text(i);
  return texts.join('\n');
}

}  // namespace

// Names for screen readers (the count is the list's description, set when
// the count is), and copying: Ctrl+C copies the chosen line, the list's
// context menu offers "Copy" and "Copy all".
void TForm3::AddAccessibilityAndCopying() {
  TForm3& form = *this;
  form.lbHladam->setAccessibleName(tr("Search results"));
  form.Button1->setAccessibleName(tr("Close"));
  auto* copy = new QShortcut(QKeySequence::Copy, form.lbHladam);
  copy->setContext(Qt::WidgetShortcut);
  QObject::connect(copy, &QShortcut::activated, &form, [&form] {
    const QString line = ChosenLine(*form.lbHladam, form.Lines());
    if (!line.isEmpty()) CopyToClipboard(line);
  });
  form.lbHladam->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(form.lbHladam, &QWidget::customContextMenuRequested, &form, [&form](const QPoint& where) {
    QMenu menu(form.lbHladam);
    const QString line = ChosenLine(*form.lbHladam, form.Lines());
    QAction* one = menu.addAction(tr("Copy"));
    one->setShortcut(QKeySequence::Copy);
    one->setEnabled(!line.isEmpty());
    QObject::connect(one, &QAction::triggered, &menu, [line] { CopyToClipboard(line); });
    QAction* all = menu.addAction(tr("Copy all"));
    all->setEnabled(form.Lines().Count() > 0);
    QObject::connect(all, &QAction::triggered, &menu, [&form] { CopyToClipboard(AllLines(form.Lines())); });
    menu.exec(form.lbHladam->viewport()->mapToGlobal(where));
  });
}

TForm3::TForm3(Lexicon& dictionary, QWidget* parent)
    : QWidget(parent), dictionary_(dictionary), lines_(new TResultLines(this)) {
  setObjectName("Form3");
  setWindowTitle(tr("Search results"));
  setFont(PixelFont("MS Sans Serif", 11));
  resize(kClientWidth, kClientHeight);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  Panel1 = RaisedPanel(this, "Panel1");
  auto* listLayout = new QVBoxLayout(Panel1);
  listLayout->setContentsMargins(5, 5, 5, 5);
  lbHladam = new QListView(Panel1);
  lbHladam->setObjectName("lbHladam");
  lbHladam->setFont(PixelFont("Arial", 16));
  lbHladam->setModel(lines_);
  lbHladam->setUniformItemSizes(true);
  lbHladam->setSelectionMode(QAbstractItemView::SingleSelection);
  lbHladam->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lbHladam->setTextElideMode(Qt::ElideNone);
  lbHladam->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  listLayout->addWidget(lbHladam);
  layout->addWidget(Panel1, 1);

  Panel2 = RaisedPanel(this, "Panel2");
  Panel2->setFixedHeight(41);
  lPocet = new QLabel("...", Panel2);
  lPocet->setObjectName("lPocet");
  lPocet->move(32, 16);
  lPocet->adjustSize();
  Panel3 = new QFrame(Panel2);
  Panel3->setObjectName("Panel3");
  Panel3->setFrameStyle(QFrame::NoFrame);
  Button1 = new QPushButton(tr("Close"), Panel3);
  Button1->setObjectName("Button1");
  Button1->setGeometry(36, 8, 75, 25);
  Panel2->installEventFilter(this);
  layout->addWidget(Panel2);

  setTabOrder(lbHladam, Button1);

  ConnectUserSelection(*lbHladam, this, [this] { lbHladamClick(lbHladam); });
  connect(Button1, &QPushButton::clicked, this, ReportExceptions([this] { Button1Click(Button1); }));
  // The Close button is the window's cancel button: Esc presses it.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, Button1, &QPushButton::click);
  AddAccessibilityAndCopying();
}

TForm3::~TForm3() = default;

bool TForm3::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Panel2 && event->type() == QEvent::Resize) {
    // Panel3 is right-aligned inside Panel2's bevel.
    const QRect inside = Panel2->contentsRect();
    Panel3->setGeometry(inside.right() + 1 - 127, inside.top(), 127, inside.height());
  }
  return QWidget::eventFilter(watched, event);
}

void TForm3::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (event->spontaneous()) return;
  RunReportingExceptions([this] { FormShow(); });
}

void TForm3::FormShow() {
  // No singular: the English count is "1 records", as ever. No count while
  // the search waits for the dictionary.
  lPocet->setText(dictionary_.Loading() ? QString() : tr("%n records", nullptr, lines_->Count()));
  lPocet->adjustSize();
  lbHladam->setAccessibleDescription(lPocet->text());
}

void TForm3::ShowResults() {
  if (isVisible()) FormShow();
  show();
  raise();
  activateWindow();
}

void TForm3::Button1Click(QObject*) { close(); }

void TForm3::FillResults(const AnsiString& number) {
  // The list learns of the new results once, also when the search fails
  // part-way: the results found so far stay.
  TResultLines::Update update(*lines_);
  lines_->Clear(number);
  // Before the start's dictionary is there, the number waits for it
  // (DictionaryChanged searches it then).
  ShowWaiting(*lbHladam, dictionary_.Loading());
  if (dictionary_.Loading()) return;
  SearchResults(dictionary_.SearchIndex(), number,
                [this](const SearchResult& result) { lines_->Add(result); });
}

void TForm3::Search(const AnsiString& number) {
  {
    std::optional<HourglassCursor> hourglass;
    if (!dictionary_.Loading()) hourglass.emplace();
    FillResults(number);
  }
  ShowResults();
}

void TForm3::DictionaryChanged() {
  const AnsiString number = lines_->Number();
  if (number.empty()) return;
  {
    HourglassCursor hourglass;
    FillResults(number);
  }
  FormShow();
}

void TForm3::lbHladamClick(QObject*) {
  const int index = ItemIndex(*lbHladam);
  if (index < 0) return;
  emit lettersChosen(lines_->Result(index).result);
}

}  // namespace vx
