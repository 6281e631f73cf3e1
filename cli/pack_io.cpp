// SPDX-License-Identifier: MIT
// pack_io.cpp - the options and the one input-to-output pass that pack and unpack share.
#include "cli/pack_io.h"

#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "cli/progress_bar.h"
#include "compress/packer_format.h"
#include "compress/stream_packer.h"
#include "platform/exceptions.h"
#include "platform/output_file.h"
#include "platform/streams.h"

namespace vx::cli::packio {

int32_t ParseKey(const std::string& text) {
  const auto bad = [&text] {
    return UsageError("invalid key " + Quoted(text) + ": expected a signed 32-bit number, decimal or 0x hex");
  };
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    if (text.size() > 10) throw bad();
    uint32_t value = 0;
    const auto [end, ec] = std::from_chars(text.data() + 2, text.data() + text.size(), value, 16);
    if (ec != std::errc() || end != text.data() + text.size()) throw bad();
    return static_cast<int32_t>(value);
  }
  const char* begin = text.data() + (!text.empty() && text[0] == '+' ? 1 : 0);
  int64_t value = 0;
  const auto [end, ec] = std::from_chars(begin, text.data() + text.size(), value, 10);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < INT32_MIN ||
      value > INT32_MAX)
    throw bad();
  return static_cast<int32_t>(value);
}

Options OptionsOf(const ParsedArgs& args) {
  Options options;
  if (const std::string* key = args.Value("key")) options.key = ParseKey(*key);
  options.force = args.Has("force");
  options.best = args.Has("best");
  if (const std::string* method = args.Value("method")) {
    options.method = *method;
    if (options.method != "non" && options.method != "lh5")
      throw UsageError("unknown method " + Quoted(options.method) + ": expected non or lh5");
  }
  if (args.Operands().size() != 2) throw UsageError("expected IN and OUT");
  options.in = args.Operands()[0];
  options.out = args.Operands()[1];
  return options;
}

namespace {

// The input, whole: a file, or standard input for "-", gathered into an
// unnamed temporary file so that it has a size and can be read again.
std::unique_ptr<TFileStream> OpenInput(const std::string& name, Streams& io) {
  if (name != "-") return std::make_unique<TFileStream>(name, TFileStream::Mode::OpenRead);
  std::unique_ptr<TFileStream> spool = TFileStream::Temporary("standard input");
  std::vector<char> chunk(1 << 16);
  while (io.in.read(chunk.data(), static_cast<std::streamsize>(chunk.size())) || io.in.gcount() > 0)
    spool->WriteBuffer(chunk.data(), io.in.gcount());
  if (io.in.bad()) throw EReadError("Cannot read standard input");
  spool->SetPosition(0);
  return spool;
}

// A new OUT takes the permission bits of a regular input file, as gzip does.
std::optional<unsigned> InputMode(const std::string& name) {
  struct stat st = {};
  if (name == "-" || stat(name.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return st.st_mode & 0777;
}

// The output: standard output for "-", gathered first and written only once
// the work is done; else a file put in place on Commit. Without a Commit
// nothing of OUT is touched.
class Output {
 public:
  Output(const Options& options, Streams& io) : io_(io) {
    if (options.out == "-") {
      spool_ = TFileStream::Temporary("standard output");
      return;
    }
    TOutputFileOptions fileOptions;
    fileOptions.ReplaceExisting = options.force;
    fileOptions.ExistsHint = " (use -f to replace it)";
    fileOptions.NewFileMode = InputMode(options.in);
    if (options.in != "-") fileOptions.InputFile = options.in;
    file_ = std::make_unique<TOutputFile>(options.out, fileOptions);
  }

  TStream& Stream() { return file_ ? file_->Stream() : *spool_; }

  void Commit() {
    if (file_) {
      file_->Commit();
      return;
    }
    spool_->SetPosition(0);
    std::vector<char> chunk(1 << 16);
    for (;;) {
      const int64_t n = spool_->Read(chunk.data(), static_cast<int64_t>(chunk.size()));
      if (n == 0) break;
      io_.out.write(chunk.data(), static_cast<std::streamsize>(n));
      CheckOutput(io_);
    }
    io_.out.flush();
    CheckOutput(io_);
  }

 private:
  Streams& io_;
  std::unique_ptr<TFileStream> spool_;
  std::unique_ptr<TOutputFile> file_;
};

}  // namespace

int RunPass(const Options& options, Streams& io, Direction direction) {
  const bool pack = direction == Direction::Pack;
  if (pack && options.out == "-" && io.outIsTerminal && !options.force)
    throw std::runtime_error("refusing to write packed data to a terminal; use -f to force");
  const std::unique_ptr<TFileStream> input = OpenInput(options.in, io);
  // The component takes anything without a header as plain data, but pack
  // never writes such a stream of 21 bytes or more.
  if (!pack && input->Size() >= kHeaderSize && !BeginsWithMagic(*input))
    throw std::runtime_error("not a packed stream: " + input->Name());

  Output output(options, io);
  {
    ProgressBar bar(io, pack ? "packing" : "unpacking", ProgressBar::Figure::kAligned);
    TStreamPacker packer;
    packer.Key = options.key;
    packer.HeaderOnStoredCopy = true;
    packer.StrictChecks = true;
    packer.BestParse = options.best;
    packer.OnShowProgress = bar.PackerHandler();
    if (pack) {
      packer.CompressStream(output.Stream(), *input,
                            options.method == "non" ? CompressionMethod::NON : CompressionMethod::LH5);
    } else {
      try {
        packer.ExpandStream(output.Stream(), *input);
      } catch (const EInvalidHeaderArchiveType&) {
        throw std::runtime_error("cannot unpack " + input->Name() +
                                 ": its header marks a multi-file archive, which unpack does not expand");
      }
    }
  }
  output.Commit();
  return 0;
}

}  // namespace vx::cli::packio
