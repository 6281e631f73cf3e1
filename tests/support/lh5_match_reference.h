// SPDX-License-Identifier: MIT
// lh5_match_reference.h - the matches of the LH5 window found by brute force,
// the plain reference that the hash-chain match finder is held to.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "compress/lh5_format.h"
#include "compress/lh5_match_finder.h"
#include "platform/streams.h"

namespace vx::test {

// For every position of data, the matches of at least minLength bytes (cut
// at 256 and at the data's end) that are longer than every nearer one,
// nearest first: the staircase that a complete search reports. Distance by
// distance, the length at every position is counted back from the end, so
// the whole takes one pass over the data for each distance of the window.
inline std::vector<std::vector<Lh5Match>> MatchStaircases(const std::string& data, int minLength) {
  const int n = static_cast<int>(data.size());
  std::vector<std::vector<Lh5Match>> stairs(data.size());
  std::vector<int> longest(data.size(), minLength - 1);
  std::vector<int> run(data.size() + 1, 0);
  for (int d = 1; d <= std::min(lh5::kWindowSize, n - 1); ++d) {
    run[n] = 0;
    for (int p = n - 1; p >= d; --p)
      run[p] = data[p] == data[p - d] ? std::min(run[p + 1] + 1, lh5::kMaxMatch) : 0;
    for (int p = d; p < n; ++p) {
      if (run[p] > longest[p]) {
        longest[p] = run[p];
        stairs[p].push_back({static_cast<uint16_t>(run[p]), static_cast<uint16_t>(d)});
      }
    }
  }
  return stairs;
}

// Whether match is a real one at position p of data: its bytes stand
// Distance bytes back, within the window and the data, and it is 3 to 256
// bytes long.
inline bool MatchHolds(const std::string& data, size_t p, Lh5Match match) {
  if (match.Length < lh5::kMinMatch || match.Length > lh5::kMaxMatch) return false;
  if (match.Distance < 1 || match.Distance > lh5::kWindowSize || match.Distance > p) return false;
  if (p + match.Length > data.size()) return false;
  return data.compare(p, match.Length, data, p - match.Distance, match.Length) == 0;
}

// How a finder is walked over the data: a search for every match at each
// position; a search for the longest at each position; or the longest, and
// the positions it covers skipped, as a greedy parse goes.
enum class FinderWalk { All, Longest, SkipMatches };

// Walks a finder with the given limits over data and holds each answer to
// the reference: every match it reports is real, the matches of one search
// grow in length and distance, and a complete search reports exactly the
// staircase of matches of four bytes or more (the chains hold four-byte
// hashes); a three-byte match is reported where it is the newest of its
// hash, never in place of a longer one. Returns what went wrong, or an empty
// string. reference: MatchStaircases(data, 4). mustBeComplete: the limits
// are loose enough that every search is.
inline std::string CheckFinder(const std::string& data, const std::vector<std::vector<Lh5Match>>& reference,
                               int chainLimit, int niceLength, FinderWalk walk, bool mustBeComplete) {
  TMemoryStream source;
  source.Write(data.data(), static_cast<int64_t>(data.size()));
  source.SetPosition(0);
  TMemoryStream sink;
  TPackerState state;
  state.BeginPass(source, sink, static_cast<int32_t>(data.size()), INT32_MAX);
  Lh5MatchFinder finder(state, chainLimit, niceLength);
  Lh5Match found[lh5::kMaxMatch];
  std::string fault;
  size_t p = 0;
  while (fault.empty() && finder.Lookahead() > 0) {
    const auto at = [&p](const std::string& what) { return "position " + std::to_string(p) + ": " + what; };
    if (finder.Position() != static_cast<int64_t>(p))
      return at("the finder is at " + std::to_string(finder.Position()));
    if (finder.Current() != static_cast<uint8_t>(data[p])) return at("wrong current byte");
    int n = 0;
    if (walk == FinderWalk::All) {
      n = finder.FindAllAndAdvance(found);
    } else {
      found[0] = finder.FindAndAdvance();
      n = found[0].Length != 0 ? 1 : 0;
      if (n == 0 && found[0].Distance != 0) return at("no match with a distance");
    }
    const bool complete = finder.LastSearchComplete();
    if (mustBeComplete && !complete) return at("search cut short");
    for (int i = 0; i < n; ++i) {
      if (!MatchHolds(data, p, found[i]))
        return at("false match " + std::to_string(found[i].Length) + "@" + std::to_string(found[i].Distance));
      if (i > 0 && (found[i].Length <= found[i - 1].Length || found[i].Distance <= found[i - 1].Distance))
        return at("matches out of order");
    }
    if (complete) {
      const std::vector<Lh5Match>& want = reference[p];
      std::vector<Lh5Match> got(found, found + n);
      if (!got.empty() && got.front().Length == lh5::kMinMatch) got.erase(got.begin());
      if (walk != FinderWalk::All && !want.empty()) {
        if (got.size() != 1 || !(got[0] == want.back())) return at("not the nearest longest match");
      } else if (got != want) {
        return at("not the staircase of longer matches");
      }
    }
    ++p;
    if (walk == FinderWalk::SkipMatches && n > 0) {
      finder.SkipAndAdvance(found[n - 1].Length - 1);
      p += found[n - 1].Length - 1;
    }
  }
  if (fault.empty() && p != data.size()) return "the finder ended at " + std::to_string(p);
  state.EndPass();
  return fault;
}

}  // namespace vx::test
