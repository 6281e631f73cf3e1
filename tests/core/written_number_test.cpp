// SPDX-License-Identifier: MIT
// written_number_test.cpp - numbers written with letters: "vorlandix-cli
// dial" over a table of written numbers, the letters against the keypad
// code, and "rank --pattern" against the same numbers ranked otherwise.
#include "keypad/written_number.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fuzz/written_number_inputs.h"
#include "keypad/keypad_code.h"
#include "phrases/phrase_ranking.h"
#include "platform/codepage.h"
#include "support/cli_runner.h"

namespace vx {
namespace {

using cli::testing::CliRun;
using cli::testing::Lines;
using cli::testing::RunTool;

struct DialCase {
  cli::Args args;
  std::string out;  // standard output
  int code;
  std::string err;  // a part of standard error; "" for none at all
};

TEST(DialCliTest, WrittenNumbers) {
  const std::vector<DialCase> cases = {
      // Letters become digits; the rest stays where it was written.
      {{"1-800-GOT-JUNK"}, "1-800-468-5865\n", 0, ""},
      {{"1 (800) FLOWERS"}, "1 (800) 3569377\n", 0, ""},
      {{"+44 800 CALL NOW"}, "+44 800 2255 669\n", 0, ""},
      {{"--digits", "1.800.got.junk"}, "18004685865\n", 0, ""},
      // Accented letters dial as the keypad code folds them, capitals too.
      {{"1-800-čaj-ŽÍVÉ"}, "1-800-225-9483\n", 0, ""},
      {{"--digits", "+1 800 ĽÚBO ťah"}, "18005826824\n", 0, ""},
      // The three formats, and a region read from the number or given.
      {{"--format", "international", "1-800-GOT-JUNK"}, "+1 800-468-5865\n", 0, ""},
      {{"--format", "national", "1-800-GOT-JUNK"}, "(800) 468-5865\n", 0, ""},
      {{"--format", "e164", "1-800-GOT-JUNK", "+44 800 CALL NOW"}, "+18004685865\n+448002255669\n", 0, ""},
      {{"--region", "gb", "--format", "international", "0800 CALL NOW"}, "+44 800 225 5669\n", 0, ""},
      // Said on standard error, the output still printed: letters beyond the
      // number's digits (formats take the digits the number needs), a number
      // of the wrong region, one far too long.
      {{"1-800-CONTACTS"},
       "1-800-26682287\n",
       1,
       "'1-800-CONTACTS': letters beyond the 11 digits of the number: 'S'"},
      {{"--format", "e164", "1-800-FLOWERS-NOW"},
       "+18003569377\n",
       1,
       "beyond the 11 digits of the number: 'NOW'"},
      {{"--region", "GB", "1-800-GOT-JUNK"}, "1-800-468-5865\n", 1, "not a valid number for GB"},
      {{"--region", "US", "+44 800 CALL"}, "+44 800 2255\n", 1, "not a valid number for +44"},
      {{"1234567890 1234567890 1234567890"}, "1234567890 1234567890 1234567890\n", 1, "too long"},
      {{"--format", "national", "+999 123"}, "+999 123\n", 1, "no country has its calling code"},
      // Usage errors name the character at fault, as typed; nothing is printed.
      {{"1-800-GOT-JUNK", "1-800_FLOWERS"}, "", 2, "'_' is neither a digit, a letter nor a separator"},
      {{"čaj☎"}, "", 2, "'☎' is neither"},
      {{"1-800-RŮŽE"}, "", 2, "'Ů' is a letter without a key"},
      {{"--", "-- ()"}, "", 2, "no digits or letters"},
      {{"--region", "XX", "1"}, "", 2, "unknown region 'XX'"},
      {{"--format", "rfc3966", "1"}, "", 2, "expected international, national or e164"},
      {{"--digits", "--format", "e164", "1"}, "", 2, "do not go together"},
  };
  for (const DialCase& c : cases) {
    // Not the locale's region: a --region of the case comes later and wins.
    cli::Args args = {"dial", "--region", "US"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const CliRun run = RunTool(args);
    const std::string call = ::testing::PrintToString(args);
    EXPECT_EQ(run.out, c.out) << call;
    EXPECT_EQ(run.code, c.code) << call << run.err;
    if (c.err.empty())
      EXPECT_EQ(run.err, "") << call;
    else
      EXPECT_NE(run.err.find(c.err), std::string::npos) << call << ": " << run.err;
  }
}

// A long text is read in time that grows with its length (libphonenumber is
// only handed texts of a telephone number's size), and quoted cut short.
TEST(DialCliTest, ALongTextIsCheckedWithoutHandingItAllToTheLibrary) {
  std::string letters;
  for (int i = 0; i < 20000; ++i) letters += "FLOWERS";
  const CliRun run = RunTool({"dial", "--region", "US", "--format", "e164", "1-800-" + letters});
  EXPECT_EQ(run.out, "+18003569377\n");
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.err.find("letters beyond the 11 digits of the number: 'FLOWERSFLOWERS"), std::string::npos);
  EXPECT_LT(run.err.size(), 300u);
  const CliRun spaces = RunTool({"dial", "--region", "US", "1" + std::string(100000, ' ') + "2"});
  EXPECT_EQ(spaces.code, 1);
  EXPECT_NE(spaces.err.find("too long for a telephone number"), std::string::npos) << spaces.err;
}

TEST(DialCliTest, ReadsStandardInputAndGoesOnAfterABadLine) {
  const CliRun run = RunTool({"dial", "--region", "US", "--digits"},
                             "1-800-GOT-JUNK\r\n\n1-800-GOT#JUNK\n1 (800) FLOWERS\n");
  EXPECT_EQ(Lines(run.out), (std::vector<std::string>{"18004685865", "18003569377"}));
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.err.find("line 3: bad number '1-800-GOT#JUNK': '#'"), std::string::npos) << run.err;
}

// A written number's letters are the keypad code's, for every byte of the
// code page: a byte dials as a digit exactly when the keypad code gives it
// one.
TEST(WrittenNumberTest, EveryByteDialsAsTheKeypadCodeHasIt) {
  for (int b = 1; b < 256; ++b) {
    const std::string text(1, static_cast<char>(b));
    if (kNumberSeparators.find(text[0]) != std::string_view::npos) continue;
    const AnsiString keypad = WordToNumber(text);
    DialedNumber number;
    WrittenNumberError error;
    const bool dialed = DialWrittenNumber(text, number, error);
    EXPECT_EQ(dialed, keypad.size() == 1) << b;
    if (dialed) {
      EXPECT_EQ(number.digits, keypad) << b;
      EXPECT_EQ(number.text, keypad) << b;
    } else {
      EXPECT_EQ(error.at, 0u) << b;
    }
  }
}

TEST(WrittenNumberTest, RegionOfLocale) {
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"en_GB.UTF-8", "GB"}, {"de_AT@euro", "AT"}, {"sk_SK", "SK"}, {"C", ""},
      {"C.UTF-8", ""},       {"POSIX", ""},        {"en", ""},      {"en_gb", ""},
  };
  for (const auto& [locale, region] : cases) EXPECT_EQ(RegionOfLocale(locale), region) << locale;
}

TEST(NumberPatternTest, PlacesAndCounts) {
  struct PatternCase {
    const char* written;
    const char* digits;  // "" when the pattern is refused
    uint64_t count;
  };
  const std::vector<PatternCase> cases = {
      {"1-888-***-TEST", "1888***8378", 1000},
      {"(1) 888 *** test", "1888***8378", 1000},
      {"*****HELLO", "*****43556", 100000},
      {"čaj*", "225*", 10},
      {"2255", "2255", 1},
      {"*********", "*********", 1000000000},
      {"**********", "", 0},        // more than 10^9 numbers
      {"1234567890123456", "", 0},  // more than 15 places
      {"1-888-?", "", 0},
      {"ů*", "", 0},
      {" - ", "", 0},
  };
  for (const PatternCase& c : cases) {
    NumberPattern pattern;
    WrittenNumberError error;
    const bool parsed = NumberPattern::Parse(Utf8ToCp1250(c.written), pattern, error, 1000000000);
    EXPECT_EQ(parsed, *c.digits != '\0') << c.written << ": " << static_cast<int>(error.kind);
    if (!parsed) continue;
    EXPECT_EQ(pattern.digits, c.digits) << c.written;
    EXPECT_EQ(pattern.Count(), c.count) << c.written;
  }
}

// A pattern ranks exactly its numbers: the same as a range of the same
// numbers, and as the numbers read from standard input, for any --jobs.
TEST(RankPatternCliTest, RanksTheNumbersThatFit) {
  const CliRun range = RunTool({"rank", "--range", "2255000-2255999", "--top", "12", "--jobs", "1"});
  ASSERT_EQ(range.code, 0) << range.err;
  for (const char* jobs : {"1", "3"}) {
    EXPECT_EQ(RunTool({"rank", "--pattern", "CALL-***", "--top", "12", "--jobs", jobs}).out, range.out)
        << jobs;
  }

  const CliRun pattern = RunTool({"rank", "--pattern", "1-888-***-TEST", "--top", "1000", "--jobs", "2"});
  ASSERT_EQ(pattern.code, 0) << pattern.err;
  std::string input;
  for (int n = 999; n >= 0; --n)
    input += "1888" + std::string(n < 10 ? "00" : n < 100 ? "0" : "") + std::to_string(n) + "8378\n";
  const CliRun read = RunTool({"rank", "--top", "1000", "--jobs", "1"}, input);
  EXPECT_EQ(Lines(pattern.out).size(), 1000u);
  EXPECT_EQ(pattern.out, read.out);

  const CliRun both = RunTool({"rank", "--range", "1-2", "--pattern", "*"});
  EXPECT_EQ(both.code, 2);
  const CliRun bad = RunTool({"rank", "--pattern", "1-888-☎"});
  EXPECT_EQ(bad.code, 2);
  EXPECT_NE(bad.err.find("'☎'"), std::string::npos) << bad.err;
}

// Stars anywhere, leading zeros kept: the ranking equals sorting every
// number that fits.
TEST(RankPatternTest, KeepsWhatSortingEveryFittingNumberKeeps) {
  const PhraseIndex empty;
  NumberPattern pattern;
  WrittenNumberError error;
  ASSERT_TRUE(NumberPattern::Parse("0*1*", pattern, error, 100));
  const std::vector<RankedNumber> ranked = RankPattern(empty, pattern, 1000, 3);
  std::vector<std::string> numbers;
  for (const RankedNumber& r : ranked) numbers.push_back(r.number);
  std::sort(numbers.begin(), numbers.end());
  ASSERT_EQ(numbers.size(), 100u);
  EXPECT_EQ(numbers.front(), "0010");
  EXPECT_EQ(numbers[11], "0111");
  EXPECT_EQ(numbers.back(), "0919");
}

// The fuzz target's seed corpus, through the fuzz target's checks.
TEST(WrittenNumberCorpus, EveryFileHoldsWhatTheFuzzTargetChecks) {
  namespace fs = std::filesystem;
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(fs::path(VORLANDIX_TEST_DATA) / "written-number" / "corpus"))
    if (e.is_regular_file()) files.push_back(e.path());
  std::sort(files.begin(), files.end());
  ASSERT_GE(files.size(), 5u);
  for (const fs::path& file : files) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    EXPECT_TRUE(fuzz::DialOnce(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()))
        << file.filename();
  }
}

}  // namespace
}  // namespace vx
