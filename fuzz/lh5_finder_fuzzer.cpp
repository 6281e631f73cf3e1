// SPDX-License-Identifier: MIT
// lh5_finder_fuzzer.cpp - the LH5 encoder against the trie encoder it is held
// to: for any input the same match at every position and the same body,
// also under a key and when the output budget runs out.
//
// The first byte steers: bit 0 a key, bit 1 a small budget, bit 2 stretches
// the rest to a long input (copies of it, each with one byte changed, up to
// 4 KiB times the top four bits), so that short inputs reach matches of
// every length and the buffer's moves.
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "compress/lh5_encoder.h"
#include "compress/packer_errors.h"
#include "compress/packer_state.h"
#include "platform/streams.h"
#include "tests/support/lh5_trie_encoder.h"

namespace {

struct Run {
  std::string body;
  std::vector<vx::Lh5Match> matches;
  bool ranOutOfBudget = false;
};

template <typename Encode>
Run RunEncoder(Encode encode, const std::string& data, int32_t key, int32_t budget) {
  Run run;
  vx::TMemoryStream source;
  source.Write(data.data(), static_cast<int64_t>(data.size()));
  source.SetPosition(0);
  vx::TMemoryStream dest;
  vx::TPackerState state;
  state.BeginPass(source, dest, static_cast<int32_t>(data.size()), budget);
  if (key != 0) {
    state.SetKey(key);
    state.CipherOutput = true;
  }
  try {
    encode(state, &run.matches);
  } catch (const vx::EUnableToCompress&) {
    run.ranOutOfBudget = true;
  }
  state.FlushOutput();
  state.EndPass();
  run.body = dest.AsString();
  return run;
}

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t control = data[0];
  std::string input(reinterpret_cast<const char*>(data) + 1, size - 1);
  if ((control & 4) != 0) input = Stretch(input, 4096u * (1u + (control >> 4)));
  const int32_t key = (control & 1) != 0 ? 0x5EED1234 : 0;
  const int32_t budget = (control & 2) != 0 ? static_cast<int32_t>(input.size() / 3) : INT32_MAX;

  const Run ours = RunEncoder([](vx::TPackerState& s, std::vector<vx::Lh5Match>* t) { vx::EncodeLH5(s, t); }, input,
                              key, budget);
  const Run trie = RunEncoder(vx::test::EncodeLH5WithTrie, input, key, budget);
  if (ours.matches != trie.matches || ours.body != trie.body || ours.ranOutOfBudget != trie.ranOutOfBudget) {
    std::abort();
  }
  return 0;
}
