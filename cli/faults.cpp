// SPDX-License-Identifier: MIT
// faults.cpp - the English of the core's faults.
#include "cli/faults.h"

#include <cstddef>

#include "platform/codepage.h"

namespace vx::cli {

// The limit is turned into text once, for the "more than N" messages.
std::string FaultText(const Fault& fault) {
  const std::string limit = std::to_string(fault.limit);
  switch (fault.kind) {
    case FaultKind::kNone:
    case FaultKind::kMessage:
    case FaultKind::kUnknownLanguage:
    case FaultKind::kEmpty:
    case FaultKind::kNoNumbers:
      // These kinds fall through to the empty string at the end.
      break;  // the exception's message says it, or no option has it
    case FaultKind::kLetterWithoutKey:
      return "is a letter without a key";
    case FaultKind::kNotNumberCharacter:
      return "is neither a digit, a letter nor a separator (space - . ( ) +)";
    case FaultKind::kNotPatternCharacter:
      return "is neither a digit, a letter, * nor a separator (space - . ( ) +)";
    case FaultKind::kNotTypedCharacter:
      return "a character other than a digit or one of the separators space - . ( ) +";
    case FaultKind::kNoDigits:
      return "no digits";
    case FaultKind::kNoDigitsOrLetters:
      return "no digits or letters";
    case FaultKind::kNoDigitsLettersOrAny:
      return "no digits, letters or *";
    case FaultKind::kTooManyDigits:
      return "more than " + limit + " digits";
    case FaultKind::kTooManyPlaces:
      return "more than " + limit + " places";
    case FaultKind::kTooManyNumbers:
      return "more than " + limit + " numbers";
    case FaultKind::kRangeNotTwoNumbers:
      return "expected FIRST-LAST, two numbers of digits";
    case FaultKind::kRangeLengthsDiffer:
      return "FIRST and LAST must have the same number of digits";
    case FaultKind::kRangeFirstAfterLast:
      return "FIRST is greater than LAST";
    case FaultKind::kEmptyWord:
      return "an empty word";
    case FaultKind::kWordTooLong:
      return "more than " + limit + " letters";
    case FaultKind::kWordWithoutLetterKey:
      return "a character that has no letter key";
  }
  // Any kind not handled above also yields an empty text.
  return {};
}

std::string WrittenNumberFault(std::string_view typed, const Fault& fault) {
  // A fault tied to no character is described on its own. Otherwise the Windows-1250 index is
  // mapped to the character as it was typed in UTF-8: "1-800-GOT#" with at 9 gives the quoted "#"
  // followed by "is neither a digit, a letter nor a separator (space - . ( ) +)".
  if (fault.at == kNoPosition) return FaultText(fault);
  return Quoted(Utf8Character(typed, fault.at)) + " " + FaultText(fault);
}

UsageError BadInput(const char* what, std::string_view typed, const Fault& fault) {
  return UsageError("bad " + std::string(what) + " " + Quoted(typed) + ": " +
                    WrittenNumberFault(typed, fault));
}

UsageError BadWords(std::string_view list, const Fault& fault) {
  // An empty word has no characters to quote, so the whole list is named instead.
  if (fault.kind == FaultKind::kEmptyWord)
    return UsageError("bad --contains " + Quoted(list) + ": " + FaultText(fault));
  // The word as it was typed: its characters are those of its Windows-1250
  // form, one for one.
  const std::string_view begin = Utf8Character(list, fault.at);
  // The quoted word runs from the character at the word's index to the character after its last
  // letter. An empty view counts as the end of the list, so in "ab,cd", with at 3 and word "cd",
  // from is 3 and to is 5, which gives "cd".
  const std::string_view end = Utf8Character(list, fault.at + fault.word.size());
  const size_t from = begin.empty() ? list.size() : static_cast<size_t>(begin.data() - list.data());
  const size_t to = end.empty() ? list.size() : static_cast<size_t>(end.data() - list.data());
  return UsageError("bad --contains word " + Quoted(list.substr(from, to - from)) + ": " + FaultText(fault));
}

}  // namespace vx::cli
