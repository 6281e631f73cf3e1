// SPDX-License-Identifier: MIT
// command_line_test.cpp - vorlandix --help and --version answer on the
// terminal without a display; anything else on its command line is a usage
// error.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>

#include "vorlandix_version.h"

namespace {

struct Outcome {
  int exitCode;
  QString out;
  QString err;
};

// Runs the program with no display at all, so that a window would fail.
Outcome RunProgram(const QStringList& arguments) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove("DISPLAY");
  environment.remove("WAYLAND_DISPLAY");
  environment.insert("QT_QPA_PLATFORM", "xcb");
  process.setProcessEnvironment(environment);
  process.start(VORLANDIX_PROGRAM, arguments);
  EXPECT_TRUE(process.waitForFinished(20000));
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          QString::fromUtf8(process.readAllStandardOutput()),
          QString::fromUtf8(process.readAllStandardError())};
}

TEST(CommandLineTest, VersionAndHelpAnswerWithoutADisplay) {
  for (const char* option : {"--version", "-v"}) {
    const Outcome run = RunProgram({option});
    EXPECT_EQ(run.exitCode, 0) << option;
    EXPECT_EQ(run.out, QString("vorlandix %1\n").arg(VORLANDIX_VERSION)) << option;
  }
  for (const char* option : {"--help", "-h"}) {
    const Outcome run = RunProgram({option});
    EXPECT_EQ(run.exitCode, 0) << option;
    EXPECT_TRUE(run.out.startsWith("Usage: ")) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains("--version")) << run.out.toStdString();
  }
}

TEST(CommandLineTest, UnknownOptionsAndArgumentsAreUsageErrors) {
  // With the offscreen platform, so that the error is the command line's.
  for (const QStringList& arguments : {QStringList{"-platform", "offscreen", "--frobnicate"},
                                       QStringList{"-platform", "offscreen", "2255"}}) {
    const Outcome run = RunProgram(arguments);
    EXPECT_EQ(run.exitCode, 2) << arguments.join(' ').toStdString();
    EXPECT_TRUE(run.err.contains("Try 'vorlandix --help'")) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
  }
}

// Without a display a wrong call is still a usage error, told before Qt
// would fail to open the display; Qt's own options pass to Qt.
TEST(CommandLineTest, WrongCallsWithoutADisplayAreUsageErrors) {
  for (const QStringList& arguments :
       {QStringList{"--bogus"}, QStringList{"2255"}, QStringList{"-reverse", "--bogus"},
        QStringList{"-style", "fusion", "-qwindowtitle=x", "--bogus"}, QStringList{"--", "-platform"}}) {
    const Outcome run = RunProgram(arguments);
    EXPECT_EQ(run.exitCode, 2) << arguments.join(' ').toStdString() << ": " << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("Try 'vorlandix --help'")) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());
  }
  const Outcome unknown = RunProgram({"--bogus"});
  EXPECT_TRUE(unknown.err.startsWith("vorlandix: Unknown option 'bogus'.")) << unknown.err.toStdString();
}

}  // namespace
