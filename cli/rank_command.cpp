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

RankOptions ParseRankOptions(const Args& args) {
  RankOptions options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw UsageError("option " + Quoted(arg) + " needs a value");
      return args[++i];
    };
    if (arg == "--range") {
      std::string why;
      if (options.hasRange) throw UsageError("option '--range' given twice");
      const std::string& text = value();
      if (!NumberRange::Parse(text, options.range, why, kMaxRangeCount)) {
        throw UsageError("bad range " + Quoted(text) + ": " + why);
      }
      options.hasRange = true;
    } else if (arg == "--top") {
      options.top = ParseCount(arg, value(), kMaxTop);
    } else if (arg == "--jobs") {
      options.jobs = ParseCount(arg, value(), kMaxJobs);
    } else if (arg.rfind("--", 0) == 0) {
      if (!ParsePhraseDictionaryOption(args, i, options.dictionary)) throw UsageError("unknown option " + Quoted(arg));
    } else {
      throw UsageError("unexpected argument " + Quoted(arg) + " (numbers come from --range or standard input)");
    }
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

}  // namespace

int RunRankCommand(const Args& args, Streams& io) {
  const RankOptions options = ParseRankOptions(args);
  const std::unique_ptr<PhraseIndex> index = LoadPhraseIndex(options.dictionary);
  std::vector<RankedNumber> best;
  if (options.hasRange) {
    RankProgressBar bar(io);
    best = RankRange(*index, options.range, options.top, options.jobs, bar.Handler());
  } else {
    TopNumbers collector(options.top);
    std::vector<std::string> batch;
    std::string line;
    std::string digits;
    std::string why;
    const auto rankBatch = [&] {
      RankNumbers(*index, batch, options.jobs, collector);
      batch.clear();
    };
    while (std::getline(io.in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.find_first_not_of(' ') == std::string::npos) continue;
      if (!PhraseNumberDigits(line, digits, why)) throw UsageError("bad number " + Quoted(line) + ": " + why);
      batch.push_back(digits);
      if (batch.size() == kInputBatch) rankBatch();
    }
    rankBatch();
    best = collector.TakeSorted();
  }
  for (const RankedNumber& ranked : best) {
    io.out << ranked.number << '\t' << Cp1250ToUtf8(ranked.spelling) << '\t' << ranked.score << '\n';
  }
  return 0;
}

}  // namespace vx::cli
