// SPDX-License-Identifier: MIT
// packer_state.h - the working state of one pass of the stream packer, and
// the buffered byte routines through which the codecs read and write.
//
// The codecs see single bytes; the streams see blocks of kIoBufferSize.
// ReadInputByte and WriteOutputByte are inline so that the codec loops pay a
// compare and a store per byte; refills, flushes and progress reports live
// out of line in packer_state.cpp.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "compress/packer_format.h"
#include "platform/streams.h"

namespace vx {

// A handler may set PercentageDone to -1 to cancel the pass.
using TShowProgressEvent = std::function<void(int32_t& PercentageDone)>;

class TPackerState {
 public:
  TStream* Source = nullptr;
  TStream* Dest = nullptr;

  std::unique_ptr<unsigned char[]> InputBuffer;
  int32_t InputPos = 0;
  int32_t InputEnd = 0;
  int32_t InputRemaining = 0;  // bytes not yet requested from Source
  int32_t BytesRead = 0;       // for progress reports
  bool EndOfInput = false;

  std::unique_ptr<unsigned char[]> OutputBuffer;
  int32_t OutputPos = 0;

  uint32_t InputSum = 0;   // of the bytes as read, before deciphering
  uint32_t OutputSum = 0;  // of the bytes as stored, after enciphering
  int32_t OutputCount = 0;
  int32_t OutputBudget = 0;

  bool CipherInput = false;
  bool CipherOutput = false;
  uint8_t KeyBytes[4] = {0, 0, 0, 0};
  uint16_t KeyIndex = 0;

  TShowProgressEvent OnShowProgress;

  // Takes the two I/O buffers and resets the byte routines for a pass.
  void BeginPass(TStream& source, TStream& dest, int32_t inputSize, int32_t outputBudget);
  // Writes what the output buffer holds to Dest and empties it.
  void FlushOutput();
  // Reads the next block of the input into the buffer; false at the end of
  // the input (EndOfInput is then set). Reports progress when asked to.
  bool RefillInput();
  // Releases the two buffers; safe to call more than once.
  void EndPass();
  void SetKey(int32_t key);
};

[[noreturn]] void RaiseUnableToCompress();

inline uint8_t CipherByte(TPackerState& state, uint8_t byte) {
  byte ^= state.KeyBytes[state.KeyIndex];
  state.KeyIndex = static_cast<uint16_t>((state.KeyIndex + 1) & 3);
  return byte;
}

// The next input byte, or 0 with EndOfInput set when the input is used up.
inline uint8_t ReadInputByte(TPackerState& state) {
  if (state.InputPos >= state.InputEnd && !state.RefillInput()) return 0;
  uint8_t byte = state.InputBuffer[state.InputPos++];
  state.InputSum += byte;
  if (state.CipherInput) byte = CipherByte(state, byte);
  return byte;
}

// Appends one output byte; raises EUnableToCompress past the budget.
inline void WriteOutputByte(TPackerState& state, uint8_t byte) {
  if (state.OutputBudget <= 0) RaiseUnableToCompress();
  --state.OutputBudget;
  if (state.OutputPos == kIoBufferSize) state.FlushOutput();
  if (state.CipherOutput) byte = CipherByte(state, byte);
  state.OutputBuffer[state.OutputPos++] = byte;
  state.OutputSum += byte;
  ++state.OutputCount;
}

// Truncating percentage a of b in the packer's 32-bit arithmetic, arranged so
// that large sizes do not overflow. Returns 0 for b of 0 or below.
inline int32_t PercentOf(int64_t a, int64_t b) {
  if (b <= 0) return 0;
  if (b > 100000) return static_cast<int32_t>(a / (b / 100));
  return static_cast<int32_t>(a * 100 / b);
}

}  // namespace vx
