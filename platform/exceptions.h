// SPDX-License-Identifier: MIT
// exceptions.h - the platform's exception base and its list and file errors.
//
// Every error that the core raises derives from Exception and carries the
// text a user sees; the windows show it as it is. The messages of the list
// and file errors are made here, by the named constructors, so each is
// spelled once; a file error names the file and the system's reason.
#pragma once

#include <stdexcept>
#include <string>

namespace vx {

class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
  std::string Message() const { return what(); }
};

// The system's text for an errno value ("No such file or directory").
std::string SystemErrorText(int error);

class EStringListError : public Exception {
 public:
  using Exception::Exception;
  // "List index out of bounds (%d)".
  static EStringListError IndexOutOfBounds(int index);
  // "Operation not allowed on sorted string list".
  static EStringListError SortedListOperation();
};

class EStreamError : public Exception {
 public:
  using Exception::Exception;
};

class EFOpenError : public EStreamError {
 public:
  using EStreamError::EStreamError;
  // "Cannot open file %s: <reason>".
  static EFOpenError CannotOpen(const std::string& fileName, int error);
  static EFOpenError CannotOpen(const std::string& fileName, const std::string& reason);
};

class EFCreateError : public EStreamError {
 public:
  using EStreamError::EStreamError;
  // "Cannot create file %s: <reason>".
  static EFCreateError CannotCreate(const std::string& fileName, int error);
  static EFCreateError CannotCreate(const std::string& fileName, const std::string& reason);
};

class EReadError : public EStreamError {
 public:
  using EStreamError::EStreamError;
  // "Stream read error": a stream gave fewer bytes than a caller needed.
  static EReadError ShortRead();
  // "Cannot read file %s: <reason>".
  static EReadError CannotRead(const std::string& fileName, int error);
};

class EWriteError : public EStreamError {
 public:
  using EStreamError::EStreamError;
  // "Stream write error": a stream took fewer bytes than it was given.
  static EWriteError ShortWrite();
  // "Cannot write file %s: <reason>".
  static EWriteError CannotWrite(const std::string& fileName, int error);
};

}  // namespace vx
