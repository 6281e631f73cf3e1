// streams.h - the byte streams that the packer, the dictionary and the
// string list read and write.
//
// A stream has a position and a size; Read and Write move the position and
// may do less than asked (Read at the end, for one), while ReadBuffer and
// WriteBuffer raise EReadError / EWriteError on a short transfer.
#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

namespace vx {

class TStream {
 public:
  enum class Origin { Beginning, Current, End };

  virtual ~TStream() = default;
  virtual int64_t Read(void* buffer, int64_t count) = 0;
  virtual int64_t Write(const void* buffer, int64_t count) = 0;
  virtual int64_t Seek(int64_t offset, Origin origin) = 0;
  virtual int64_t Size() const = 0;
  virtual void SetSize(int64_t newSize) = 0;

  int64_t Position() { return Seek(0, Origin::Current); }
  void SetPosition(int64_t position) { Seek(position, Origin::Beginning); }

  void ReadBuffer(void* buffer, int64_t count);
  void WriteBuffer(const void* buffer, int64_t count);
  // Copies count bytes from source's position (all of source when count is 0).
  int64_t CopyFrom(TStream& source, int64_t count);
};

// A growable block of memory.
class TMemoryStream : public TStream {
 public:
  int64_t Read(void* buffer, int64_t count) override;
  int64_t Write(const void* buffer, int64_t count) override;
  int64_t Seek(int64_t offset, Origin origin) override;
  int64_t Size() const override { return static_cast<int64_t>(data_.size()); }
  void SetSize(int64_t newSize) override;
  void Clear();

  const unsigned char* Memory() const { return data_.data(); }
  std::span<const unsigned char> Bytes() const { return data_; }
  std::string AsString() const { return std::string(data_.begin(), data_.end()); }

 private:
  std::vector<unsigned char> data_;
  int64_t position_ = 0;
};

// A read-only view over bytes that live elsewhere, such as the dictionary
// embedded in the program. It never copies them.
class TBytesStream : public TStream {
 public:
  explicit TBytesStream(std::span<const unsigned char> bytes) : bytes_(bytes) {}
  int64_t Read(void* buffer, int64_t count) override;
  int64_t Write(const void* buffer, int64_t count) override;  // raises EWriteError
  int64_t Seek(int64_t offset, Origin origin) override;
  int64_t Size() const override { return static_cast<int64_t>(bytes_.size()); }
  void SetSize(int64_t newSize) override;  // raises EStreamError

 private:
  std::span<const unsigned char> bytes_;
  int64_t position_ = 0;
};

// A file on disk.
class TFileStream : public TStream {
 public:
  enum class Mode { OpenRead, Create };
  // OpenRead raises EFOpenError "Cannot open file %s"; Create makes or
  // empties the file and raises EFCreateError "Cannot create file %s".
  TFileStream(const std::string& fileName, Mode mode);
  ~TFileStream() override;
  TFileStream(const TFileStream&) = delete;
  TFileStream& operator=(const TFileStream&) = delete;

  int64_t Read(void* buffer, int64_t count) override;
  int64_t Write(const void* buffer, int64_t count) override;
  int64_t Seek(int64_t offset, Origin origin) override;
  int64_t Size() const override;
  void SetSize(int64_t newSize) override;
  // Writes buffered bytes through to the file; raises EWriteError on failure.
  void Flush();

 private:
  std::FILE* file_ = nullptr;
  std::string name_;
};

}  // namespace vx
