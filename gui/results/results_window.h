// SPDX-License-Identifier: MIT
// results_window.h - the search results window: the lines of the last search
// and their count; choosing a line hands its last word to the letter pickers
// of the main window.
#pragma once

#include <QWidget>
#include <string_view>

class QFrame;
class QLabel;
class QListView;
class QListWidget;
class QPushButton;

namespace vx {

class TResultLines;

class TForm3 : public QWidget {
 public:
  explicit TForm3(QWidget* parent = nullptr);
  ~TForm3() override;

  QFrame* Panel1;
  QListView* lbHladam;
  QFrame* Panel2;
  QLabel* lPocet;
  QFrame* Panel3;
  QPushButton* Button1;

  // The items of lbHladam: the search clears and fills them.
  TResultLines& Lines() { return *lines_; }

  // What the search does at its end: shows the window, brings it to the
  // front and shows the count of the lines now in the list, also when the
  // window was already open.
  void ShowResults();

  void FormShow();
  void Button1Click(QObject* Sender = nullptr);
  void lbHladamClick(QObject* Sender = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SelectPickerLetter(QListWidget& picker, std::string_view letter);

  TResultLines* lines_;
  bool centred_ = false;
};

extern TForm3* Form3;

}  // namespace vx
