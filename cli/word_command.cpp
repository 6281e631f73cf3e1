// SPDX-License-Identifier: MIT
// word_command.cpp - "vorlandix-cli word": the keypad digits of words.
#include <iostream>
#include <string>

#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/dictionary_options.h"
#include "keypad/keypad_code.h"
#include "keypad/keypad_layout.h"
#include "platform/codepage.h"

namespace vx::cli {

namespace {

// Converts each operand, or else each line of standard input, from UTF-8 to code page 1250, maps
// it to keypad digits with the chosen layout, and prints the digits as UTF-8, one a line; it
// returns 0 on both paths.
int Run(const ParsedArgs& args, Streams& io) {
  const KeypadLayout& layout = KeypadLayoutOf(args);
  auto print = [&](const std::string& utf8Word) {
    io.out << Cp1250ToUtf8(WordToNumber(Utf8ToCp1250(utf8Word), layout)) << '\n';
  };
  if (!args.Operands().empty()) {
    for (const std::string& word : args.Operands()) print(word);
    return 0;
  }
  std::string line;
  for (bool first = true; std::getline(io.in, line); first = false) {
    // Only the first line may start with a UTF-8 byte order mark, which is stripped so it is not
    // taken as part of the word.
    if (first && line.starts_with(kUtf8ByteOrderMark)) line.erase(0, kUtf8ByteOrderMark.size());
    print(line);
    // Output is checked after each line read from standard input; operands are printed without
    // this check.
    CheckOutput(io);
  }
  return 0;
}

}  // namespace

const CommandDefinition kWordCommand = {
    "word",
    "[WORD...]",
    "Print the keypad digits of each word, or of each line of standard input.",
    "A word with a character that has no key gets an empty line. For a telephone\n"
    "number written with letters and separators (1-800-GOT-JUNK), use 'dial'.\n"
    "With --language, a language's accented letters are on the keys of their\n"
    "plain letters, as its phones print them (--language pl: SZKO\u0141A gives 795652).",
    {kKeypadLanguageOption},
    "  vorlandix-cli word HELLO   # prints 43556\n",
    Run,
};

}  // namespace vx::cli
