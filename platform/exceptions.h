// SPDX-License-Identifier: MIT
// exceptions.h - the core's faults: their kinds, the exception base, and
// the list and file errors.
//
// A fault that a user is to read in his own language is a Fault: a kind and
// its details (where, which word, what limit), without words; the tool says
// it in English and the windows through their translation, each in one
// place. Every exception the core raises derives from Exception, which
// alone derives from std::runtime_error: it carries an English message (the
// windows show that of a file or data error as it is) and its fault. The
// messages of the list and file errors are made here, by the named
// constructors, so each is spelled once; a file error names the file and the
// system's reason.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

namespace vx {

// No character of a text: a fault of the whole text.
inline constexpr size_t kNoPosition = static_cast<size_t>(-1);

enum class FaultKind : uint8_t {
  kNone,
  kMessage,  // the English message alone says what is wrong (files, packed data)
  // A character (at) of a written or typed number.
  kLetterWithoutKey,     // a letter that no key has
  kNotNumberCharacter,   // neither a digit, a letter nor a separator
  kNotPatternCharacter,  // in a pattern: neither a digit, a letter, * nor a separator
  kNotTypedCharacter,    // typed digits: neither a digit nor a separator
  // What a number or a block of numbers lacks or has too many of.
  kNoDigits,
  kNoDigitsOrLetters,
  kNoDigitsLettersOrAny,  // in a pattern
  kTooManyDigits,         // more than limit
  kTooManyPlaces,         // a pattern's, more than limit
  kTooManyNumbers,        // a range's or a pattern's, more than limit
  // A range FIRST-LAST.
  kRangeNotTwoNumbers,
  kRangeLengthsDiffer,
  kRangeFirstAfterLast,
  // A field left blank that must be filled in.
  kEmpty,
  // A list of numbers without one that can be ranked.
  kNoNumbers,
  // A word a spelling must contain (word): none between two commas, more
  // than limit letters, a character that is no letter with a key.
  kEmptyWord,
  kWordTooLong,
  kWordWithoutLetterKey,
  // A language code (word) that no known language has.
  kUnknownLanguage,
};

struct Fault {
  Fault() = default;
  explicit Fault(FaultKind kind, size_t at = kNoPosition, uint64_t limit = 0, std::string word = {})
      : kind(kind), at(at), limit(limit), word(std::move(word)) {}

  FaultKind kind = FaultKind::kNone;
  size_t at = kNoPosition;  // the index of the character at fault, if one is
  uint64_t limit = 0;       // the limit passed
  std::string word;         // the word at fault (Windows-1250)
  explicit operator bool() const { return kind != FaultKind::kNone; }
};

class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message, Fault fault = Fault(FaultKind::kMessage))
      : std::runtime_error(message), fault_(std::move(fault)) {}
  std::string Message() const { return what(); }
  const Fault& Details() const { return fault_; }

 private:
  Fault fault_;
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
