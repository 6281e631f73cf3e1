// SPDX-License-Identifier: MIT
// command_line.cpp - the window program's --help and --version, and its refusal of other arguments.
#include "gui/app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <cstring>

#include "vorlandix_version.h"

namespace vx {

namespace {

const char* const kProgram = "vorlandix";

void DeclareOptions(QCommandLineParser& parser) {
  parser.setApplicationDescription(
      "Turns words into telephone keypad digits and numbers into words.\n"
      "Opens the Vorlandix window; vorlandix-cli does the same on a terminal.");
  parser.addHelpOption();
  parser.addVersionOption();
}

int UsageError(const QString& message) {
  std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", kProgram, qPrintable(message), kProgram);
  return 2;
}

bool IsInfoOption(const char* argument) {
  for (const char* option : {"-h", "--help", "-?", "--help-all", "-v", "--version"}) {
    if (std::strcmp(argument, option) == 0) return true;
  }
  return false;
}

}  // namespace

std::optional<int> AnswerInfoOptions(int argc, char** argv) {
  bool asked = false;
  for (int i = 1; i < argc && !asked; ++i) {
    if (std::strcmp(argv[i], "--") == 0) break;
    asked = IsInfoOption(argv[i]);
  }
  if (!asked) return std::nullopt;

  // A core application needs no display.
  QCoreApplication core(argc, argv);
  QCoreApplication::setApplicationName(kProgram);
  QCoreApplication::setApplicationVersion(VORLANDIX_VERSION);
  QCommandLineParser parser;
  DeclareOptions(parser);
  if (!parser.parse(QCoreApplication::arguments())) return UsageError(parser.errorText());
  if (parser.isSet("version")) {
    std::printf("%s %s\n", kProgram, VORLANDIX_VERSION);
    return 0;
  }
  std::fputs(qPrintable(parser.helpText()), stdout);
  return 0;
}

std::optional<int> CheckArguments() {
  QCommandLineParser parser;
  DeclareOptions(parser);
  if (!parser.parse(QCoreApplication::arguments())) return UsageError(parser.errorText());
  if (!parser.positionalArguments().isEmpty()) {
    return UsageError(QString("unexpected argument '%1'").arg(parser.positionalArguments().first()));
  }
  return std::nullopt;
}

}  // namespace vx
