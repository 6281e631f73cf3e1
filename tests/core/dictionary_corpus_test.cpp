// SPDX-License-Identifier: MIT
// Replays the dictionary fuzz seed corpus through the fuzz target's steps:
// every file loads as a word list, and as a packed dictionary it loads or
// fails with one of the program's errors, leaving nothing half-loaded.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/dictionary_inputs.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

TEST(DictionaryCorpus, EveryFileLoadsOrFailsCleanly) {
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(fs::path(VORLANDIX_TEST_DATA) / "dictionary" / "corpus"))
    if (e.is_regular_file()) files.push_back(e.path());
  std::sort(files.begin(), files.end());
  ASSERT_GE(files.size(), 5u);
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.filename().string());
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    EXPECT_TRUE(fuzz::LoadDictionaryOnce(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  }
}

}  // namespace
}  // namespace vx
