// SPDX-License-Identifier: MIT
// main_window.h - the main window: word panel, number panel with the letter
// pickers, credits and description, under the menu bar.
//
//   user event ──> TForm1 / TForm2 / TForm3 / TFormPhrases handler
//                      │     (app/, dictionary/, results/, phrases/ windows;
//                      │      Qt reached through platform/qt/)
//                      ▼
//                  core function            (keypad/, dictionary/, phrases/,
//                  WordToNumber,             compress/, platform/: no Qt)
//                  SearchNumber, LoadDictionary, ...
//                      │
//                      ▼
//   lines and digits back into the windows' controls   (Edit2, Edit3, pickers,
//                                                       results list lbHladam)
//
// Includes run one way: the windows include the core and platform/qt/; the
// core includes neither. TWindows (app/program_windows.h) makes Form1, Form2
// and Form3 at start-up and deletes them in the reverse order; the Phrases
// window is made by the menu at its first use, as a child of Form1.
//
// Handlers stay thin and call one another directly, as the windows' design
// has them do: the search runs Button2Click, the results window runs
// ListBox1Click for each picker, the dictionary window runs Button1Click.
// An exception that leaves a handler started by the user is shown in the
// application's error box (platform/qt/qt_application.h); a handler called by
// another handler lets it pass to its caller.
#pragma once

#include <QWidget>
#include <array>
#include <memory>
#include <span>

#include "platform/ansi_string.h"

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vx {

class DictionaryIndex;
class DictionaryPreload;
class TStringList;

class TForm1 : public QWidget {
 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // Word panel.
  QFrame* Panel1;
  QLabel* Label1;
  QLabel* Label6;
  QLineEdit* Edit1;
  QPushButton* Button1;
  QLineEdit* Edit2;
  QPushButton* Button3;
  // Number panel.
  QFrame* Panel2;
  QLabel* Label2;
  QLabel* Label7;
  QLineEdit* Edit4;
  QPushButton* Button2;
  QLineEdit* Edit3;
  QPushButton* Button4;
  QListWidget* ListBox1;
  QListWidget* ListBox2;
  QListWidget* ListBox3;
  QListWidget* ListBox4;
  QListWidget* ListBox5;
  QListWidget* ListBox6;
  QListWidget* ListBox7;
  QListWidget* ListBox8;
  QListWidget* ListBox9;
  QListWidget* ListBox10;
  QLabel* LabelPopis;
  // Credits panel.
  QFrame* Panel3;
  QLabel* Label3;
  QLabel* Label5;
  QLabel* Label8;
  QLabel* lWeb;
  // Description panel.
  QFrame* Panel4;
  QLabel* Label4;
  QPushButton* Button5;

  // The lists the dictionary window and the search share; created with the
  // window, in this order.
  std::unique_ptr<TStringList> FilteredEntries;
  std::unique_ptr<TStringList> DictionaryEntries;
  std::unique_ptr<TStringList> LoadBuffer;

  // The packed dictionary that the first showing loads: the one embedded in
  // the program, unless a test hands in another before the window is shown.
  std::span<const unsigned char> PackedDictionary;
  // Where the first showing takes the dictionary from when the preload holds
  // PackedDictionary (app/dictionary_preload.h); it must outlive the window.
  DictionaryPreload* Preload = nullptr;

  // Picker of column 1 to 10.
  QListWidget* Picker(int column) const { return pickers_[column - 1]; }

  // Handlers. Sender is only looked at by ListBox1Click.
  void FormShow();
  void Button1Click(QObject* Sender = nullptr);
  // Key is the typed character; setting it to 0 discards it.
  void Edit1KeyPress(QObject* Sender, char16_t& Key);
  void Button2Click(QObject* Sender = nullptr);
  void Edit4KeyPress(QObject* Sender, char16_t& Key);
  void Edit4Change(QObject* Sender = nullptr);
  void ListBox1Click(QObject* Sender);
  void Button3Click(QObject* Sender = nullptr);
  void Button4Click(QObject* Sender = nullptr);
  void Button5Click(QObject* Sender = nullptr);
  void Label8Click(QObject* Sender = nullptr);
  void lWebClick(QObject* Sender = nullptr);

  // What the credits show and the links open.
  static const char* const kMailAddress;
  static const char* const kWebAddress;
  static const char* const kWebUrl;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Fonts;
  // The window is built panel by panel, in the order its controls were made.
  void BuildWordPanel(const Fonts& fonts);
  void BuildNumberPanel(const Fonts& fonts);
  void BuildCreditsPanel(const Fonts& fonts);
  void BuildDescriptionPanel(const Fonts& fonts);
  void LinkTabOrder();
  void ConnectHandlers();

  void FillLetterPickers(const AnsiString& number);
  const DictionaryIndex& SearchIndex();

  std::array<QListWidget*, 10> pickers_{};
  // The index of DictionaryEntries, built when the dictionary is loaded and
  // again should the list have changed since (Changes() tells).
  std::unique_ptr<DictionaryIndex> searchIndex_;
  uint64_t searchIndexChanges_ = 0;
  bool shownOnce_ = false;
};

extern TForm1* Form1;

}  // namespace vx
