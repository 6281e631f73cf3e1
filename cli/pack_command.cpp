// pack_command.cpp - "vorlandix-cli pack": a file behind the packed stream
// header, stored or with LH5, optionally under a key.
#include "cli/commands.h"
#include "cli/pack_io.h"
#include "compress/stream_packer.h"

namespace vx::cli {

int RunPackCommand(const Args& args, Streams& io) {
  const packio::Options options = packio::ParseOptions(args, true);
  const CompressionMethod method = options.method == "non" ? CompressionMethod::NON : CompressionMethod::LH5;
  const std::unique_ptr<TStream> input = packio::OpenInput(options.in, io);
  packio::Output output(options.out, io);
  packio::ProgressBar bar(io, "packing");
  TStreamPacker packer;
  packer.Key = options.key;
  packer.OnShowProgress = bar.Handler();
  try {
    packer.CompressStream(output.Stream(), *input, method);
  } catch (...) {
    bar.Finish();
    throw;
  }
  bar.Finish();
  output.Commit();
  return 0;
}

}  // namespace vx::cli
