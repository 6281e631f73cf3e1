// pack_io.h - what "pack" and "unpack" share: their options, the input
// stream, an output written beside its final name and renamed into place
// only on success, and the progress bar on a terminal.
#pragma once

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>

#include "cli/commands.h"
#include "compress/packer_state.h"
#include "compress/stream_packer.h"
#include "platform/exceptions.h"
#include "platform/replacement_file.h"
#include "platform/streams.h"

namespace vx::cli::packio {

struct Options {
  int32_t key = 0;
  std::string method = "lh5";
  std::string in;
  std::string out;
};

// K is a signed 32-bit number in decimal, or up to eight hex digits after 0x
// (taken as the key's bit pattern).
inline int32_t ParseKey(const std::string& text) {
  const auto bad = [&text] {
    return UsageError("invalid key '" + text + "': expected a signed 32-bit number, decimal or 0x hex");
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

inline Options ParseOptions(const Args& args, bool acceptsMethod) {
  Options options;
  std::vector<std::string> positional;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw UsageError("option '" + arg + "' needs a value");
      return args[++i];
    };
    if (arg == "--key") {
      options.key = ParseKey(value());
    } else if (arg == "--method" && acceptsMethod) {
      options.method = value();
      if (options.method != "non" && options.method != "lh5")
        throw UsageError("unknown method '" + options.method + "': expected non or lh5");
    } else if (arg.size() > 1 && arg[0] == '-') {
      throw UsageError("unknown option '" + arg + "'");
    } else {
      positional.push_back(arg);
    }
  }
  if (positional.size() != 2) throw UsageError("expected IN and OUT");
  options.in = positional[0];
  options.out = positional[1];
  return options;
}

// The input: a file, or all of standard input for "-".
inline std::unique_ptr<TStream> OpenInput(const std::string& name, Streams& io) {
  if (name != "-") return std::make_unique<TFileStream>(name, TFileStream::Mode::OpenRead);
  auto memory = std::make_unique<TMemoryStream>();
  const std::string data((std::istreambuf_iterator<char>(io.in)), std::istreambuf_iterator<char>());
  memory->Write(data.data(), static_cast<int64_t>(data.size()));
  memory->SetPosition(0);
  return memory;
}

// The output: standard output for "-" (written only once the work is done),
// else a replacement file beside OUT that replaces OUT on Commit. Without a
// Commit OUT is never touched.
class Output {
 public:
  Output(const std::string& name, Streams& io) : io_(io) {
    if (name == "-") {
      memory_ = std::make_unique<TMemoryStream>();
    } else {
      file_ = std::make_unique<TReplacementFile>(name);
    }
  }
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;

  TStream& Stream() { return file_ ? file_->Stream() : *memory_; }

  void Commit() {
    if (file_) {
      file_->Commit();
      return;
    }
    const std::string data = memory_->AsString();
    io_.out.write(data.data(), static_cast<std::streamsize>(data.size()));
    io_.out.flush();
    if (!io_.out) throw EWriteError("Cannot write to standard output");
  }

 private:
  Streams& io_;
  std::unique_ptr<TMemoryStream> memory_;
  std::unique_ptr<TReplacementFile> file_;
};

// "\r[#########...........]  45%" on standard error, redrawn when the figure changes.
class ProgressBar {
 public:
  ProgressBar(Streams& io, const char* label) : io_(io), label_(label) {}
  ~ProgressBar() { Finish(); }
  ProgressBar(const ProgressBar&) = delete;
  ProgressBar& operator=(const ProgressBar&) = delete;

  TShowProgressEvent Handler() {
    if (!io_.errIsTerminal) return nullptr;
    return [this](int32_t& percent) { Draw(percent); };
  }
  // Ends the bar's line, so that whatever follows starts on its own.
  void Finish() {
    if (drawn_) io_.err << "\n" << std::flush;
    drawn_ = false;
  }

 private:
  void Draw(int32_t percent) {
    percent = std::max(0, std::min(100, percent));
    if (drawn_ && percent == last_) return;
    constexpr int kWidth = 30;
    const int filled = percent * kWidth / 100;
    io_.err << '\r' << label_ << " [" << std::string(filled, '#') << std::string(kWidth - filled, '.') << "] ";
    if (percent < 100) io_.err << ' ';
    if (percent < 10) io_.err << ' ';
    io_.err << percent << '%' << std::flush;
    drawn_ = true;
    last_ = percent;
  }

  Streams& io_;
  const char* label_;
  bool drawn_ = false;
  int32_t last_ = -1;
};

// The one pass of "pack" or "unpack": input and output opened, a packer with
// the key and the progress bar, the work, and the output committed only when
// the work succeeded.
template <typename Work>
int RunPass(const Options& options, Streams& io, const char* label, Work work) {
  const std::unique_ptr<TStream> input = OpenInput(options.in, io);
  Output output(options.out, io);
  {
    ProgressBar bar(io, label);
    TStreamPacker packer;
    packer.Key = options.key;
    packer.OnShowProgress = bar.Handler();
    work(packer, output.Stream(), *input);
  }
  output.Commit();
  return 0;
}

}  // namespace vx::cli::packio
