// exceptions.h - the platform's exception base and its list and file errors.
//
// Every error that the core raises derives from Exception and carries the
// text a user sees; the windows show it as it is.
#pragma once

#include <stdexcept>
#include <string>

namespace vx {

class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
  std::string Message() const { return what(); }
};

// "List index out of bounds (%d)", "Operation not allowed on sorted string list".
class EStringListError : public Exception {
 public:
  using Exception::Exception;
};

class EStreamError : public Exception {
 public:
  using Exception::Exception;
};

// "Cannot open file %s".
class EFOpenError : public EStreamError {
 public:
  using EStreamError::EStreamError;
};

// "Cannot create file %s".
class EFCreateError : public EStreamError {
 public:
  using EStreamError::EStreamError;
};

// "Stream read error" / "Stream write error".
class EReadError : public EStreamError {
 public:
  using EStreamError::EStreamError;
};
class EWriteError : public EStreamError {
 public:
  using EStreamError::EStreamError;
};

}  // namespace vx
