// replacement_file.h - writing a file so that a failure never leaves it
// half-written: the bytes go to a temporary file beside the final name, which
// replaces the final file only on Commit. Without a Commit (an exception on
// the way) the temporary file is removed and the final file is untouched.
#pragma once

#include <memory>
#include <string>

#include "platform/streams.h"

namespace vx {

class TReplacementFile {
 public:
  // Raises EFCreateError "Cannot create file %s" (naming the final file).
  explicit TReplacementFile(const std::string& fileName);
  ~TReplacementFile();
  TReplacementFile(const TReplacementFile&) = delete;
  TReplacementFile& operator=(const TReplacementFile&) = delete;

  TStream& Stream() { return *stream_; }
  // Flushes and renames into place; raises EWriteError / EFCreateError.
  void Commit();

 private:
  std::string fileName_;
  std::string tempName_;
  std::unique_ptr<TFileStream> stream_;
};

}  // namespace vx
