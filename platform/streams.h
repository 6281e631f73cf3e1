// SPDX-License-Identifier: MIT
// streams.h - the byte streams that the packer, the dictionary and the
// string list read and write.
//
// A stream has a position and a size; Read and Write move the position and
// may do less than asked (Read at the end, for one), while ReadBuffer and
// WriteBuffer raise EReadError / EWriteError on a short transfer.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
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
  // Makes room for bytes in all, so growing up to it moves nothing; room of
  // many megabytes is backed by large pages where the system has them.
  void Reserve(int64_t bytes);

  const unsigned char* Memory() const { return data_.data(); }
  unsigned char* Memory() { return data_.data(); }
  std::span<const unsigned char> Bytes() const { return data_; }
  std::string AsString() const { return std::string(data_.begin(), data_.end()); }
  std::string_view AsStringView() const {
    return {reinterpret_cast<const char*>(data_.data()), data_.size()};
  }

 private:
  std::vector<unsigned char> data_;
  int64_t position_ = 0;
};

// Takes what is written to it and keeps only how much: a destination for a
// pass whose output is only checked (its byte sum), never read.
class TCountingStream : public TStream {
 public:
  int64_t Read(void*, int64_t) override { return 0; }
  int64_t Write(const void*, int64_t count) override;
  int64_t Seek(int64_t offset, Origin origin) override;
  int64_t Size() const override { return size_; }
  void SetSize(int64_t newSize) override;

 private:
  int64_t position_ = 0;
  int64_t size_ = 0;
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

// A file on disk, read and written through its descriptor.
//
// OpenRead takes a regular file in place. What cannot be taken in place -- a
// pipe, a FIFO, a file that says it is empty but may not be (such as those
// under /proc) -- is read to its end into an anonymous temporary file first,
// so that every input has a size and can be read again. A folder, a device
// or a socket is refused before anything is read.
class TFileStream : public TStream {
 public:
  enum class Mode { OpenRead, Create };
  // OpenRead raises EFOpenError "Cannot open file %s: <reason>"; Create
  // makes or empties the file and raises EFCreateError "Cannot create file
  // %s: <reason>".
  TFileStream(const std::string& fileName, Mode mode);
  // Takes over an open descriptor; name is what messages call the file.
  TFileStream(int descriptor, std::string name);
  ~TFileStream() override;
  TFileStream(const TFileStream&) = delete;
  TFileStream& operator=(const TFileStream&) = delete;

  // An empty read-write file that no name leads to; it goes with the stream.
  // Its messages call it "a temporary file in FOLDER (for name)". Raises
  // EFCreateError.
  static std::unique_ptr<TFileStream> Temporary(const std::string& name);

  // A failed read or write raises EReadError / EWriteError naming the file
  // and the reason; a read at the end returns less than asked.
  int64_t Read(void* buffer, int64_t count) override;
  int64_t Write(const void* buffer, int64_t count) override;
  int64_t Seek(int64_t offset, Origin origin) override;
  int64_t Size() const override;
  void SetSize(int64_t newSize) override;
  // Writes the file's data through to the disk; raises EWriteError.
  void Flush();
  // Closes the descriptor, raising EWriteError when the system reports an
  // error that it kept for the close.
  void Close();

  int Descriptor() const { return fd_; }
  const std::string& Name() const { return name_; }

 private:
  void SpoolToTemporary();

  int fd_ = -1;
  std::string name_;
};

// The whole of the file fileName as text, when it holds at most mostBytes:
// a regular file larger than that is refused by its size before anything
// is read, and a pipe or FIFO once it has given more. Returns false (and
// nothing) for a file too large; raises EFOpenError for one that cannot be
// opened, a folder or a device, and EReadError for a failed read.
bool ReadFileUpTo(const std::string& fileName, int64_t mostBytes, std::string& text);

}  // namespace vx
