// SPDX-License-Identifier: MIT
// qt_application.cpp - the application object and its exception report.
#include "gui/platform/qt_application.h"

#include "gui/platform/qt_message_box.h"
#include "gui/platform/qt_text.h"

namespace vx {

// Constructing the application installs the font substitutions first, so that every widget made
// after it resolves the Windows UI families to the narrower fonts.
TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) { InstallFontSubstitutes(); }

bool TApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    ShowCurrentException();
    // Returning false tells Qt the event was not handled; the program carries on after the box
    // closes.
    return false;
  }
}

QString ApplicationTitle() { return QGuiApplication::applicationDisplayName(); }

AnsiString ExceptionReportText(std::string_view message) {
  AnsiString text(message);
  // The byte is read as unsigned, so a Windows-1250 letter above 127 also counts as above "."; for
  // example "Disk full" becomes "Disk full.", while a message ending in ".", ",", ")" or a space
  // is left as it is.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  return text;
}

void ShowCurrentException() {
  QString text;
  try {
    // Rethrowing the exception in flight lets the catches below sort it by type; called with no
    // exception in flight, a bare throw ends the program through std::terminate.
    throw;
  } catch (const std::exception& e) {
    text = ToQString(ExceptionReportText(e.what()));
  } catch (...) {
    text = QCoreApplication::translate("ErrorReport", "Unknown error.");
  }
  ShowBox(text, ApplicationTitle(), BoxIcon::Error);
}

void RunReportingExceptions(const std::function<void()>& handler) {
  try {
    handler();
  } catch (...) {
    ShowCurrentException();
  }
}

}  // namespace vx
