// SPDX-License-Identifier: MIT
// dial_command.cpp - "vorlandix-cli dial": what to dial for a number written
// with letters.
//
// Each text (an operand, or one a line from standard input) is printed with
// its letters turned into digits, or as its digits alone, or as
// libphonenumber formats the number. A number that is not valid, or whose
// letters go past its digits, is said on standard error after its line.
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/dictionary_options.h"
#include "cli/faults.h"
#include "keypad/number_plans.h"
#include "keypad/written_number.h"
#include "platform/ansi_string.h"
#include "platform/codepage.h"

namespace vx::cli {

namespace {

enum class DialOutput { AsWritten, Digits, Formatted };

struct DialOptions {
  const KeypadLayout* layout = &EnglishKeypad();
  DialOutput output = DialOutput::AsWritten;
  NumberFormat format = NumberFormat::International;
  std::string region;
};

// The region of the user's locale (for telephone numbers), else US.
std::string DefaultRegion() {
  for (const char* variable : {"LC_ALL", "LC_TELEPHONE", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0') continue;
    const std::string region = RegionOfLocale(value);
    return IsKnownRegion(region) ? region : "US";
  }
  return "US";
}

DialOptions ParseDialOptions(const ParsedArgs& args) {
  DialOptions options;
  options.layout = &KeypadLayoutOf(args);
  if (const std::string* format = args.Value("format")) {
    if (*format == "international")
      options.format = NumberFormat::International;
    else if (*format == "national")
      options.format = NumberFormat::National;
    else if (*format == "e164")
      options.format = NumberFormat::E164;
    else
      throw UsageError("invalid value " + Quoted(*format) +
                       " for '--format': expected international, national or e164");
    options.output = DialOutput::Formatted;
  }
  if (args.Has("digits")) {
    if (options.output == DialOutput::Formatted)
      throw UsageError("'--digits' and '--format' do not go together");
    options.output = DialOutput::Digits;
  }
  if (const std::string* region = args.Value("region")) {
    options.region = AnsiUpperCase(*region);
    if (!IsKnownRegion(options.region))
      throw UsageError("unknown region " + Quoted(*region) +
                       ": expected a two-letter country code such as US or GB");
  } else {
    options.region = DefaultRegion();
  }
  return options;
}

// The letters of a typed text as digits; UsageError naming the character at fault.
DialedNumber Dialed(const std::string& typed, const KeypadLayout& layout) {
  DialedNumber number;
  WrittenNumberError error;
  if (!DialWrittenNumber(Utf8ToCp1250(typed), number, error, layout)) {
    throw BadInput("number", typed, error);
  }
  return number;
}

// Prints one number; false when it was said to be wrong.
bool PrintDialed(const std::string& typed, const DialedNumber& number, const DialOptions& options,
                 Streams& io) {
  const NumberCheck check = CheckNumber(number, options.region);
  std::string line;
  switch (options.output) {
    case DialOutput::AsWritten:
      line = number.text;
      break;
    case DialOutput::Digits:
      line = number.digits;
      break;
    case DialOutput::Formatted:
      line = FormatNumber(number, check.usedDigits, options.region, options.format);
      if (line.empty()) line = number.text;
      break;
  }
  io.out << line << '\n';
  CheckOutput(io);
  if (check.valid) return true;
  io.out.flush();  // the message after its line, also when both go to one terminal
  io.err << "vorlandix-cli dial: " << Escaped(Quoted(typed) + ": " + Cp1250ToUtf8(check.problem)) << "\n";
  return false;
}

int Run(const ParsedArgs& args, Streams& io) {
  const DialOptions options = ParseDialOptions(args);
  bool allValid = true;
  if (!args.Operands().empty()) {
    std::vector<DialedNumber> numbers;
    for (const std::string& typed : args.Operands()) numbers.push_back(Dialed(typed, *options.layout));
    for (size_t i = 0; i < numbers.size(); ++i)
      allValid &= PrintDialed(args.Operands()[i], numbers[i], options, io);
    return allValid ? 0 : 1;
  }
  const int bad = ForEachInputLine(io, "dial", [&](const std::string& line) {
    allValid &= PrintDialed(line, Dialed(line, *options.layout), options, io);
  });
  return bad == 0 && allValid ? 0 : 1;
}

}  // namespace

const CommandDefinition kDialCommand = {
    "dial",
    "[TEXT...]",
    "Turn numbers written with letters into the digits to dial.",
    "Each letter becomes the digit of its key and everything else stays where it\n"
    "was written: 1-800-GOT-JUNK gives 1-800-468-5865. A text holds digits, letters\n"
    "(accented ones dial as their plain letters) and the separators space - . ( ) +;\n"
    "without a TEXT, one text a line is read from standard input. A number that\n"
    "libphonenumber finds invalid for the region, or with letters beyond the digits\n"
    "the number needs (1-800-CONTACTS), is said on standard error after its line,\n"
    "and the run exits with 1; --format then formats the digits the number needs.\n"
    "The region is the one of --region, else of the locale (LC_ALL, LC_TELEPHONE,\n"
    "LANG), else US; a number that starts with + and a country code has its own.\n"
    "With --language, the language's accented letters are on the keys of their\n"
    "plain letters, as its phones print them (--language pl: SZKO\u0141A is 795652).",
    {{"digits", 0, nullptr, "print the digits alone"},
     {"format", 0, "FORMAT",
      "print the number as libphonenumber formats it: international, national or e164"},
     {"region", 0, "CC", "read numbers without + as numbers of the country CC (US, GB, ...)"},
     kKeypadLanguageOption},
    "  vorlandix-cli dial 1-800-GOT-JUNK           # prints 1-800-468-5865\n"
    "  vorlandix-cli dial --format international '1 (800) FLOWERS'\n",
    Run,
};

}  // namespace vx::cli
