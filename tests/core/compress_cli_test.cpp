// SPDX-License-Identifier: MIT
// Tests of "vorlandix-cli pack" and "unpack": round trips through files and
// the standard streams, keys, usage errors, and outputs that a failed run
// must leave alone.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "compress_test_util.h"
#include "support/cli_runner.h"
#include "support/temp_folder.h"

namespace vx {
namespace {

using cli::testing::CliRun;

// When terminal is true the run acts as if attached to a terminal, which turns on the progress
// bar. The second option field is always passed as false.
CliRun RunTool(const std::vector<std::string>& argv, const std::string& input = "", bool terminal = false) {
  return cli::testing::RunTool(argv, input, {terminal, false});
}

// TempFolderTest provides Write, Read, Path and Files in a folder of each test's own.
class PackCommand : public testing_support::TempFolderTest {};

TEST_F(PackCommand, FilesRoundTripWithEachMethodAndKey) {
  // Random bytes, a long run of one byte, and NUL, 0x1A and CR LF at the end. Any text-mode
  // translation, or stopping at NUL or Ctrl-Z, would show as a mismatch.
  const std::string data =
      test::RandomBytes(3000, 1) + std::string(20000, 'w') + std::string("\0\x1A\r\n", 4);
  Write("in", data);
  const std::vector<std::vector<std::string>> optionSets = {{},
                                                            {"--method", "non"},
                                                            {"--key", "0x7FFF0001"},
                                                            {"--method", "lh5", "--key", "-42"},
                                                            {"--key", "9", "--best"}};
  for (const auto& options : optionSets) {
    // -f lets each pass overwrite the "packed" file left by the pass before.
    std::vector<std::string> pack = {"pack", "-f"};
    pack.insert(pack.end(), options.begin(), options.end());
    pack.insert(pack.end(), {Path("in"), Path("packed")});
    ASSERT_EQ(RunTool(pack).code, 0);
    // Even a keyless stored copy goes behind a header.
    EXPECT_EQ(Read("packed").substr(0, 5), std::string("ZEXO\x1A", 5));

    std::vector<std::string> unpack = {"unpack", "--force"};
    // The loop steps over option and value pairs and copies only --key, because unpack refuses
    // --method. The i + 1 bound skips a trailing flag: for {"--key", "9", "--best"}, i = 0 copies
    // key 9, and at i = 2 the test 3 < 3 fails.
    for (size_t i = 0; i + 1 < options.size(); i += 2)
      if (options[i] == "--key") unpack.insert(unpack.end(), {"--key", options[i + 1]});
    unpack.insert(unpack.end(), {Path("packed"), Path("out")});
    const CliRun r = RunTool(unpack);
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(Read("out") == data);
    // No extra or temporary files are left after a successful round trip.
    EXPECT_EQ(Files(), (std::vector<std::string>{"in", "out", "packed"}));
  }
}

TEST_F(PackCommand, StandardStreamsCarryBinaryData) {
  // The data starts with the same five bytes as a packed header and holds 4000 NULs. A full round
  // trip through the standard streams shows such data is packed as plain bytes and survives binary
  // transfer.
  const std::string data = std::string("ZEXO\x1A", 5) + std::string(4000, '\0') + "end";
  const CliRun packed = RunTool({"pack", "--key", "7", "-", "-"}, data);
  ASSERT_EQ(packed.code, 0) << packed.err;
  const CliRun unpacked = RunTool({"unpack", "--key", "7", "-", "-"}, packed.out);
  ASSERT_EQ(unpacked.code, 0) << unpacked.err;
  EXPECT_TRUE(unpacked.out == data);
}

TEST_F(PackCommand, FailedRunLeavesNoFileAndKeepsAnExistingOutput) {
  Write("in", std::string(5000, 'k'));
  ASSERT_EQ(RunTool({"pack", "--key", "99", Path("in"), Path("packed")}).code, 0);
  Write("existing", "old contents");

  // The packed file has key 99 and no key is given, so the run fails. Even with -f, the existing
  // output keeps its old contents.
  const CliRun r = RunTool({"unpack", "-f", Path("packed"), Path("existing")});
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("File locked -- valid key required"), std::string::npos) << r.err;
  EXPECT_EQ(Read("existing"), "old contents");

  EXPECT_EQ(RunTool({"unpack", "--key", "98", Path("packed"), Path("fresh")}).code, 1);
  const CliRun missing = RunTool({"pack", Path("nothing-here"), Path("fresh")});
  EXPECT_EQ(missing.code, 1);
  EXPECT_NE(missing.err.find("Cannot open file"), std::string::npos);
  // "fresh" is absent after both the wrong-key unpack and the pack of a missing input, so no
  // failed run creates its output.
  EXPECT_EQ(Files(), (std::vector<std::string>{"existing", "in", "packed"}));
}

// Damage that the byte sum alone lets through, forged headers, and what the
// messages show of them.
TEST_F(PackCommand, DamageAndForgedHeadersAreRefusedAndNamed) {
  Write("note.txt", "Pay 100 dollars to Bob, thanks!\n");
  // Stored with key -1, so the key only shifts the sum, and the one-bit change at byte 25 must be
  // caught by the key check.
  ASSERT_EQ(RunTool({"pack", "--key", "-1", "--method", "non", Path("note.txt"), Path("note.k")}).code, 0);
  std::string shifted = Read("note.k");
  shifted[25] ^= 1;  // "100" becomes "000"
  Write("zeros", std::string(100, '\0'));
  ASSERT_EQ(RunTool({"pack", "--method", "non", Path("zeros"), Path("zeros.k")}).code, 0);
  std::string zeros = Read("zeros.k");
  // Zero data stored without a key has a byte sum of 0; byte 60 is overwritten to damage the
  // stored copy under that sum.
  zeros[60] = 'x';
  struct Case {
    const char* what;
    std::string packed;
    const char* key;
    std::string message;
  };
  const Case cases[] = {
      {"a sum shifted by the key", shifted, "-1", "File locked -- valid key required"},
      {"damage under checksum 0", zeros, "0", "Bad checksum during expansion -- data may be invalid"},
      {"custom method", test::Header("CUS", 10, 0) + "forged", "0",
       "No handler for compression method \"CUS\" in header"},
      {"custom method under the key", test::Header("CUS", 10, 3, 2) + "forged", "3",
       "No handler for compression method \"CUS\" in header"},
      {"control bytes in the method",
       test::Header("\x1b"
                    "c\x07",
                    10, 0) +
           "forged",
       "0", "Unrecognized compression method: \"\\x1bc\\x07\" in header"},
      {"a multi-file archive", test::Header("LH5", 10, 0, 0, 1) + "forged", "0",
       "its header marks a multi-file archive, which unpack does not expand"},
  };
  for (const Case& c : cases) {
    // Each case goes through standard input with its own key, and must fail with no output and the
    // named message.
    const CliRun r = RunTool({"unpack", "--key", c.key, "-", "-"}, c.packed);
    EXPECT_EQ(r.code, 1) << c.what;
    EXPECT_EQ(r.out, "") << c.what;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.what << ": " << r.err;
    // Raw ESC or BEL bytes from a forged method must not reach the terminal, only their escaped
    // forms.
    EXPECT_EQ(r.err.find_first_of(std::string("\x1b\x07", 2)), std::string::npos) << c.what;
  }
  // A file name reaches the terminal escaped too.
  const CliRun missing = RunTool({"pack", Path("a\x1b[2Jb"), "-"});
  EXPECT_NE(missing.err.find("a\\x1b[2Jb"), std::string::npos) << missing.err;
}

TEST_F(PackCommand, WrongCallsAreUsageErrors) {
  Write("in", "x");
  const std::vector<std::vector<std::string>> calls = {
      {"pack"},
      {"pack", Path("in")},
      {"pack", Path("in"), Path("a"), Path("b")},
      {"pack", "--method", "rle", Path("in"), Path("a")},
      {"pack", "--key", "0x100000000", Path("in"), Path("a")},
      {"pack", "--key", "2147483648", Path("in"), Path("a")},
      {"pack", "--key", "12x", Path("in"), Path("a")},
      {"pack", "--key"},
      {"unpack", "--method", "lh5", Path("in"), Path("a")},
      {"unpack", "--verbose", Path("in"), Path("a")},
  };
  // Each wrong call exits with 2 before creating an output, so only "in" remains afterwards.
  for (const auto& call : calls) EXPECT_EQ(RunTool(call).code, 2) << call.back();
  EXPECT_EQ(Files(), std::vector<std::string>{"in"});
  // Both the full signed range and hex up to 0xFFFFFFFF are accepted, as is a leading "+". -f is
  // needed because all three write "a".
  for (const char* key : {"-2147483648", "0xFFFFFFFF", "+5"})
    EXPECT_EQ(RunTool({"pack", "--key", key, "-f", Path("in"), Path("a")}).code, 0) << key;
}

TEST_F(PackCommand, ProgressBarOnlyOnATerminal) {
  Write("in", std::string(30000, 'p'));
  const CliRun quiet = RunTool({"pack", Path("in"), Path("a")});
  EXPECT_EQ(quiet.err, "");
  // The progress bar appears only when terminal is true, and stderr ends with a newline. The
  // packed bytes are the same either way, as the comparison of "a" and "b" shows.
  const CliRun shown = RunTool({"pack", Path("in"), Path("b")}, "", true);
  EXPECT_EQ(shown.code, 0);
  EXPECT_NE(shown.err.find("100%"), std::string::npos) << shown.err;
  EXPECT_EQ(shown.err.back(), '\n');
  EXPECT_EQ(Read("a"), Read("b"));
}

}  // namespace
}  // namespace vx
