// SPDX-License-Identifier: MIT
// Tests of "vorlandix-cli dictionary" and "build-dictionary" argument handling.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "compress_test_util.h"
#include "dictionary/dictionary_keys.h"
#include "support/cli_runner.h"

namespace vx::cli {
namespace {

using testing::RunTool;

// Each test gets its own word list in the temporary folder, named after the test, so no two tests
// share a file.
class CliDictionary : public ::testing::Test {
 protected:
  void SetUp() override {
    list_ = std::filesystem::temp_directory_path() /
            ("vorlandix-cli-dict-" +
             std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Windows-1250: "čaj" is E8 61 6A.
    std::ofstream(list_, std::ios::binary) << "Header\r\nzoo\r\n\xE8"
                                              "aj\r\nice cream\r\nZOO\r\nab\r\nx-ray\r\n";
  }
  void TearDown() override { std::filesystem::remove(list_); }
  std::filesystem::path list_;
};

// Entries come out in case-blind order, with ZOO folded into zoo and the first line, Header,
// absent. x-ray has an empty digit field.
TEST_F(CliDictionary, ListsEntriesOfTheChosenLengthsWithTheirDigits) {
  const auto all = RunTool({"dictionary", "--word-list", list_.string()});
  EXPECT_EQ(all.code, 0) << all.err;
  EXPECT_EQ(all.out, "ab\t22\nčaj\t225\nice cream\t423 27326\nx-ray\t\nzoo\t966\n");

  // Lengths 2 and 5 pick ab and x-ray, whose five characters include the hyphen.
  const auto two = RunTool({"dictionary", "--word-list", list_.string(), "--lengths", "2,5"});
  EXPECT_EQ(two.out, "ab\t22\nx-ray\t\n");
}

TEST_F(CliDictionary, BuildsAPackedDictionaryThatTheOtherCommandsRead) {
  const std::string packed = list_.string() + ".packed";
  const auto build = RunTool({"build-dictionary", list_.string(), packed});
  ASSERT_EQ(build.code, 0) << build.err;
  // Under length 3 the packed dictionary lists ice cream along with čaj and zoo.
  const auto listed = RunTool({"dictionary", "--packed", packed, "--lengths", "3"});
  EXPECT_EQ(listed.out, "čaj\t225\nice cream\t423 27326\nzoo\t966\n");
  const auto searched = RunTool({"search", "--packed", packed, "966"});
  // Only the start of the search output is compared: the dictionary's match and the beginning of
  // the next line.
  EXPECT_EQ(searched.out.substr(0, 33), "966 = zoo (dictionary)  = zoo\n966");
  std::filesystem::remove(packed);

  // A missing input fails with code 1 and creates no output file.
  const auto missing = RunTool({"build-dictionary", list_.string() + ".none", packed});
  EXPECT_EQ(missing.code, 1);
  EXPECT_FALSE(std::filesystem::exists(packed));
}

TEST_F(CliDictionary, WrongCallsAreUsageErrors) {
  // Each is a usage error, code 2, with nothing on standard output: a length of 1, an empty item,
  // a missing value, an extra operand, too many operands or an unknown option.
  for (const Args& args :
       {Args{"dictionary", "--lengths", "1,2"}, Args{"dictionary", "--lengths", "2,,3"},
        Args{"dictionary", "--lengths"}, Args{"dictionary", "extra"}, Args{"dictionary", "--word-list"},
        Args{"build-dictionary", "a", "b", "c"}, Args{"build-dictionary", "--bogus"}}) {
    const auto run = RunTool(args);
    EXPECT_EQ(run.code, 2) << args.back();
    EXPECT_EQ(run.out, "");
  }
  // A file that cannot be opened is a run failure, code 1, not a usage error.
  const auto missing = RunTool({"dictionary", "--word-list", "/nonexistent/words.txt"});
  EXPECT_EQ(missing.code, 1);
  EXPECT_NE(missing.err.find("Cannot open file /nonexistent/words.txt"), std::string::npos);
}

// A NUL byte in a word list would end it there and drop the rest in
// silence: every reader refuses the list and names the line.
TEST_F(CliDictionary, AWordListWithANulIsRefusedNamingTheLine) {
  std::ofstream(list_, std::ios::binary) << std::string("Word\nHEL\0LO\nCALL\nBALL\n", 21);
  const std::string out = list_.string() + ".vx";
  for (const Args& args : {Args{"dictionary", "--word-list", list_.string()},
                           Args{"phrases", "--word-list", list_.string(), "2255"},
                           Args{"build-dictionary", list_.string(), out}}) {
    const auto run = RunTool(args);
    // Each command fails before writing anything, and build-dictionary leaves no output file
    // behind.
    EXPECT_EQ(run.code, 1) << args[0];
    EXPECT_EQ(run.out, "") << args[0];
    EXPECT_NE(run.err.find("holds a NUL byte on line 2"), std::string::npos) << run.err;
  }
  EXPECT_FALSE(std::filesystem::exists(out));
}

// A packed dictionary is damaged, or too large, never "locked": the user has
// no key to give. The bomb is 54 bytes that would expand to 80 MiB.
TEST_F(CliDictionary, PackedDictionaryFailuresSayWhatIsWrong) {
  const std::string packed = list_.string() + ".vx";
  // The dictionary is built fresh from the fixture's list, then read back whole so that one byte
  // can be altered.
  ASSERT_EQ(RunTool({"build-dictionary", list_.string(), packed}).code, 0);
  std::string damaged;
  {
    std::ifstream in(packed, std::ios::binary);
    damaged.assign(std::istreambuf_iterator<char>(in), {});
  }
  damaged[13] = static_cast<char>(damaged[13] + 1);  // the checksum
  const std::pair<std::string, const char*> cases[] = {
      {damaged, "Packed dictionary is damaged or was packed with another key"},
      {vx::test::Lh5Bomb(DictionaryKey, 5), "Packed dictionary is too large"},
  };
  for (const auto& [bytes, message] : cases) {
    // trunc replaces the file in each round, so the bomb case keeps no bytes of the damaged one.
    std::ofstream(packed, std::ios::binary | std::ios::trunc) << bytes;
    for (const Args& args :
         {Args{"dictionary", "--packed", packed}, Args{"search", "--packed", packed, "2255"},
          Args{"phrases", "--packed", packed, "2255"}}) {
      // All three readers must report the same message for the same packed file.
      const auto run = RunTool(args);
      EXPECT_EQ(run.code, 1) << args[0];
      EXPECT_NE(run.err.find(message), std::string::npos) << args[0] << ": " << run.err;
    }
  }
  std::filesystem::remove(packed);
}

}  // namespace
}  // namespace vx::cli
