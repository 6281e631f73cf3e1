// unpack_command.cpp - "vorlandix-cli unpack": a packed stream back to the
// bytes it was made from, with every check of the container.
#include "cli/commands.h"
#include "cli/pack_io.h"
#include "compress/stream_packer.h"

namespace vx::cli {

int RunUnpackCommand(const Args& args, Streams& io) {
  const packio::Options options = packio::ParseOptions(args, false);
  const std::unique_ptr<TStream> input = packio::OpenInput(options.in, io);
  packio::Output output(options.out, io);
  packio::ProgressBar bar(io, "unpacking");
  TStreamPacker packer;
  packer.Key = options.key;
  packer.OnShowProgress = bar.Handler();
  try {
    packer.ExpandStream(output.Stream(), *input);
  } catch (...) {
    bar.Finish();
    throw;
  }
  bar.Finish();
  output.Commit();
  return 0;
}

}  // namespace vx::cli
