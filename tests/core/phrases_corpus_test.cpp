// SPDX-License-Identifier: MIT
// Replays the phrases fuzz seed corpus through the fuzz target's steps:
// required words and a number, spelled, with the best score agreeing with
// BestScore and every spelling holding a required word.
#include <gtest/gtest.h>

#include <cstdint>

#include "fuzz/phrases_inputs.h"
#include "support/corpus_files.h"

namespace vx {
namespace {

TEST(PhrasesCorpus, EveryFileSpellsConsistently) {
  const auto files = testing::CorpusFiles("phrases");
  ASSERT_GE(files.size(), 5u);
  for (const auto& [name, bytes] : files) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(fuzz::SpellOnce(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  }
}

}  // namespace
}  // namespace vx
