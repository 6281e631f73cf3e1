// SPDX-License-Identifier: MIT
// output_file.h - the one way the program writes an output file.
//
// A regular file, new or existing, is written to a temporary file beside it
// (created with O_EXCL and written through the descriptor that made it),
// flushed to the disk, and renamed over the final name only on Commit.
// Without a Commit (an exception on the way, or one of SIGINT, SIGTERM and
// SIGHUP once RemoveTemporaryFilesOnSignals ran) the temporary file is
// removed and the final file is untouched. A symbolic link is followed: the
// file it points to is replaced and the link stays. An existing file keeps
// its permission bits, and its owner and group where the process may set
// them; a hard link to it keeps the old content, since a new file takes the
// name. An existing device or FIFO is never replaced: the output is gathered
// in an unnamed temporary file and written into it on Commit.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/streams.h"

namespace vx {

struct TOutputFileOptions {
  // False: an existing regular file is refused (EFCreateError), as a
  // command-line tool does without its "force" option.
  bool ReplaceExisting = true;
  // Added to the message of that refusal, such as " (use -f to replace it)".
  std::string ExistsHint;
  // Permission bits of a new file; without them 0666 less the umask.
  std::optional<unsigned> NewFileMode;
};

class TOutputFile {
 public:
  // Raises EFCreateError "Cannot create file %s: <reason>" naming fileName.
  explicit TOutputFile(const std::string& fileName, const TOutputFileOptions& options = {});
  ~TOutputFile();
  TOutputFile(const TOutputFile&) = delete;
  TOutputFile& operator=(const TOutputFile&) = delete;

  TStream& Stream() { return *stream_; }
  // Puts the output in place; raises EWriteError / EFCreateError.
  void Commit();

  // Makes SIGINT, SIGTERM and SIGHUP remove every uncommitted temporary file
  // before the process ends by the signal as it would have without it.
  static void RemoveTemporaryFilesOnSignals();

 private:
  std::string fileName_;  // as given, for messages
  std::string target_;    // the file to replace, symbolic links followed
  std::string tempName_;
  int slot_ = -1;         // in the list the signal handler removes
  int device_ = -1;       // descriptor of an existing device or FIFO
  std::unique_ptr<TFileStream> stream_;
};

}  // namespace vx
