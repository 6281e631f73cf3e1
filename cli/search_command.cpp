// SPDX-License-Identifier: MIT
// search_command.cpp - "vorlandix-cli search": the result lines of numbers.
//
// For each number, the lines the results list holds after a search for it,
// one a line in UTF-8 on standard output, and "N records" on standard error.
// A number may be written with the separators space - . ( ) +, which are
// dropped before the search.
#include <cstddef>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/dictionary_options.h"
#include "cli/faults.h"
#include "keypad/number_search.h"
#include "keypad/typed_number.h"
#include "lexicon/lexicon.h"
#include "platform/codepage.h"

namespace vx::cli {

namespace {

// The digits of a number as typed; UsageError naming the argument and the
// reason otherwise.
std::string NumberDigits(std::string_view typed) {
  std::string digits;
  const TypedNumberError error = TypedNumberDigits(typed, digits, kMainWindowDigits);
  if (error != TypedNumberError::kNone)
    throw BadInput("number", typed, TypedNumberFault(error, kMainWindowDigits));
  return digits;
}

void PrintSearch(const DictionaryIndex& index, const std::string& digits, Streams& io) {
  size_t count = 0;
  SearchNumber(index, digits, [&](const AnsiString& line) {
    io.out << Cp1250ToUtf8(line) << '\n';
    ++count;
  });
  io.out.flush();
  CheckOutput(io);
  io.err << count << " records\n";
}

int Run(const ParsedArgs& args, Streams& io) {
  const DictionarySource source = DictionarySourceOf(args);
  std::vector<std::string> numbers;
  for (const std::string& operand : args.Operands()) numbers.push_back(NumberDigits(operand));

  Lexicon lexicon;
  LoadLexicon(source, lexicon);
  const DictionaryIndex& index = lexicon.SearchIndex();

  if (!numbers.empty()) {
    for (const std::string& digits : numbers) PrintSearch(index, digits, io);
    return 0;
  }
  // No number given: one number a line from standard input.
  return ForEachInputLine(io, "search",
                          [&](const std::string& line) { PrintSearch(index, NumberDigits(line), io); });
}

}  // namespace

const CommandDefinition kSearchCommand = {
    "search",
    "[NUMBER...]",
    "List the dictionary words and the pronounceable letter combinations of each number.",
    "Without a NUMBER, one number a line is read from standard input. A number has\n"
    "up to ten digits and may be written with the separators space - . ( ) +.\n"
    "The count of lines of each number goes to standard error.",
    {kWordListOption, kPackedOption, kLanguageOption},
    "  vorlandix-cli search 2255\n"
    "  vorlandix-cli search --word-list words.txt '(22) 55'\n",
    Run,
};

}  // namespace vx::cli
