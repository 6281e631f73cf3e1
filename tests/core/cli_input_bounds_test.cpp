// SPDX-License-Identifier: MIT
// cli_input_bounds_test.cpp - what the tool does with hostile input: lines
// far longer than any number, NUL bytes and overlong UTF-8 in what it
// quotes, word lists larger than a dictionary, a number listed in several
// forms, and required words by the thousand.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "dictionary/dictionary_store.h"
#include "dictionary/language_dictionaries.h"
#include "phrases/phrase_index.h"
#include "phrases/phrase_ranking.h"
#include "phrases/phrase_speller.h"
#include "phrases/word_frequencies.h"
#include "platform/string_list.h"
#include "support/cli_runner.h"
#include "support/packed_text.h"
#include "support/temp_folder.h"

namespace vx {
namespace {

using cli::testing::Lines;
using cli::testing::RunTool;

// A line of megabytes is refused with its number, and the lines after it
// are still read.
TEST(CliInputBounds, ALineLongerThanAnyNumberIsRefusedAndTheNextOnesRead) {
  const std::string longLine(8 << 20, '5');
  for (const char* command : {"dial", "search", "phrases", "rank"}) {
    SCOPED_TRACE(command);
    const auto run = RunTool({command}, longLine + "\n2255\n");
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find("line 1: longer than"), std::string::npos) << run.err.substr(0, 200);
    EXPECT_LT(run.err.size(), 1000u);
    EXPECT_NE(run.out.find("2255"), std::string::npos) << run.out.substr(0, 200);
  }
  // Without a line end at all.
  EXPECT_EQ(RunTool({"dial"}, longLine).code, 1);
}

// A message carries every byte of what it quotes to the escaping: a NUL
// does not cut it short.
TEST(CliInputBounds, ANulByteIsQuotedWholeAndEscaped) {
  for (const char* command : {"rank", "phrases", "dial", "search"}) {
    SCOPED_TRACE(command);
    const auto run = RunTool({command}, std::string("555\0"
                                                    "0100\n",
                                                    9));
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find("line 1: bad number '555\\x000100': "), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find('\0'), std::string::npos);
  }
}

// A byte-order mark before the first line (a list saved by Notepad) is no
// part of it; anywhere else it is said by its code point, as are the other
// characters that show nothing.
TEST(CliInputBounds, AByteOrderMarkStartsAListAndIsNamedElsewhere) {
  const std::string bom = "\xEF\xBB\xBF";
  for (const char* command : {"rank", "phrases", "dial", "search"}) {
    SCOPED_TRACE(command);
    const auto run = RunTool({command}, bom + "2255\r\n" + bom + "2255\n");
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.err.find("line 1:"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("line 2: bad number '\\uFEFF2255'"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find(bom), std::string::npos) << run.err;
    EXPECT_NE(run.out.find("2255"), std::string::npos) << run.out.substr(0, 200);
  }
  EXPECT_EQ(RunTool({"word"}, bom + "CALL\n").out, "2255\n");
  const auto hidden = RunTool({"dial", "800\u200B555"});
  EXPECT_EQ(hidden.code, 2);
  EXPECT_NE(hidden.err.find("'800\\u200B555'"), std::string::npos) << hidden.err;
}

// An overlong form hides a character behind more bytes than it needs: it is
// no UTF-8, refused as any other invalid byte is.
TEST(CliInputBounds, OverlongUtf8IsRefused) {
  const auto overlong = RunTool({"dial", "\xC0\xB1-800-GOT-JUNK"});
  EXPECT_EQ(overlong.code, 2);
  // The bytes that are no UTF-8 are named, not written raw to the terminal.
  EXPECT_NE(overlong.err.find("'\\xc0\\xb1-800-GOT-JUNK'"), std::string::npos) << overlong.err;
  EXPECT_EQ(overlong.err.find('\xC0'), std::string::npos) << overlong.err;
  EXPECT_EQ(RunTool({"dial",
                     "\xE0\x80\xB1"
                     "800"})
                .code,
            2);
  EXPECT_EQ(RunTool({"rank", "--pattern", "*\xC0\xAA", "--top", "1"}).code, 2);
  EXPECT_EQ(RunTool({"phrases",
                     "\xED\xA0\x80"
                     "2255"})
                .code,
            2);  // a surrogate
  EXPECT_EQ(RunTool({"dial", "1-800-GOT-JUNK"}).out, "1-800-468-5865\n");
}

// A list is ranked as a set of numbers: one given in several forms takes
// one place.
TEST(CliInputBounds, RankListsEachNumberOnce) {
  const auto run = RunTool({"rank", "--top", "2", "--jobs", "2"},
                           "18003569377\n1-800-356-9377\n8003569377\n(1) 800 356 9377\n18003569377\n");
  ASSERT_EQ(run.code, 0) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 2u) << run.out;
  EXPECT_EQ(lines[0].substr(0, 12), "18003569377\t");
  EXPECT_EQ(lines[1].substr(0, 11), "8003569377\t");
  // Fewer numbers than places: each still once.
  EXPECT_EQ(Lines(RunTool({"rank", "--top", "10"}, "2255\n2255\n22-55\n").out).size(), 1u);
}

// Threads past the cores only keep lists and spellers of their own: they
// are not started, the note says so, and the ranking is the same.
TEST(CliInputBounds, MoreJobsThanCoresRankAsOnePerCore) {
  const size_t cores = std::max(1u, std::thread::hardware_concurrency());
  EXPECT_EQ(RankThreads(256), std::min<size_t>(256, cores));
  EXPECT_EQ(RankThreads(0), 1u);
  const cli::Args call = {"rank", "--range", "2255000000-2255019999", "--top", "20"};
  cli::Args many = call;
  many.insert(many.end(), {"--jobs", "256"});
  cli::Args one = call;
  one.insert(one.end(), {"--jobs", "1"});
  const auto manyRun = RunTool(many);
  const auto oneRun = RunTool(one);
  ASSERT_EQ(manyRun.code, 0) << manyRun.err;
  EXPECT_EQ(manyRun.out, oneRun.out);
  EXPECT_EQ(oneRun.err, "");
  if (cores < 256) {
    EXPECT_NE(manyRun.err.find("note: --jobs 256 is more than the"), std::string::npos) << manyRun.err;
  }
}

class CliWordListBound : public testing_support::TempFolderTest {};

// A word list larger than a dictionary may hold is refused by its size,
// before it is read.
TEST_F(CliWordListBound, AListLargerThanADictionaryIsRefusedUnread) {
  const std::string path = Path("huge.txt");
  std::ofstream(path, std::ios::binary) << "Word\r\nCALL\r\n";
  ASSERT_EQ(truncate(path.c_str(), (int64_t{64} << 20) + 1), 0);  // sparse: nothing to read
  for (const cli::Args& call :
       {cli::Args{"phrases", "--word-list", path, "2255"}, cli::Args{"search", "--word-list", path, "2255"},
        cli::Args{"build-dictionary", path, Path("out.dict")}}) {
    SCOPED_TRACE(call[0]);
    const auto run = RunTool(call);
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find("too large"), std::string::npos) << run.err;
  }
  EXPECT_FALSE(std::filesystem::exists(Path("out.dict")));
}

// A small packed file may unpack into tens of millions of short lines, each
// costing memory once split: a dictionary of more lines than any language
// needs is refused before it is split, however it comes (a packed file, a
// word list, an installed language), and so is a word counts file, whose
// language then spells unweighed. The builder still packs such a list (the
// word-pair model is one).
TEST_F(CliWordListBound, FilesOfMoreLinesThanALanguageNeedsAreRefusedBeforeTheyAreSplit) {
  std::string lines = "Word\r\n";
  for (size_t i = 0; i < kMaxDictionaryLines; ++i) lines += "A\n";
  Write("lines.txt", lines);
  Write("lines.vx", testing_support::PackedDictionaryText(lines));
  Write("sk.dict", testing_support::PackedDictionaryText(lines));
  const std::string bound = "more than " + std::to_string(kMaxDictionaryLines) + " lines";
  setenv("VORLANDIX_DICTIONARIES", dir_.c_str(), 1);
  for (const cli::Args& call : {cli::Args{"phrases", "--packed", Path("lines.vx"), "2255"},
                                cli::Args{"search", "--word-list", Path("lines.txt"), "2255"},
                                cli::Args{"--language", "sk", "phrases", "2255"}}) {
    SCOPED_TRACE(call[0] + " " + call[1]);
    const auto run = RunTool(call);
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find(bound), std::string::npos) << run.err;
  }

  std::string counts = "Word\r\n";
  for (size_t i = 0; i < kMaxWordCountLines; ++i) counts += "A -\n";
  Write("sk.dict", testing_support::PackedDictionaryText("Word\r\nBANKA\r\n"));
  Write("sk.counts", testing_support::PackedDictionaryText(counts));
  const auto spelled = RunTool({"--language", "sk", "phrases", "22652"});
  unsetenv("VORLANDIX_DICTIONARIES");
  EXPECT_EQ(spelled.code, 0) << spelled.err;
  EXPECT_EQ(Lines(spelled.out)[0].substr(0, 12), "22652\tBANKA\t");
  EXPECT_NE(spelled.err.find("the word counts file " + Path("sk.counts") + " is damaged: more than " +
                             std::to_string(kMaxWordCountLines) + " lines"),
            std::string::npos)
      << spelled.err;
}

// Required words are found by one walk over the digits: thousands of words
// that never occur change nothing about the ones that do.
TEST(RequiredWords, ThousandsOfWordsSpellAsTheFewThatOccur) {
  TStringList entries;
  for (const char* w : {"BALL ", "CALL ", "ALL ", "BA ", "CAB ", "AC "}) entries.Add(w);
  std::vector<std::string> decoys;
  // Every three-letter word with W, X, Y or Z: each has a 9 in its code.
  for (char a = 'A'; a <= 'Z'; ++a)
    for (char b = 'A'; b <= 'Z'; ++b)
      for (char c = 'A'; c <= 'Z'; ++c)
        if (a >= 'W' || b >= 'W' || c >= 'W') decoys.push_back({a, b, c});
  std::vector<std::string> many = decoys;
  many.push_back("BALL");
  many.push_back("CAB");
  const PhraseIndex index(entries, WordFrequencies(), FrequentWords::kLeaveOut, EnglishKeypad(), {}, many);
  PhraseSpeller few(index);
  few.SetRequiredWords({"BALL", "CAB"});
  PhraseSpeller all(index);
  all.SetRequiredWords(many);
  for (const char* number : {"2255", "22552", "222552255", "12255", "3333", "2225522255"}) {
    SCOPED_TRACE(number);
    EXPECT_EQ(all.Spell(number, 50), few.Spell(number, 50));
    EXPECT_EQ(all.BestScore(number), few.BestScore(number));
  }
  // A number with a 9 finds a decoy, and only then.
  EXPECT_FALSE(all.Spell("2299", 1).empty());
  EXPECT_TRUE(few.Spell("2299", 1).empty());
}

}  // namespace
}  // namespace vx
