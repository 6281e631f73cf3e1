// unpack_command.cpp - "vorlandix-cli unpack": a packed stream back to the
// bytes it was made from, with every check of the container.
#include "cli/commands.h"
#include "cli/pack_io.h"
#include "compress/stream_packer.h"

namespace vx::cli {

int RunUnpackCommand(const Args& args, Streams& io) {
  const packio::Options options = packio::ParseOptions(args, false);
  return packio::RunPass(options, io, "unpacking", [](TStreamPacker& packer, TStream& out, TStream& in) {
    packer.ExpandStream(out, in);
  });
}

}  // namespace vx::cli
