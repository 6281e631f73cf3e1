// SPDX-License-Identifier: MIT
// lh5_finder_fuzzer.cpp - the LH5 match finder against brute force, and both
// parses of the encoder through the decoder.
//
// The finder must report only real matches (the bytes stand that far back,
// within the window and the data, 3 to 256 long), in rising length and
// distance; where a search says it was complete, exactly the matches of
// four bytes or more that the window holds (tests/support/lh5_match_reference.h).
// Without limits every search must be complete. Each parse's body must
// decode to the input.
//
// The first byte steers: bits 0-1 the walk (every match at each position,
// the longest at each, or the longest with the positions it covers
// skipped), bit 2 the lazy parse's limits instead of none, bit 3 stretches
// the rest to a long input (copies of it, each with one byte changed, of
// 4 KiB and 1 KiB more for each step of the top four bits), so that short
// inputs reach long matches, the window's edge and the buffer's moves.
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "compress/lh5_decoder.h"
#include "compress/lh5_encoder.h"
#include "compress/lh5_format.h"
#include "compress/packer_state.h"
#include "platform/streams.h"
#include "tests/support/lh5_match_reference.h"

namespace {

std::string Stretch(const std::string& piece, size_t target) {
  if (piece.empty()) return piece;
  std::string s;
  for (size_t copy = 0; s.size() < target; ++copy) {
    std::string next = piece;
    next[(copy * 7919) % next.size()] ^= static_cast<char>(copy | 1);
    s += next;
  }
  s.resize(target);
  return s;
}

// One pass of a codec from input to the returned bytes.
template <typename Codec>
std::string RunPass(const std::string& input, Codec codec) {
  vx::TMemoryStream source;
  source.Write(input.data(), static_cast<int64_t>(input.size()));
  source.SetPosition(0);
  vx::TMemoryStream dest;
  vx::TPackerState state;
  state.BeginPass(source, dest, static_cast<int32_t>(input.size()), INT32_MAX);
  codec(state);
  state.FlushOutput();
  state.EndPass();
  return dest.AsString();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t control = data[0];
  std::string input(reinterpret_cast<const char*>(data) + 1, size - 1);
  if ((control & 8) != 0) input = Stretch(input, 4096u + 1024u * (control >> 4));
  if (input.size() > 40000) return 0;

  const auto walk = static_cast<vx::test::FinderWalk>((control & 3) % 3);
  const bool limited = (control & 4) != 0;
  const auto reference = vx::test::MatchStaircases(input, vx::lh5::kMinMatch + 1);
  const std::string fault =
      limited ? vx::test::CheckFinder(input, reference, 128, 96, walk, false)
              : vx::test::CheckFinder(input, reference, INT_MAX, vx::lh5::kMaxMatch, walk, true);
  if (!fault.empty()) std::abort();

  for (const vx::Lh5Parse parse : {vx::Lh5Parse::Lazy, vx::Lh5Parse::Best}) {
    const std::string body = RunPass(input, [parse](vx::TPackerState& s) { vx::EncodeLH5(s, parse); });
    const auto size32 = static_cast<int32_t>(input.size());
    const std::string output = RunPass(body, [size32](vx::TPackerState& s) { vx::DecodeLH5(s, size32); });
    if (output != input) std::abort();
  }
  return 0;
}
