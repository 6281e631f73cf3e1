// SPDX-License-Identifier: MIT
// Tests of the command-line conventions that every command of vorlandix-cli
// shares: help and version, --opt=value and --opt value, "--", and usage
// errors that name the argument and point to the command's help.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/commands.h"
#include "support/cli_runner.h"

namespace vx {
namespace {

using cli::testing::CliRun;
using cli::testing::RunTool;

const std::vector<std::string> kCommandNames = {"word", "search", "dictionary", "build-dictionary",
                                                "pack", "unpack"};

TEST(CliCommandLine, HelpAndVersion) {
  for (const char* option : {"--help", "-h"}) {
    const CliRun top = RunTool({option});
    EXPECT_EQ(top.code, 0);
    for (const std::string& name : kCommandNames)
      EXPECT_NE(top.out.find("  " + name + " "), std::string::npos) << name;
  }
  for (const std::string& name : kCommandNames) {
    const CliRun help = RunTool({name, "--help"});
    EXPECT_EQ(help.code, 0) << name;
    EXPECT_EQ(help.out.rfind("Usage: vorlandix-cli " + name + " [OPTION...]", 0), 0u) << help.out;
    EXPECT_NE(help.out.find("  -h, --help"), std::string::npos) << name;
    EXPECT_NE(help.out.find("\nExample:\n  vorlandix-cli " + name), std::string::npos) << help.out;
    EXPECT_EQ(RunTool({"help", name}).out, help.out);
    EXPECT_EQ(RunTool({name, "-h", "operand"}).out, help.out);
  }
  for (const char* option : {"--version", "-V"}) {
    const CliRun version = RunTool({option});
    EXPECT_EQ(version.code, 0);
    EXPECT_EQ(version.out.rfind("vorlandix-cli ", 0), 0u);
    EXPECT_EQ(version.out.back(), '\n');
  }
  // The key's limit is told where the key is.
  EXPECT_NE(RunTool({"pack", "--help"}).out.find("hides the data, it does not protect it"),
            std::string::npos);
}

TEST(CliCommandLine, OptionsTakeTheirValueEitherWayAndDoubleDashEndsThem) {
  const CliRun joined = RunTool({"dictionary", "--lengths=2"});
  const CliRun apart = RunTool({"dictionary", "--lengths", "2"});
  EXPECT_EQ(joined.code, 0);
  EXPECT_EQ(joined.out, apart.out);
  EXPECT_EQ(joined.out.rfind("AD\t23\n", 0), 0u);
  // After "--" a word that looks like an option is a word (whose "-" has no key).
  const CliRun word = RunTool({"word", "--", "--help", "ad"});
  EXPECT_EQ(word.code, 0);
  EXPECT_EQ(word.out, "\n23\n");
  // Options may follow the operands.
  EXPECT_EQ(RunTool({"pack", "-", "-", "--key=-5"}, "0123456789").code, 0);
}

TEST(CliCommandLine, UsageErrorsNameTheArgumentAndPointToHelp) {
  const struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"frobnicate"}, "vorlandix-cli: unknown command 'frobnicate'"},
      {{"--frobnicate"}, "vorlandix-cli: unknown option '--frobnicate'"},
      {{"word", "--upper"}, "vorlandix-cli word: unknown option '--upper'\nTry 'vorlandix-cli word --help'."},
      {{"word", "-x"}, "vorlandix-cli word: unknown option '-x'"},
      {{"pack", "--force=yes", "a", "b"}, "option '--force' takes no value"},
      {{"pack", "a", "b", "--key"}, "option '--key' needs a value"},
      {{"pack", "--key=12x", "a", "b"}, "invalid key '12x'"},
      {{"dictionary", "--lengths", std::string(2000, '7')}, "bad --lengths '7777"},
  };
  for (const auto& c : cases) {
    const CliRun run = RunTool(c.args);
    EXPECT_EQ(run.code, 2) << c.message;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_LT(run.err.size(), 400u) << "a long argument is cut";
  }
}

}  // namespace
}  // namespace vx
