// SPDX-License-Identifier: MIT
// phrases_speller_test.cpp - spelling whole numbers: hand cases on small
// dictionaries and the embedded one, and the dynamic program against the
// plain enumeration of every spelling.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_store.h"
#include "phrases/embedded_common_words.h"
#include "phrases/phrase_index.h"
#include "phrases/phrase_speller.h"
#include "platform/string_list.h"
#include "support/reference_phrases.h"

namespace vx {

inline void PrintTo(const Spelling& s, std::ostream* out) { *out << s.text << " (" << s.score << ")"; }

namespace {

TStringList Entries(std::initializer_list<const char*> words) {
  TStringList list;
  list.Add(AnsiString(kHeaderEntry));
  for (const char* w : words) list.Add(AnsiString(w) + " ");
  return list;
}

std::vector<std::string> Texts(const std::vector<Spelling>& spellings) {
  std::vector<std::string> texts;
  for (const Spelling& s : spellings) texts.push_back(s.text);
  return texts;
}

// The embedded dictionary and marks, loaded once for the whole suite.
struct Embedded {
  TStringList entries;
  PhraseIndex index;
  Embedded() {
    TStringList loadBuffer;
    LoadDictionary(EmbeddedDictionary(), entries, loadBuffer);
    index = PhraseIndex(entries, &EmbeddedCommonWords());
  }
};
const Embedded& TheEmbedded() {
  static const Embedded embedded;
  return embedded;
}

TEST(PhraseIndexTest, KeepsOnlyWordsSpelledByLetterKeysOneDigitEach) {
  const TStringList entries = Entries({"call", "ice cream", "x-ray", "hello(1)", "a1b", "Ball", "\xE8" "aj", "r\xF9" "\x9E" "e"});
  const PhraseIndex index(entries, nullptr);
  // call, ball, čaj (folded to caj) take part; the space, the hyphen, the "(",
  // the 1 and the unfolded ů of růže keep the others out.
  EXPECT_EQ(index.WordCount(), 3u);
  std::vector<std::string> found;
  index.ForEachCodeAt("2255225", 0, [&](const PhraseIndex::Code& code) {
    for (size_t w = 0; w < code.count; ++w) found.emplace_back(code.Word(w));
  });
  // Shortest code first; in capitals.
  EXPECT_EQ(found, (std::vector<std::string>{"\xC8" "AJ", "BALL", "CALL"}));
}

TEST(PhraseSpellerTest, HandCasesOnASmallDictionary) {
  const TStringList entries = Entries({"call", "ball", "all", "to", "be", "ad"});
  const PhraseIndex index(entries, nullptr);
  PhraseSpeller speller(index);
  // 8 digits in words, three groups, a word at the end; equal scores in
  // alphabetical order.
  EXPECT_EQ(speller.Spell("225522255", 3),
            (std::vector<Spelling>{{"BALL-2-BALL", 7870}, {"BALL-2-CALL", 7870}, {"CALL-2-BALL", 7870}}));
  // 0 and 1 are only ever kept, and kept digits side by side are one group.
  EXPECT_EQ(Texts(speller.Spell("1022551", 5)),
            (std::vector<std::string>{"10-BALL-1", "10-CALL-1", "102-ALL-1", "1022551"}));
  // More digits in words first, then fewer groups.
  EXPECT_EQ(speller.Spell("8623", 10),
            (std::vector<Spelling>{{"TO-AD", 3920}, {"TO-BE", 3920}, {"86-AD", 1920}, {"86-BE", 1920},
                                   {"TO-23", 1900}, {"8623", -50}}));
  // A word at the end is worth 20.
  const TStringList withAb = Entries({"ab", "ad", "be"});
  const PhraseIndex abIndex(withAb, nullptr);
  EXPECT_EQ(PhraseSpeller(abIndex).Spell("223", 3),
            (std::vector<Spelling>{{"2-AD", 1920}, {"2-BE", 1920}, {"AB-3", 1900}}));
  // The word limit.
  EXPECT_EQ(Texts(speller.Spell("8623", 10, 1)), (std::vector<std::string>{"86-AD", "86-BE", "TO-23", "8623"}));
  EXPECT_EQ(Texts(speller.Spell("225522255", 10, 0)), (std::vector<std::string>{"225522255"}));
  EXPECT_TRUE(speller.Spell("223", 0).empty());
}

TEST(PhraseSpellerTest, CommonWordsComeFirstAtEqualCoverage) {
  const TStringList entries = Entries({"call", "ball"});
  const CommonWords common{"CALL"};
  const PhraseIndex index(entries, &common);
  PhraseSpeller speller(index);
  EXPECT_EQ(speller.Spell("225522255", 4),
            (std::vector<Spelling>{{"CALL-2-CALL", 7878}, {"BALL-2-CALL", 7874}, {"CALL-2-BALL", 7874},
                                   {"BALL-2-BALL", 7870}}));
  EXPECT_EQ(speller.BestScore("225522255"), 7878);
}

TEST(PhraseSpellerTest, TheEmbeddedDictionarySpells1800Flowers) {
  PhraseSpeller speller(TheEmbedded().index);
  const std::vector<Spelling> best = speller.Spell("18003569377", 20);
  ASSERT_FALSE(best.empty());
  EXPECT_EQ(best.front().text, "1800-FLOWERS");
  EXPECT_EQ(best.front().score, 7000 - 100 + 20 + 7);  // FLOWERS is a common word
  EXPECT_EQ(speller.BestScore("18003569377"), best.front().score);
}

TEST(PhraseSpellerTest, ANumberWithoutAWordIsItsOwnDigits) {
  PhraseSpeller speller(TheEmbedded().index);
  for (const char* number : {"1", "10", "1010101010", "100000000000001"}) {
    EXPECT_EQ(speller.Spell(number, 20), (std::vector<Spelling>{{number, -50}})) << number;
    EXPECT_EQ(speller.BestScore(number), -50) << number;
  }
}

TEST(PhraseSpellerTest, PhraseNumberDigitsDropsSeparatorsAndRefusesTheRest) {
  std::string digits;
  std::string why;
  EXPECT_TRUE(PhraseNumberDigits("+1 (800) 356-93.77", digits, why));
  EXPECT_EQ(digits, "18003569377");
  EXPECT_TRUE(PhraseNumberDigits("123456789012345", digits, why));
  for (const char* bad : {"", " - ", "12a", "1234567890123456", "12\t3"}) {
    EXPECT_FALSE(PhraseNumberDigits(bad, digits, why)) << bad;
    EXPECT_FALSE(why.empty());
  }
}

// The dynamic program gives exactly what sorting every spelling gives: the
// same spellings, scores and order, on random numbers of every length.
TEST(PhraseSpellerTest, MatchesThePlainEnumerationOnRandomNumbers) {
  const Embedded& embedded = TheEmbedded();
  const testing::ReferencePhrases reference(embedded.entries, &EmbeddedCommonWords());
  PhraseSpeller speller(embedded.index);
  std::mt19937 random(20261213);
  for (int round = 0; round < 300; ++round) {
    // Most numbers from the letter keys alone, where the words are thickest.
    const bool lettersOnly = round % 3 != 0;
    const size_t length = 1 + random() % (lettersOnly ? 9 : 10);
    std::string number;
    for (size_t i = 0; i < length; ++i) number.push_back(static_cast<char>(lettersOnly ? '2' + random() % 8 : '0' + random() % 10));
    const size_t limit = round % 5 == 0 ? 1 + random() % 200 : 20;
    const size_t maxWords = round % 4 == 0 ? random() % 4 : PhraseSpeller::kNoWordLimit;
    ASSERT_EQ(speller.Spell(number, limit, maxWords), reference.Spell(number, limit, maxWords))
        << number << " limit " << limit << " max words " << maxWords;
    const std::vector<Spelling> best = reference.Spell(number, 1);
    ASSERT_EQ(speller.BestScore(number), best.front().score) << number;
  }
}

// Long numbers on a small dictionary where many words share codes, so ties
// reach deep into the lists.
TEST(PhraseSpellerTest, MatchesThePlainEnumerationOnLongNumbersWithManyTies) {
  const TStringList entries = Entries({"ab", "ac", "ba", "ca", "cc", "bb", "abc", "cab", "bac", "aa", "dd", "ad",
                                       "be", "cf", "ace", "bad", "dab", "fad", "add"});
  const CommonWords common{"AB", "CAB", "ADD"};
  const PhraseIndex index(entries, &common);
  const testing::ReferencePhrases reference(entries, &common);
  PhraseSpeller speller(index);
  std::mt19937 random(7);
  for (int round = 0; round < 40; ++round) {
    const size_t length = 8 + random() % 5;
    std::string number;
    for (size_t i = 0; i < length; ++i) number.push_back("2223"[random() % 4]);
    const size_t limit = 1 + random() % 60;
    const size_t maxWords = round % 3 == 0 ? random() % 6 : PhraseSpeller::kNoWordLimit;
    ASSERT_EQ(speller.Spell(number, limit, maxWords), reference.Spell(number, limit, maxWords))
        << number << " limit " << limit << " max words " << maxWords;
  }
}

}  // namespace
}  // namespace vx
