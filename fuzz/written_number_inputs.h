// SPDX-License-Identifier: MIT
// written_number_inputs.h - what the written-number fuzz target and its
// corpus replay test share: one input (its first byte picks the region, the
// rest is Windows-1250 text) dialed, checked, formatted and read as a
// pattern, and cut into the texts of a ranking request.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "keypad/keypad_code.h"
#include "keypad/number_plans.h"
#include "keypad/written_number.h"
#include "phrases/phrase_ranking.h"
#include "phrases/rank_request.h"

namespace vx::fuzz {

// The text cut at '|' into a ranking request's texts (range or first, last,
// pattern, list, words), read in the form and from the source that pick
// says. A request read holds what a ranking may take; a fault names a text
// and, where it has one, a place inside that text (or at its end).
inline bool ReadRequestOnce(uint8_t pick, std::string_view text) {
  std::string_view parts[5];
  for (std::string_view& part : parts) {
    const size_t bar = text.find('|');
    part = text.substr(0, bar);
    text = bar == std::string_view::npos ? std::string_view() : text.substr(bar + 1);
  }
  RankRequestText asked;
  asked.form = (pick & 1) != 0 ? RankRequestForm::kFields : RankRequestForm::kOptions;
  asked.source = static_cast<RankSource>((pick >> 1) % 3);
  asked.range = asked.first = parts[0];
  asked.last = parts[1];
  asked.pattern = parts[2];
  asked.list = parts[3];
  if ((pick & 8) != 0) asked.words = parts[4];

  RankRequest request;
  RankRequestFault fault;
  if (!ReadRankRequest(asked, request, fault)) {
    if (fault.field == RankField::kNone || !fault.fault) return false;
    const std::string_view in[] = {{},
                                   asked.range,
                                   asked.first,
                                   asked.last,
                                   asked.pattern,
                                   asked.list,
                                   asked.words.value_or(std::string_view())};
    const std::string_view faulty = in[static_cast<size_t>(fault.field)];
    // An empty word after a last comma is at the text's end.
    return fault.fault.at == kNoPosition || fault.fault.at <= faulty.size();
  }
  if (request.source != asked.source) return false;
  const auto digitsOnly = [](const std::string& number) {
    return !number.empty() && number.size() <= kMaxPhraseDigits &&
           std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  switch (request.source) {
    case RankSource::kRange:
      if (!digitsOnly(request.range.first) || request.range.first.size() != request.range.last.size() ||
          request.range.first > request.range.last || request.range.Count() > kMaxRankCount)
        return false;
      break;
    case RankSource::kPattern:
      if (request.pattern.digits.empty() || request.pattern.digits.size() > kMaxPhraseDigits ||
          request.pattern.Count() > kMaxRankCount)
        return false;
      break;
    case RankSource::kList:
      if (request.numbers.empty() || !std::all_of(request.numbers.begin(), request.numbers.end(), digitsOnly))
        return false;
      break;
    case RankSource::kInput:
      break;
  }
  for (const std::string& word : request.required) {
    if (word.empty() || word.size() > kMaxPhraseDigits) return false;
  }
  return true;
}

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

  if (!ReadRequestOnce(data[0], text)) return false;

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
