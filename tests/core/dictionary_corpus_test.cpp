// SPDX-License-Identifier: MIT
// Replays the dictionary fuzz seed corpus through the fuzz target's steps:
// every file loads as a word list, and as a packed dictionary it loads or
// fails with one of the program's errors, leaving nothing half-loaded.
#include <gtest/gtest.h>

#include <cstdint>

#include "fuzz/dictionary_inputs.h"
#include "support/corpus_files.h"

namespace vx {
namespace {

TEST(DictionaryCorpus, EveryFileLoadsOrFailsCleanly) {
  const auto files = testing::CorpusFiles("dictionary");
  ASSERT_GE(files.size(), 5u);
  for (const auto& [name, bytes] : files) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(fuzz::LoadDictionaryOnce(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  }
}

}  // namespace
}  // namespace vx
