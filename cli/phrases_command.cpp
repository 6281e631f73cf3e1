// SPDX-License-Identifier: MIT
// phrases_command.cpp - "vorlandix-cli phrases": the best ways to spell whole
// numbers with words.
//
// For each number (from the arguments, or one a line from standard input),
// its best spellings, best first, one a line: NUMBER, tab, SPELLING, tab,
// SCORE, in UTF-8. The number is printed as its digits.
#include <iostream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/phrase_dictionary.h"
#include "phrases/phrase_speller.h"
#include "platform/codepage.h"

namespace vx::cli {

namespace {

constexpr size_t kDefaultLimit = 20;
constexpr size_t kMaxLimit = 100000;

struct PhrasesOptions {
  PhraseDictionary dictionary;
  size_t limit = kDefaultLimit;
  size_t maxWords = PhraseSpeller::kNoWordLimit;
  std::vector<std::string> numbers;  // digits
};

std::string Digits(const std::string& typed) {
  std::string digits;
  std::string why;
  if (!PhraseNumberDigits(typed, digits, why)) throw UsageError("bad number " + Quoted(typed) + ": " + why);
  return digits;
}

PhrasesOptions ParsePhrasesOptions(const Args& args) {
  PhrasesOptions options;
  bool optionsEnded = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw UsageError("option " + Quoted(arg) + " needs a value");
      return args[++i];
    };
    if (!optionsEnded && arg == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && arg == "--limit") {
      options.limit = ParseCount(arg, value(), kMaxLimit);
    } else if (!optionsEnded && arg == "--max-words") {
      options.maxWords = ParseCount(arg, value(), kMaxPhraseDigits);
    } else if (!optionsEnded && arg.rfind("--", 0) == 0) {
      if (!ParsePhraseDictionaryOption(args, i, options.dictionary)) throw UsageError("unknown option " + Quoted(arg));
    } else {
      options.numbers.push_back(Digits(arg));
    }
  }
  return options;
}

void PrintSpellings(PhraseSpeller& speller, const PhrasesOptions& options, const std::string& digits,
                    std::vector<Spelling>& spellings, Streams& io) {
  speller.Spell(digits, options.limit, options.maxWords, spellings);
  for (const Spelling& spelling : spellings) {
    io.out << digits << '\t' << Cp1250ToUtf8(spelling.text) << '\t' << spelling.score << '\n';
  }
}

}  // namespace

int RunPhrasesCommand(const Args& args, Streams& io) {
  const PhrasesOptions options = ParsePhrasesOptions(args);
  const std::unique_ptr<PhraseIndex> index = LoadPhraseIndex(options.dictionary);
  PhraseSpeller speller(*index);
  std::vector<Spelling> spellings;
  if (!options.numbers.empty()) {
    for (const std::string& digits : options.numbers) {
      PrintSpellings(speller, options, digits, spellings, io);
      CheckOutput(io);
    }
    return 0;
  }
  // One number a line; blank lines are skipped, as is the CR of CR LF.
  std::string line;
  while (std::getline(io.in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find_first_not_of(' ') == std::string::npos) continue;
    PrintSpellings(speller, options, Digits(line), spellings, io);
    CheckOutput(io);  // a reader that went away ends the run
  }
  return 0;
}

}  // namespace vx::cli
