// SPDX-License-Identifier: MIT
// The hash-chain match finder held to brute force: with limits loose enough
// that every search is complete, exactly the matches the window holds; with
// the encoders' own limits, only real matches, and the right ones wherever
// a search says it was complete. On text, binary, runs, a small alphabet and
// inputs longer than the buffer, walked search by search and skipping as
// the parses do.
#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "compress_test_util.h"
#include "support/lh5_match_reference.h"

namespace vx {
namespace {

using test::FinderWalk;
using test::Words;

// Letters from a small alphabet: many equally long matches.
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

// Runs of one byte of every length up to 600: matches cut at 256.
std::string Runs(size_t n, uint32_t seed) {
  std::mt19937 rng(seed);
  std::string s;
  while (s.size() < n) s += std::string(rng() % 600 + 1, "ab \0"[rng() % 4]);
  s.resize(n);
  return s;
}

// A block that comes back 8190 to 8194 bytes later: at and past the window's edge.
std::string WindowEdge() {
  const std::string block = test::RandomBytes(300, 12);
  std::string s;
  for (size_t gap : {8190u, 8191u, 8192u, 8193u, 8194u}) s += block + test::RandomBytes(gap - 300, gap);
  return s + block;
}

struct FinderCase {
  const char* name;
  std::string data;
  std::vector<std::vector<Lh5Match>> reference;
  FinderCase(const char* n, std::string d)
      : name(n), data(std::move(d)), reference(test::MatchStaircases(data, 4)) {}
};

const std::vector<FinderCase>& Cases() {
  static const std::vector<FinderCase> cases = {
      {"empty", ""},
      {"one byte", "x"},
      {"three bytes", "aaa"},
      {"short text", "abc_bcdef_abcdef"},
      {"text", Words(30000, 1)},
      {"random bytes", test::RandomBytes(20000, 2)},
      {"two letters", SmallAlphabet(20000, 2, 3)},
      {"four letters", SmallAlphabet(20000, 4, 4)},
      {"pieces", Pieces(70000, 5)},  // past the 64 KiB buffer
      {"runs", Runs(20000, 6)},
      {"window edge", WindowEdge()},
  };
  return cases;
}

TEST(Lh5MatchFinder, UnlimitedSearchesReportExactlyTheWindowsMatches) {
  for (const FinderCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    for (FinderWalk walk : {FinderWalk::All, FinderWalk::Longest, FinderWalk::SkipMatches})
      EXPECT_EQ(test::CheckFinder(c.data, c.reference, INT_MAX, lh5::kMaxMatch, walk, true), "");
  }
}

TEST(Lh5MatchFinder, LimitedSearchesReportRealMatchesAndSayWhenTheyAreComplete) {
  // The lazy parse's limits, the best parse's, and a chain of one.
  for (const FinderCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(test::CheckFinder(c.data, c.reference, 128, 96, FinderWalk::SkipMatches, false), "");
    EXPECT_EQ(test::CheckFinder(c.data, c.reference, 256, lh5::kMaxMatch, FinderWalk::All, false), "");
    EXPECT_EQ(test::CheckFinder(c.data, c.reference, 1, 8, FinderWalk::Longest, false), "");
  }
}

}  // namespace
}  // namespace vx
