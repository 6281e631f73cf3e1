// SPDX-License-Identifier: MIT
// exceptions.cpp - the messages of the platform's exceptions.
#include "platform/exceptions.h"

#include <cstring>

namespace vx {

// The std::string is built from the returned pointer while buffer is still alive.
std::string SystemErrorText(int error) {
  char buffer[256];
  // The GNU strerror_r returns the text, which may not be in buffer.
  return strerror_r(error, buffer, sizeof buffer);
}

// The message carries the offending index, so a failing call can be told apart in logs.
EStringListError EStringListError::IndexOutOfBounds(int index) {
  return EStringListError("List index out of bounds (" + std::to_string(index) + ")");
}

EStringListError EStringListError::SortedListOperation() {
  return EStringListError("Operation not allowed on sorted string list");
}

// The errno overload turns the code into text and delegates, so both overloads produce the same
// "Cannot open file NAME: reason" form.
EFOpenError EFOpenError::CannotOpen(const std::string& fileName, int error) {
  return CannotOpen(fileName, SystemErrorText(error));
}

EFOpenError EFOpenError::CannotOpen(const std::string& fileName, const std::string& reason) {
  return EFOpenError("Cannot open file " + fileName + ": " + reason);
}

// The same delegation as CannotOpen, with "Cannot create file" as the lead.
EFCreateError EFCreateError::CannotCreate(const std::string& fileName, int error) {
  return CannotCreate(fileName, SystemErrorText(error));
}

EFCreateError EFCreateError::CannotCreate(const std::string& fileName, const std::string& reason) {
  return EFCreateError("Cannot create file " + fileName + ": " + reason);
}

// Carries no file name or system error, unlike CannotRead.
EReadError EReadError::ShortRead() { return EReadError("Stream read error"); }

EReadError EReadError::CannotRead(const std::string& fileName, int error) {
  return EReadError("Cannot read file " + fileName + ": " + SystemErrorText(error));
}

EWriteError EWriteError::ShortWrite() { return EWriteError("Stream write error"); }

EWriteError EWriteError::CannotWrite(const std::string& fileName, int error) {
  return EWriteError("Cannot write file " + fileName + ": " + SystemErrorText(error));
}

}  // namespace vx
