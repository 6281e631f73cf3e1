// SPDX-License-Identifier: MIT
// english_phrases_test.cpp - English spellings: the words the vocabulary
// leaves out and keeps, the word-pair model (its scores, its back-off, its
// fall-back for words it does not know, damaged data), and spellings scored
// as sentences: exact against the plain enumeration, and first as people
// spell them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_store.h"
#include "phrases/embedded_english_phrases.h"
#include "phrases/embedded_word_frequencies.h"
#include "phrases/phrase_index.h"
#include "phrases/phrase_ranking.h"
#include "phrases/phrase_speller.h"
#include "phrases/word_pair_model.h"
#include "platform/string_list.h"
#include "support/phrase_entries.h"
#include "support/reference_phrases.h"

namespace vx {

namespace {

using testing::Entries;

// The program's dictionary and English data, loaded once for the suite.
struct English {
  TStringList entries;
  std::vector<PhraseWord> vocabulary;
  PhraseIndex index;
  English() {
    LoadDictionary(EmbeddedDictionary(), entries);
    const EnglishPhrases english = EmbeddedEnglishPhrases().Phrases();
    vocabulary = PhraseVocabulary(entries, EmbeddedWordFrequencies(), FrequentWords::kAdd, {},
                                  EnglishKeypad(), english);
    index = PhraseIndex(entries, EmbeddedWordFrequencies(), FrequentWords::kAdd, EnglishKeypad(), english);
  }
  bool Has(std::string_view word) const {
    return std::any_of(vocabulary.begin(), vocabulary.end(),
                       [&](const PhraseWord& w) { return w.text == word; });
  }
};
const English& TheEnglish() {
  static const English english;
  return english;
}

TEST(EnglishPhrasesTest, BuiltInDataLoads) {
  const LoadedEnglishPhrases& loaded = EmbeddedEnglishPhrases();
  EXPECT_EQ(loaded.fault, "");
  ASSERT_NE(loaded.model, nullptr);
  ASSERT_NE(loaded.words, nullptr);
  EXPECT_GT(loaded.model->WordCount(), 20000u);
  EXPECT_GT(loaded.model->PairCount(), 100000u);
}

// Names, abbreviations, symbols and contraction pieces stay out of
// spellings; real short words and the reviewed abbreviations stay in; the
// dictionary itself (search, dictionary window) keeps every word.
TEST(EnglishPhrasesTest, VocabularyLeavesOutWhatIsNoWord) {
  const English& english = TheEnglish();
  for (const char* word : {"AA", "PL", "RE", "LL", "VE", "PETE", "MR", "WT", "LS", "BLVD", "XXX"}) {
    EXPECT_FALSE(english.Has(word)) << word;
  }
  for (const char* word :
       {"OK", "TV", "USA", "DVD", "GO", "IT", "HI", "MEDS", "JUNK", "PET", "HMM", "FRIDAY"}) {
    EXPECT_TRUE(english.Has(word)) << word;
  }
  for (const char* entry : {"PL", "WT", "RE"})
    EXPECT_GE(english.entries.IndexOf(AnsiString(entry) + " "), 0) << entry;
}

TEST(EnglishPhrasesTest, RulesApplyOnlyWhenGiven) {
  const TStringList entries = Entries({"PL", "PLUM"});
  const EnglishPhraseWords rules({"PL"}, {"TV"});
  const auto texts = [](const std::vector<PhraseWord>& words) {
    std::vector<std::string> out;
    for (const PhraseWord& w : words) out.push_back(w.text);
    return out;
  };
  EXPECT_EQ(texts(PhraseVocabulary(entries, {}, FrequentWords::kLeaveOut)),
            (std::vector<std::string>{"PL", "PLUM"}));
  EXPECT_EQ(
      texts(PhraseVocabulary(entries, {}, FrequentWords::kLeaveOut, {}, EnglishKeypad(), {&rules, nullptr})),
      (std::vector<std::string>{"PLUM", "TV"}));
  // A word asked for by name spells even when the rules leave it out.
  const std::vector<std::string> extra{"PL"};
  EXPECT_EQ(texts(PhraseVocabulary(entries, {}, FrequentWords::kLeaveOut, extra, EnglishKeypad(),
                                   {&rules, nullptr})),
            (std::vector<std::string>{"PL", "PLUM", "TV"}));
}

// A small model: the values are hundredths of log10.
constexpr std::string_view kSmallModel =
    "Vorlandix word pairs 2\r\n"
    "<S> 0 -50 -120\r\n"
    "BLUE -300 -20 -90\r\n"
    "GOT -200 -40 -210\r\n"
    "HOT -250 10 -150\r\n"
    "JET -400 -30 -200\r\n"
    "JUNK -500 -10 -60\r\n"
    "LET -220 -30 -300\r\n"
    "><S>\r\n"
    "2 -180\r\n"  // GOT
    ">GOT\r\n"
    "5 -150\r\n"  // JUNK
    ">JET\r\n"
    "1 -60\r\n";  // BLUE

TEST(WordPairModelTest, ScoresPairsBackOffAndUnknownWords) {
  const WordPairModel model = WordPairModel::Read(kSmallModel);
  EXPECT_EQ(model.WordCount(), 6u);
  EXPECT_EQ(model.PairCount(), 3u);
  const auto token = [&](const char* word) { return model.TokenOf(word, 0); };
  struct Case {
    WordPairModel::Token previous;
    const char* word;
    int expected;
  };
  const WordPairModel::Token meds = model.TokenOf("MEDS", 238);  // counted 240 times: 10^2.38
  const Case cases[] = {
      {token("GOT"), "JUNK", -150},               // the pair
      {token("HOT"), "JUNK", 10 - 500},           // back-off of HOT, then JUNK alone
      {WordPairModel::kStart, "GOT", -180},       // a pair after the start
      {WordPairModel::kStart, "JET", -50 - 400},  // the start's back-off
      {meds, "BLUE", -300},                       // after an unknown word: the word alone
  };
  for (const Case& c : cases)
    EXPECT_EQ(model.LogProbability(c.previous, token(c.word)), c.expected) << c.word;
  // A word the model does not know: its commonness as a share of 51 million words.
  EXPECT_EQ(model.WordLogProbability(meds), 238 - 771);
  EXPECT_EQ(model.LogProbability(token("JET"), meds), -30 + 238 - 771);
  EXPECT_EQ(model.LogProbability(token("PET"), meds), 238 - 771);
  EXPECT_EQ(model.EndLogProbability(token("JUNK")), -60);
  EXPECT_EQ(model.EndLogProbability(meds), -120);  // the end's own

  // The bound the speller enumerates by is never below a true score.
  std::vector<WordPairModel::Token> all{WordPairModel::kStart, meds};
  for (const char* w : {"BLUE", "GOT", "HOT", "JET", "JUNK", "LET"}) all.push_back(token(w));
  for (const WordPairModel::Token word : all) {
    if (word == WordPairModel::kStart) continue;
    int best = -100000;
    for (const WordPairModel::Token previous : all)
      best = std::max(best, model.LogProbability(previous, word));
    EXPECT_GE(model.BestLogProbability(word), best);
  }
  EXPECT_EQ(model.BestLogProbability(token("BLUE")), -60);
  // A positive back-off never lifts a probability above 1 (a fuzz find).
  const WordPairModel lifted = WordPairModel::Read("Vorlandix word pairs 2\n<S> 0 0 0\nA -5 30 -1\n");
  EXPECT_EQ(lifted.LogProbability(lifted.TokenOf("A", 0), lifted.TokenOf("A", 0)), 0);
  EXPECT_EQ(lifted.BestLogProbability(lifted.TokenOf("A", 0)), 0);
  EXPECT_EQ(model.BestLogProbability(token("LET")), 10 - 220);  // HOT's back-off is the highest
}

TEST(WordPairModelTest, DamagedTextIsRefusedWithItsLine) {
  struct Case {
    std::string text;
    size_t line;
  };
  const std::string header = "Vorlandix word pairs 2\n";
  const Case cases[] = {
      {"", 0},
      {"Vorlandix word pairs 1\n<S> 0 0 0\n", 1},
      {header + "A -1 -1 -1\n", 2},                                             // no <S> first
      {header + "<S> 0 0 0\nB -1 -1 -1\nA -1 -1 -1\n", 4},                      // out of order
      {header + "<S> 0 0 0\nA -1 -1\n", 3},                                     // a field missing
      {header + "<S> 0 0 0\nA -1 -1 -1 -1\n", 3},                               // a field too many
      {header + "<S> 0 0 0\nA x -1 -1\n", 3},                                   // not a number
      {header + "<S> 0 0 0\nA 5 -1 -1\n", 3},                                   // a probability above 1
      {header + "<S> 0 0 0\nA -1 -1 7\n", 3},                                   // an end above 1
      {header + "<S> 0 0 0\nA -99999 -1 -1\n", 3},                              // beyond any real one
      {header + "<S> 0 0 0\nA -1 -1 -1 \n", 3},                                 // a trailing space
      {header + "<S> 0 0 0\nA -1 -1 -1\n>B\n1 -1\n", 4},                        // pairs of an unknown word
      {header + "<S> 0 0 0\nA -1 -1 -1\n>A\n2 -1\n", 5},                        // a pair with an unknown word
      {header + "<S> 0 0 0\nA -1 -1 -1\nB -1 -1 -1\n>A\n2 -1\n0 -1\n", 7},      // pairs out of order
      {header + "<S> 0 0 0\nA -1 -1 -1\nB -1 -1 -1\n>B\n1 -1\n>A\n1 -1\n", 7},  // words out of order
      {header + "<S> 0 0 0\nA -1 -1 -1\n1 -1\n", 4},                            // a pair before its word
      {header + "<S> 0 0 0\nA -1 -1 -1\n>A\n-1 -1\n", 5},                       // a gap below 0
  };
  for (const Case& c : cases) {
    try {
      WordPairModel::Read(c.text);
      ADD_FAILURE() << "read: " << c.text;
    } catch (const EWordPairModelDamaged& e) {
      EXPECT_EQ(e.Line(), c.line) << c.text << ": " << e.what();
    }
  }
}

// A damaged data file: spellings go on by commonness, and the fault is said.
TEST(WordPairModelTest, DamagedPackedDataFallsBackToCommonness) {
  std::vector<unsigned char> damaged(PackedWordPairModel().begin(), PackedWordPairModel().end());
  damaged[damaged.size() / 2] ^= 0x40;
  const LoadedEnglishPhrases loaded = LoadEnglishPhrases(PackedEnglishPhraseWords(), damaged);
  EXPECT_EQ(loaded.model, nullptr);
  EXPECT_NE(loaded.words, nullptr);
  EXPECT_NE(loaded.fault.find("Word-pair model is damaged"), std::string::npos) << loaded.fault;
  const LoadedEnglishPhrases empty = LoadEnglishPhrases(PackedEnglishPhraseWords(), {});
  EXPECT_EQ(empty.model, nullptr);
  EXPECT_NE(empty.fault, "");

  // Without the model the speller scores by commonness, as it does for
  // every other language.
  const TStringList entries = Entries({"GOT", "HOT", "JUNK"});
  const WordFrequencies counts{{"GOT", 9000}, {"HOT", 20000}, {"JUNK", 300}};
  const EnglishPhrases wordsAlone{loaded.Phrases().words, nullptr};
  const PhraseIndex plainIndex(entries, counts, FrequentWords::kLeaveOut, EnglishKeypad(), wordsAlone);
  PhraseSpeller plain(plainIndex);
  const PhraseIndex index(entries, counts, FrequentWords::kLeaveOut, EnglishKeypad(), loaded.Phrases());
  PhraseSpeller fallback(index);
  EXPECT_EQ(fallback.Spell("4685865", 5), plain.Spell("4685865", 5));
}

// The speller with a model returns exactly the k best of the plain
// enumeration scored as sentences, on the small model and on the real one.
TEST(WordPairModelTest, SpellerIsExactAgainstThePlainEnumeration) {
  const WordPairModel small = WordPairModel::Read(kSmallModel);
  const TStringList entries =
      Entries({"GOT", "HOT", "JUNK", "JET", "LET", "BLUE", "MEDS", "GOD", "IF", "HE", "ME"});
  const WordFrequencies counts{{"MEDS", 240}, {"GOD", 4000}};
  const std::vector<PhraseWord> words = PhraseVocabulary(entries, counts, FrequentWords::kLeaveOut);
  const PhraseIndex smallIndex(entries, counts, FrequentWords::kLeaveOut, EnglishKeypad(), {nullptr, &small});
  PhraseSpeller smallSpeller(smallIndex);
  const testing::ReferencePhrases smallReference(words, &small);
  for (const char* number : {"4685865", "5382583", "18004686337", "46843633", "4631800463"}) {
    EXPECT_EQ(smallSpeller.Spell(number, 12), smallReference.Spell(number, 12)) << number;
  }

  const English& english = TheEnglish();
  PhraseSpeller speller(english.index);
  const testing::ReferencePhrases reference(english.vocabulary, english.index.Model());
  for (const char* number :
       {"4685865", "5382583", "7337673", "4663364", "2894653", "7382273", "18007386337", "2255696",
        "18003569377", "8007246837", "6275463", "3425683", "18882275626", "8778294222"}) {
    const std::vector<Spelling> best = reference.Spell(number, 20);
    EXPECT_EQ(speller.Spell(number, 20), best) << number;
    // The bound ranking skips numbers by is never below the best score.
    EXPECT_GE(speller.BestScore(number), best.front().score) << number;
  }
}

// The first spelling of numbers whose business or everyday phrase is known.
TEST(WordPairModelTest, FirstSpellingsAreThePhrasesPeopleWrite) {
  PhraseSpeller speller(TheEnglish().index);
  for (const char* phrase :
       {"GOT-JUNK",      "JET-BLUE",      "RED-ROSE",      "GOOD-DOG",      "BUY-GOLD",     "PET-CARE",
        "CALL-NOW",      "1800-FLOWERS",  "1800-CONTACTS", "1800-GOT-JUNK", "1800-DENTIST", "1800-HOLIDAY",
        "1800-TAX-HELP", "1800-PAY-CASH", "CALL-ME",       "GOOD-LUCK",     "NEW-HOME",     "BEST-CARS",
        "FREE-FOOD",     "HOME-RUN",      "HOT-DOG",       "BIG-DEAL",      "HELP-ME",      "ICE-CREAM",
        "DOG-FOOD",      "1888-CAR-LOAN", "1877-TAX-HELP", "888-CAR-LOAN"}) {
    std::string digits;
    std::string_view rest = phrase;
    while (!rest.empty()) {
      const std::string_view group = rest.substr(0, rest.find('-'));
      digits += group.front() <= '9' ? std::string(group) : SpellableCode(group);
      rest.remove_prefix(std::min(rest.size(), group.size() + 1));
    }
    const std::vector<Spelling> best = speller.Spell(digits, 1);
    ASSERT_FALSE(best.empty()) << phrase;
    EXPECT_EQ(best.front().text, phrase) << digits;
  }
}

// Ranking scores with the same model: a number's score is its first
// spelling's, and the bound that skips numbers never drops a better one.
TEST(WordPairModelTest, RankingAgreesWithTheSpeller) {
  const PhraseIndex& index = TheEnglish().index;
  NumberRange range;
  Fault fault;
  ASSERT_TRUE(NumberRange::Parse("4685800-4685999", range, fault, 1000));
  const std::vector<RankedNumber> ranked = RankRange(index, range, 10, 2);
  ASSERT_EQ(ranked.size(), 10u);
  PhraseSpeller speller(index);
  std::vector<RankedNumber> all;
  for (int n = 4685800; n <= 4685999; ++n) {
    const std::vector<Spelling> best = speller.Spell(std::to_string(n), 1);
    all.push_back({std::to_string(n), best.front().text, best.front().score});
  }
  std::sort(all.begin(), all.end(), RanksBefore);
  all.resize(10);
  EXPECT_EQ(ranked, all);
}

}  // namespace
}  // namespace vx
