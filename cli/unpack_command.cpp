// unpack_command.cpp - "vorlandix-cli unpack": a packed stream back to the
// bytes it was made from, with every check of the container.
#include "cli/commands.h"
#include "cli/pack_io.h"

namespace vx::cli {

int RunUnpackCommand(const Args& args, Streams& io) {
  return packio::RunPass(packio::ParseOptions(args, false), io, packio::Direction::Unpack);
}

}  // namespace vx::cli
