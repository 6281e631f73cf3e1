// SPDX-License-Identifier: MIT
// Replays the fuzz seed corpus (and any regression fixtures) through the
// same steps as the fuzz targets: expansion without and with a key must end
// normally or with a packer error, and packing must give every byte back,
// with either parse and with or without a key.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/fuzz_inputs.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> FilesUnder(const std::string& relative) {
  std::vector<fs::path> files;
  const fs::path dir = fs::path(VORLANDIX_TEST_DATA) / "compress" / relative;
  if (!fs::exists(dir)) return files;
  for (const auto& e : fs::recursive_directory_iterator(dir))
    if (e.is_regular_file()) files.push_back(e.path());
  std::sort(files.begin(), files.end());
  return files;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream f(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

TEST(CompressCorpus, EveryFileExpandsSafelyAndRoundTrips) {
  std::vector<fs::path> files = FilesUnder("corpus");
  for (const char* more : {"regressions", "damaged"}) {
    const std::vector<fs::path> extra = FilesUnder(more);
    files.insert(files.end(), extra.begin(), extra.end());
  }
  ASSERT_GE(files.size(), 10u);
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.filename().string());
    const std::string bytes = ReadFile(file);
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    for (const bool strict : {false, true}) {
      EXPECT_TRUE(fuzz::ExpandOnce(data, bytes.size(), 0, strict));
      EXPECT_TRUE(fuzz::ExpandOnce(data, bytes.size(), fuzz::kFuzzKey, strict));
    }
    for (const uint8_t control : {0, 1, 2, 3, 8, 10}) {
      std::string input = bytes;
      if (!input.empty()) input[0] = static_cast<char>(control);
      EXPECT_TRUE(fuzz::RoundTripOnce(reinterpret_cast<const uint8_t*>(input.data()), input.size()));
    }
  }
}

// Each damaged stream fails with the error that names its damage; none
// passes as good, and none is let near the memory its header claims.
TEST(CompressCorpus, DamagedStreamsAreErrors) {
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"forged_size_22_bytes.vx", ETruncatedData().what()},
      {"lone_lh5_header.vx", ETruncatedData().what()},
      {"size_field_largest.vx", ETruncatedData().what()},
      {"size_field_plus_7.vx", ETruncatedData().what()},
      {"size_field_minus_1.vx", EExcessData().what()},
      {"stored_longer_than_size.vx", EExcessData().what()},
      {"stored_shorter_than_size.vx", ETruncatedData().what()},
      {"trailing_byte.vx", EExcessData().what()},
      {"truncated_half.vx", ETruncatedData().what()},
      {"truncated_last_byte.vx", ETruncatedData().what()},
  };
  ASSERT_EQ(FilesUnder("damaged").size(), expected.size());
  for (const auto& [name, message] : expected) {
    const std::string packed = ReadFile(fs::path(VORLANDIX_TEST_DATA) / "compress/damaged" / name);
    TBytesStream source({reinterpret_cast<const unsigned char*>(packed.data()), packed.size()});
    TMemoryStream dest;
    TStreamPacker packer;
    try {
      packer.ExpandStream(dest, source);
      ADD_FAILURE() << name << " expanded without an error";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), message) << name;
    }
    EXPECT_LE(dest.Size(), 2500) << name;
  }
}

TEST(CompressCorpus, KeyedSeedNeedsItsKey) {
  const std::string packed =
      ReadFile(fs::path(VORLANDIX_TEST_DATA) / "compress/corpus/expand/lh5_text_keyed.vx");
  TBytesStream source({reinterpret_cast<const unsigned char*>(packed.data()), packed.size()});
  TMemoryStream plain, wrong;
  TStreamPacker packer;
  packer.Key = fuzz::kFuzzKey;
  packer.ExpandStream(plain, source);
  EXPECT_EQ(plain.Size(), 2500);
  source.SetPosition(0);
  packer.Key = 1;
  EXPECT_THROW(packer.ExpandStream(wrong, source), EInvalidKey);
}

}  // namespace
}  // namespace vx
