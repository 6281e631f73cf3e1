// SPDX-License-Identifier: MIT
// cli_input_bounds_test.cpp - what the tool does with hostile input: lines
// far longer than any number, NUL bytes and overlong UTF-8 in what it
// quotes, word lists larger than a dictionary, a number listed in several
// forms, and required words by the thousand.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "phrases/phrase_index.h"
#include "phrases/phrase_speller.h"
#include "phrases/word_frequencies.h"
#include "platform/string_list.h"
#include "support/cli_runner.h"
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
