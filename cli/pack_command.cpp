// pack_command.cpp - "vorlandix-cli pack": a file behind the packed stream
// header, stored or with LH5, optionally under a key.
#include "cli/commands.h"
#include "cli/pack_io.h"

namespace vx::cli {

int RunPackCommand(const Args& args, Streams& io) {
  return packio::RunPass(packio::ParseOptions(args, true), io, packio::Direction::Pack);
}

}  // namespace vx::cli
