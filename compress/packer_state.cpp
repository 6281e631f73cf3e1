// SPDX-License-Identifier: MIT
// packer_state.cpp - the out-of-line halves of a pass's byte routines:
// taking and releasing the buffers, refilling the input, flushing the output.
#include "compress/packer_state.h"

#include <algorithm>

#include "compress/packer_errors.h"

namespace vx {

void TPackerState::BeginPass(TStream& source, TStream& dest, int32_t inputSize, int32_t outputBudget) {
  Source = &source;
  Dest = &dest;
  InputBuffer = std::make_unique<unsigned char[]>(kIoBufferSize);
  OutputBuffer = std::make_unique<unsigned char[]>(kIoBufferSize);
  InputPos = InputEnd = 0;
  InputRemaining = std::max<int32_t>(inputSize, 0);
  BytesRead = 0;
  EndOfInput = false;
  OutputPos = 0;
  InputSum = OutputSum = 0;
  OutputCount = 0;
  OutputBudget = outputBudget;
  CipherInput = CipherOutput = false;
  KeyIndex = 0;
}

void TPackerState::FlushOutput() {
  if (OutputPos > 0) Dest->WriteBuffer(OutputBuffer.get(), OutputPos);
  OutputPos = 0;
}

void TPackerState::EndPass() {
  InputBuffer.reset();
  OutputBuffer.reset();
  InputPos = InputEnd = OutputPos = 0;
  Source = Dest = nullptr;
}

void TPackerState::SetKey(int32_t key) {
  const auto k = static_cast<uint32_t>(key);
  for (int i = 0; i < 4; ++i) KeyBytes[i] = static_cast<uint8_t>(k >> (8 * i));
  KeyIndex = 0;
}

bool TPackerState::RefillInput() {
  EndOfInput = true;
  if (InputRemaining <= 0) return false;
  const int32_t request = std::min(kIoBufferSize, InputRemaining);
  const int64_t got = Source->Read(InputBuffer.get(), request);
  if (got <= 0) return false;
  const auto n = static_cast<int32_t>(got);
  InputRemaining -= n;
  InputPos = 0;
  InputEnd = n;
  if (OnShowProgress) {
    BytesRead += n;
    int32_t percent = PercentOf(BytesRead, int64_t{BytesRead} + InputRemaining);
    OnShowProgress(percent);
    if (percent == -1) throw EPackerCancelled();
  }
  // Windows gave up the time slice here; a Linux thread has nothing to gain from it.
  EndOfInput = false;
  return true;
}

void RaiseUnableToCompress() { throw EUnableToCompress(); }

}  // namespace vx
