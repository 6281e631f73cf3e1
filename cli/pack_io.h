// SPDX-License-Identifier: MIT
// pack_io.h - what "pack" and "unpack" share: their options and the one pass
// from the input to an output that is put in place only on success.
#pragma once

#include <cstdint>
#include <string>

#include "cli/command_line.h"
#include "cli/commands.h"

namespace vx::cli::packio {

struct Options {
  int32_t key = 0;
  std::string method = "lh5";
  bool force = false;
  bool best = false;  // pack: the LH5 best parse
  std::string in;
  std::string out;
};

// K is a signed 32-bit number in decimal, or up to eight hex digits after 0x
// (taken as the key's bit pattern). Raises UsageError.
int32_t ParseKey(const std::string& text);

// The options and operands of a parsed pack or unpack call; raises UsageError.
Options OptionsOf(const ParsedArgs& args);

enum class Direction { Pack, Unpack };

// Reads IN ("-": standard input) whole, packs or unpacks it, and puts the
// result in OUT ("-": standard output) only when the work succeeded.
int RunPass(const Options& options, Streams& io, Direction direction);

}  // namespace vx::cli::packio
