// SPDX-License-Identifier: MIT
// The packer's output, byte for byte, on a handful of small fixtures: a
// change to the match finder, the parse or the block writer that changes
// the bits shows here, on purpose or not. Each NAME.in is packed by default
// (NAME.lh5) and with the best parse (NAME.best.lh5), and both unpack to it.
// After a deliberate change, remake the expected files with
//   vorlandix-cli pack NAME.in NAME.lh5; vorlandix-cli pack --best NAME.in NAME.best.lh5
// and say in the commit why the bits changed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "compress_test_util.h"

namespace vx {
namespace {

using test::Expand;
using test::Pack;
using test::StreamOf;

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream f(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

std::string PackBest(const std::string& data) {
  TMemoryStream source = StreamOf(data);
  TMemoryStream dest;
  TStreamPacker packer;
  packer.BestParse = true;
  packer.CompressStream(dest, source, CompressionMethod::LH5);
  return dest.AsString();
}

TEST(Lh5Golden, EveryFixturePacksToItsExpectedBytesAndBack) {
  const std::filesystem::path folder = std::filesystem::path(VORLANDIX_TEST_DATA) / "compress" / "golden";
  int fixtures = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".in") continue;
    const std::string name = entry.path().stem().string();
    SCOPED_TRACE(name);
    ++fixtures;
    const std::string input = ReadAll(entry.path());
    const std::string expected = ReadAll(folder / (name + ".lh5"));
    const std::string expectedBest = ReadAll(folder / (name + ".best.lh5"));
    EXPECT_EQ(Pack(input, CompressionMethod::LH5), expected);
    EXPECT_EQ(PackBest(input), expectedBest);
    EXPECT_EQ(Expand(expected), input);
    EXPECT_EQ(Expand(expectedBest), input);
  }
  EXPECT_GE(fixtures, 5);
}

}  // namespace
}  // namespace vx
