// SPDX-License-Identifier: MIT
// The encoder's match finder held to the trie encoder it replaced: the same
// match at every position and the same body, bit for bit, on text, binary,
// runs, inputs that end inside a match, sizes around the buffer's moves,
// under a key and when the budget runs out.
#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <string>
#include <vector>

#include "compress/lh5_encoder.h"
#include "compress/packer_errors.h"
#include "compress_test_util.h"
#include "support/lh5_trie_encoder.h"

namespace vx {
namespace {

using test::Words;

struct Run {
  std::string body;
  std::vector<Lh5Match> matches;
  bool ranOutOfBudget = false;
};

template <typename Encode>
Run RunEncoder(Encode encode, const std::string& data, int32_t key, int32_t budget) {
  Run run;
  test::PassFixture pass(data, budget);
  if (key != 0) {
    pass.state.SetKey(key);
    pass.state.CipherOutput = true;
  }
  try {
    encode(pass.state, &run.matches);
  } catch (const EUnableToCompress&) {
    run.ranOutOfBudget = true;
  }
  run.body = pass.Output();
  return run;
}

// Where the two finders part, for the failure message.
std::string FirstDifference(const std::vector<Lh5Match>& a, const std::vector<Lh5Match>& b) {
  for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
    if (!(a[i] == b[i])) {
      return "position " + std::to_string(i) + ": " + std::to_string(a[i].Length) + "@" +
             std::to_string(a[i].Distance) + " against " + std::to_string(b[i].Length) + "@" +
             std::to_string(b[i].Distance);
    }
  }
  return "lengths " + std::to_string(a.size()) + " and " + std::to_string(b.size());
}

void ExpectSameAsTrie(const std::string& data, int32_t key = 0, int32_t budget = INT32_MAX) {
  const Run ours = RunEncoder([](TPackerState& s, std::vector<Lh5Match>* t) { EncodeLH5(s, t); }, data, key, budget);
  const Run trie = RunEncoder(test::EncodeLH5WithTrie, data, key, budget);
  EXPECT_TRUE(ours.matches == trie.matches) << FirstDifference(ours.matches, trie.matches);
  // One insertion for each byte and one past the last.
  if (!ours.ranOutOfBudget) {
    EXPECT_EQ(ours.matches.size(), data.size() + 1);
  }
  EXPECT_EQ(ours.ranOutOfBudget, trie.ranOutOfBudget);
  EXPECT_TRUE(ours.body == trie.body) << "bodies of " << ours.body.size() << " and " << trie.body.size() << " bytes";
}

// Letters from a small alphabet: many equally long matches, where which
// source the finder names is most often put to the test.
std::string SmallAlphabet(size_t n, unsigned letters, uint32_t seed) {
  std::mt19937 rng(seed);
  std::string s(n, '\0');
  for (auto& c : s) c = static_cast<char>('a' + rng() % letters);
  return s;
}

// Pieces of one text copied at random with the odd random byte between:
// matches of every length, many of them reaching far back.
std::string Pieces(size_t n, uint32_t seed) {
  std::mt19937 rng(seed);
  const std::string source = Words(600, seed);
  std::string s;
  while (s.size() < n) {
    s += source.substr(rng() % 400, rng() % 200);
    if (rng() % 3 == 0) s += static_cast<char>(rng());
  }
  s.resize(n);
  return s;
}

// Runs of one byte of every length up to 600, so that 256-byte matches
// replace leaves and runs end just past, at and before the cap.
std::string Runs(size_t n, uint32_t seed) {
  std::mt19937 rng(seed);
  std::string s;
  while (s.size() < n) s += std::string(rng() % 600 + 1, "ab \0"[rng() % 4]);
  s.resize(n);
  return s;
}

TEST(Lh5MatchFinder, AgreesWithTheTrieOnEveryKindOfInput) {
  const struct {
    const char* name;
    std::string data;
  } cases[] = {
      {"one byte", "x"},
      {"short text", "abc_bcdef_abcdef"},
      {"one repeated byte", std::string(70000, 'a')},
      {"zero bytes", std::string(20000, '\0')},
      {"text", Words(100000, 1)},
      {"random bytes", test::RandomBytes(30000, 2)},
      {"two letters", SmallAlphabet(60000, 2, 3)},
      {"four letters", SmallAlphabet(60000, 4, 4)},
      {"pieces", Pieces(120000, 5)},
      {"runs", Runs(90000, 6)},
      {"period 7", [] {
         std::string s(50000, '\0');
         for (size_t i = 0; i < s.size(); ++i) s[i] = "abcabdx"[i % 7];
         return s;
       }()},
      // The data ends inside a long match, in the first window and after moves.
      {"ends inside a match", Words(3000, 7) + Words(3000, 7).substr(0, 2000)},
      {"ends inside a long match", Words(20000, 8) + Words(20000, 8).substr(0, 9000)},
      {"ends inside a run", Words(500, 9) + std::string(300, 'z')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectSameAsTrie(c.data);
  }
}

TEST(Lh5MatchFinder, AgreesWithTheTrieAroundTheBuffersMoves) {
  // The first move comes after 7936 positions, then every 8192; the
  // lookahead past the data is spaces in the first read, and a 0 and stale
  // bytes after a move.
  for (size_t size : {255u, 256u, 257u, 7935u, 7936u, 7937u, 8191u, 8192u, 8193u, 8447u, 8448u, 8449u, 16127u,
                      16128u, 16129u, 16384u, 16640u, 24320u, 24321u, 40000u}) {
    SCOPED_TRACE(size);
    ExpectSameAsTrie(Pieces(size, static_cast<uint32_t>(size)));
    ExpectSameAsTrie(Runs(size, static_cast<uint32_t>(size)));
    ExpectSameAsTrie(std::string(size, ' '));
  }
}

TEST(Lh5MatchFinder, AgreesWithTheTrieUnderAKeyAndWhenTheBudgetRunsOut) {
  const std::string text = Words(50000, 10);
  ExpectSameAsTrie(text, 0x0A0B0C0D);
  const std::string random = test::RandomBytes(20000, 11);
  for (int32_t budget : {0, 1, 100, 5000, 19979}) {
    SCOPED_TRACE(budget);
    ExpectSameAsTrie(random, 0, budget);
    ExpectSameAsTrie(text, -559038737, budget);
  }
}

}  // namespace
}  // namespace vx
