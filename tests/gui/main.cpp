// main.cpp - runs the window tests on the offscreen platform (unless the
// caller chose another) inside the program's own application object.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>

#include "platform/qt_application.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  vx::TApplication app(argc, argv);
  vx::TApplication::setApplicationName("Vorlandix");
  return RUN_ALL_TESTS();
}
