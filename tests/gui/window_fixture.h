// SPDX-License-Identifier: MIT
// window_fixture.h - the program's windows made afresh over a dictionary of
// their own for each test, with the message boxes and the desktop's URL
// handler recorded instead of shown.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QList>
#include <QListWidget>
#include <QObject>
#include <QUrl>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "gui/app/main_window.h"
#include "gui/app/program_windows.h"
#include "gui/platform/qt_message_box.h"
#include "lexicon/lexicon.h"
#include "support/window_controls.h"

class QAbstractItemView;

// Readable failures for Qt's string.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace vx {

// Takes the URLs that the links hand to the desktop.
class UrlRecorder : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> urls;
 public slots:
  void open(const QUrl& url) { urls << url; }
};

class WindowsTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Makes the dictionary the given entries.
  void SetDictionary(std::initializer_list<const char*> entries);
  // Types a number into the empty number field and presses Convert.
  void ConvertNumber(const char* number);
  // A mouse click on a row of a list box, as the user gives it.
  static void ClickRow(QAbstractItemView& view, int row);
  // The item texts of a picker.
  static QStringList Items(const QListWidget& picker);
  std::vector<int> VisiblePickers() const;
  // What the screen shows of widget once the pending paints are done, and
  // what painting it afresh gives: a view that missed a repaint differs.
  static QImage ScreenImage(QWidget& widget);
  static QImage FreshImage(QWidget& widget);

  MessageBoxRecorder boxes;
  UrlRecorder urls;
  Lexicon dictionary;
  // The windows over dictionary, made in SetUp and deleted in TearDown.
  std::optional<TWindows> windows;
  TForm1* mainWindow = nullptr;
  TForm2* dictionaryWindow = nullptr;
  TForm3* resultsWindow = nullptr;
  // Their controls.
  std::optional<testing::MainControls> mainUi;
  std::optional<testing::DictionaryControls> dictionaryUi;
  std::optional<testing::ResultsControls> resultsUi;
};

}  // namespace vx
