// pack_command.cpp - "vorlandix-cli pack": a file behind the packed stream
// header, stored or with LH5, optionally under a key.
#include "cli/commands.h"
#include "cli/pack_io.h"
#include "compress/stream_packer.h"

namespace vx::cli {

int RunPackCommand(const Args& args, Streams& io) {
  const packio::Options options = packio::ParseOptions(args, true);
  const CompressionMethod method = options.method == "non" ? CompressionMethod::NON : CompressionMethod::LH5;
  return packio::RunPass(options, io, "packing", [method](TStreamPacker& packer, TStream& out, TStream& in) {
    packer.CompressStream(out, in, method);
  });
}

}  // namespace vx::cli
