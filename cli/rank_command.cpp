// SPDX-License-Identifier: MIT
// rank_command.cpp - "vorlandix-cli rank": which numbers of a block spell
// best.
//
// Every number of --range FIRST-LAST, or that fits --pattern (such as
// 1-888-***-TEST), or read from standard input (one a line) is scored by its
// best spelling, its digits' patterns (--score digits) or the better of
// the two (--score both); the --top K best are printed, best first, as
// NUMBER, tab, SPELLING, tab, SCORE, and with --explain, tab, WHY. The work
// is shared by --jobs threads; the output is the same for any number of them.
#include <algorithm>
#include <cstddef>
#include <iostream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/faults.h"
#include "cli/phrase_dictionary.h"
#include "cli/progress_bar.h"
#include "lexicon/lexicon.h"
#include "phrases/phrase_ranking.h"
#include "phrases/rank_request.h"
#include "platform/codepage.h"

namespace vx::cli {

namespace {

// The upper bound given to ParseCount for --jobs. RankThreads may still use fewer threads than
// asked.
constexpr size_t kMaxJobs = 256;
// Numbers read from standard input are ranked this many at a time.
constexpr size_t kInputBatch = 1 << 16;

struct RankOptions {
  PhraseDictionary dictionary;
  RankRequest request;
  size_t top = kDefaultRankTop;
  // hardware_concurrency may return 0, and the max with 1u keeps the default at one job or more.
  size_t jobs = std::max(1u, std::thread::hardware_concurrency());
  bool explain = false;
};

// When ReadRankScore rejects the name, the message lists every name in kRankScoreNames, joined as
// "A, B or C" for three names.
RankScore ParseScoring(const std::string& name) {
  RankScore scoring = RankScore::kWords;
  if (ReadRankScore(name, scoring)) return scoring;
  std::string choices;
  for (size_t i = 0; i < std::size(kRankScoreNames); ++i)
    choices += std::string(i == 0                                ? ""
                           : i + 1 == std::size(kRankScoreNames) ? " or "
                                                                 : ", ") +
               std::string(kRankScoreNames[i]);
  throw UsageError("invalid value " + Quoted(name) + " for '--score': expected " + choices);
}

// Indexed by a same-digit pattern's detail modulo 10, so detail 5 gives "fives".
constexpr const char* kDigitNames[] = {"zeros", "ones",  "twos",   "threes", "fours",
                                       "fives", "sixes", "sevens", "eights", "nines"};

// Why a number scored as it did, in a few words: its digits' patterns
// ("7 fives, run 1234"), or the words of its spelling.
std::string Reason(const RankedNumber& ranked) {
  std::string reason;
  // A word-scored number: the spelling's groups are split on '-'.
  if (!ranked.byDigits) {
    // The groups with a letter are the words; the rest are kept digits.
    size_t covered = 0;
    // The <= lets the group after the last '-' be read. When no '-' is left, end becomes the size
    // and start goes past it, which ends the loop. An empty spelling yields one empty group and
    // then "no words".
    for (size_t start = 0; start <= ranked.spelling.size();) {
      size_t end = ranked.spelling.find('-', start);
      if (end == std::string::npos) end = ranked.spelling.size();
      const std::string group = ranked.spelling.substr(start, end - start);
      start = end + 1;
      // A group whose first character is a digit is kept digits. Empty groups from doubled or edge
      // hyphens are skipped as well. "1800-FLOWERS" keeps only FLOWERS.
      if (group.empty() || (group.front() >= '0' && group.front() <= '9')) continue;
      reason += (reason.empty() ? "" : " ") + group;
      // Each letter stands for one digit, so group length counts covered digits. For 18003569377
      // spelled 1800-FLOWERS, the result is "words: FLOWERS (7 of 11 digits)".
      covered += group.size();
    }
    if (reason.empty()) return "no words";
    return "words: " + Cp1250ToUtf8(reason) + " (" + std::to_string(covered) + " of " +
           std::to_string(ranked.number.size()) + " digits)";
  }
  // A digit-scored number: each pattern adds a phrase, separated by ", ".
  for (const DigitPattern& pattern : ranked.patterns) {
    // The pattern's own digits, taken from the number by start and length, for the kinds that
    // quote them.
    const std::string digits = ranked.number.substr(pattern.start, pattern.length);
    if (!reason.empty()) reason += ", ";
    switch (pattern.kind) {
      case DigitPatternKind::kSameDigit:
        reason += std::to_string(pattern.length) + " " + kDigitNames[pattern.detail % 10];
        break;
      case DigitPatternKind::kRepeatedBlock:
        reason += "repeat " + digits;
        break;
      case DigitPatternKind::kRunUp:
      case DigitPatternKind::kRunDown:
        reason += "run " + digits;
        break;
      case DigitPatternKind::kMirror:
        reason += "mirror " + digits;
        break;
      case DigitPatternKind::kFewDigits:
        // Here detail is the count of distinct digits, not a position, so no digits are quoted.
        reason += "only " + std::to_string(pattern.detail) + " digits";
        break;
      case DigitPatternKind::kRoundEnding:
        reason += "ends " + digits;
        break;
    }
  }
  // A digit score with no patterns still gets a WHY.
  return reason.empty() ? "no pattern" : reason;
}

RankOptions ParseRankOptions(const ParsedArgs& args) {
  RankOptions options;
  options.dictionary.source = DictionarySourceOf(args);
  const std::string* range = args.Value("range");
  const std::string* pattern = args.Value("pattern");
  const std::string* words = args.Value("contains");
  // Both texts are converted from UTF-8 to Windows-1250 before the request reader sees them.
  const AnsiString patternText = pattern != nullptr ? Utf8ToCp1250(*pattern) : AnsiString();
  const AnsiString wordsText = words != nullptr ? Utf8ToCp1250(*words) : AnsiString();
  RankRequestText text;
  // --range wins over --pattern. With neither option, numbers come from standard input.
  text.source = range != nullptr     ? RankSource::kRange
                : pattern != nullptr ? RankSource::kPattern
                                     : RankSource::kInput;
  if (range != nullptr) text.range = *range;
  // The pattern is always set, empty when absent. The range and words are set only when given.
  text.pattern = patternText;
  if (words != nullptr) text.words = wordsText;
  if (const std::string* score = args.Value("score")) text.scoring = ParseScoring(*score);
  options.explain = args.Has("explain");
  RankRequestFault fault;
  // fault.field says which text failed, so the message quotes the user's own UTF-8 text. Any field
  // other than words or pattern is reported as the range.
  if (!ReadRankRequest(text, options.request, fault, LayoutOf(options.dictionary.source))) {
    switch (fault.field) {
      case RankField::kWords:
        throw BadWords(*words, fault.fault);
      case RankField::kPattern:
        throw BadInput("pattern", *pattern, fault.fault);
      default:
        throw BadInput("range", *range, fault.fault);
    }
  }
  // A pattern beside a range is not read.
  if (range != nullptr && pattern != nullptr)
    throw UsageError("'--range' and '--pattern' do not go together");
  // The required words come from the parsed request, so the index and the ranking use the same
  // words.
  options.dictionary.required = options.request.required;
  if (const std::string* top = args.Value("top")) options.top = ParseCount("--top", *top, kMaxRankTop);
  if (const std::string* jobs = args.Value("jobs")) options.jobs = ParseCount("--jobs", *jobs, kMaxJobs);
  // Numbers never come as operands, so any operand is a usage error.
  if (!args.Operands().empty()) {
    throw UsageError("unexpected argument " + Quoted(args.Operands().front()) +
                     " (numbers come from --range, --pattern or standard input)");
  }
  return options;
}

int Run(const ParsedArgs& args, Streams& io) {
  const RankOptions options = ParseRankOptions(args);
  // Asking for more jobs than RankThreads allows only earns a note; the run goes on with fewer
  // threads.
  if (const size_t threads = RankThreads(options.jobs); threads < options.jobs) {
    io.err << "vorlandix-cli rank: note: --jobs " << options.jobs << " is more than the " << threads
           << " cores of this machine; " << threads << " threads share the work\n";
  }
  // Kept alive for the whole run because the index is taken from it.
  Lexicon lexicon;
  const PhraseIndex& index =
      LoadPhraseIndex(options.dictionary, EnglishPhrasesOf(options.dictionary, io), "rank", io, lexicon);
  std::vector<RankedNumber> best;
  bool anyBad = false;
  if (options.request.source == RankSource::kRange) {
    // The bar is destroyed at the end of its branch, so its line on standard error is ended before
    // any result is printed.
    ProgressBar bar(io, "rank");
    best = RankRange(index, options.request.range, options.top, options.jobs, bar.RankHandler(),
                     options.dictionary.required, nullptr, options.request.scoring);
  } else if (options.request.source == RankSource::kPattern) {
    ProgressBar bar(io, "rank");
    best = RankPattern(index, options.request.pattern, options.top, options.jobs, bar.RankHandler(),
                       options.dictionary.required, nullptr, options.request.scoring);
  } else {
    // The collector keeps the top K across all batches, so the result matches one pass over all
    // the input.
    TopNumbers collector(options.top, options.request.scoring);
    std::vector<std::string> batch;
    std::string digits;
    Fault fault;
    // Ranks the collected numbers and empties the batch so digits can be gathered again. It is
    // called on a full batch and once after the input ends, then possibly on an empty batch.
    const auto rankBatch = [&] {
      RankNumbers(index, batch, options.jobs, collector, options.dictionary.required);
      batch.clear();
    };
    // A bad line is left out; the run fails at the end, after printing what
    // the good lines gave.
    anyBad = ForEachInputLine(io, "rank", [&](const std::string& line) {
               // The throw inside the callback is what makes ForEachInputLine leave the line out
               // and return nonzero. The digits and fault buffers are reused for every line.
               if (!PhraseNumberDigits(line, digits, fault)) throw BadInput("number", line, fault);
               batch.push_back(digits);
               // With kInputBatch at 65536, no more than that many numbers wait in memory before
               // they are ranked.
               if (batch.size() == kInputBatch) rankBatch();
             }) != 0;
    // Ranks the partial last batch, which may be empty.
    rankBatch();
    // Best first, as the output must be.
    best = collector.TakeSorted();
  }
  for (const RankedNumber& ranked : best) {
    io.out << ranked.number << '\t' << Cp1250ToUtf8(ranked.spelling) << '\t' << ranked.score;
    if (options.explain) io.out << '\t' << Reason(ranked);
    io.out << '\n';
  }
  // Returns 1 when a bad input line was skipped, even though the good lines' results were printed.
  return anyBad ? 1 : 0;
}

}  // namespace

const CommandDefinition kRankCommand = {
    "rank",
    "",
    "Find the numbers of a range, a pattern or standard input that spell best.",
    "Scores every number by its best spelling (as 'phrases' does) and prints the K\n"
    "best numbers, best first, as NUMBER, tab, SPELLING, tab, SCORE. FIRST and LAST\n"
    "have the same number of digits (1 to 15; leading zeros count) and span at most\n"
    "10^9 numbers. In a PATTERN, digits and letters are fixed (a letter as the digit\n"
    "of its key), * is any digit and the separators space - . ( ) + are dropped:\n"
    "1-888-***-TEST ranks the 1000 numbers 18880008378 to 18889998378; it has 1 to\n"
    "15 places and fits at most 10^9 numbers. Without --range or --pattern, one\n"
    "number a line is read from standard input.\n"
    "With --contains, a number is scored by its best spelling that has one of the\n"
    "words, and a number without one is left out. The output is the same for any\n"
    "number of jobs. A progress bar goes to standard error when it is a terminal.\n"
    "With --score digits, a number is scored by the patterns of its digits after\n"
    "its fixed code (the 1 and the toll-free or area code of a North American\n"
    "number): one digit repeated, a repeated block, a run up or down, a mirror,\n"
    "few distinct digits, a round ending; its SPELLING is then its digits with the\n"
    "code apart. With --score both, by the better of its words and its digits, on\n"
    "one scale. --explain adds WHY: the patterns (\"7 fives\", \"run 1234\",\n"
    "\"ends 000\") or the words of the spelling.",
    {{"range", 0, "FIRST-LAST", "rank every number from FIRST to LAST"},
     {"pattern", 0, "PATTERN", "rank every number that fits PATTERN (* is any digit)"},
     {"top", 0, "K", "print the K best numbers (default 100, at most 10000)"},
     {"jobs", 0, "N", "share the work among N threads (default and at most: one per core)"},
     {"score", 0, "HOW", "score by words (default), digits or both"},
     {"explain", 0, nullptr, "add why each number scored as it did"},
     kContainsOption,
     kWordListOption,
     kPackedOption,
     kLanguageOption},
    "  vorlandix-cli rank --range 2255000000-2255999999 --top 10\n"
    "  vorlandix-cli rank --pattern '1-888-***-TEST' --top 5\n"
    "  seq 5550100 5550199 | vorlandix-cli rank --top 5\n"
    "  vorlandix-cli rank --range 18007490000-18007499999 --contains pizza --top 5\n"
    "  vorlandix-cli rank --range 18005550000-18005559999 --score digits --explain\n",
    Run,
};

}  // namespace vx::cli
