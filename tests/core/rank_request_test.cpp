// SPDX-License-Identifier: MIT
// rank_request_test.cpp - reading a ranking's request from the tool's
// options and from the Find a Number window's fields: what each text reads
// as, and which text a fault is in.
#include "phrases/rank_request.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vx {
namespace {

// Bundles the return value of ReadRankRequest with the request and the fault it fills, so each
// case can check all three from one call.
struct Read {
  bool ok = false;
  RankRequest request;
  RankRequestFault fault;
};

// Starts each read from a fresh Read, so nothing is left over from an earlier case, and stores
// whether ReadRankRequest accepted the text.
Read ReadText(const RankRequestText& text) {
  Read read;
  read.ok = ReadRankRequest(text, read.request, read.fault);
  return read;
}

// The tool's options: one numbers text goes into both range and pattern, so the same helper serves
// a range or a pattern source; form is left default-constructed, unlike Fields, and words may be
// absent altogether.
RankRequestText Options(RankSource source, std::string_view numbers,
                        std::optional<std::string_view> words = std::nullopt) {
  RankRequestText text;
  text.source = source;
  text.range = numbers;
  text.pattern = numbers;
  text.words = words;
  return text;
}

// The window's fields: the first text is copied into first, pattern and list, so one helper covers
// a range, a pattern or a list source; last and words default to empty texts.
RankRequestText Fields(RankSource source, std::string_view first, std::string_view last = {},
                       std::string_view words = {}) {
  RankRequestText text;
  text.form = RankRequestForm::kFields;
  text.source = source;
  text.first = first;
  text.last = last;
  text.pattern = first;
  text.list = first;
  text.words = words;
  return text;
}

TEST(RankRequest, TextsReadAsTheirNumbersAndWords) {
  // The tool's range is digits alone; the window's ends are written numbers.
  Read read = ReadText(Options(RankSource::kRange, "2255000-2255999", "ball,Call"));
  ASSERT_TRUE(read.ok);
  EXPECT_EQ(read.request.source, RankSource::kRange);
  EXPECT_EQ(read.request.range.first, "2255000");
  EXPECT_EQ(read.request.range.last, "2255999");
  EXPECT_EQ(read.request.required, (std::vector<std::string>{"BALL", "CALL"}));

  // Written numbers lose their separators and have their letters turned into keys, so "225-5000"
  // reads as 2255000 and "CALL-999" as 2255 followed by 999, giving 2255999; the words are trimmed
  // and put in capitals.
  read = ReadText(Fields(RankSource::kRange, "225-5000", "CALL-999", " ball ,  call "));
  ASSERT_TRUE(read.ok);
  EXPECT_EQ(read.request.range.first, "2255000");
  EXPECT_EQ(read.request.range.last, "2255999");
  EXPECT_EQ(read.request.required, (std::vector<std::string>{"BALL", "CALL"}));

  // A pattern keeps its letters apart for the window's spellings.
  read = ReadText(Fields(RankSource::kPattern, "1-888-***-TEST", {}, "   "));
  ASSERT_TRUE(read.ok);
  // T, E, S, T sit on keys 8, 3, 7, 8, so TEST becomes 8378 while the stars stay as open places.
  EXPECT_EQ(read.request.pattern.digits, "1888***8378");
  EXPECT_EQ(read.request.letters.runs, std::vector<std::string>{"TEST"});
  EXPECT_TRUE(read.request.required.empty());

  // A list's bad lines are left out, named by their index, CR and blank
  // lines aside.
  read =
      ReadText(Fields(RankSource::kList, "225-5669\r\n\n \t\r\n22%55\n1 (800) CALL NOW\n1234567890123456"));
  ASSERT_TRUE(read.ok);
  EXPECT_EQ(read.request.numbers, (std::vector<std::string>{"2255669", "18002255669"}));
  ASSERT_EQ(read.request.badLines.size(), 2u);
  EXPECT_EQ(read.request.badLines[0].line, 3u);
  EXPECT_EQ(read.request.badLines[0].text, "22%55");
  EXPECT_EQ(read.request.badLines[0].fault.kind, FaultKind::kNotNumberCharacter);
  // The % sits at offset 2 of "22%55", so the position is counted within the bad line itself.
  EXPECT_EQ(read.request.badLines[0].fault.at, 2u);
  EXPECT_EQ(read.request.badLines[1].line, 5u);
  EXPECT_EQ(read.request.badLines[1].fault.kind, FaultKind::kTooManyDigits);

  // Numbers from standard input: only the words are read here.
  read = ReadText(Options(RankSource::kInput, "anything", "pizza"));
  ASSERT_TRUE(read.ok);
  EXPECT_EQ(read.request.required, std::vector<std::string>{"PIZZA"});
}

TEST(RankRequest, AFaultSaysItsTextItsKindAndHowMany) {
  const struct {
    RankRequestText text;
    RankField field;
    FaultKind kind;
    // A zero-based offset into the faulty text, for example the underscore of "1-800-_" at 6;
    // cases that leave it out expect kNoPosition.
    size_t at = kNoPosition;
    // How many numbers the request would cover: ten stars give 10^10, and the range 1000000000 to
    // 9999999999 gives 9,999,999,999 − 1,000,000,000 + 1 = 9,000,000,000; cases that leave it out
    // expect 0.
    uint64_t count = 0;
  } cases[] = {
      {Options(RankSource::kRange, "12"), RankField::kRange, FaultKind::kRangeNotTwoNumbers},
      {Options(RankSource::kRange, "22a-23"), RankField::kRange, FaultKind::kRangeNotTwoNumbers},
      {Options(RankSource::kRange, "30-20"), RankField::kRange, FaultKind::kRangeFirstAfterLast},
      {Options(RankSource::kRange, "0000000000-9999999999"), RankField::kRange, FaultKind::kTooManyNumbers},
      {Options(RankSource::kPattern, ""), RankField::kPattern, FaultKind::kNoDigitsLettersOrAny},
      {Options(RankSource::kPattern, "1-800-_"), RankField::kPattern, FaultKind::kNotPatternCharacter, 6},
      {Options(RankSource::kPattern, "1234567890123456"), RankField::kPattern, FaultKind::kTooManyPlaces,
       kNoPosition, 16},
      {Options(RankSource::kPattern, "**********"), RankField::kPattern, FaultKind::kTooManyNumbers,
       kNoPosition, 10000000000},
      // The tool reads its words before its numbers, the window after.
      {Options(RankSource::kRange, "30-20", "call,,ball"), RankField::kWords, FaultKind::kEmptyWord, 5},
      {Fields(RankSource::kRange, "2299", "2200", "call,,ball"), RankField::kFirst,
       FaultKind::kRangeFirstAfterLast},
      {Options(RankSource::kInput, "", ""), RankField::kWords, FaultKind::kEmptyWord, 0},
      {Options(RankSource::kInput, "", " call"), RankField::kWords, FaultKind::kWordWithoutLetterKey, 0},
      {Fields(RankSource::kRange, "", "", "ball, abcdefghijklmnop"), RankField::kFirst, FaultKind::kEmpty},
      {Fields(RankSource::kRange, "2200", "", ""), RankField::kLast, FaultKind::kEmpty},
      {Fields(RankSource::kRange, "22%0", "2299"), RankField::kFirst, FaultKind::kNotNumberCharacter, 2},
      {Fields(RankSource::kRange, "2200", "--"), RankField::kLast, FaultKind::kNoDigitsOrLetters},
      {Fields(RankSource::kRange, "1234567890123456", "1234567890123457"), RankField::kFirst,
       FaultKind::kTooManyDigits},
      {Fields(RankSource::kRange, "220", "2299"), RankField::kLast, FaultKind::kRangeLengthsDiffer},
      {Fields(RankSource::kRange, "1000000000", "9999999999"), RankField::kFirst, FaultKind::kTooManyNumbers,
       kNoPosition, 9000000000},
      {Fields(RankSource::kPattern, ""), RankField::kPattern, FaultKind::kEmpty},
      {Fields(RankSource::kList, "\n  \n"), RankField::kList, FaultKind::kNoNumbers},
      {Fields(RankSource::kRange, "2200", "2299", "ball, abcdefghijklmnop"), RankField::kWords,
       FaultKind::kWordTooLong, 6},
      {Fields(RankSource::kRange, "2200", "2299", "caf\xE9!"), RankField::kWords,
       FaultKind::kWordWithoutLetterKey, 0},
  };
  for (const auto& c : cases) {
    const Read read = ReadText(c.text);
    // Prints the range, first and words texts so a failure shows its case; words may be absent,
    // hence value_or.
    SCOPED_TRACE(std::string(c.text.range) + " | " + std::string(c.text.first) + " | " +
                 std::string(c.text.words.value_or("")));
    // Every case must be refused; the checks that follow name the field, the kind, the position
    // and the count.
    ASSERT_FALSE(read.ok);
    EXPECT_EQ(read.fault.field, c.field);
    EXPECT_EQ(read.fault.fault.kind, c.kind);
    EXPECT_EQ(read.fault.fault.at, c.at);
    EXPECT_EQ(read.fault.count, c.count);
  }
  // A word's fault names it as typed, without the field's spaces.
  const Read read = ReadText(Fields(RankSource::kRange, "2200", "2299", "ball,  abcdefghijklmnop "));
  // The word is reported trimmed of the field's surrounding spaces; the limit of 15 letters
  // matches the longest required word that ReadRequiredWord accepts, and this word has 16.
  EXPECT_EQ(read.fault.fault.word, "abcdefghijklmnop");
  EXPECT_EQ(read.fault.fault.limit, 15u);
}

}  // namespace
}  // namespace vx
