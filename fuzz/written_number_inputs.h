// SPDX-License-Identifier: MIT
// written_number_inputs.h - what the written-number fuzz target and its
// corpus replay test share: one input (its first byte picks the region, the
// rest is Windows-1250 text) dialed, checked, formatted and read as a
// pattern.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "keypad/keypad_code.h"
#include "keypad/number_plans.h"
#include "keypad/written_number.h"
#include "phrases/phrase_ranking.h"

namespace vx::fuzz {

inline bool DialOnce(const uint8_t* data, size_t size) {
  if (size == 0) return true;
  constexpr std::string_view kRegions[] = {"US", "GB", "DE", "SK", "JP", "BR", "IN", "AU"};
  const std::string_view region = kRegions[data[0] % std::size(kRegions)];
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

  DialedNumber number;
  WrittenNumberError error;
  if (DialWrittenNumber(text, number, error)) {
    // The text keeps its length and everything but the letters; each digit
    // stands where the list says, a letter as the keypad code's digit.
    if (number.written != text || number.text.size() != text.size()) return false;
    if (number.digits.empty() || number.digits.size() != number.digitAt.size() ||
        number.digits.size() != number.fromLetter.size())
      return false;
    size_t next = 0;
    for (size_t i = 0; i < text.size(); ++i) {
      const bool listed = next < number.digitAt.size() && number.digitAt[next] == i;
      if (!listed) {
        if (number.text[i] != text[i] || kNumberSeparators.find(text[i]) == std::string_view::npos)
          return false;
        continue;
      }
      const char digit = number.digits[next];
      if (number.text[i] != digit || digit < '0' || digit > '9') return false;
      if (number.fromLetter[next] && WordToNumber(text.substr(i, 1)) != std::string(1, digit)) return false;
      ++next;
    }
    const NumberCheck check = CheckNumber(number, region);
    if (check.usedDigits == 0 || check.usedDigits > number.digits.size()) return false;
    if (check.valid != check.problem.empty()) return false;
    if (check.valid && check.usedDigits != number.digits.size()) return false;
    for (NumberFormat format : {NumberFormat::International, NumberFormat::National, NumberFormat::E164})
      (void)FormatNumber(number, check.usedDigits, region, format);
  } else if (!error || (error.at != kNoPosition && error.at >= text.size())) {
    return false;
  }

  NumberPattern pattern;
  if (NumberPattern::Parse(text, pattern, error, 1000000000)) {
    if (pattern.digits.empty() || pattern.digits.size() > kMaxPhraseDigits || pattern.Count() > 1000000000)
      return false;
  } else if (!error) {
    return false;
  }
  return true;
}

}  // namespace vx::fuzz
