// SPDX-License-Identifier: MIT
// packer_errors.h - the exceptions of the packed stream container.
//
// Each carries the text a user sees. The packer reports every failure by
// raising one of these (or a stream error of the platform); it returns no
// error codes.
#pragma once

#include <cstdint>
#include <string>

#include "platform/exceptions.h"

namespace vx {

// Raised by WriteOutputByte past the body's budget; CompressStream catches it
// and stores the source instead, so it never reaches CompressStream's caller.
class EUnableToCompress : public Exception {
 public:
  EUnableToCompress() : Exception("Could not compress data, will store instead") {}
};

class EUnrecognizedCompressionMethod : public Exception {
 public:
  using Exception::Exception;
  // The message for an identifier that no method and no OnRecognize handler claims.
  static EUnrecognizedCompressionMethod ForIdentifier(const std::string& id) {
    return EUnrecognizedCompressionMethod("Unrecognized compression method: \"" + id + "\" in header");
  }
  // The message for a method that is known but that no handler expands.
  static EUnrecognizedCompressionMethod WithoutHandler(const std::string& id) {
    return EUnrecognizedCompressionMethod("No handler for compression method \"" + id + "\" in header");
  }
};

class EInvalidHeaderArchiveType : public Exception {
 public:
  EInvalidHeaderArchiveType() : Exception("Expand can't handle caMulti archive type in compressed header") {}
};

class EBadChecksum : public Exception {
 public:
  EBadChecksum() : Exception("Bad checksum during expansion -- data may be invalid") {}
};

class EInvalidKey : public Exception {
 public:
  EInvalidKey() : Exception("File locked -- valid key required") {}
};

// A packed body that cannot be what an encoder wrote: the three kinds below.
// Expansion of locked data reports any of them as EInvalidKey, since a wrong
// key turns the body into noise; unlocked data raises them as they are.
class EDamagedData : public Exception {
 protected:
  explicit EDamagedData(const std::string& message) : Exception(message) {}
};

// The LH5 decoder met code lengths that form no complete code, or another
// table that no encoder writes.
class ELZHBadDecodeTable : public EDamagedData {
 public:
  ELZHBadDecodeTable() : EDamagedData("Bad decode table in archive!") {}
};

// The LH5 reader needed bits beyond the end of the stored body: the body was
// cut short, or its header claims more bytes than the body holds. Zero bits
// read past the end would add nothing to the byte-sum checksum, so this is the
// only test that sees such damage.
class ETruncatedData : public EDamagedData {
 public:
  ETruncatedData() : EDamagedData("Packed data ends too early -- data is damaged") {}
};

// The body goes on after the last byte its header asks for (more than the
// few zero bits that complete the last byte), or a stored body is longer
// than its header says.
class EExcessData : public EDamagedData {
 public:
  EExcessData() : EDamagedData("Packed data goes on past its stated size -- data is damaged") {}
};

// Raised when a progress handler answers -1: the call stops where it is and
// the destination holds an incomplete result, so it must not look like success.
class EPackerCancelled : public Exception {
 public:
  EPackerCancelled() : Exception("Operation cancelled") {}
};

// The header records sizes as signed 32-bit numbers.
class EPackerSizeLimit : public Exception {
 public:
  EPackerSizeLimit() : Exception("Stream too large: a packed stream holds at most 2147483647 bytes") {}
  // A header that states more expanded bytes than the reader accepts.
  static EPackerSizeLimit Expanded(int64_t stated, int64_t most) {
    return EPackerSizeLimit("Packed data would expand to " + std::to_string(stated) +
                            " bytes, more than the " + std::to_string(most) + " accepted here");
  }

 private:
  explicit EPackerSizeLimit(const std::string& message) : Exception(message) {}
};

}  // namespace vx
