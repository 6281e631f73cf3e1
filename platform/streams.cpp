// SPDX-License-Identifier: MIT
// streams.cpp - file and memory streams of bytes.
#include "platform/streams.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/exceptions.h"
#include "platform/large_pages.h"

namespace vx {

// Any stream that gives or takes fewer bytes than asked raises EReadError here and EWriteError in
// WriteBuffer below; a count of zero never touches the stream.
void TStream::ReadBuffer(void* buffer, int64_t count) {
  if (count != 0 && Read(buffer, count) != count) throw EReadError::ShortRead();
}

void TStream::WriteBuffer(const void* buffer, int64_t count) {
  if (count != 0 && Write(buffer, count) != count) throw EWriteError::ShortWrite();
}

// A count of zero means the whole source from its start, not nothing: the source is rewound first.
int64_t TStream::CopyFrom(TStream& source, int64_t count) {
  if (count == 0) {
    source.SetPosition(0);
    count = source.Size();
  }
  const int64_t total = count;
  unsigned char chunk[65536];
  // Copies in 64 KiB steps, so 150000 bytes go as 65536, 65536 and 18928; a source that ends early
  // raises EReadError through ReadBuffer.
  while (count > 0) {
    const int64_t n = std::min<int64_t>(count, sizeof chunk);
    source.ReadBuffer(chunk, n);
    WriteBuffer(chunk, n);
    count -= n;
  }
  return total;
}

namespace {

// Read and Seek of the streams that keep their bytes in memory.
int64_t ReadFromBytes(const unsigned char* bytes, int64_t size, int64_t& position, void* buffer,
                      int64_t count) {
  // Nothing is read at or past the end; with size 10, position 8 and count 5, two bytes are copied
  // and position becomes 10.
  if (count <= 0 || position >= size) return 0;
  const int64_t n = std::min(count, size - position);
  std::memcpy(buffer, bytes + position, static_cast<size_t>(n));
  position += n;
  return n;
}

int64_t SeekInBytes(int64_t size, int64_t& position, int64_t offset, TStream::Origin origin) {
  const int64_t base = origin == TStream::Origin::Beginning ? 0
                       : origin == TStream::Origin::Current ? position
                                                            : size;
  // Clamped at zero but not at size: from size 10, Seek(-4, End) gives 6, then Seek(-20, Current)
  // gives 0.
  position = std::max<int64_t>(0, base + offset);
  return position;
}

}  // namespace

// --- TMemoryStream ---------------------------------------------------------

int64_t TMemoryStream::Read(void* buffer, int64_t count) {
  return ReadFromBytes(data_.data(), Size(), position_, buffer, count);
}

int64_t TMemoryStream::Write(const void* buffer, int64_t count) {
  if (count <= 0) return 0;
  // Writing past the end grows the data; any gap between the old size and the position is filled
  // with zero bytes by resize.
  if (position_ + count > Size()) data_.resize(static_cast<size_t>(position_ + count));
  std::memcpy(data_.data() + position_, buffer, static_cast<size_t>(count));
  position_ += count;
  return count;
}

int64_t TMemoryStream::Seek(int64_t offset, Origin origin) {
  return SeekInBytes(Size(), position_, offset, origin);
}

void TMemoryStream::SetSize(int64_t newSize) {
  if (newSize < 0) newSize = 0;
  data_.resize(static_cast<size_t>(newSize));
  if (position_ > newSize) position_ = newSize;
}

void TMemoryStream::Reserve(int64_t bytes) {
  // Only grows the capacity, and does so before bytes are written, so the large-page advice can
  // take effect.
  if (bytes <= static_cast<int64_t>(data_.capacity())) return;
  ReserveLarge(data_, static_cast<size_t>(bytes));
}

void TMemoryStream::Clear() {
  data_.clear();
  data_.shrink_to_fit();
  position_ = 0;
}

// --- TBytesStream ----------------------------------------------------------

int64_t TBytesStream::Read(void* buffer, int64_t count) {
  return ReadFromBytes(bytes_.data(), Size(), position_, buffer, count);
}

int64_t TBytesStream::Write(const void*, int64_t) { throw EWriteError::ShortWrite(); }

int64_t TBytesStream::Seek(int64_t offset, Origin origin) {
  return SeekInBytes(Size(), position_, offset, origin);
}

void TBytesStream::SetSize(int64_t) { throw EStreamError("Can't write to a read-only stream"); }

// --- TFileStream -----------------------------------------------------------

namespace {

// The temporary folder: $TMPDIR when it names one, else /tmp.
std::string TemporaryFolder() {
  const char* dir = std::getenv("TMPDIR");
  struct stat st = {};
  if (dir != nullptr && *dir != '\0' && stat(dir, &st) == 0 && S_ISDIR(st.st_mode)) return dir;
  return "/tmp";
}

}  // namespace

TFileStream::TFileStream(const std::string& fileName, Mode mode) : name_(fileName) {
  if (mode == Mode::Create) {
    fd_ = open(fileName.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd_ < 0) throw EFCreateError::CannotCreate(fileName, errno);
    return;
  }
  // A FIFO's open waits for its writer, as every reader of one does.
  fd_ = open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (fd_ < 0) throw EFOpenError::CannotOpen(fileName, errno);
  struct stat st = {};
  if (fstat(fd_, &st) != 0) {
    const int error = errno;
    // Closed by hand before throwing, since no destructor runs for an object whose constructor
    // throws.
    Close();
    throw EFOpenError::CannotOpen(fileName, error);
  }
  // A directory gets the system's text for EISDIR; a device, a socket or anything else that is
  // neither a regular file nor a pipe gets a text of its own.
  if (S_ISDIR(st.st_mode) || !(S_ISREG(st.st_mode) || S_ISFIFO(st.st_mode))) {
    Close();
    throw EFOpenError::CannotOpen(fileName, S_ISDIR(st.st_mode)
                                                ? SystemErrorText(EISDIR)
                                                : std::string("Not a regular file or a pipe"));
  }
  // A pipe, or a regular file that reports no size, is copied whole into a temporary file so that
  // Size and Seek work on the copy.
  if (!S_ISREG(st.st_mode) || st.st_size == 0) SpoolToTemporary();
}

TFileStream::TFileStream(int descriptor, std::string name) : fd_(descriptor), name_(std::move(name)) {}

TFileStream::~TFileStream() {
  if (fd_ >= 0) close(fd_);
}

std::unique_ptr<TFileStream> TFileStream::Temporary(const std::string& name) {
  const std::string folder = TemporaryFolder();
  int fd = open(folder.c_str(), O_TMPFILE | O_RDWR | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) {
    // A file system without unnamed files: make one and drop its name at once.
    std::string pattern = folder + "/vorlandix.XXXXXX";
    fd = mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) throw EFCreateError::CannotCreate(pattern, errno);
    unlink(pattern.c_str());
  }
  // Messages name the folder: where it is full, the user knows which.
  return std::make_unique<TFileStream>(fd, "a temporary file in " + folder + " (for " + name + ")");
}

void TFileStream::SpoolToTemporary() {
  std::unique_ptr<TFileStream> spool = Temporary(name_);
  std::vector<unsigned char> chunk(1 << 16);
  for (;;) {
    // Read fills a chunk unless the input ends, so 100 KiB from a pipe arrives as 65536 bytes,
    // then 36864, then 0.
    const int64_t n = Read(chunk.data(), static_cast<int64_t>(chunk.size()));
    if (n == 0) break;
    spool->WriteBuffer(chunk.data(), n);
  }
  close(fd_);
  // The spool's copy of the descriptor is cleared so its destructor does not close it; the rewind
  // starts reading at the first spooled byte.
  fd_ = spool->fd_;
  spool->fd_ = -1;
  lseek(fd_, 0, SEEK_SET);
}

int64_t TFileStream::Read(void* buffer, int64_t count) {
  int64_t done = 0;
  auto* bytes = static_cast<unsigned char*>(buffer);
  // Repeats until count bytes or end of file, retrying interrupted calls, so a result short of
  // count always means the end.
  while (done < count) {
    const ssize_t n = read(fd_, bytes + done, static_cast<size_t>(count - done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw EReadError::CannotRead(name_, errno);
    if (n == 0) break;
    done += n;
  }
  return done;
}

int64_t TFileStream::Write(const void* buffer, int64_t count) {
  int64_t done = 0;
  const auto* bytes = static_cast<const unsigned char*>(buffer);
  while (done < count) {
    const ssize_t n = write(fd_, bytes + done, static_cast<size_t>(count - done));
    if (n < 0 && errno == EINTR) continue;
    // A write that takes no bytes without an error is reported as a full disk, which also keeps
    // the loop from spinning.
    if (n <= 0) throw EWriteError::CannotWrite(name_, n < 0 ? errno : ENOSPC);
    done += n;
  }
  return done;
}

int64_t TFileStream::Seek(int64_t offset, Origin origin) {
  const int whence = origin == Origin::Beginning ? SEEK_SET : origin == Origin::Current ? SEEK_CUR : SEEK_END;
  const off_t at = lseek(fd_, static_cast<off_t>(offset), whence);
  // A failed seek, such as one before the start, leaves the position where it was and returns it.
  if (at < 0) return lseek(fd_, 0, SEEK_CUR);
  return at;
}

int64_t TFileStream::Size() const {
  struct stat st = {};
  if (fstat(fd_, &st) != 0) return 0;
  return st.st_size;
}

void TFileStream::SetSize(int64_t newSize) {
  newSize = std::max<int64_t>(0, newSize);
  if (ftruncate(fd_, static_cast<off_t>(newSize)) != 0) throw EWriteError::CannotWrite(name_, errno);
  // A position past the new end is pulled back: at 100, SetSize(40) leaves it at 40.
  if (lseek(fd_, 0, SEEK_CUR) > newSize) lseek(fd_, static_cast<off_t>(newSize), SEEK_SET);
}

void TFileStream::Flush() {
  // Pipes, terminals and some devices cannot be synced and need not be.
  if (fsync(fd_) != 0 && errno != EINVAL && errno != EROFS && errno != ENOTSUP)
    throw EWriteError::CannotWrite(name_, errno);
}

void TFileStream::Close() {
  if (fd_ < 0) return;
  const int result = close(fd_);
  // Forgotten before any throw, so neither a second Close nor the destructor closes it again; an
  // interrupted close is not reported.
  fd_ = -1;
  if (result != 0 && errno != EINTR) throw EWriteError::CannotWrite(name_, errno);
}

// Counts bytes without storing them; writing 10, seeking to 2 and writing 3 leaves position 5 and
// size 10.
int64_t TCountingStream::Write(const void*, int64_t count) {
  position_ += count;
  size_ = std::max(size_, position_);
  return count;
}

int64_t TCountingStream::Seek(int64_t offset, Origin origin) {
  const int64_t from = origin == Origin::Beginning ? 0 : origin == Origin::Current ? position_ : size_;
  position_ = std::max<int64_t>(0, from + offset);
  return position_;
}

void TCountingStream::SetSize(int64_t newSize) { size_ = std::max<int64_t>(0, newSize); }

// Returns false with text empty when the input holds more than mostBytes; failures to open or read
// raise EFOpenError or EReadError.
bool ReadFileUpTo(const std::string& fileName, int64_t mostBytes, std::string& text) {
  text.clear();
  // A FIFO's open waits for its writer, as every reader of one does.
  const int fd = open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) throw EFOpenError::CannotOpen(fileName, errno);
  TFileStream file(fd, fileName);
  struct stat st = {};
  if (fstat(file.Descriptor(), &st) != 0) throw EFOpenError::CannotOpen(fileName, errno);
  if (S_ISDIR(st.st_mode)) throw EFOpenError::CannotOpen(fileName, SystemErrorText(EISDIR));
  if (!S_ISREG(st.st_mode) && !S_ISFIFO(st.st_mode))
    throw EFOpenError::CannotOpen(fileName, std::string("Not a regular file or a pipe"));
  // A regular file known to be too large is refused before a byte is read.
  if (S_ISREG(st.st_mode) && st.st_size > mostBytes) return false;
  // Room for all that may come, taken once (a file at its size, anything
  // else at the bound): growing by doubling would hold the old copy and a
  // new one twice its size at the end. One byte more than allowed tells an
  // input that is too long.
  const bool sized = S_ISREG(st.st_mode) && st.st_size > 0;
  text.reserve(static_cast<size_t>(sized ? st.st_size : mostBytes) + 1);
  constexpr int64_t kChunk = int64_t{1} << 16;
  for (;;) {
    const size_t done = text.size();
    // At most mostBytes + 1 bytes in all: with mostBytes 100 from a pipe, the first call wants
    // 101; 60 arriving ends with true, 101 with false below.
    const int64_t want = std::min<int64_t>(kChunk, mostBytes + 1 - static_cast<int64_t>(done));
    if (want <= 0) break;
    text.resize(done + static_cast<size_t>(want));
    const int64_t n = file.Read(text.data() + done, want);  // less only at the end
    text.resize(done + static_cast<size_t>(n));
    if (n < want) break;
  }
  // Also catches a regular file that grew after fstat; the memory is released, not just emptied.
  if (static_cast<int64_t>(text.size()) > mostBytes) {
    text.clear();
    text.shrink_to_fit();
    return false;
  }
  return true;
}

}  // namespace vx
