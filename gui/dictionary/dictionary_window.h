// SPDX-License-Identifier: MIT
// dictionary_window.h - the dictionary window: the words of the ticked
// lengths with their keypad digits, a type-ahead search, and a chosen word
// handed out (wordChosen) to be converted at once.
//
// The grid is a view over DictionaryGridModel (dictionary_grid_model.h),
// which shows the dictionary's filtered entries under its header row; a
// row of the grid is a row of the model, 0 the first entry shown.
#pragma once

#include <QTableView>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdint>

#include "dictionary/dictionary_filter.h"
#include "gui/dictionary/dictionary_grid_model.h"
#include "platform/ansi_string.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

namespace vx {

class Lexicon;

// The grid: a table view that reports a click as the window's design expects,
// on a mouse release over a cell, and whenever the keyboard or the program
// moves the current row.
class TDictionaryGrid : public QTableView {
  Q_OBJECT
 public:
  explicit TDictionaryGrid(QWidget* parent = nullptr);
  // The current row (0 = the first entry); -1 when there is none.
  int Row() const;
  // Moves the current cell to row and scrolls it into view; a move to
  // another row reports a click. A row outside the grid is ignored.
  void SetRow(int row);

 signals:
  void GridClicked();

 protected:
  void keyboardSearch(const QString&) override {}  // the window does its own
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

 private:
  bool mouseDown_ = false;
  bool quiet_ = false;
  friend class TForm2;
};

class TForm2 : public QWidget {
  Q_OBJECT
 public:
  // dictionary must outlive the window.
  explicit TForm2(Lexicon& dictionary, QWidget* parent = nullptr);

  // The grid's rows.
  const DictionaryGridModel& GridModel() const { return *Model; }
  // What has been typed since the last second without typing.
  const AnsiString& TypeAhead() const { return TypeAheadBuffer; }

  // The dictionary now holds the entries of another language, named
  // languageName (Windows-1250; "" for English): the title names it, and
  // the grid shows the new entries (at once when the window is open, else
  // at its next showing).
  void DictionaryChanged(const AnsiString& languageName);

  void FormShow();
  void FormKeyPress(char Key);
  void FormResize();
  void CheckBox3Click(QObject* Sender = nullptr);
  void StringGrid1Click(QObject* Sender = nullptr);
  void Timer1Timer(QObject* Sender = nullptr);
  void Button1Click(QObject* Sender = nullptr);

 signals:
  // The word of the row the user chose.
  void wordChosen(const AnsiString& word);

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void AddAccessibility();
  // Shows in LabelTyped what the type-ahead looks for.
  void ShowTyped();

  // The controls, by the names the window was designed with; other code
  // finds them by these object names.
  QFrame* Panel1;
  TDictionaryGrid* StringGrid1;
  QFrame* Panel2;
  QLabel* Label1;
  QLabel* LabelTyped;                       // what has been typed, while the type-ahead holds it
  std::array<QCheckBox*, 11> CheckBoxes{};  // [2] … [10]: CheckBox2 … CheckBox10
  QFrame* Panel3;
  QPushButton* Button1;
  QTimer* Timer1;
  DictionaryGridModel* Model;

  AnsiString TypeAheadBuffer;
  WordLengths Lengths{};         // the lengths the list was last made of
  uint64_t FilteredChanges = 0;  // the entries' Changes() when it was made
  Lexicon& dictionary_;
  QString englishTitle_;  // the title with the English dictionary
};

}  // namespace vx
