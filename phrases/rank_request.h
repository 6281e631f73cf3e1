// SPDX-License-Identifier: MIT
// rank_request.h - what a ranking of numbers asks for, read from the texts
// the user gave: the numbers (a range, a pattern or a list) and the words a
// spelling must contain.
//
// The tool's options and the Find a Number window's fields are both read
// here; neither checks a text itself. A text that cannot be read gives a
// RankRequestFault: which text, the core's fault (a kind and its details)
// and, for too many numbers or places, how many there are. The tool and the
// window each say it in their own words.
//
// The two take their texts in two forms. Options: a range is FIRST-LAST of
// digits alone, and the words are exactly as given. Fields: a range's ends
// are written apart as numbers (letters as their keys' digits, separators
// dropped), a blank field is a text not given, spaces around a word are
// dropped and a blank list of words asks for none; the fields are read from
// the top down (the numbers, then the words), the options as the tool reads
// them (the words first, with the dictionary).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "keypad/keypad_layout.h"
#include "phrases/pattern_letters.h"
#include "phrases/phrase_ranking.h"
#include "platform/exceptions.h"

namespace vx {

// Where the numbers of a ranking come from.
enum class RankSource : uint8_t {
  kRange,    // every number from FIRST to LAST
  kPattern,  // every number that fits a pattern such as 1-888-***-TEST
  kList,     // written numbers, one a line; a line that is none is left out
  kInput,    // none here: the caller reads them one by one (the tool's standard input)
};

enum class RankRequestForm : uint8_t { kOptions, kFields };

// The texts of a request as the user gave them (Windows-1250).
struct RankRequestText {
  RankRequestForm form = RankRequestForm::kOptions;
  RankSource source = RankSource::kRange;
  std::string_view range;  // options: "FIRST-LAST"
  std::string_view first;  // fields: the range's ends
  std::string_view last;
  std::string_view pattern;
  std::string_view list;                  // lines end in LF or CR LF
  std::optional<std::string_view> words;  // separated by commas; none: any spelling
  RankScore scoring = RankScore::kWords;
};

// Which text of a request a fault is in.
enum class RankField : uint8_t { kNone, kRange, kFirst, kLast, kPattern, kList, kWords };

struct RankRequestFault {
  RankField field = RankField::kNone;
  // For a text not given in a field, kEmpty; for a list without a good
  // line, kNoNumbers. A word's fault has at (where the word starts in the
  // list) and word (as typed, without the spaces a field may have around it).
  Fault fault;
  uint64_t count = 0;  // kTooManyNumbers, kTooManyPlaces: how many there are
};

// A line of a list that is no number, and why.
struct RankLineFault {
  size_t line = 0;   // counted from 0
  std::string text;  // without its line end
  Fault fault;       // kNoDigits and kTooManyDigits besides a written number's faults
};

struct RankRequest {
  RankSource source = RankSource::kRange;
  NumberRange range;
  NumberPattern pattern;
  LetterPattern letters;             // the pattern cut at its letters, which a spelling may keep
  std::vector<std::string> numbers;  // a list's numbers, digits only, in its order
  std::vector<RankLineFault> badLines;
  std::vector<std::string> required;  // in capitals; empty: any spelling
  RankScore scoring = RankScore::kWords;
};

// The names of the ways to score, in the order of RankScore: "words",
// "digits", "both".
inline constexpr std::string_view kRankScoreNames[] = {"words", "digits", "both"};

// The way to score that name (one of kRankScoreNames) stands for; false
// for any other name.
bool ReadRankScore(std::string_view name, RankScore& scoring);

// Reads text with layout's keys. False with fault set when a text cannot be
// read; the lines of a list left out are in request.badLines also then.
// A range or a pattern holds at most kMaxRankCount numbers.
bool ReadRankRequest(const RankRequestText& text, RankRequest& request, RankRequestFault& fault,
                     const KeypadLayout& layout = EnglishKeypad());

// The words a spelling must contain, from a list separated by commas, in
// capitals; false with fault set (kEmptyWord, kWordTooLong,
// kWordWithoutLetterKey) for the first word that can be none. In the fields'
// form, spaces around a word are dropped and a blank list is no word.
bool ReadRequiredWords(std::string_view list, RankRequestForm form, std::vector<std::string>& words,
                       Fault& fault, const KeypadLayout& layout = EnglishKeypad());

// The digits of a written number (letters as their keys' digits), 1 to
// kMaxPhraseDigits of them; false with fault set otherwise (kNoDigits,
// kTooManyDigits besides DialWrittenNumber's faults).
bool WrittenNumberDigits(std::string_view written, std::string& digits, Fault& fault,
                         const KeypadLayout& layout = EnglishKeypad());

}  // namespace vx
