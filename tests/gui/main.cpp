// SPDX-License-Identifier: MIT
// main.cpp - runs the window tests on the offscreen platform (unless the
// caller chose another) inside the program's own application object, with
// settings of their own in a temporary folder, never the user's.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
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
  const QTemporaryDir settings;
  if (!settings.isValid()) return 1;
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
  previousHandler = qInstallMessageHandler(QuietOffscreenNotes);
  vx::TApplication app(argc, argv);
  vx::TApplication::setApplicationName("Vorlandix");
  return RUN_ALL_TESTS();
}
