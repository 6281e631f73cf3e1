// SPDX-License-Identifier: MIT
// Replays the word counts fuzz seed corpus through the fuzz target's steps:
// each file read as counts, in text and packed, holds what the target checks.
#include <gtest/gtest.h>

#include <cstdint>

#include "fuzz/word_counts_inputs.h"
#include "support/corpus_files.h"

namespace vx {
namespace {

TEST(WordCountsCorpus, EveryFileReadsOrNamesItsBadLine) {
  const auto files = testing::CorpusFiles("word-counts");
  ASSERT_GE(files.size(), 4u);
  for (const auto& [name, bytes] : files) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(fuzz::ReadCountsOnce(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  }
}

}  // namespace
}  // namespace vx
