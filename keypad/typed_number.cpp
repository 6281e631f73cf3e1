// SPDX-License-Identifier: MIT
// typed_number.cpp - a typed telephone number reduced to its digits.
#include "keypad/typed_number.h"

namespace vx {

// Only digits are collected; with kDrop every other character, separator or not, is skipped
// without a check.
TypedNumberError TypedNumberDigits(std::string_view typed, std::string& digits, size_t maxDigits,
                                   OtherCharacters others) {
  digits.clear();
  for (char c : typed) {
    if (c >= '0' && c <= '9') {
      digits.push_back(c);
    } else if (others == OtherCharacters::kRefuse && kNumberSeparators.find(c) == std::string_view::npos) {
      return TypedNumberError::kOtherCharacter;
    }
  }
  // An empty result is reported before the limit, so a text of separators alone gives kNoDigits
  // even when maxDigits is 0.
  if (digits.empty()) return TypedNumberError::kNoDigits;
  // The count is checked only after the whole text is read: "+1 (800) 356-9377" with maxDigits 10
  // collects 11 digits and returns kTooManyDigits, digits holding all 11.
  if (digits.size() > maxDigits) return TypedNumberError::kTooManyDigits;
  return TypedNumberError::kNone;
}

Fault TypedNumberFault(TypedNumberError error, size_t maxDigits) {
  switch (error) {
    case TypedNumberError::kNone:
      break;
    case TypedNumberError::kOtherCharacter:
      return Fault{FaultKind::kNotTypedCharacter};
    case TypedNumberError::kNoDigits:
      return Fault{FaultKind::kNoDigits};
    case TypedNumberError::kTooManyDigits:
      return Fault{FaultKind::kTooManyDigits, kNoPosition, maxDigits};
  }
  // Reached for kNone, giving a default Fault.
  return {};
}

}  // namespace vx
