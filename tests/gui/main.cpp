// SPDX-License-Identifier: MIT
// main.cpp - runs the window tests on the offscreen platform (unless the
// caller chose another) inside the program's own application object.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>
#include <cstdio>

#include "gui/platform/qt_application.h"

namespace {

// The offscreen platform says so each time a window is raised or resized;
// everything else still gets through.
QtMessageHandler previousHandler = nullptr;

void QuietOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith("This plugin does not support")) return;
  if (previousHandler) {
    previousHandler(type, context, message);
  } else {
    std::fprintf(stderr, "%s\n", qPrintable(message));
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  previousHandler = qInstallMessageHandler(QuietOffscreenNotes);
  vx::TApplication app(argc, argv);
  vx::TApplication::setApplicationName("Vorlandix");
  return RUN_ALL_TESTS();
}
