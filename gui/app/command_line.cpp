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

// Returns 2, the exit code of every usage error here, after two lines on standard error such as
// "vorlandix: unexpected argument 'x'" and the hint to try --help.
int UsageError(const QString& message) {
  std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", kProgram, qPrintable(message),
               kProgram);
  return 2;
}

// Only whole arguments match, so "--help=x" or "-hv" is not taken as an info option and is left
// for the later checks to judge.
bool IsInfoOption(const char* argument) {
  for (const char* option : {"-h", "--help", "-?", "--help-all", "-v", "--version"}) {
    if (std::strcmp(argument, option) == 0) return true;
  }
  return false;
}

// Qt's own options, which the application object takes from the command
// line: those that take a value (as the next argument or after "="), and
// those that take none. Qt accepts them with one dash or two.
constexpr const char* kQtValueOptions[] = {"platform",
                                           "platformpluginpath",
                                           "platformtheme",
                                           "plugin",
                                           "qwindowgeometry",
                                           "geometry",
                                           "qwindowicon",
                                           "icon",
                                           "qwindowtitle",
                                           "title",
                                           "session",
                                           "display",
                                           "name",
                                           "style",
                                           "stylesheet",
                                           "qmljsdebugger",
                                           "dialogs",
                                           "fontengine",
                                           "visual",
                                           "qdevicepixelratio"};
constexpr const char* kQtFlagOptions[] = {"reverse", "widgetcount", "nograb",
                                          "dograb",  "sync",        "testability"};

// The name is tested after its dashes and any "=value" are removed, so "--platform=xcb" is tested
// as "platform".
bool Among(const QString& name, const auto& names) {
  for (const char* known : names)
    if (name == QLatin1String(known)) return true;
  return false;
}

// The arguments without Qt's own options, as the application object would
// leave them.
QStringList WithoutQtOptions(int argc, char** argv) {
  QStringList left;
  // argv[0] is kept as the program's name, which the parser skips.
  if (argc > 0) left << QString::fromLocal8Bit(argv[0]);
  for (int i = 1; i < argc; ++i) {
    const QString argument = QString::fromLocal8Bit(argv[i]);
    // From "--" on, every argument is kept, "--" included, so the parser treats the rest as
    // positional arguments and refuses them.
    if (argument == "--") {
      for (; i < argc; ++i) left << QString::fromLocal8Bit(argv[i]);
      break;
    }
    QString name = argument;
    // Two dashes become one, so "--style" and "-style" are tested alike.
    if (name.startsWith("--")) name.remove(0, 1);
    // A plain word or a lone "-" is not an option and is kept as it stands.
    if (!name.startsWith('-') || name.size() < 2) {
      left << argument;
      continue;
    }
    name.remove(0, 1);
    const qsizetype equals = name.indexOf('=');
    const bool inlineValue = equals >= 0;
    if (inlineValue) name.truncate(equals);
    // A value option given without "=" also drops the next argument, so "-platform offscreen"
    // leaves nothing; at the end of argv the loop simply ends.
    if (Among(name, kQtValueOptions)) {
      if (!inlineValue) ++i;  // its value
    } else if (!(Among(name, kQtFlagOptions) && !inlineValue)) {
      left << argument;
    }
  }
  return left;
}

std::optional<int> CheckParsed(QCommandLineParser& parser, const QStringList& arguments) {
  // An unknown option makes parse fail; any positional word, such as a file name, is refused as
  // well.
  if (!parser.parse(arguments)) return UsageError(parser.errorText());
  if (!parser.positionalArguments().isEmpty()) {
    return UsageError(QString("unexpected argument '%1'").arg(parser.positionalArguments().first()));
  }
  return std::nullopt;
}

}  // namespace

std::optional<int> AnswerInfoOptions(int argc, char** argv) {
  bool asked = false;
  // The scan stops at the first info option or at "--"; after "--", a help word is a plain
  // argument and opens no help.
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
  // The whole command line is parsed again, so "--help --bogus" reports the unknown option instead
  // of printing help.
  if (!parser.parse(QCoreApplication::arguments())) return UsageError(parser.errorText());
  // --version wins when both are given; any other info option that reaches here prints the help
  // text, and both return 0 to the caller.
  if (parser.isSet("version")) {
    std::printf("%s %s\n", kProgram, VORLANDIX_VERSION);
    return 0;
  }
  std::fputs(qPrintable(parser.helpText()), stdout);
  return 0;
}

// Runs before the application object exists, on the arguments with Qt's own options removed as
// that object would remove them.
std::optional<int> CheckArgumentsBeforeDisplay(int argc, char** argv) {
  QCommandLineParser parser;
  DeclareOptions(parser);
  return CheckParsed(parser, WithoutQtOptions(argc, argv));
}

// Runs after the application object has taken its own options out of the arguments.
std::optional<int> CheckArguments() {
  QCommandLineParser parser;
  DeclareOptions(parser);
  return CheckParsed(parser, QCoreApplication::arguments());
}

}  // namespace vx
