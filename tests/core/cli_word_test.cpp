// SPDX-License-Identifier: MIT
// Tests of "vorlandix-cli word" and of the tool's dispatch.
#include <gtest/gtest.h>

#include <string>

#include "support/cli_runner.h"

namespace vx::cli {
namespace {

using testing::RunTool;

// Each argument gives one line, even when empty as for "x-ray". "čaj" gives 225, the same as its
// base letters, and "word (n)" keeps a trailing space.
TEST(CliWord, PrintsOneLinePerWordInUtf8) {
  const testing::CliRun run = RunTool({"word", "HELLO", "čaj", "x-ray", "word (n)"});
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.out, "43556\n225\n\n9673 \n");
}

// Input lines map one to one to output lines: the empty third line stays empty, and "abc(" gives
// 222.
TEST(CliWord, ReadsWordsFromStandardInput) {
  const testing::CliRun run = RunTool({"word"}, "Ľudo\nůžas\n\nabc(\n");
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.out, "5836\n\n\n222\n");
}

// Help exits with 0. No command, an unknown command and an unknown option each exit with 2, and
// the message names the offending word.
TEST(CliDispatch, HelpAndWrongCalls) {
  EXPECT_EQ(RunTool({"--help"}).code, 0);
  EXPECT_NE(RunTool({"--help"}).out.find("search"), std::string::npos);

  const testing::CliRun none = RunTool({});
  EXPECT_EQ(none.code, 2);
  EXPECT_NE(none.err.find("Usage"), std::string::npos);

  const testing::CliRun unknown = RunTool({"frobnicate"});
  EXPECT_EQ(unknown.code, 2);
  EXPECT_NE(unknown.err.find("frobnicate"), std::string::npos);

  const testing::CliRun badOption = RunTool({"word", "--shout"});
  EXPECT_EQ(badOption.code, 2);
  EXPECT_NE(badOption.err.find("--shout"), std::string::npos);
  EXPECT_EQ(badOption.out, "");
}

}  // namespace
}  // namespace vx::cli
