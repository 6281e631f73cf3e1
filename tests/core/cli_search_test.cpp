// SPDX-License-Identifier: MIT
// Tests of "vorlandix-cli search": output, separators, bad numbers, the
// word-list option and numbers read from standard input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "support/cli_runner.h"

namespace vx::cli {
namespace {

using testing::CliRun;

// Puts "search" in front of the given arguments, so each test lists only the search's own options,
// numbers and standard input.
CliRun Cli(const Args& args, const std::string& input = "") {
  Args argv{"search"};
  argv.insert(argv.end(), args.begin(), args.end());
  return testing::RunTool(argv, input);
}

using testing::Lines;

// A word list file in the dictionary text format: Windows-1250, header first.
class WordListFile {
 public:
  // Writes in binary mode so the "\r\n" line ends and the Windows-1250 bytes reach the file as
  // given. The temporary stream is closed at the end of the statement, so the file is complete
  // before any run reads it. The name is fixed, so two live objects would share one file.
  explicit WordListFile(const std::string& text) : path_(::testing::TempDir() + "cli_search_words.txt") {
    std::ofstream(path_, std::ios::binary) << text;
  }
  // The result of std::remove is dropped, so a file that cannot be removed is left behind without
  // an error.
  ~WordListFile() { std::remove(path_.c_str()); }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// With only the header line the list holds no words, so all 24 lines are generated ones, and the
// count on standard error matches them.
TEST(CliSearch, EmptyDictionaryPrintsTheGeneratedLines) {
  const WordListFile headerOnly("Word\r\n");
  const CliRun run = Cli({"--word-list", headerOnly.path(), "2255"});
  EXPECT_EQ(run.code, 0);
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 24u);
  EXPECT_EQ(lines.front(), "2255 =  ABJK");
  EXPECT_EQ(lines.back(), "2255 =  CALK");
  EXPECT_EQ(run.err, "24 records\n");
}

// The dictionary line and the first generated line are found by value, so only their order is
// checked. Exactly 24 lines follow the first generated one, the same set as with an empty list,
// and the count covers every line.
TEST(CliSearch, BuiltInDictionaryLinesComeBeforeTheGeneratedOnes) {
  const CliRun run = Cli({"2255"});
  EXPECT_EQ(run.code, 0);
  const std::vector<std::string> lines = Lines(run.out);
  const auto all = std::find(lines.begin(), lines.end(), "2255 = ALL (dictionary)  = 2ALL");
  const auto firstGenerated = std::find(lines.begin(), lines.end(), "2255 =  ABJK");
  ASSERT_NE(all, lines.end());
  ASSERT_NE(firstGenerated, lines.end());
  EXPECT_LT(all, firstGenerated);
  EXPECT_EQ(lines.end() - firstGenerated, 24);
  EXPECT_EQ(run.err, std::to_string(lines.size()) + " records\n");
}

// "(22) 5-5" reduces to 2255 and "+1.0" to 10, giving 24 + 1 = 25 lines and one count line per
// number in argument order. The digits 1 and 0 stand for themselves, so 10 prints as "10".
TEST(CliSearch, SeparatorsAreDroppedAndEachNumberGetsItsCount) {
  const WordListFile headerOnly("Word\r\n");
  const CliRun run = Cli({"--word-list", headerOnly.path(), "(22) 5-5", "+1.0"});
  EXPECT_EQ(run.code, 0);
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 25u);
  EXPECT_EQ(lines.front(), "2255 =  ABJK");
  EXPECT_EQ(lines.back(), "10 =  10");
  EXPECT_EQ(run.err, "24 records\n1 records\n");
}

// Every case must exit with 2 before any searching, so even a valid number given before a bad one
// produces no output. The tab case checks only the quoted part, which shows the tab as \x09.
TEST(CliSearch, BadCallsAreUsageErrorsNamingTheArgument) {
  const struct {
    Args args;
    const char* message;
  } cases[] = {
      {{"12a4"},
       "bad number '12a4': a character other than a digit or one of the separators space - . ( ) +"},
      {{"2255", "12345678901"}, "bad number '12345678901': more than 10 digits"},
      {{"()"}, "bad number '()': no digits"},
      {{"2\t2"}, "bad number '2\\x092'"},  // control bytes are shown escaped
      {{"--colour", "2"}, "unknown option '--colour'"},
      {{"2", "--word-list"}, "option '--word-list' needs a value"},
      {{"--word-list", "a", "--packed", "b"}, "give --word-list or --packed, not both"},
  };
  for (const auto& c : cases) {
    const CliRun run = Cli(c.args);
    EXPECT_EQ(run.code, 2) << c.message;
    EXPECT_EQ(run.out, "") << c.message;  // nothing searched before the error
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
}

// The output is not in file order, since "ab" is last in the file but comes first here. The
// Windows-1250 byte 0xC8 comes out as UTF-8 C4 8C, and "x-ray" yields no line for either number.
TEST(CliSearch, WordListEntriesComeFirstInUtf8) {
  // "Čaj" in Windows-1250; its first spelling wins over "čaj".
  const WordListFile words(
      "Header\r\nall\r\n\xC8"
      "aj\r\n\xE8"
      "aj\r\nx-ray\r\nab\r\n");
  const CliRun run = Cli({"--word-list", words.path(), "2255", "225"});
  EXPECT_EQ(run.code, 0) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[0], "2255 = ab (dictionary)  = ab55");
  EXPECT_EQ(lines[1], "2255 = all (dictionary)  = 2all");
  EXPECT_EQ(lines[2],
            "2255 = \xC4\x8C"
            "aj (dictionary)  = \xC4\x8C"
            "aj5");
  EXPECT_EQ(lines[3], "2255 =  ABJK");
  const auto first225 = std::find(lines.begin(), lines.end(), "225 = ab (dictionary)  = ab5");
  ASSERT_NE(first225, lines.end());
  EXPECT_EQ(*(first225 + 1),
            "225 = \xC4\x8C"
            "aj (dictionary)  = \xC4\x8C"
            "aj");
  // 27 is the three dictionary lines for 2255 plus its 24 generated ones. The second count is
  // taken from the output itself.
  EXPECT_EQ(run.err, "27 records\n" + std::to_string(lines.end() - first225) + " records\n");
}

TEST(CliSearch, MissingWordListFails) {
  const CliRun run = Cli({"--word-list", ::testing::TempDir() + "missing_words.txt", "2"});
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.err.find("Cannot open file"), std::string::npos) << run.err;
}

// The CR of "2\r\n" is dropped, and empty or blank lines give neither output nor a count line.
// Only 2 and 78 are searched, with 3 and 10 lines.
TEST(CliSearch, ReadsNumbersFromStandardInput) {
  const WordListFile headerOnly("Word\r\n");
  const CliRun run = Cli({"--word-list", headerOnly.path()}, "2\r\n\n  \n78\n");
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(Lines(run.out), (std::vector<std::string>{"2 =  A", "2 =  B", "2 =  C", "78 =  PT", "78 =  PU",
                                                      "78 =  PV", "78 =  QU", "78 =  RT", "78 =  RU",
                                                      "78 =  RV", "78 =  ST", "78 =  SU", "78 =  SV"}));
  EXPECT_EQ(run.err, "3 records\n10 records\n");

  // A bad line is reported with its number; the lines after it still run.
  const CliRun bad = Cli({"--word-list", headerOnly.path()}, "2\nabc\n\n" + std::string(5000, '9') + "\n3\n");
  EXPECT_EQ(bad.code, 1);
  EXPECT_EQ(Lines(bad.out).size(), 6u);
  EXPECT_NE(bad.err.find("line 2: bad number 'abc'"), std::string::npos) << bad.err;
  // A line far longer than any number is refused by its length alone.
  EXPECT_NE(bad.err.find("line 4: longer than 1024 bytes"), std::string::npos) << bad.err;
  // This bound holds only if the 5000-digit line is never echoed back.
  EXPECT_LT(bad.err.size(), 300u);
}

}  // namespace
}  // namespace vx::cli
