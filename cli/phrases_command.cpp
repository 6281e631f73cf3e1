// SPDX-License-Identifier: MIT
// phrases_command.cpp - "vorlandix-cli phrases": the best ways to spell whole
// numbers with words.
//
// For each number (from the operands, or one a line from standard input),
// its best spellings, best first, one a line: NUMBER, tab, SPELLING, tab,
// SCORE, in UTF-8. The number is printed as its digits. With --vocabulary,
// the words spellings may use instead: WORD, tab, DIGITS, tab, WEIGHT and,
// with the word-pair model, tab, the word's log10 probability.
#include <cstddef>
#include <iostream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/faults.h"
#include "cli/phrase_dictionary.h"
#include "lexicon/lexicon.h"
#include "phrases/phrase_speller.h"
#include "phrases/word_pair_model.h"
#include "platform/codepage.h"

namespace vx::cli {

namespace {

constexpr size_t kDefaultLimit = 20;
constexpr size_t kMaxLimit = 100000;

struct PhrasesOptions {
  PhraseDictionary dictionary;
  size_t limit = kDefaultLimit;
  size_t maxWords = PhraseSpeller::kNoWordLimit;
  bool vocabulary = false;
  std::vector<std::string> numbers;  // digits
};

std::string Digits(const std::string& typed) {
  std::string digits;
  Fault fault;
  if (!PhraseNumberDigits(typed, digits, fault)) throw BadInput("number", typed, fault);
  return digits;
}

PhrasesOptions ParsePhrasesOptions(const ParsedArgs& args) {
  PhrasesOptions options;
  options.dictionary = PhraseDictionaryOf(args);
  if (const std::string* limit = args.Value("limit"))
    options.limit = ParseCount("--limit", *limit, kMaxLimit);
  if (const std::string* words = args.Value("max-words")) {
    options.maxWords = ParseCount("--max-words", *words, kMaxPhraseDigits);
  }
  options.vocabulary = args.Has("vocabulary");
  if (options.vocabulary && !args.Operands().empty()) {
    throw UsageError("unexpected argument " + Quoted(args.Operands().front()) +
                     " (--vocabulary takes no NUMBER)");
  }
  for (const std::string& operand : args.Operands()) options.numbers.push_back(Digits(operand));
  return options;
}

void PrintSpellings(PhraseSpeller& speller, const PhrasesOptions& options, const std::string& digits,
                    std::vector<Spelling>& spellings, Streams& io) {
  speller.Spell(digits, options.limit, options.maxWords, spellings);
  for (const Spelling& spelling : spellings) {
    io.out << digits << '\t' << Cp1250ToUtf8(spelling.text) << '\t' << spelling.score << '\n';
  }
  CheckOutput(io);  // a reader that went away ends the run
}

// -452 as "-4.52".
std::string Hundredths(int value) {
  const int magnitude = value < 0 ? -value : value;
  std::string text = (value < 0 ? "-" : "") + std::to_string(magnitude / 100) + ".";
  text.push_back(static_cast<char>('0' + magnitude / 10 % 10));
  text.push_back(static_cast<char>('0' + magnitude % 10));
  return text;
}

int PrintVocabulary(const PhrasesOptions& options, Streams& io) {
  const EnglishPhrases english = EnglishPhrasesOf(options.dictionary, io);
  for (const PhraseWord& word : LoadPhraseVocabulary(options.dictionary, english, "phrases", io)) {
    io.out << Cp1250ToUtf8(word.text) << '\t' << word.code << '\t' << word.weight;
    // With the model, the word's own log10 probability (a fall-back one for
    // a word the model does not know).
    if (english.model != nullptr) {
      const int logProbability =
          english.model->WordLogProbability(english.model->TokenOf(word.text, word.weight));
      io.out << '\t' << Hundredths(logProbability);
    }
    io.out << '\n';
  }
  CheckOutput(io);
  return 0;
}

int Run(const ParsedArgs& args, Streams& io) {
  const PhrasesOptions options = ParsePhrasesOptions(args);
  if (options.vocabulary) return PrintVocabulary(options, io);
  Lexicon lexicon;
  const PhraseIndex& index =
      LoadPhraseIndex(options.dictionary, EnglishPhrasesOf(options.dictionary, io), "phrases", io, lexicon);
  PhraseSpeller speller(index);
  speller.SetRequiredWords(options.dictionary.required);
  std::vector<Spelling> spellings;
  if (!options.numbers.empty()) {
    for (const std::string& digits : options.numbers) PrintSpellings(speller, options, digits, spellings, io);
    return 0;
  }
  // One number a line from standard input.
  return ForEachInputLine(io, "phrases", [&](const std::string& line) {
    PrintSpellings(speller, options, Digits(line), spellings, io);
  });
}

}  // namespace

const CommandDefinition kPhrasesCommand = {
    "phrases",
    "[NUMBER...]",
    "Spell each whole number with words and kept digits, best spellings first.",
    "Prints NUMBER, a tab, the SPELLING and a tab, its SCORE, one spelling a line.\n"
    "A spelling cuts the number into words whose keypad digits are exactly theirs\n"
    "and runs of digits kept as they are (0 and 1 always are): 1800-FLOWERS.\n"
    "The toll-free code of a North American number is always kept: 1888-CAR-LOAN.\n"
    "Higher scores first: more digits in words, then fewer groups, then a word at\n"
    "the end, then likelier words (with the built-in dictionary, the likelier\n"
    "sentence by a word-pair model of US English; otherwise commoner words);\n"
    "equal scores alphabetically. The words are the dictionary's and the\n"
    "often-said words of the built-in word counts. A number\n"
    "has 1 to 15 digits and may be written with the separators space - . ( ) +;\n"
    "without a NUMBER, one number a line is read from standard input.",
    {{"limit", 0, "K", "print the K best spellings of each number (default 20)"},
     {"max-words", 0, "N", "at most N words in a spelling"},
     kContainsOption,
     {"vocabulary", 0, nullptr, "print the words spellings may use: WORD, DIGITS, WEIGHT, LOG10-PROBABILITY"},
     kWordListOption,
     kPackedOption,
     kLanguageOption},
    "  vorlandix-cli phrases 1-800-356-9377\n"
    "  vorlandix-cli phrases --limit 5 --max-words 2 2255 86\n"
    "  vorlandix-cli phrases --contains pizza,pizzas 1-800-749-9274\n",
    Run,
};

}  // namespace vx::cli
