// SPDX-License-Identifier: MIT
// find_window.h - the Find a Number window: which numbers of a block spell
// best, as "vorlandix-cli rank" ranks them. The numbers are a range FIRST to
// LAST, a pattern such as 1-888-***-TEST, or a list (typed, pasted or opened
// from a text file, one number a line); words a spelling must contain and
// how many numbers to keep are optional. Choosing a line hands its number out
// (numberChosen) for the Phrases window.
//
//   Find ──> ReadRankRequest (phrases/rank_request.h) reads the fields
//        ──> a background task (gui/platform/background_task.h):
//            RankRange / RankPattern / RankNumbers (phrases/)
//            its progress ──> ProgressFind
//            Cancel sets the task's cancel flag
//   task done ──> TableNumbers (number, spelling, score, best first)
//   TableNumbers choice ──> numberChosen(number)
#pragma once

#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gui/platform/background_task.h"
#include "phrases/phrase_ranking.h"
#include "platform/ansi_string.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTreeWidget;

namespace vx {

class Lexicon;
class TListField;
struct RankLineFault;
class PhraseIndex;
struct RankRequest;
struct RankRequestFault;

class TFormFindNumber : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kDefaultTop = static_cast<int>(kDefaultRankTop);
  static constexpr int kMaxTop = static_cast<int>(kMaxRankTop);
  // The most numbers a range or a pattern may hold.
  static constexpr uint64_t kMaxCount = kMaxRankCount;
  // The tabs of the numbers to rank, in their order.
  enum Kind { kRange = 0, kPattern = 1, kList = 2 };

  // dictionary must outlive the window.
  explicit TFormFindNumber(Lexicon& dictionary, QWidget* parent = nullptr);
  ~TFormFindNumber() override;

  // What Tools > Find a Number does: brings the window to the front.
  void ShowFind();

  void ButtonFindClick(QObject* Sender = nullptr);
  void ButtonCancelClick(QObject* Sender = nullptr);
  void ButtonOpenClick(QObject* Sender = nullptr);
  void ButtonCopyClick(QObject* Sender = nullptr);
  void ButtonSaveClick(QObject* Sender = nullptr);
  void TableNumbersClick(QObject* Sender = nullptr);
  void ButtonCloseClick(QObject* Sender = nullptr);

  // Puts the lines of a text file into the list; false (after a box) when
  // the file cannot be read or holds no number.
  bool OpenList(const QString& path);
  // Writes the table as CSV (a header line, then number, spelling, score);
  // false (after a box) when the file cannot be written.
  bool SaveCsv(const QString& path);
  // The table as text: number, tab, spelling, tab, score, a line each, as
  // "vorlandix-cli rank" prints it.
  QString TableText() const;

  // True while a ranking runs.
  bool Running() const;
  // The dictionary's entries are there, or others took their place: a
  // ranking asked for while the start's dictionary was still being loaded
  // (shown as begun, under the hourglass) begins now.
  void DictionaryChanged();
  // Cancels a ranking under way and waits for its thread, as Cancel does
  // (without the wait): what comes before the dictionary's entries are
  // replaced.
  void StopFinding();
  // The numbers now listed, best first (spellings in Windows-1250).
  const std::vector<RankedNumber>& Ranked() const { return ranked_; }

 signals:
  // The number of the line the user chose, digits only.
  void numberChosen(const AnsiString& number);
  // The ranking finished (also after Cancel).
  void rankingFinished();

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Run;
  // What a request's fault says, in the window's words; a list's lines are
  // named as the field holds them.
  QString RequestFaultText(const RankRequestFault& fault, const QStringList& lines,
                           const std::vector<RankLineFault>& badLines) const;
  QStringList BadLineTexts(const QStringList& lines, const std::vector<RankLineFault>& badLines) const;
  void Start(std::unique_ptr<Run> run);
  // The index a request ranks with, the one the tool's rank makes for it.
  const PhraseIndex& PhraseIndexFor(const RankRequest& request);
  // The buttons and the status of a ranking begun.
  void ShowBegun();
  // Drops a ranking that waits for the dictionary, as Cancel ends one.
  void DropWaiting();
  // Ends the run with what it ranked: after Cancel, the numbers found so far.
  void Finish(std::vector<RankedNumber> ranked);
  void StopWorker();
  // Puts the focus in the field of the shown page.
  void FocusPage();
  // Fills the table from ranked_; partial after Cancel.
  void ShowRanked(bool partial);
  // lStatus's text, also for screen readers.
  void SetStatus(const QString& text);

  // The controls; other code finds them by these object names.
  QTabWidget* TabsNumbers;
  QLineEdit* EditFirst;
  QLineEdit* EditLast;
  QLineEdit* EditPattern;
  TListField* MemoList;
  QPushButton* ButtonOpen;
  QLineEdit* EditContains;
  QSpinBox* SpinTop;
  QPushButton* ButtonFind;
  QPushButton* ButtonCancel;
  QProgressBar* ProgressFind;
  QTreeWidget* TableNumbers;
  QLabel* lStatus;
  QPushButton* ButtonCopy;
  QPushButton* ButtonSave;
  QPushButton* ButtonClose;

  Lexicon& dictionary_;
  std::unique_ptr<Run> run_;
  std::unique_ptr<Run> waiting_;  // asked for before the dictionary was there
  std::vector<RankedNumber> ranked_;
  BackgroundTask<std::vector<RankedNumber>> task_;  // runs run_, and goes first
};

}  // namespace vx
