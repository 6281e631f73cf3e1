/*
 * Writes a file through a temporary beside it, named FINAL.XXXXXX by mkstemp: the constructor
 * creates it with the mode a new file would get and opens a stream on it, the caller writes
 * through Stream, and Commit flushes it and renames it over the final name. Until Commit succeeds,
 * the destructor removes the temporary, so the final file keeps its old content.
 */
#include "platform/replacement_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/exceptions.h"

namespace vx {

TReplacementFile::TReplacementFile(const std::string& fileName) : fileName_(fileName) {
  std::string pattern = fileName + ".XXXXXX";
  const int fd = mkstemp(pattern.data());
  if (fd < 0) throw EFCreateError("Cannot create file " + fileName);
  tempName_ = pattern;
  // mkstemp makes the file private; give it the mode a new file would get.
  const mode_t mask = umask(0);
  umask(mask);
  fchmod(fd, 0666 & ~mask);
  close(fd);
  try {
    stream_ = std::make_unique<TFileStream>(tempName_, TFileStream::Mode::Create);
  } catch (...) {
    std::remove(tempName_.c_str());
    throw EFCreateError("Cannot create file " + fileName);
  }
}

TReplacementFile::~TReplacementFile() {
  stream_.reset();
  if (!tempName_.empty()) std::remove(tempName_.c_str());
}

void TReplacementFile::Commit() {
  stream_->Flush();
  stream_.reset();
  if (std::rename(tempName_.c_str(), fileName_.c_str()) != 0)
    throw EFCreateError("Cannot create file " + fileName_);
  // Cleared so that the destructor no longer removes what is now the final file.
  tempName_.clear();
}

}  // namespace vx
