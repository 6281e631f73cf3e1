// SPDX-License-Identifier: MIT
// phrases_speller_test.cpp - spelling whole numbers: the vocabulary and its
// weights, hand cases on small dictionaries and the program's vocabulary,
// required words, and the dynamic program against the plain enumeration of
// every spelling.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_store.h"
#include "phrases/embedded_word_frequencies.h"
#include "phrases/phrase_index.h"
#include "phrases/phrase_speller.h"
#include "platform/string_list.h"
#include "support/phrase_entries.h"
#include "support/reference_phrases.h"

namespace vx {

namespace {

using testing::Entries;

// The dictionary's words alone, weighed by counts.
PhraseIndex IndexOf(const TStringList& entries, const WordFrequencies& counts = {}) {
  return PhraseIndex(entries, counts, FrequentWords::kLeaveOut);
}

std::vector<std::string> Texts(const std::vector<Spelling>& spellings) {
  std::vector<std::string> texts;
  for (const Spelling& s : spellings) texts.push_back(s.text);
  return texts;
}

// The program's own vocabulary, loaded once for the whole suite.
struct Embedded {
  TStringList entries;
  std::vector<PhraseWord> vocabulary;
  PhraseIndex index;
  Embedded() {
    LoadDictionary(EmbeddedDictionary(), entries);
    vocabulary = PhraseVocabulary(entries, EmbeddedWordFrequencies(), FrequentWords::kAdd);
    index = PhraseIndex(entries, EmbeddedWordFrequencies(), FrequentWords::kAdd);
  }
};
const Embedded& TheEmbedded() {
  static const Embedded embedded;
  return embedded;
}

TEST(PhraseIndexTest, KeepsOnlyWordsSpelledByLetterKeysOneDigitEach) {
  const TStringList entries = Entries({"call", "ice cream", "x-ray", "hello(1)", "a1b", "Ball",
                                       "\xE8"
                                       "aj",
                                       "r\xF9"
                                       "\x9E"
                                       "e"});
  const PhraseIndex index = IndexOf(entries);
  // call, ball, čaj (folded to caj) take part; the space, the hyphen, the "(",
  // the 1 and the unfolded ů of růže keep the others out.
  EXPECT_EQ(index.WordCount(), 3u);
  std::vector<std::string> found;
  index.ForEachCodeAt("2255225", 0, [&](const PhraseIndex::Code& code) {
    for (size_t w = 0; w < code.count; ++w) found.emplace_back(code.Word(w));
  });
  // Shortest code first; in capitals.
  EXPECT_EQ(found, (std::vector<std::string>{"\xC8"
                                             "AJ",
                                             "BALL", "CALL"}));
}

TEST(PhraseVocabularyTest, CommonnessRisesToThePeakAndFallsBeyondIt) {
  const std::pair<uint32_t, int> cases[] = {
      {0, 0}, {1, 0}, {10, 100}, {50, 170}, {1000, 300}, {40000, 460}, {400000, 360}, {4000000, 260},
  };
  for (const auto& [count, weight] : cases) EXPECT_EQ(CommonnessWeight(count), weight) << count;
}

TEST(PhraseVocabularyTest, TheDictionaryAndTheOftenSaidWordsWeighedByTheirCounts) {
  const TStringList entries = Entries({"call", "Ball", "x-ray"});
  // Counts as the data file gives them: a header line, then "WORD COUNT".
  const TStringList countLines =
      Entries({"Word", "CALL 1000", "TV 50", "OK 49", "ZZ", "X 5000", "NOW 40000"});
  const WordFrequencies counts(countLines);
  EXPECT_EQ(counts.Count("CALL"), 1000u);
  EXPECT_EQ(counts.Count("ZZ"), 0u);  // a line without a count is left out
  // TV is said often enough, OK not; a single letter never takes part; CALL
  // comes once; a required word joins whatever its count.
  EXPECT_EQ(PhraseVocabulary(entries, counts, FrequentWords::kAdd, std::vector<std::string>{"vorlandix"}),
            (std::vector<PhraseWord>{{"BALL", "2255", 0},
                                     {"CALL", "2255", 300},
                                     {"NOW", "669", 460},
                                     {"TV", "88", 170},
                                     {"VORLANDIX", "867526349", 0}}));
  // With a word list of its own, the vocabulary is that list.
  EXPECT_EQ(PhraseVocabulary(entries, counts, FrequentWords::kLeaveOut),
            (std::vector<PhraseWord>{{"BALL", "2255", 0}, {"CALL", "2255", 300}}));
}

// The index made straight from the entries holds the vocabulary's words,
// word for word and weight for weight.
TEST(PhraseIndexTest, HoldsTheVocabularysWordsAndWeights) {
  const Embedded& embedded = TheEmbedded();
  const TStringList small = Entries({"call", "CALL", "Ball", "x-ray",
                                     "\xE8"
                                     "aj",
                                     "hello(1)", "ab"});
  const std::vector<std::string> extra{"ZZZ", "CALL", "QUAY"};
  for (const TStringList* entries : {&embedded.entries, &small}) {
    for (FrequentWords frequent : {FrequentWords::kAdd, FrequentWords::kLeaveOut}) {
      const PhraseIndex index(*entries, EmbeddedWordFrequencies(), frequent, EnglishKeypad(), {}, extra);
      EXPECT_TRUE(testing::HoldsExactly(
          index, PhraseVocabulary(*entries, EmbeddedWordFrequencies(), frequent, extra)));
    }
  }
  // Other weights or another word are told apart.
  const PhraseIndex plain(small, {}, FrequentWords::kLeaveOut);
  EXPECT_TRUE(testing::HoldsExactly(plain, PhraseVocabulary(small, {}, FrequentWords::kLeaveOut)));
  EXPECT_FALSE(
      testing::HoldsExactly(plain, PhraseVocabulary(small, {{"CALL", 40000}}, FrequentWords::kLeaveOut)));
  EXPECT_FALSE(testing::HoldsExactly(plain, PhraseVocabulary(small, {}, FrequentWords::kLeaveOut, extra)));
}

TEST(PhraseSpellerTest, HandCasesOnASmallDictionary) {
  const TStringList entries = Entries({"call", "ball", "all", "to", "be", "ad"});
  const PhraseIndex index = IndexOf(entries);
  PhraseSpeller speller(index);
  // 8 digits in words, three groups, a word at the end (8,000,000 - 150,000
  // + 15,000); equal scores in alphabetical order.
  EXPECT_EQ(
      speller.Spell("225522255", 3),
      (std::vector<Spelling>{{"BALL-2-BALL", 7865000}, {"BALL-2-CALL", 7865000}, {"CALL-2-BALL", 7865000}}));
  // 0 and 1 are only ever kept, and kept digits side by side are one group.
  EXPECT_EQ(Texts(speller.Spell("1022551", 5)),
            (std::vector<std::string>{"10-BALL-1", "10-CALL-1", "102-ALL-1", "1022551"}));
  // More digits in words first, then fewer groups.
  EXPECT_EQ(speller.Spell("8623", 10), (std::vector<Spelling>{{"TO-AD", 3915000},
                                                              {"TO-BE", 3915000},
                                                              {"86-AD", 1915000},
                                                              {"86-BE", 1915000},
                                                              {"TO-23", 1900000},
                                                              {"8623", -50000}}));
  // A word at the end is worth 15,000.
  const TStringList withAb = Entries({"ab", "ad", "be"});
  const PhraseIndex abIndex = IndexOf(withAb);
  EXPECT_EQ(PhraseSpeller(abIndex).Spell("223", 3),
            (std::vector<Spelling>{{"2-AD", 1915000}, {"2-BE", 1915000}, {"AB-3", 1900000}}));
  // The word limit.
  EXPECT_EQ(Texts(speller.Spell("8623", 10, 1)),
            (std::vector<std::string>{"86-AD", "86-BE", "TO-23", "8623"}));
  EXPECT_EQ(Texts(speller.Spell("225522255", 10, 0)), (std::vector<std::string>{"225522255"}));
  EXPECT_TRUE(speller.Spell("223", 0).empty());
}

TEST(PhraseSpellerTest, CommonerWordsComeFirstAtEqualCoverage) {
  const TStringList entries = Entries({"call", "ball"});
  const WordFrequencies counts{{"CALL", 1000}, {"BALL", 100}};  // weights 300 and 200
  const PhraseIndex index = IndexOf(entries, counts);
  PhraseSpeller speller(index);
  EXPECT_EQ(speller.Spell("225522255", 4), (std::vector<Spelling>{{"CALL-2-CALL", 7865600},
                                                                  {"BALL-2-CALL", 7865500},
                                                                  {"CALL-2-BALL", 7865500},
                                                                  {"BALL-2-BALL", 7865400}}));
  EXPECT_EQ(speller.BestScore("225522255"), 7865600);
}

// The first spelling of well-known and hand-picked vanity numbers with the
// program's vocabulary: everyday words before rare ones of the same keys.
TEST(PhraseSpellerTest, TheProgramsVocabularySpellsVanityNumbersAsPeopleWould) {
  PhraseSpeller speller(TheEmbedded().index);
  const std::pair<const char*, const char*> cases[] = {
      {"18002255669", "1800-CALL-NOW"},          {"18006394663", "1800-NEW-HOME"},
      {"18004683647", "1800-HOT-DOGS"},          {"18003569377", "1800-FLOWERS"},
      {"18005683968", "1800-LOVE-YOU"},          {"18004663786", "1800-HOME-RUN"},
      {"18002443325", "1800-BIG-DEAL"},          {"180069639562", "1800-MY-NEW-JOB"},
      {"18004384357669", "1800-GET-HELP-NOW"},   {"18002896392277", "1800-BUY-NEW-CARS"},
      {"180032866733474", "1800-EAT-MORE-FISH"}, {"18007283244669", "1800-SAVE-BIG-NOW"},
  };
  for (const auto& [number, first] : cases) {
    const std::vector<Spelling> best = speller.Spell(number, 20);
    ASSERT_FALSE(best.empty()) << number;
    EXPECT_EQ(best.front().text, first) << number;
    EXPECT_EQ(speller.BestScore(number), best.front().score) << number;
  }
  // FLOWERS, said 2,427 times: 7 digits in words, two groups, a word at the end.
  EXPECT_EQ(speller.Spell("18003569377", 1).front().score, 7000000 - 100000 + 15000 + CommonnessWeight(2427));
}

// The toll-free code of a North American number is dialled as it is: no
// word takes any of it, whatever the words would cover.
TEST(PhraseSpellerTest, TheTollFreeCodeOfANorthAmericanNumberIsKept) {
  const std::pair<const char*, size_t> prefixes[] = {
      {"18882275626", 4}, {"18772275626", 4},
      {"18002275626", 4}, {"18222275626", 4},
      {"8882275626", 3},  {"8552275626", 3},
      {"18992275626", 0}, {"18112275626", 0},
      {"28882275626", 0}, {"1888227562", 0},
      {"888227562", 0},   {"188822756261", 0},
      {"8812275626", 0},  {"", 0},
  };
  for (const auto& [number, prefix] : prefixes) EXPECT_EQ(TollFreePrefix(number), prefix) << number;

  const TStringList entries = Entries({"car", "loan", "tv", "tabs", "tub"});
  const std::vector<PhraseWord> words = PhraseVocabulary(entries, {}, FrequentWords::kLeaveOut);
  const PhraseIndex index(entries, {}, FrequentWords::kLeaveOut);
  PhraseSpeller speller(index);
  const testing::ReferencePhrases reference(words);
  EXPECT_EQ(Texts(speller.Spell("18882275626", 3)),
            (std::vector<std::string>{"1888-CAR-LOAN", "1888227-LOAN", "1888-CAR-5626"}));
  EXPECT_EQ(speller.Spell("8882275626", 1).front().text, "888-CAR-LOAN");
  // Elsewhere the same digits are words: 1-TV-TABS-LOAN covers more of them.
  EXPECT_EQ(speller.Spell("28882275626", 1).front().text, "2-TV-TABS-LOAN");
  for (const char* number : {"18882275626", "8882275626", "18888888888", "8888828227", "28882275626"}) {
    EXPECT_EQ(speller.Spell(number, 50), reference.Spell(number, 50)) << number;
    EXPECT_EQ(speller.BestScore(number), reference.Spell(number, 1).front().score) << number;
  }
  // A required word that only the code could spell leaves no spelling.
  speller.SetRequiredWords({"TV"});
  EXPECT_TRUE(speller.Spell("18882275626", 10).empty());
  EXPECT_EQ(speller.BestScore("18882275626"), PhraseSpeller::kNoSpelling);
}

TEST(PhraseSpellerTest, ANumberWithoutAWordIsItsOwnDigits) {
  PhraseSpeller speller(TheEmbedded().index);
  for (const char* number : {"1", "10", "1010101010", "100000000000001"}) {
    EXPECT_EQ(speller.Spell(number, 20), (std::vector<Spelling>{{number, -50000}})) << number;
    EXPECT_EQ(speller.BestScore(number), -50000) << number;
  }
}

TEST(PhraseSpellerTest, RequiredWordsKeepOnlyTheSpellingsThatHaveOne) {
  const TStringList entries = Entries({"call", "ball", "all", "to", "be", "ad"});
  const PhraseIndex index = IndexOf(entries);
  PhraseSpeller speller(index);
  speller.SetRequiredWords({"CALL", "AD"});
  EXPECT_EQ(Texts(speller.Spell("225522255", 10)),
            (std::vector<std::string>{"BALL-2-CALL", "CALL-2-BALL", "CALL-2-CALL", "CALL-22-ALL",
                                      "2-ALL-2-CALL", "22552-CALL", "CALL-22255"}));
  EXPECT_EQ(speller.BestScore("225522255"), 7865000);
  EXPECT_EQ(Texts(speller.Spell("8623", 10)), (std::vector<std::string>{"TO-AD", "86-AD"}));
  // A number that no required word fits has no spelling at all.
  EXPECT_TRUE(speller.Spell("8686", 10).empty());
  EXPECT_EQ(speller.BestScore("8686"), PhraseSpeller::kNoSpelling);
  // AD and BE share a code: only AD will do.
  EXPECT_EQ(Texts(speller.Spell("223", 10)), (std::vector<std::string>{"2-AD"}));
  // A required word that the word limit leaves no room for.
  EXPECT_TRUE(speller.Spell("8623", 10, 0).empty());
  speller.SetRequiredWords({});
  EXPECT_EQ(speller.Spell("8686", 10).size(), 4u);
}

TEST(PhraseSpellerTest, ReadRequiredWordCapitalisesOrSaysWhatIsWrong) {
  struct Case {
    std::string typed;  // Windows-1250
    RequiredWordFault fault;
    std::string word;
  };
  const std::vector<Case> cases = {
      {"ball", RequiredWordFault::kNone, "BALL"},
      {"\xE8"
       "aj",
       RequiredWordFault::kNone,
       "\xC8"
       "AJ"},  // čaj: accents kept, in capitals
      {"", RequiredWordFault::kEmpty, ""},
      {"abcdefghijklmno", RequiredWordFault::kNone, "ABCDEFGHIJKLMNO"},
      {"abcdefghijklmnop", RequiredWordFault::kTooLong, ""},
      {"caf\xE9!", RequiredWordFault::kNoLetterKey, ""},
      {"r\xF9\x9E"
       "e",
       RequiredWordFault::kNoLetterKey, ""},  // ů has no key
      {"a b", RequiredWordFault::kNoLetterKey, ""},
  };
  for (const Case& c : cases) {
    std::string word;
    EXPECT_EQ(ReadRequiredWord(c.typed, word), c.fault) << c.typed;
    EXPECT_EQ(word, c.word) << c.typed;
  }
}

TEST(PhraseSpellerTest, PhraseNumberDigitsDropsSeparatorsAndRefusesTheRest) {
  std::string digits;
  Fault fault;
  EXPECT_TRUE(PhraseNumberDigits("+1 (800) 356-93.77", digits, fault));
  EXPECT_EQ(digits, "18003569377");
  EXPECT_TRUE(PhraseNumberDigits("123456789012345", digits, fault));
  const std::pair<const char*, FaultKind> bad[] = {{"", FaultKind::kNoDigits},
                                                   {" - ", FaultKind::kNoDigits},
                                                   {"12a", FaultKind::kNotTypedCharacter},
                                                   {"1234567890123456", FaultKind::kTooManyDigits},
                                                   {"12\t3", FaultKind::kNotTypedCharacter}};
  for (const auto& [typed, kind] : bad) {
    EXPECT_FALSE(PhraseNumberDigits(typed, digits, fault)) << typed;
    EXPECT_EQ(fault.kind, kind) << typed;
  }
  EXPECT_EQ(fault.at, kNoPosition);
  PhraseNumberDigits("1234567890123456", digits, fault);
  EXPECT_EQ(fault.limit, kMaxPhraseDigits);
}

// The dynamic program gives exactly what sorting every spelling gives: the
// same spellings, scores and order, on random numbers of every length.
TEST(PhraseSpellerTest, MatchesThePlainEnumerationOnRandomNumbers) {
  const Embedded& embedded = TheEmbedded();
  const testing::ReferencePhrases reference(embedded.vocabulary);
  PhraseSpeller speller(embedded.index);
  PhraseSpeller having(embedded.index);  // with required words
  const std::vector<std::string> required{"CALL", "HOME", "GOOD", "AD", "BE", "TO"};
  having.SetRequiredWords(required);
  std::mt19937 random(20261213);
  for (int round = 0; round < 300; ++round) {
    // Most numbers from the letter keys alone, where the words are thickest.
    const bool lettersOnly = round % 3 != 0;
    const size_t length = 1 + random() % (lettersOnly ? 9 : 10);
    std::string number;
    for (size_t i = 0; i < length; ++i)
      number.push_back(static_cast<char>(lettersOnly ? '2' + random() % 8 : '0' + random() % 10));
    const size_t limit = round % 5 == 0 ? 1 + random() % 200 : 20;
    const size_t maxWords = round % 4 == 0 ? random() % 4 : PhraseSpeller::kNoWordLimit;
    ASSERT_EQ(speller.Spell(number, limit, maxWords), reference.Spell(number, limit, maxWords))
        << number << " limit " << limit << " max words " << maxWords;
    const std::vector<Spelling> best = reference.Spell(number, 1);
    ASSERT_EQ(speller.BestScore(number), best.front().score) << number;
    ASSERT_EQ(having.Spell(number, limit, maxWords), reference.Spell(number, limit, maxWords, required))
        << number << " limit " << limit << " max words " << maxWords << " with required words";
    const std::vector<Spelling> bestHaving =
        reference.Spell(number, 1, PhraseSpeller::kNoWordLimit, required);
    ASSERT_EQ(having.BestScore(number),
              bestHaving.empty() ? PhraseSpeller::kNoSpelling : bestHaving.front().score)
        << number;
  }
}

// Long numbers on a small dictionary where many words share codes, so ties
// reach deep into the lists.
TEST(PhraseSpellerTest, MatchesThePlainEnumerationOnLongNumbersWithManyTies) {
  const TStringList entries = Entries({"ab", "ac", "ba", "ca", "cc", "bb", "abc", "cab", "bac", "aa", "dd",
                                       "ad", "be", "cf", "ace", "bad", "dab", "fad", "add"});
  const WordFrequencies counts{{"AB", 100}, {"CAB", 100}, {"ADD", 1000}, {"BAD", 1000}};
  const std::vector<PhraseWord> vocabulary = PhraseVocabulary(entries, counts, FrequentWords::kLeaveOut);
  const PhraseIndex index(entries, counts, FrequentWords::kLeaveOut);
  const testing::ReferencePhrases reference(vocabulary);
  PhraseSpeller speller(index);
  PhraseSpeller having(index);
  const std::vector<std::string> required{"CAB", "BA", "ADD"};
  having.SetRequiredWords(required);
  std::mt19937 random(7);
  for (int round = 0; round < 40; ++round) {
    const size_t length = 8 + random() % 5;
    std::string number;
    for (size_t i = 0; i < length; ++i) number.push_back("2223"[random() % 4]);
    const size_t limit = 1 + random() % 60;
    const size_t maxWords = round % 3 == 0 ? random() % 6 : PhraseSpeller::kNoWordLimit;
    ASSERT_EQ(speller.Spell(number, limit, maxWords), reference.Spell(number, limit, maxWords))
        << number << " limit " << limit << " max words " << maxWords;
    ASSERT_EQ(having.Spell(number, limit, maxWords), reference.Spell(number, limit, maxWords, required))
        << number << " limit " << limit << " max words " << maxWords << " with required words";
  }
}

}  // namespace
}  // namespace vx
