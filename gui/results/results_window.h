// SPDX-License-Identifier: MIT
// results_window.h - the search results window: the lines of the last search
// and their count; choosing a line hands out its spelled result
// (lettersChosen) for the letter pickers.
#pragma once

#include <QWidget>

#include "platform/ansi_string.h"

class QFrame;
class QLabel;
class QListView;
class QPushButton;

namespace vx {

class Lexicon;
class TResultLines;

class TForm3 : public QWidget {
  Q_OBJECT
 public:
  // dictionary must outlive the window.
  explicit TForm3(Lexicon& dictionary, QWidget* parent = nullptr);
  ~TForm3() override;

  // The items of lbHladam: the search clears and fills them.
  TResultLines& Lines() { return *lines_; }

  // The search of number (one to ten digits) in the dictionary: its results
  // replace the list's, then ShowResults. While the dictionary is still
  // being loaded the list stays empty under the hourglass until
  // DictionaryChanged.
  void Search(const AnsiString& number);

  // What the search does at its end: shows the window, brings it to the
  // front and shows the count of the lines now in the list, also when the
  // window was already open.
  void ShowResults();

  // The dictionary now holds other entries: the last search is made again
  // over them, the window left where it is.
  void DictionaryChanged();

  void FormShow();
  void Button1Click(QObject* Sender = nullptr);
  void lbHladamClick(QObject* Sender = nullptr);

 signals:
  // The spelled result of the line the user chose.
  void lettersChosen(const AnsiString& letters);

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void AddAccessibilityAndCopying();
  // Searches number with the dictionary in use into the list, under the
  // hourglass the caller shows.
  void FillResults(const AnsiString& number);

  // The controls, by the names the window was designed with; other code
  // finds them by these object names.
  QFrame* Panel1;
  QListView* lbHladam;
  QFrame* Panel2;
  QLabel* lPocet;
  QFrame* Panel3;
  QPushButton* Button1;

  Lexicon& dictionary_;
  TResultLines* lines_;
};

}  // namespace vx
