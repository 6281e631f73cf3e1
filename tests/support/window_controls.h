// SPDX-License-Identifier: MIT
// window_controls.h - the controls of the program's windows, found by the
// object names the windows were designed with, as the screen-reader check
// finds them. The windows keep their controls to themselves; the tests and
// the window benchmarks reach them through these.
#pragma once

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QObject>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "gui/dictionary/dictionary_window.h"

namespace vx::testing {

// The control of that name and type inside window; raises when there is none.
template <typename T>
T* FindControl(const QObject& window, const QString& name) {
  T* control = window.findChild<T*>(name);
  if (control == nullptr) throw std::logic_error("no control " + name.toStdString());
  return control;
}

// The main window's controls (TForm1).
struct MainControls {
  explicit MainControls(const QObject& w)
      : Panel1(FindControl<QFrame>(w, "Panel1")),
        Label1(FindControl<QLabel>(w, "Label1")),
        Label6(FindControl<QLabel>(w, "Label6")),
        Edit1(FindControl<QLineEdit>(w, "Edit1")),
        Button1(FindControl<QPushButton>(w, "Button1")),
        Edit2(FindControl<QLineEdit>(w, "Edit2")),
        Button3(FindControl<QPushButton>(w, "Button3")),
        Panel2(FindControl<QFrame>(w, "Panel2")),
        Edit4(FindControl<QLineEdit>(w, "Edit4")),
        Button2(FindControl<QPushButton>(w, "Button2")),
        Edit3(FindControl<QLineEdit>(w, "Edit3")),
        Button4(FindControl<QPushButton>(w, "Button4")),
        ListBox1(FindControl<QListWidget>(w, "ListBox1")),
        ListBox2(FindControl<QListWidget>(w, "ListBox2")),
        ListBox3(FindControl<QListWidget>(w, "ListBox3")),
        ListBox4(FindControl<QListWidget>(w, "ListBox4")),
        ListBox5(FindControl<QListWidget>(w, "ListBox5")),
        ListBox10(FindControl<QListWidget>(w, "ListBox10")),
        LabelPopis(FindControl<QLabel>(w, "LabelPopis")),
        Label3(FindControl<QLabel>(w, "Label3")),
        Label8(FindControl<QLabel>(w, "Label8")),
        lWeb(FindControl<QLabel>(w, "lWeb")),
        Button5(FindControl<QPushButton>(w, "Button5")) {}

  QFrame* Panel1;
  QLabel* Label1;
  QLabel* Label6;
  QLineEdit* Edit1;
  QPushButton* Button1;
  QLineEdit* Edit2;
  QPushButton* Button3;
  QFrame* Panel2;
  QLineEdit* Edit4;
  QPushButton* Button2;
  QLineEdit* Edit3;
  QPushButton* Button4;
  QListWidget* ListBox1;
  QListWidget* ListBox2;
  QListWidget* ListBox3;
  QListWidget* ListBox4;
  QListWidget* ListBox5;
  QListWidget* ListBox10;
  QLabel* LabelPopis;
  QLabel* Label3;
  QLabel* Label8;
  QLabel* lWeb;
  QPushButton* Button5;
};

// The dictionary window's controls (TForm2).
struct DictionaryControls {
  explicit DictionaryControls(const QObject& w)
      : StringGrid1(FindControl<TDictionaryGrid>(w, "StringGrid1")),
        Button1(FindControl<QPushButton>(w, "Button1")),
        Timer1(FindControl<QTimer>(w, "Timer1")) {
    for (int length = 2; length <= 10; ++length) {
      CheckBoxes[static_cast<size_t>(length)] = FindControl<QCheckBox>(w, QString("CheckBox%1").arg(length));
    }
  }

  TDictionaryGrid* StringGrid1;
  std::array<QCheckBox*, 11> CheckBoxes{};  // [2] … [10]: CheckBox2 … CheckBox10
  QPushButton* Button1;
  QTimer* Timer1;
};

// The results window's controls (TForm3).
struct ResultsControls {
  explicit ResultsControls(const QObject& w)
      : lbHladam(FindControl<QListView>(w, "lbHladam")),
        lPocet(FindControl<QLabel>(w, "lPocet")),
        Button1(FindControl<QPushButton>(w, "Button1")) {}

  QListView* lbHladam;
  QLabel* lPocet;
  QPushButton* Button1;
};

// The Phrases window's controls (TFormPhrases).
struct PhrasesControls {
  explicit PhrasesControls(const QObject& w)
      : EditNumber(FindControl<QLineEdit>(w, "EditNumber")),
        ButtonSpell(FindControl<QPushButton>(w, "ButtonSpell")),
        ListSpellings(FindControl<QTreeWidget>(w, "ListSpellings")),
        lCount(FindControl<QLabel>(w, "lCount")),
        ButtonClose(FindControl<QPushButton>(w, "ButtonClose")) {}

  QLineEdit* EditNumber;
  QPushButton* ButtonSpell;
  QTreeWidget* ListSpellings;
  QLabel* lCount;
  QPushButton* ButtonClose;
};

}  // namespace vx::testing
