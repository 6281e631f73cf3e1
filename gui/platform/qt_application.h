// SPDX-License-Identifier: MIT
// qt_application.h - the application object and its exception report.
//
// An exception that leaves an event handler must not end the program: it is
// shown in an error box captioned with the application's title, and the
// program goes on. Handlers connected through ReportExceptions report at the
// connection; TApplication::notify is the backstop for event overrides.
#pragma once

#include <QApplication>
#include <exception>
#include <functional>
#include <string_view>
#include <utility>

#include "platform/ansi_string.h"

namespace vx {

class TApplication : public QApplication {
 public:
  TApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

// The application's title: the caption of the error box.
QString ApplicationTitle();

// The text of the report: the message, with "." appended when its last
// character sorts after ".".
AnsiString ExceptionReportText(std::string_view message);

// Shows the error box for the exception in flight (call it from a catch).
void ShowCurrentException();

// Runs the handler and reports any exception that leaves it.
void RunReportingExceptions(const std::function<void()>& handler);

// Wraps a handler for connect(): the slot reports instead of throwing into Qt.
inline auto ReportExceptions(std::function<void()> handler) {
  return [handler = std::move(handler)] { RunReportingExceptions(handler); };
}

}  // namespace vx
