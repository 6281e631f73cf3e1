// SPDX-License-Identifier: MIT
// typed_number.h - the digits of a telephone number as someone typed it.
//
// The tool's commands take "+1 (800) 356-9377" as well as 18003569377: the
// separators space - . ( ) + are dropped and any other character refuses the
// number. The windows' number fields keep the digits of whatever is typed or
// pasted and drop everything else.
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

#include "platform/exceptions.h"

namespace vx {

// The characters that may stand between the parts of a typed or written
// number (written_number.h takes the same).
inline constexpr std::string_view kNumberSeparators = " -.()+";

// The most digits the main window's number field, its pickers and a search
// take.
inline constexpr size_t kMainWindowDigits = 10;

// What becomes of a character that is neither a digit nor a separator.
enum class OtherCharacters { kRefuse, kDrop };

enum class TypedNumberError { kNone, kOtherCharacter, kNoDigits, kTooManyDigits };

// Puts the digits of typed into digits, in order. The first error found is
// returned (an other character before the count of the digits); digits then
// holds what was read up to it.
TypedNumberError TypedNumberDigits(std::string_view typed, std::string& digits,
                                   size_t maxDigits = std::numeric_limits<size_t>::max(),
                                   OtherCharacters others = OtherCharacters::kRefuse);

// The fault of a refused number (kNotTypedCharacter, kNoDigits or
// kTooManyDigits with maxDigits its limit); no fault for kNone.
Fault TypedNumberFault(TypedNumberError error, size_t maxDigits);

// The digits of whatever a number field was given, everything else dropped.
inline std::string FieldDigits(std::string_view typed) {
  std::string digits;
  TypedNumberDigits(typed, digits, std::numeric_limits<size_t>::max(), OtherCharacters::kDrop);
  return digits;
}

}  // namespace vx
