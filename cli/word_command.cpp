// word_command.cpp - "vorlandix-cli word": the keypad digits of words.
#include <iostream>
#include <string>

#include "cli/commands.h"
#include "keypad/keypad_code.h"
#include "platform/codepage.h"

namespace vx::cli {

int RunWordCommand(const Args& args, Streams& io) {
  for (const std::string& arg : args) {
    if (arg.size() > 1 && arg[0] == '-' && arg != "-") throw UsageError("unknown option " + Quoted(arg));
  }
  auto print = [&](const std::string& utf8Word) {
    io.out << Cp1250ToUtf8(WordToNumber(Utf8ToCp1250(utf8Word))) << '\n';
  };
  if (!args.empty()) {
    for (const std::string& word : args) print(word);
    return 0;
  }
  std::string line;
  while (std::getline(io.in, line)) {
    print(line);
    CheckOutput(io);
  }
  return 0;
}

}  // namespace vx::cli
