// SPDX-License-Identifier: MIT
// main.cpp - entry of vorlandix-cli.
//
// Standard output goes through a buffer of our own over descriptor 1, so
// that the system's reason for a failed write (a full disk, a closed pipe)
// is kept for the message instead of being lost in the stream's state.
#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <streambuf>

#include "cli/commands.h"
#include "platform/output_file.h"

namespace {

class DescriptorOutput : public std::streambuf {
 public:
  explicit DescriptorOutput(int fd) : fd_(fd) { setp(buffer_, buffer_ + sizeof buffer_); }
  ~DescriptorOutput() override { Drain(); }
  int Error() const { return error_; }

 protected:
  int_type overflow(int_type ch) override {
    if (!Drain()) return traits_type::eof();
    if (!traits_type::eq_int_type(ch, traits_type::eof())) {
      *pptr() = traits_type::to_char_type(ch);
      pbump(1);
    }
    return traits_type::not_eof(ch);
  }
  int sync() override { return Drain() ? 0 : -1; }

 private:
  bool Drain() {
    const char* from = pbase();
    while (error_ == 0 && from < pptr()) {
      const ssize_t n = write(fd_, from, static_cast<size_t>(pptr() - from));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        error_ = n < 0 ? errno : ENOSPC;
        break;
      }
      from += n;
    }
    setp(buffer_, buffer_ + sizeof buffer_);
    return error_ == 0;
  }

  int fd_;
  int error_ = 0;
  char buffer_[1 << 16];
};

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  vx::TOutputFile::RemoveTemporaryFilesOnSignals();
  DescriptorOutput standardOutput(STDOUT_FILENO);
  std::ostream out(&standardOutput);
  vx::cli::Streams io{std::cin, out, std::cerr, isatty(STDERR_FILENO) != 0, isatty(STDOUT_FILENO) != 0,
                      [&standardOutput] { return standardOutput.Error(); }};
  return vx::cli::RunCli(vx::cli::Args(argv + 1, argv + argc), io);
}
