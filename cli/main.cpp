// SPDX-License-Identifier: MIT
// main.cpp - entry of vorlandix-cli.
//
// Standard output goes through a buffer of our own over descriptor 1, so
// that the system's reason for a failed write (a full disk, a closed pipe)
// is kept for the message instead of being lost in the stream's state.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <streambuf>

#include "cli/commands.h"
#include "platform/output_file.h"

namespace {

// Descriptors 0 to 2 that the caller left closed would go to the first
// files the tool opens (a spool file would become standard output, and the
// output would go into it). Each is opened on /dev/null instead; returns
// whether standard output was closed.
bool OpenClosedStandardDescriptors() {
  bool outputClosed = false;
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // The lower ones are open, so the lowest free descriptor is this one.
    const int opened = open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    if (opened != fd && opened >= 0) close(opened);
    if (fd == STDOUT_FILENO) outputClosed = true;
  }
  return outputClosed;
}

class DescriptorOutput : public std::streambuf {
 public:
  // closed: the descriptor was closed at start-up; every write fails as it would have.
  DescriptorOutput(int fd, bool closed) : fd_(fd), error_(closed ? EBADF : 0) {
    setp(buffer_, buffer_ + sizeof buffer_);
  }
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
    // Nothing to write is no failure, also on a closed output: a run that
    // writes nothing there does not need it.
    if (pptr() == pbase()) return !failed_;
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
    failed_ = error_ != 0;
    return error_ == 0;
  }

  int fd_;
  int error_;
  bool failed_ = false;  // a write was asked for and did not happen
  char buffer_[1 << 16];
};

}  // namespace

int main(int argc, char** argv) {
  const bool outputClosed = OpenClosedStandardDescriptors();
  std::ios::sync_with_stdio(false);
  vx::TOutputFile::RemoveTemporaryFilesOnSignals();
  DescriptorOutput standardOutput(STDOUT_FILENO, outputClosed);
  std::ostream out(&standardOutput);
  vx::cli::Streams io{
      std::cin, out, std::cerr, isatty(STDERR_FILENO) != 0, isatty(STDOUT_FILENO) != 0, [&standardOutput] {
        return standardOutput.Error();
      }};
  return vx::cli::RunCli(vx::cli::Args(argv + 1, argv + argc), io);
}
