// SPDX-License-Identifier: MIT
// rank_request.cpp - reading a ranking's request from its texts.
#include "phrases/rank_request.h"

#include <iterator>
#include <utility>

#include "keypad/written_number.h"
#include "phrases/phrase_speller.h"

namespace vx {

namespace {

constexpr std::string_view kSpaces = " ";

// True when text holds no character outside spaces, so an empty text counts as blank too.
bool Blank(std::string_view text, std::string_view spaces) {
  return text.find_first_not_of(spaces) == std::string_view::npos;
}

// Cuts spaces from both ends: "  ab " gives begin 2 and a last non-space at 3, so the length is 3
// + 1 - 2 = 2 and the result is "ab". A text of spaces alone gives an empty view.
std::string_view Trimmed(std::string_view text, std::string_view spaces) {
  const size_t begin = text.find_first_not_of(spaces);
  if (begin == std::string_view::npos) return {};
  return text.substr(begin, text.find_last_not_of(spaces) + 1 - begin);
}

// Sets every member of fault, so a count left at 0 clears an earlier one, and returns false so
// that callers can return its result directly.
bool Refuse(RankRequestFault& fault, RankField field, Fault core, uint64_t count = 0) {
  fault.field = field;
  fault.fault = std::move(core);
  fault.count = count;
  return false;
}

// Options hand the whole "FIRST-LAST" text to NumberRange::Parse. Fields turn each written end
// into digits first and then join them with a hyphen, so one parser checks both forms: "555 0100"
// and "555 0199" become "5550100-5550199".
bool ReadRange(const RankRequestText& text, NumberRange& range, RankRequestFault& fault,
               const KeypadLayout& layout) {
  Fault core;
  if (text.form == RankRequestForm::kOptions) {
    if (!NumberRange::Parse(text.range, range, core, kMaxRankCount))
      return Refuse(fault, RankField::kRange, core);
    return true;
  }
  // The first end is checked before the last, so the fault names the upper empty field.
  if (text.first.empty()) return Refuse(fault, RankField::kFirst, Fault(FaultKind::kEmpty));
  if (text.last.empty()) return Refuse(fault, RankField::kLast, Fault(FaultKind::kEmpty));
  std::string first;
  std::string last;
  if (!WrittenNumberDigits(text.first, first, core, layout)) return Refuse(fault, RankField::kFirst, core);
  if (!WrittenNumberDigits(text.last, last, core, layout)) return Refuse(fault, RankField::kLast, core);
  if (NumberRange::Parse(first + "-" + last, range, core, kMaxRankCount)) return true;
  // The ends differ in length at the last; anything else is the first's.
  const RankField field = core.kind == FaultKind::kRangeLengthsDiffer ? RankField::kLast : RankField::kFirst;
  // The count is worked out only for too many numbers, so the fault can say how many the range
  // would hold.
  const uint64_t count = core.kind == FaultKind::kTooManyNumbers ? NumberRange{first, last}.Count() : 0;
  return Refuse(fault, field, core, count);
}

bool ReadPattern(const RankRequestText& text, RankRequest& request, RankRequestFault& fault,
                 const KeypadLayout& layout) {
  // Only the fields form refuses an empty pattern as a text not given; in the options form the
  // parser judges it.
  if (text.form == RankRequestForm::kFields && text.pattern.empty())
    return Refuse(fault, RankField::kPattern, Fault(FaultKind::kEmpty));
  Fault core;
  NumberPattern pattern;
  uint64_t found = 0;
  if (!NumberPattern::Parse(text.pattern, pattern, core, kMaxRankCount, layout, &found))
    return Refuse(fault, RankField::kPattern, core, found);
  // The same pattern text is also cut at its letters, and request.pattern is stored only when both
  // readings succeed.
  if (!CutPatternAtLetters(text.pattern, request.letters, core, layout))
    return Refuse(fault, RankField::kPattern, core);
  request.pattern = std::move(pattern);
  return true;
}

// Splits at LF and drops a CR before it. The line counter also advances past blank lines, so a bad
// line's number matches its place in the text. Because start may equal the size, a last line
// without an LF is still read, and the empty piece after a final LF is skipped as blank.
bool ReadList(std::string_view list, RankRequest& request, RankRequestFault& fault,
              const KeypadLayout& layout) {
  // What a line of nothing else holds, as the field shows it: white space,
  // and the no-break space.
  constexpr std::string_view kWhite = " \t\n\v\f\r\xA0";
  std::string digits;
  size_t line = 0;
  for (size_t start = 0; start <= list.size(); ++line) {
    size_t end = list.find('\n', start);
    if (end == std::string_view::npos) end = list.size();
    std::string_view text = list.substr(start, end - start);
    start = end + 1;
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    if (Blank(text, kWhite)) continue;
    Fault core;
    // digits is reused for every line, and each good line's digits are appended in list order.
    if (WrittenNumberDigits(text, digits, core, layout)) {
      request.numbers.push_back(digits);
    } else {
      request.badLines.push_back({line, std::string(text), std::move(core)});
    }
  }
  // Bad lines never make the list fail by themselves; only a list with no good line fails, and
  // that includes an empty or all-blank list.
  if (request.numbers.empty()) return Refuse(fault, RankField::kList, Fault(FaultKind::kNoNumbers));
  return true;
}

bool ReadNumbers(const RankRequestText& text, RankRequest& request, RankRequestFault& fault,
                 const KeypadLayout& layout) {
  switch (text.source) {
    case RankSource::kRange:
      return ReadRange(text, request.range, fault, layout);
    case RankSource::kPattern:
      return ReadPattern(text, request, fault, layout);
    case RankSource::kList:
      return ReadList(text.list, request, fault, layout);
    // The caller reads these numbers itself, so there is nothing to check here and the request
    // succeeds.
    case RankSource::kInput:
      break;
  }
  return true;
}

bool ReadWords(const RankRequestText& text, RankRequest& request, RankRequestFault& fault,
               const KeypadLayout& layout) {
  // No words text means any spelling, and request.required stays empty.
  if (!text.words) return true;
  Fault core;
  if (!ReadRequiredWords(*text.words, text.form, request.required, core, layout))
    return Refuse(fault, RankField::kWords, core);
  return true;
}

}  // namespace

bool ReadRankRequest(const RankRequestText& text, RankRequest& request, RankRequestFault& fault,
                     const KeypadLayout& layout) {
  // Request and fault are reset first, so nothing is left over from an earlier call.
  request = RankRequest();
  request.source = text.source;
  request.scoring = text.scoring;
  fault = RankRequestFault();
  // && stops at the first fault, so only one fault is reported. Fields are read top down; options
  // read the words first.
  if (text.form == RankRequestForm::kFields)
    return ReadNumbers(text, request, fault, layout) && ReadWords(text, request, fault, layout);
  return ReadWords(text, request, fault, layout) && ReadNumbers(text, request, fault, layout);
}

// The index in kRankScoreNames is cast to RankScore, so the array must keep the enum's order:
// "digits" gives index 1. scoring is left unchanged when false is returned.
bool ReadRankScore(std::string_view name, RankScore& scoring) {
  for (size_t i = 0; i < std::size(kRankScoreNames); ++i) {
    if (name != kRankScoreNames[i]) continue;
    scoring = static_cast<RankScore>(i);
    return true;
  }
  return false;
}

// Splits at every comma. In options an empty piece such as the middle of "A,,B" is its own word.
// at is the word's offset in list. In fields, " HOME , CAR" gives HOME at 1 and CAR at 8. Words
// read before a fault stay in words.
bool ReadRequiredWords(std::string_view list, RankRequestForm form, std::vector<std::string>& words,
                       Fault& fault, const KeypadLayout& layout) {
  words.clear();
  const bool fields = form == RankRequestForm::kFields;
  if (fields && Blank(list, kSpaces)) return true;
  size_t start = 0;
  for (;;) {
    const size_t comma = list.find(',', start);
    std::string_view typed = list.substr(start, comma == std::string_view::npos ? comma : comma - start);
    size_t at = start;
    if (fields) {
      const std::string_view trimmed = Trimmed(typed, kSpaces);
      // When the piece is all spaces, at stays at the piece's start.
      if (!trimmed.empty()) at += static_cast<size_t>(trimmed.data() - typed.data());
      typed = trimmed;
    }
    std::string word;
    switch (ReadRequiredWord(typed, word, layout)) {
      case RequiredWordFault::kNone:
        break;
      case RequiredWordFault::kEmpty:
        fault = Fault(FaultKind::kEmptyWord, at);
        return false;
      case RequiredWordFault::kTooLong:
        fault = Fault(FaultKind::kWordTooLong, at, kMaxPhraseDigits, std::string(typed));
        return false;
      case RequiredWordFault::kNoLetterKey:
        fault = Fault(FaultKind::kWordWithoutLetterKey, at, 0, std::string(typed));
        return false;
    }
    words.push_back(std::move(word));
    if (comma == std::string_view::npos) return true;
    start = comma + 1;
  }
}

// Sets digits only on success, leaving them unchanged when a fault is returned.
bool WrittenNumberDigits(std::string_view written, std::string& digits, Fault& fault,
                         const KeypadLayout& layout) {
  DialedNumber dialed;
  if (!DialWrittenNumber(written, dialed, fault, layout)) return false;
  if (dialed.digits.empty()) {
    fault = Fault(FaultKind::kNoDigits);
    return false;
  }
  if (dialed.digits.size() > kMaxPhraseDigits) {
    fault = Fault(FaultKind::kTooManyDigits, kNoPosition, kMaxPhraseDigits);
    return false;
  }
  digits = std::move(dialed.digits);
  return true;
}

}  // namespace vx
