#include "platform/streams.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "platform/exceptions.h"

namespace vx {

void TStream::ReadBuffer(void* buffer, int64_t count) {
  if (count != 0 && Read(buffer, count) != count) throw EReadError("Stream read error");
}

void TStream::WriteBuffer(const void* buffer, int64_t count) {
  if (count != 0 && Write(buffer, count) != count) throw EWriteError("Stream write error");
}

int64_t TStream::CopyFrom(TStream& source, int64_t count) {
  if (count == 0) {
    source.SetPosition(0);
    count = source.Size();
  }
  const int64_t total = count;
  unsigned char chunk[65536];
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
int64_t ReadFromBytes(const unsigned char* bytes, int64_t size, int64_t& position, void* buffer, int64_t count) {
  if (count <= 0 || position >= size) return 0;
  const int64_t n = std::min(count, size - position);
  std::memcpy(buffer, bytes + position, static_cast<size_t>(n));
  position += n;
  return n;
}

int64_t SeekInBytes(int64_t size, int64_t& position, int64_t offset, TStream::Origin origin) {
  const int64_t base = origin == TStream::Origin::Beginning ? 0 : origin == TStream::Origin::Current ? position : size;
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
  if (position_ + count > Size()) data_.resize(static_cast<size_t>(position_ + count));
  std::memcpy(data_.data() + position_, buffer, static_cast<size_t>(count));
  position_ += count;
  return count;
}

int64_t TMemoryStream::Seek(int64_t offset, Origin origin) { return SeekInBytes(Size(), position_, offset, origin); }

void TMemoryStream::SetSize(int64_t newSize) {
  if (newSize < 0) newSize = 0;
  data_.resize(static_cast<size_t>(newSize));
  if (position_ > newSize) position_ = newSize;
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

int64_t TBytesStream::Write(const void*, int64_t) { throw EWriteError("Stream write error"); }

int64_t TBytesStream::Seek(int64_t offset, Origin origin) { return SeekInBytes(Size(), position_, offset, origin); }

void TBytesStream::SetSize(int64_t) { throw EStreamError("Can't write to a read-only stream"); }

// --- TFileStream -----------------------------------------------------------

TFileStream::TFileStream(const std::string& fileName, Mode mode) : name_(fileName) {
  file_ = std::fopen(fileName.c_str(), mode == Mode::OpenRead ? "rb" : "w+b");
  if (file_ == nullptr) {
    if (mode == Mode::OpenRead) throw EFOpenError("Cannot open file " + fileName);
    throw EFCreateError("Cannot create file " + fileName);
  }
}

TFileStream::~TFileStream() {
  if (file_ != nullptr) std::fclose(file_);
}

int64_t TFileStream::Read(void* buffer, int64_t count) {
  if (count <= 0) return 0;
  return static_cast<int64_t>(std::fread(buffer, 1, static_cast<size_t>(count), file_));
}

int64_t TFileStream::Write(const void* buffer, int64_t count) {
  if (count <= 0) return 0;
  return static_cast<int64_t>(std::fwrite(buffer, 1, static_cast<size_t>(count), file_));
}

int64_t TFileStream::Seek(int64_t offset, Origin origin) {
  const int whence = origin == Origin::Beginning ? SEEK_SET : origin == Origin::Current ? SEEK_CUR : SEEK_END;
  if (fseeko(file_, static_cast<off_t>(offset), whence) != 0) return ftello(file_);
  return ftello(file_);
}

int64_t TFileStream::Size() const {
  const off_t here = ftello(file_);
  fseeko(file_, 0, SEEK_END);
  const off_t end = ftello(file_);
  fseeko(file_, here, SEEK_SET);
  return end;
}

void TFileStream::SetSize(int64_t newSize) {
  std::fflush(file_);
  if (ftruncate(fileno(file_), static_cast<off_t>(std::max<int64_t>(0, newSize))) != 0)
    throw EWriteError("Stream write error");
  if (ftello(file_) > newSize) fseeko(file_, static_cast<off_t>(newSize), SEEK_SET);
}

void TFileStream::Flush() {
  if (std::fflush(file_) != 0) throw EWriteError("Stream write error");
}

}  // namespace vx
