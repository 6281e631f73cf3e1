// SPDX-License-Identifier: MIT
// rank_command.cpp - "vorlandix-cli rank": which numbers of a block spell
// best.
//
// Every number of --range FIRST-LAST (or every number read from standard
// input, one a line) is scored by its best spelling; the --top K best are
// printed, best first, as NUMBER, tab, SPELLING, tab, SCORE. The work is
// shared by --jobs threads; the output is the same for any number of them.
#include <algorithm>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/phrase_dictionary.h"
#include "phrases/phrase_ranking.h"
#include "platform/codepage.h"

namespace vx::cli {

namespace {

constexpr size_t kDefaultTop = 100;
constexpr size_t kMaxTop = 1000000;
constexpr size_t kMaxJobs = 256;
constexpr uint64_t kMaxRangeCount = 1000000000;
// Numbers read from standard input are ranked this many at a time.
constexpr size_t kInputBatch = 1 << 16;

struct RankOptions {
  PhraseDictionary dictionary;
  bool hasRange = false;
  NumberRange range;
  size_t top = kDefaultTop;
  size_t jobs = std::max(1u, std::thread::hardware_concurrency());
};

RankOptions ParseRankOptions(const ParsedArgs& args) {
  RankOptions options;
  options.dictionary = PhraseDictionaryOf(args);
  if (const std::string* text = args.Value("range")) {
    std::string why;
    if (!NumberRange::Parse(*text, options.range, why, kMaxRangeCount)) {
      throw UsageError("bad range " + Quoted(*text) + ": " + why);
    }
    options.hasRange = true;
  }
  if (const std::string* top = args.Value("top")) options.top = ParseCount("--top", *top, kMaxTop);
  if (const std::string* jobs = args.Value("jobs")) options.jobs = ParseCount("--jobs", *jobs, kMaxJobs);
  if (!args.Operands().empty()) {
    throw UsageError("unexpected argument " + Quoted(args.Operands().front()) +
                     " (numbers come from --range or standard input)");
  }
  return options;
}

// A bar on standard error, redrawn in place; only on a terminal.
class RankProgressBar {
 public:
  explicit RankProgressBar(Streams& io) : io_(io) {}
  ~RankProgressBar() {
    if (drawn_) io_.err << "\n" << std::flush;
  }
  RankProgress Handler() {
    if (!io_.errIsTerminal) return nullptr;
    return [this](double done) { Draw(static_cast<int>(done * 100)); };
  }

 private:
  void Draw(int percent) {
    percent = std::clamp(percent, 0, 100);
    if (drawn_ && percent == last_) return;
    constexpr int kWidth = 30;
    const int filled = percent * kWidth / 100;
    io_.err << "\rrank [" << std::string(static_cast<size_t>(filled), '#')
            << std::string(static_cast<size_t>(kWidth - filled), '.') << "] " << percent << "%" << std::flush;
    drawn_ = true;
    last_ = percent;
  }
  Streams& io_;
  bool drawn_ = false;
  int last_ = -1;
};

int Run(const ParsedArgs& args, Streams& io) {
  const RankOptions options = ParseRankOptions(args);
  const std::unique_ptr<PhraseIndex> index = LoadPhraseIndex(options.dictionary);
  std::vector<RankedNumber> best;
  bool anyBad = false;
  if (options.hasRange) {
    RankProgressBar bar(io);
    best = RankRange(*index, options.range, options.top, options.jobs, bar.Handler());
  } else {
    TopNumbers collector(options.top);
    std::vector<std::string> batch;
    std::string digits;
    std::string why;
    const auto rankBatch = [&] {
      RankNumbers(*index, batch, options.jobs, collector);
      batch.clear();
    };
    // A bad line is left out; the run fails at the end, after printing what
    // the good lines gave.
    anyBad = ForEachInputLine(io, "rank", [&](const std::string& line) {
               if (!PhraseNumberDigits(line, digits, why))
                 throw UsageError("bad number " + Quoted(line) + ": " + why);
               batch.push_back(digits);
               if (batch.size() == kInputBatch) rankBatch();
             }) != 0;
    rankBatch();
    best = collector.TakeSorted();
  }
  for (const RankedNumber& ranked : best) {
    io.out << ranked.number << '\t' << Cp1250ToUtf8(ranked.spelling) << '\t' << ranked.score << '\n';
  }
  return anyBad ? 1 : 0;
}

}  // namespace

const CommandDefinition kRankCommand = {
    "rank",
    "",
    "Find the numbers of a range (or of standard input) that spell best.",
    "Scores every number by its best spelling (as 'phrases' does) and prints the K\n"
    "best numbers, best first, as NUMBER, tab, SPELLING, tab, SCORE. FIRST and LAST\n"
    "have the same number of digits (1 to 15; leading zeros count) and span at most\n"
    "10^9 numbers; without --range, one number a line is read from standard input.\n"
    "The output is the same for any number of jobs. A progress bar goes to standard\n"
    "error when it is a terminal.",
    {{"range", 0, "FIRST-LAST", "rank every number from FIRST to LAST"},
     {"top", 0, "K", "print the K best numbers (default 100)"},
     {"jobs", 0, "N", "share the work among N threads (default: one per core)"},
     kWordListOption,
     kPackedOption,
     kLanguageOption,
     kCommonOption},
    "  vorlandix-cli rank --range 2255000000-2255999999 --top 10\n"
    "  seq 5550100 5550199 | vorlandix-cli rank --top 5\n",
    Run,
};

}  // namespace vx::cli
