// SPDX-License-Identifier: MIT
// output_file.h - the one way the program writes an output file.
//
// A regular file, new or existing, is written to an unnamed file in the
// same folder (O_TMPFILE; where the file system has none, a short temporary
// name beside it, created with O_EXCL), flushed to the disk, and linked into
// place only on Commit, so a name of any length fits and a process killed
// on the way leaves nothing behind. Without ReplaceExisting the final step
// never replaces a file, not even one that appeared while the output was
// written (a link or a RENAME_NOREPLACE rename, which fail with "File
// exists"); with it the file is renamed over the final name. Without a
// Commit (an exception on the way, or one of SIGINT, SIGTERM and SIGHUP
// once RemoveTemporaryFilesOnSignals ran) any temporary name is removed and
// the final file is untouched. A symbolic link is followed: the file it
// points to is replaced and the link stays. An existing file keeps its
// permission bits, and its owner and group where the process may set them;
// a hard link to it keeps the old content, since a new file takes the name.
// An existing device or FIFO is never replaced: the output is gathered in
// an unnamed temporary file and written into it on Commit.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/exceptions.h"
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
  // The input the output is made from: a final name that leads to the same
  // file is refused, "force" or not, since the input is still being read.
  std::string InputFile;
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
  std::string tempName_;  // empty for an unnamed file
  bool replace_ = true;
  std::string existsHint_;
  int slot_ = -1;    // in the list the signal handler removes
  int device_ = -1;  // descriptor of an existing device or FIFO
  std::unique_ptr<TFileStream> stream_;

  EFCreateError CreateError(int error) const;
  void PutUnnamedInPlace();
  void PutNamedInPlace();
};

}  // namespace vx
