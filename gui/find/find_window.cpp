// SPDX-License-Identifier: MIT
// find_window.cpp - the Find a Number window, its worker and its handlers.
#include "gui/find/find_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QShortcut>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cstddef>
#include <exception>
#include <thread>
#include <utility>

#include "gui/find/list_field.h"
#include "gui/phrases/english_phrases_box.h"
#include "gui/phrases/word_counts_box.h"
#include "gui/platform/background_task.h"
#include "gui/platform/qt_accessibility.h"
#include "gui/platform/qt_application.h"
#include "gui/platform/qt_cursor.h"
#include "gui/platform/qt_file_dialog.h"
#include "gui/platform/qt_list_box.h"
#include "gui/platform/qt_message_box.h"
#include "gui/platform/qt_text.h"
#include "gui/platform/qt_translation.h"
#include "keypad/written_number.h"
#include "lexicon/lexicon.h"
#include "phrases/embedded_word_frequencies.h"
#include "phrases/pattern_letters.h"
#include "phrases/phrase_index.h"
#include "phrases/phrase_speller.h"
#include "phrases/rank_request.h"

namespace vx {

namespace {

// The boxes' caption, the window's title.
QString MessageCaption() { return QCoreApplication::translate("vx::TFormFindNumber", "Find a Number"); }
// The progress bar's steps.
constexpr int kProgressSteps = 10000;
// A list is ranked this many numbers at a time, so that its progress shows.
constexpr size_t kListBatch = 1 << 16;

// "'c' is ..." for a fault at a character, the reason alone otherwise.
QString NumberFault(const AnsiString& written, const WrittenNumberError& error) {
  // A position outside the text, or none, gives the reason alone. Otherwise the one character at
  // error.at is quoted: "12a4" with at = 2 gives "'a' " and then the reason.
  if (error.at == kNoPosition || error.at >= written.size()) return FaultText(error);
  return QCoreApplication::translate("vx::TFormFindNumber", "'%1' %2")
      .arg(ToQString(written.substr(error.at, 1)), FaultText(error));
}

// Why a written number is none: "'c' is ...", "no digit", "more than 15
// digits".
QString WrittenNumberWhy(const AnsiString& written, const Fault& fault) {
  // Two kinds have their own wording; every other kind names the character through NumberFault.
  switch (fault.kind) {
    case FaultKind::kNoDigits:
      return QCoreApplication::translate("vx::TFormFindNumber", "no digit");
    case FaultKind::kTooManyDigits:
      return QCoreApplication::translate("vx::TFormFindNumber", "more than %1 digits").arg(fault.limit);
    default:
      return NumberFault(written, fault);
  }
}

// A CSV field, quoted when it must be.
QString CsvField(const QString& field) {
  // Quoted only when the field holds a comma, a double quote or a line feed. Inner quotes are
  // doubled, so a"b,c becomes "a""b,c".
  if (!field.contains(',') && !field.contains('"') && !field.contains('\n')) return field;
  QString quoted = field;
  quoted.replace("\"", "\"\"");
  return "\"" + quoted + "\"";
}

}  // namespace

// One ranking: its input, read on the window's thread, and its work, which
// runs off it.
struct TFormFindNumber::Run {
  // Read from the window's fields by ReadRankRequest; the worker only reads it.
  RankRequest request;
  size_t top = kDefaultTop;
  size_t jobs = 1;
  // Set on the window's thread before Start; Rank expects it to be set.
  const PhraseIndex* index = nullptr;

  // Runs on the worker thread and reads only this Run's members, which stay unchanged while it
  // runs.
  std::vector<RankedNumber> Rank(TaskControl& control) const {
    // Shares from 0 to 1 go to the task, whose progress callback turns them into bar steps.
    const RankProgress report = [&control](double share) { control.Progress(share); };
    const RankCancel* cancel = control.CancelFlag();
    const std::vector<std::string>& required = request.required;
    const std::vector<std::string>& numbers = request.numbers;
    switch (request.source) {
      case RankSource::kRange:
        return RankRange(*index, request.range, top, jobs, report, required, cancel);
      case RankSource::kPattern:
        // A pattern whose letters must be kept is ranked by the letter-keeping variant.
        return request.letters.HasLetters()
                   ? RankPatternKeepingLetters(*index, request.letters, top, jobs, report, required, cancel)
                   : RankPattern(*index, request.pattern, top, jobs, report, required, cancel);
      case RankSource::kInput:
        break;
      case RankSource::kList: {
        // One collector for all the batches, so it ends with the best top numbers of the whole
        // list, not of one batch.
        TopNumbers collector(top);
        std::vector<std::string> batch;
        // Lists are ranked in batches of 65536 numbers, and cancelling is checked before each
        // batch. 150000 numbers give batches ending at 65536, 131072 and 150000, and progress of
        // about 0.44, 0.87 and 1.0.
        for (size_t begin = 0; begin < numbers.size() && !control.Cancelled(); begin += kListBatch) {
          const size_t end = std::min(numbers.size(), begin + kListBatch);
          batch.assign(numbers.begin() + static_cast<std::ptrdiff_t>(begin),
                       numbers.begin() + static_cast<std::ptrdiff_t>(end));
          RankNumbers(*index, batch, jobs, collector, required, cancel);
          // A cancelled batch is not done: the bar stays where it was.
          if (!control.Cancelled())
            control.Progress(static_cast<double>(end) / static_cast<double>(numbers.size()));
        }
        return collector.TakeSorted();
      }
    }
    return {};
  }
};

TFormFindNumber::TFormFindNumber(Lexicon& dictionary, QWidget* parent)
    : QWidget(parent, Qt::Window), dictionary_(dictionary) {
  setObjectName("FormFindNumber");
  setWindowTitle(tr("Find a Number"));
  setAccessibleName(tr("Find a Number"));
  // Closing this window does not quit the application, even when it is the last window open.
  setAttribute(Qt::WA_QuitOnClose, false);
  setFont(PixelFont("MS Sans Serif", 11));
  resize(460, 520);

  auto* layout = new QVBoxLayout(this);

  TabsNumbers = new QTabWidget(this);
  TabsNumbers->setObjectName("TabsNumbers");
  TabsNumbers->setAccessibleName(tr("Numbers to rank"));

  auto* rangePage = new QWidget(TabsNumbers);
  auto* rangeForm = new QFormLayout(rangePage);
  EditFirst = new QLineEdit(rangePage);
  EditFirst->setObjectName("EditFirst");
  EditFirst->setAccessibleName(tr("First number of the range"));
  EditLast = new QLineEdit(rangePage);
  EditLast->setObjectName("EditLast");
  EditLast->setAccessibleName(tr("Last number of the range"));
  rangeForm->addRow(tr("Firs&t:"), EditFirst);
  rangeForm->addRow(tr("&Last:"), EditLast);
  TabsNumbers->addTab(rangePage, tr("&Range"));

  auto* patternPage = new QWidget(TabsNumbers);
  auto* patternForm = new QFormLayout(patternPage);
  EditPattern = new QLineEdit(patternPage);
  EditPattern->setObjectName("EditPattern");
  EditPattern->setAccessibleName(tr("Pattern, * for any digit"));
  EditPattern->setPlaceholderText("1-888-***-TEST");
  patternForm->addRow(tr("P&attern:"), EditPattern);
  TabsNumbers->addTab(patternPage, tr("&Pattern"));

  auto* listPage = new QWidget(TabsNumbers);
  auto* listLayout = new QVBoxLayout(listPage);
  MemoList = new TListField(listPage);
  MemoList->setObjectName("MemoList");
  // Reports how many lines the list field could not take, with its limits.
  connect(MemoList, &TListField::linesLeftOut, this, [this](int lines) {
    SetStatus(tr("Lines left out: %1. The list takes at most %2 lines and %3 characters; rank a longer list "
                 "with vorlandix-cli rank.")
                  .arg(lines)
                  .arg(TListField::kMostLines)
                  .arg(TListField::kMostCharacters));
  });
  MemoList->setAccessibleName(tr("Numbers, one a line"));
  // Tab moves the focus on instead of typing a tab into the list.
  MemoList->setTabChangesFocus(true);
  // A few lines show; the table below has the room.
  MemoList->setFixedHeight(110);
  ButtonOpen = new QPushButton(tr("Op&en…"), listPage);
  ButtonOpen->setObjectName("ButtonOpen");
  ButtonOpen->setAccessibleName(tr("Open a list of numbers"));
  ButtonOpen->setAutoDefault(false);
  listLayout->addWidget(MemoList, 1);
  listLayout->addWidget(ButtonOpen, 0, Qt::AlignLeft);
  TabsNumbers->addTab(listPage, tr("L&ist"));
  // The tabs take no more height than they need; the results table, added with stretch 1, gets the
  // rest.
  TabsNumbers->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  layout->addWidget(TabsNumbers);

  auto* options = new QFormLayout;
  EditContains = new QLineEdit(this);
  EditContains->setObjectName("EditContains");
  EditContains->setAccessibleName(tr("Words of which a spelling must contain one, separated by commas"));
  EditContains->setPlaceholderText(tr("any of these words, separated by commas"));
  SpinTop = new QSpinBox(this);
  SpinTop->setObjectName("SpinTop");
  SpinTop->setAccessibleName(tr("How many best numbers to keep"));
  // The spin box keeps the count from 1 to kMaxTop, so Run::top is never 0.
  SpinTop->setRange(1, kMaxTop);
  SpinTop->setValue(kDefaultTop);
  options->addRow(tr("&Containing any of:"), EditContains);
  options->addRow(tr("&Keep:"), SpinTop);
  layout->addLayout(options);

  auto* findRow = new QHBoxLayout;
  ButtonFind = new QPushButton(tr("&Find"), this);
  ButtonFind->setObjectName("ButtonFind");
  ButtonFind->setAccessibleName(tr("Find the best numbers"));
  ButtonFind->setAutoDefault(false);
  ButtonCancel = new QPushButton(tr("Cancel"), this);
  ButtonCancel->setObjectName("ButtonCancel");
  ButtonCancel->setAccessibleName(tr("Cancel the search"));
  ButtonCancel->setAutoDefault(false);
  // Enabled only while a ranking runs or waits for the dictionary.
  ButtonCancel->setEnabled(false);
  ProgressFind = new QProgressBar(this);
  ProgressFind->setObjectName("ProgressFind");
  ProgressFind->setAccessibleName(tr("Progress of the search"));
  // kProgressSteps steps, so a share of 0.25 shows as 2500.
  ProgressFind->setRange(0, kProgressSteps);
  ProgressFind->setValue(0);
  ProgressFind->setTextVisible(false);
  findRow->addWidget(ButtonFind);
  findRow->addWidget(ButtonCancel);
  findRow->addWidget(ProgressFind, 1);
  layout->addLayout(findRow);

  TableNumbers = new QTreeWidget(this);
  TableNumbers->setObjectName("TableNumbers");
  TableNumbers->setAccessibleName(tr("Numbers, best first"));
  TableNumbers->setColumnCount(3);
  TableNumbers->setHeaderLabels({tr("Number"), tr("Spelling"), tr("Score")});
  TableNumbers->setRootIsDecorated(false);
  TableNumbers->setUniformRowHeights(true);
  TableNumbers->setSelectionMode(QAbstractItemView::SingleSelection);
  TableNumbers->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Number and score columns fit their contents, and the spelling column takes the remaining
  // width.
  TableNumbers->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  TableNumbers->header()->setSectionResizeMode(1, QHeaderView::Stretch);
  TableNumbers->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
  TableNumbers->header()->setStretchLastSection(false);
  layout->addWidget(TableNumbers, 1);

  auto* bottomRow = new QHBoxLayout;
  lStatus = new QLabel(this);
  lStatus->setObjectName("lStatus");
  lStatus->setAccessibleName(tr("Search status"));
  // A long status wraps in the room the buttons leave; it never widens the
  // window.
  lStatus->setWordWrap(true);
  lStatus->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  ButtonCopy = new QPushButton(tr("C&opy"), this);
  ButtonCopy->setObjectName("ButtonCopy");
  ButtonCopy->setAccessibleName(tr("Copy the numbers"));
  ButtonCopy->setAutoDefault(false);
  ButtonSave = new QPushButton(tr("&Save CSV…"), this);
  ButtonSave->setObjectName("ButtonSave");
  ButtonSave->setAccessibleName(tr("Save the numbers as CSV"));
  ButtonSave->setAutoDefault(false);
  ButtonClose = new QPushButton(tr("Close"), this);
  ButtonClose->setObjectName("ButtonClose");
  ButtonClose->setAccessibleName(tr("Close the Find a Number window"));
  ButtonClose->setAutoDefault(false);
  bottomRow->addWidget(lStatus, 1);
  bottomRow->addWidget(ButtonCopy);
  bottomRow->addWidget(ButtonSave);
  bottomRow->addWidget(ButtonClose);
  layout->addLayout(bottomRow);

  connect(ButtonFind, &QPushButton::clicked, this, ReportExceptions([this] { ButtonFindClick(ButtonFind); }));
  connect(ButtonCancel, &QPushButton::clicked, this,
          ReportExceptions([this] { ButtonCancelClick(ButtonCancel); }));
  connect(ButtonOpen, &QPushButton::clicked, this, ReportExceptions([this] { ButtonOpenClick(ButtonOpen); }));
  connect(ButtonCopy, &QPushButton::clicked, this, ReportExceptions([this] { ButtonCopyClick(ButtonCopy); }));
  connect(ButtonSave, &QPushButton::clicked, this, ReportExceptions([this] { ButtonSaveClick(ButtonSave); }));
  connect(ButtonClose, &QPushButton::clicked, this,
          ReportExceptions([this] { ButtonCloseClick(ButtonClose); }));
  // Enter in a one-line field finds.
  for (QLineEdit* edit : {EditFirst, EditLast, EditPattern, EditContains}) {
    // Enter in any of the one-line fields runs the same search as the Find button.
    connect(edit, &QLineEdit::returnPressed, this, ReportExceptions([this, edit] { ButtonFindClick(edit); }));
  }
  // The arrows walk the table; Enter or a double click chooses a line.
  connect(TableNumbers, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
    {
      CodeSelectionScope byCode;
      TableNumbers->setCurrentItem(item);
    }
    TableNumbersClick(TableNumbers);
  });
  // Ctrl+C and the like copy only while the table itself has the focus, and then act as the Copy
  // button.
  auto* copy = new QShortcut(QKeySequence::Copy, TableNumbers, nullptr, nullptr, Qt::WidgetShortcut);
  connect(copy, &QShortcut::activated, ButtonCopy, &QPushButton::click);
  // Escape anywhere in the window acts as the Close button.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, ButtonClose, &QPushButton::click);
  // Enter in Keep finds, as in the other fields; a tab's mnemonic takes the
  // focus into its page.
  SpinTop->installEventFilter(this);
  TabsNumbers->tabBar()->installEventFilter(this);
}

bool TFormFindNumber::eventFilter(QObject* watched, QEvent* event) {
  if (watched == SpinTop && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // Takes in what has been typed in the box before ButtonFindClick reads value(); the key is
      // then consumed.
      SpinTop->interpretText();
      RunReportingExceptions([this] { ButtonFindClick(SpinTop); });
      return true;
    }
  }
  if (watched == TabsNumbers->tabBar() && event->type() == QEvent::Shortcut) {
    // The tab bar turns to the page; then its field takes the focus.
    const bool handled = static_cast<QObject*>(TabsNumbers->tabBar())->event(event);
    FocusPage();
    return handled;
  }
  return QWidget::eventFilter(watched, event);
}

void TFormFindNumber::FocusPage() {
  // Indexed by the current tab, so the order must match the tabs: range, pattern, list.
  QWidget* const fields[] = {EditFirst, EditPattern, MemoList};
  fields[TabsNumbers->currentIndex()]->setFocus(Qt::ShortcutFocusReason);
}

// The task's callbacks capture this, so the task is stopped before the window's members are
// destroyed.
TFormFindNumber::~TFormFindNumber() { StopWorker(); }

void TFormFindNumber::ShowFind() {
  show();
  raise();
  activateWindow();
  FocusPage();
}

// A run that waits for the dictionary is in waiting_, not run_, and does not count as running.
bool TFormFindNumber::Running() const { return run_ != nullptr; }

// Turns a request's fault into the message shown, by field and then by kind; RankField::kNone
// gives an empty text.
QString TFormFindNumber::RequestFaultText(const RankRequestFault& fault, const QStringList& lines,
                                          const std::vector<RankLineFault>& badLines) const {
  const Fault& core = fault.fault;
  switch (fault.field) {
    case RankField::kNone:
      break;
    case RankField::kRange:
    case RankField::kFirst:
    case RankField::kLast:
      switch (core.kind) {
        case FaultKind::kEmpty:
          return tr("Insert the first and the last number of the range.");
        case FaultKind::kRangeLengthsDiffer:
          return tr("The first and the last number must have the same number of digits.");
        case FaultKind::kRangeFirstAfterLast:
          return tr("The first number is greater than the last.");
        case FaultKind::kTooManyNumbers:
          return tr("The range holds %1 numbers; at most %2 can be ranked at once.")
              .arg(fault.count)
              .arg(core.limit);
        default:
          break;
      }
      // Faults the range fields share get one text whichever field has them; the rest name the
      // field and its character.
      if (fault.field == RankField::kFirst)
        return tr("Bad first number: %1.").arg(WrittenNumberWhy(EditText(*EditFirst), core));
      if (fault.field == RankField::kLast)
        return tr("Bad last number: %1.").arg(WrittenNumberWhy(EditText(*EditLast), core));
      return tr("Bad range: %1.").arg(FaultText(core));
    case RankField::kPattern:
      switch (core.kind) {
        case FaultKind::kEmpty:
          return tr("Insert a pattern, such as 1-888-***-TEST.");
        case FaultKind::kTooManyPlaces:
          return tr("The pattern has %1 places; at most %2 can be ranked.").arg(fault.count).arg(core.limit);
        case FaultKind::kTooManyNumbers:
          return tr("The pattern stands for %1 numbers; at most %2 can be ranked at once.")
              .arg(fault.count)
              .arg(core.limit);
        default:
          return tr("Bad pattern: %1.").arg(NumberFault(EditText(*EditPattern), core));
      }
    case RankField::kList:
      // A list without a rankable number shows its headline followed by each bad line.
      return (QStringList(tr("The list holds no number to rank.")) + BadLineTexts(lines, badLines))
          .join('\n');
    case RankField::kWords:
      switch (core.kind) {
        case FaultKind::kEmptyWord:
          return tr("A word to contain is empty.");
        case FaultKind::kWordTooLong:
          return tr("The word '%1' has more than %2 letters.").arg(ToQString(core.word)).arg(core.limit);
        default:
          return tr("The word '%1' has a character that has no letter key.").arg(ToQString(core.word));
      }
  }
  return {};
}

QStringList TFormFindNumber::BadLineTexts(const QStringList& lines,
                                          const std::vector<RankLineFault>& badLines) const {
  QStringList said;
  for (const RankLineFault& bad : badLines) {
    QString line = lines.value(static_cast<qsizetype>(bad.line));
    if (line.endsWith('\r')) line.chop(1);
    said << tr("Line %1: '%2': %3.").arg(bad.line + 1).arg(line, WrittenNumberWhy(bad.text, bad.fault));
  }
  return said;
}

void TFormFindNumber::ButtonFindClick(QObject*) {
  // A second Find while one ranks, or waits for the dictionary, is ignored.
  if (Running() || waiting_) return;
  // In tab order, so the current tab index picks the source.
  static constexpr RankSource kSources[] = {RankSource::kRange, RankSource::kPattern, RankSource::kList};
  const AnsiString first = EditText(*EditFirst);
  const AnsiString last = EditText(*EditLast);
  const AnsiString pattern = EditText(*EditPattern);
  const QString listText = MemoList->toPlainText();
  const AnsiString list = FromQString(listText);
  const AnsiString words = EditText(*EditContains);
  RankRequestText text;
  text.form = RankRequestForm::kFields;
  text.source = kSources[TabsNumbers->currentIndex()];
  text.first = first;
  text.last = last;
  text.pattern = pattern;
  text.list = list;
  text.words = words;
  auto run = std::make_unique<Run>();
  RankRequestFault fault;
  const bool read = ReadRankRequest(text, run->request, fault, dictionary_.Layout());
  // Split from the same text that was parsed, so the line numbers in the faults index these lines.
  const QStringList lines = listText.split('\n');
  const auto refuse = [this, &fault, &lines, &run] {
    WindowMessageBox(this, RequestFaultText(fault, lines, run->request.badLines), MessageCaption());
    // Indexed by the RankField value, so the order must stay kNone, kRange, kFirst, kLast,
    // kPattern, kList, kWords; a range fault puts the focus on the first number.
    QWidget* const fields[] = {nullptr, EditFirst, EditFirst, EditLast, EditPattern, MemoList, EditContains};
    if (QWidget* field = fields[static_cast<size_t>(fault.field)]) field->setFocus();
  };
  // A list with nothing to rank is refused with one message, which already names the bad lines,
  // instead of two boxes.
  if (!read && fault.field == RankField::kList) return refuse();
  // The bad lines are left out and said; the others are ranked.
  if (!run->request.badLines.empty()) {
    QStringList bad = BadLineTexts(lines, run->request.badLines);
    constexpr int kShown = 20;
    // At most 20 bad lines are named; 25 bad lines show 20 and then "and 5 more."
    const int more = static_cast<int>(bad.size()) - kShown;
    if (more > 0) {
      bad = bad.mid(0, kShown);
      bad << tr("and %1 more.").arg(more);
    }
    bad.prepend(tr("These lines are not numbers and are left out:"));
    WindowMessageBox(this, bad.join('\n'), MessageCaption());
  }
  // Other faults are refused only after the bad lines have been shown.
  if (!read) return refuse();
  // Only a warning: the pattern is still ranked, with O as 6.
  if (text.source == RankSource::kPattern && HasLetterOForZero(pattern)) {
    WindowMessageBox(this,
                     tr("The O in the pattern is the letter O, on the 6 key, and is ranked as 6. "
                        "For the digit zero, type 0."),
                     MessageCaption());
  }
  run->top = static_cast<size_t>(SpinTop->value());
  // hardware_concurrency may return 0, so at least one job is used.
  run->jobs = std::max(1u, std::thread::hardware_concurrency());
  if (dictionary_.Loading()) {
    // Ranked with the dictionary's own words once they are there.
    waiting_ = std::move(run);
    ShowBegun();
    ShowWaiting(*TableNumbers, true);
    return;
  }
  {
    // The phrase index is built on the window's thread, under the hourglass, before the worker
    // starts; the worker only reads it.
    HourglassCursor hourglass;
    TellWordCountsProblem(this, dictionary_);
    run->index = &PhraseIndexFor(run->request);
  }
  Start(std::move(run));
}

// As the tool ranks: the dictionary's words with English's rules and model
// when it is English, and the words to contain joined, so that a word the
// dictionary lacks still spells.
const PhraseIndex& TFormFindNumber::PhraseIndexFor(const RankRequest& request) {
  return dictionary_.Phrases(EmbeddedWordFrequencies(), WindowEnglishPhrases(this, dictionary_),
                             request.required);
}

void TFormFindNumber::DictionaryChanged() {
  // Does nothing unless a run waits and the dictionary has finished loading.
  if (!waiting_ || dictionary_.Loading()) return;
  ShowWaiting(*TableNumbers, false);
  std::unique_ptr<Run> run = std::move(waiting_);
  {
    HourglassCursor hourglass;
    TellWordCountsProblem(this, dictionary_);
    run->index = &PhraseIndexFor(run->request);
  }
  Start(std::move(run));
}

void TFormFindNumber::ShowBegun() {
  // Old results are cleared so that Copy and Save find nothing from an earlier run.
  ranked_.clear();
  TableNumbers->clear();
  ProgressFind->setValue(0);
  SetStatus(tr("Finding…"));
  ButtonFind->setEnabled(false);
  ButtonCancel->setEnabled(true);
}

void TFormFindNumber::DropWaiting() {
  if (!waiting_) return;
  waiting_.reset();
  ShowWaiting(*TableNumbers, false);
  ButtonFind->setEnabled(true);
  ButtonCancel->setEnabled(false);
  SetStatus(tr("Cancelled"));
}

void TFormFindNumber::Start(std::unique_ptr<Run> run) {
  run_ = std::move(run);
  ShowBegun();
  // The run stays until its end is delivered, or the task is stopped.
  const Run* work = run_.get();
  task_.Start([work](TaskControl& control) { return work->Rank(control); },
              [this](std::vector<RankedNumber> ranked) { Finish(std::move(ranked)); },
              [this](std::exception_ptr failure) {
                RunReportingExceptions([this, failure] {
                  // The window is reset to idle with an empty result before the failure is
                  // rethrown, so the reported error finds Find enabled again.
                  Finish({});
                  std::rethrow_exception(failure);
                });
              },
              [this](double share) { ProgressFind->setValue(static_cast<int>(share * kProgressSteps)); });
}

void TFormFindNumber::Finish(std::vector<RankedNumber> ranked) {
  // Both read before run_ is reset below, since the request is gone afterwards.
  const bool cancelled = task_.Cancelled();
  const bool withWords = run_ != nullptr && !run_->request.required.empty();
  // A cancelled ranking still hands back the best of what it looked at.
  ranked_ = std::move(ranked);
  run_.reset();
  ButtonFind->setEnabled(true);
  ButtonCancel->setEnabled(false);
  // After Cancel the bar stays where the ranking stopped.
  if (!cancelled) ProgressFind->setValue(kProgressSteps);
  ShowRanked(cancelled);
  // Words left in Containing from an earlier run are easily forgotten.
  if (!cancelled && ranked_.empty() && withWords)
    SetStatus(tr("0 numbers: none of them spells any of the Containing words."));
  // Emitted at the end of every delivered ranking, cancelled or failed ones included.
  emit rankingFinished();
}

void TFormFindNumber::ShowRanked(bool partial) {
  {
    CodeSelectionScope byCode;
    // The old items go and all the new ones are added in one call, in the order of ranked_, so a
    // table row's index is its index in ranked_.
    TableNumbers->clear();
    QList<QTreeWidgetItem*> items;
    for (const RankedNumber& ranked : ranked_) {
      auto* item = new QTreeWidgetItem(
          {QString::fromStdString(ranked.number), ToQString(ranked.spelling), QString::number(ranked.score)});
      item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
      items << item;
    }
    TableNumbers->addTopLevelItems(items);
  }
  // Painted again whole, as the Phrases list is after it is refilled.
  TableNumbers->viewport()->update();
  const int count = static_cast<int>(ranked_.size());
  if (partial) {
    SetStatus(count == 0 ? tr("Cancelled")
                         : tr("Cancelled: a partial list of the best numbers found so far (%1)").arg(count));
  } else {
    // "1 number" has its own text; other counts use tr's %n plural form.
    SetStatus(count == 1 ? tr("1 number") : tr("%n numbers", nullptr, count));
  }
}

void TFormFindNumber::SetStatus(const QString& text) { SetStatusText(*lStatus, text); }

void TFormFindNumber::ButtonCancelClick(QObject*) {
  // A waiting run is simply dropped; a running one is asked to cancel, and its best numbers so far
  // arrive through Finish.
  DropWaiting();
  if (run_) task_.Cancel();
}

void TFormFindNumber::StopFinding() {
  // Stops the task and shows an empty result, keeping nothing it found.
  if (!run_) return;
  task_.Stop();
  // Spelled with the entries about to go: not kept.
  Finish({});
}

void TFormFindNumber::StopWorker() {
  // Stops the task without touching the controls; closeEvent and the destructor do the rest.
  if (!run_) return;
  task_.Stop();
  run_.reset();
}

bool TFormFindNumber::OpenList(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    WindowMessageBox(this, tr("Cannot read %1: %2.").arg(path, file.errorString()), MessageCaption());
    return false;
  }
  // Read no further than the field can hold: a list's numbers are plain
  // digits, a few bytes a character at the most.
  constexpr qint64 kMostBytes = qint64{4} * TListField::kMostCharacters;
  // A sequential device has no size known ahead, so for it only the read below is capped, and the
  // text is cut at kMostBytes.
  if (!file.isSequential() && file.size() > kMostBytes) {
    WindowMessageBox(this,
                     tr("%1 is too large for the list (more than %2 MB). Rank it with vorlandix-cli rank.")
                         .arg(path)
                         .arg(kMostBytes >> 20),
                     MessageCaption());
    return false;
  }
  const QByteArray bytes = file.read(kMostBytes);
  if (file.error() != QFileDevice::NoError) {
    WindowMessageBox(this, tr("Cannot read %1: %2.").arg(path, file.errorString()), MessageCaption());
    return false;
  }
  // The file is read as UTF-8.
  const QString text = QString::fromUtf8(bytes);
  if (text.trimmed().isEmpty()) {
    WindowMessageBox(this, tr("%1 holds no number.").arg(path), MessageCaption());
    return false;
  }
  TabsNumbers->setCurrentIndex(kList);
  // The status is cleared before SetList, so a lines-left-out message from SetList stays.
  SetStatus({});
  MemoList->SetList(text);
  return true;
}

void TFormFindNumber::ButtonOpenClick(QObject*) {
  const QString path =
      AskOpenFileName(this, tr("Open a list of numbers"), tr("Text files (*.txt *.csv);;All files (*)"));
  if (!path.isEmpty()) OpenList(path);
}

QString TFormFindNumber::TableText() const {
  QString text;
  for (const RankedNumber& ranked : ranked_) {
    // One tab-separated line per number, in ranked order.
    text += QString::fromStdString(ranked.number) + '\t' + ToQString(ranked.spelling) + '\t' +
            QString::number(ranked.score) + '\n';
  }
  return text;
}

void TFormFindNumber::ButtonCopyClick(QObject*) {
  // With no results the clipboard is left as it was.
  if (ranked_.empty()) return;
  QApplication::clipboard()->setText(TableText());
}

bool TFormFindNumber::SaveCsv(const QString& path) {
  // A header row and CRLF line ends; the score is a plain number and never needs quotes.
  QString csv = "Number,Spelling,Score\r\n";
  for (const RankedNumber& ranked : ranked_) {
    csv += CsvField(QString::fromStdString(ranked.number)) + ',' + CsvField(ToQString(ranked.spelling)) +
           ',' + QString::number(ranked.score) + "\r\n";
  }
  // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed write
  // leaves any old file as it was.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(csv.toUtf8()) < 0 || !file.commit()) {
    WindowMessageBox(this, tr("Cannot write %1: %2.").arg(path, file.errorString()), MessageCaption());
    return false;
  }
  return true;
}

void TFormFindNumber::ButtonSaveClick(QObject*) {
  if (ranked_.empty()) {
    WindowMessageBox(this, tr("There are no numbers to save yet."), MessageCaption());
    return;
  }
  // A name typed without an extension ("out2") is saved as out2.csv.
  const QString path = AskSaveFileName(this, tr("Save the numbers as CSV"), tr("numbers.csv"),
                                       tr("CSV files (*.csv);;All files (*)"), "csv");
  if (!path.isEmpty()) SaveCsv(path);
}

void TFormFindNumber::TableNumbersClick(QObject*) {
  const int index = ItemIndex(*TableNumbers);
  // A row past the results (or none selected) hands out nothing.
  if (index < 0 || static_cast<size_t>(index) >= ranked_.size()) return;
  emit numberChosen(ranked_[static_cast<size_t>(index)].number);
}

void TFormFindNumber::ButtonCloseClick(QObject*) { close(); }

void TFormFindNumber::closeEvent(QCloseEvent* event) {
  // A window closed while it ranks stops ranking: nothing runs unseen.
  DropWaiting();
  // Unlike Cancel, the bar goes back to 0 and no partial results are shown.
  if (run_) {
    StopWorker();
    ButtonFind->setEnabled(true);
    ButtonCancel->setEnabled(false);
    ProgressFind->setValue(0);
    SetStatus(tr("Cancelled"));
  }
  QWidget::closeEvent(event);
}

}  // namespace vx
