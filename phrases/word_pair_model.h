// SPDX-License-Identifier: MIT
// word_pair_model.h - how likely a word is after another: the word-pair
// model that English spellings are scored with as sentences.
//
// The data (phrases/word-pairs.txt, made by scripts/make-word-pairs.sh from
// the trigram model of US English that Debian's pocketsphinx-en-us ships)
// holds, for the words of the English phrase vocabulary that the model
// knows, each word's log10 probability and back-off weight, and the pairs
// whose own probability differs from the back-off. Like the model it comes
// from, it scores a word after a word it has no pair for as the earlier
// word's back-off weight plus the word's own probability, a word at the
// start of a sentence as a word after the context <S>, and the end of a
// sentence by the last word's probability of ending one. (The speller
// scores a spelling's first word by its own probability, not after <S>.)
//
// Text form, one line each (CR LF or LF), in hundredths of log10:
//   Vorlandix word pairs 2        the header
//   <S> 0 BACKOFF END             the start of a sentence, first (END: the
//                                 end's own probability)
//   WORD PROB BACKOFF END         each word (capitals), in byte order,
//                                 numbered 1, 2, ... as they come; END the
//                                 probability that a sentence ends after it
//   >WORD                         then, for <S> or a word with pairs, in
//                                 byte order,
//   GAP PROB                      each word after it, in the order of their
//                                 numbers, by its number less the number of
//                                 the word before it in the list (the
//                                 first: its number), and its probability
// Words that the model does not know are still spelled: they score by a
// log probability made from the commonness of the word counts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/exceptions.h"

namespace vx {

// A word-pair model that cannot be read: its text, line and what is wrong.
class EWordPairModelDamaged : public Exception {
 public:
  EWordPairModelDamaged(size_t line, const std::string& why);
  size_t Line() const { return line_; }

 private:
  size_t line_;
};

// Log probabilities here are hundredths of log10: -452 stands for 10^-4.52.
class WordPairModel {
 public:
  // A word as spellings meet it: the number of a word of the model, or for
  // a word it does not know, kUnknown with the word's own log probability
  // (negated) in the low bits.
  using Token = uint32_t;
  static constexpr Token kStart = 0;  // the start of a sentence: a context only
  static constexpr Token kUnknown = 0x80000000u;
  // No word before: a word after it scores its own probability.
  static constexpr Token kNoWord = kUnknown;

  // The most text the data file may hold, and the most words and pairs.
  static constexpr size_t kMaxText = size_t{64} << 20;
  static constexpr size_t kMaxWords = size_t{1} << 20;
  static constexpr size_t kMaxPairs = size_t{1} << 24;

  // A model that knows no word: every word falls back to its commonness.
  WordPairModel();
  // From the text form; raises EWordPairModelDamaged.
  static WordPairModel Read(std::string_view text);
  // From a packed data file (the dictionary builder's form); raises
  // EWordPairModelDamaged for any damage, the unpacker's included.
  static WordPairModel Unpack(std::span<const unsigned char> packed);

  // The token of word (capitals); commonness (word_frequencies.h) gives the
  // log probability of a word the model does not know.
  Token TokenOf(std::string_view word, int commonness) const;
  // log10 P(word | previous), previous kStart or a word's token; after a
  // word the model does not know, the word's own probability.
  int LogProbability(Token previous, Token word) const;
  // The most that LogProbability gives word after any previous.
  int BestLogProbability(Token word) const;
  // log10 P(end of sentence | word); after a word the model does not know,
  // the end's own probability.
  int EndLogProbability(Token word) const;
  // log10 P(word) with no word before it.
  int WordLogProbability(Token word) const;

  size_t WordCount() const { return prob_.size() - 1; }
  size_t PairCount() const { return pairNext_.size(); }

 private:
  bool Known(Token token) const { return (token & kUnknown) == 0 && token < prob_.size(); }

  std::string names_;                // the words, back to back
  std::vector<uint32_t> nameStart_;  // token -> start in names_ (one more entry than words)
  std::vector<uint32_t> byName_;     // the word tokens in order of their text
  std::vector<int16_t> prob_;        // token -> log10 P(word)
  std::vector<int16_t> backoff_;     // token -> back-off weight as a context
  std::vector<int16_t> end_;         // token -> EndLogProbability (kStart: the end's own)
  std::vector<int16_t> best_;        // token -> BestLogProbability
  std::vector<uint32_t> pairStart_;  // token -> its first pair (one more entry than tokens)
  std::vector<uint32_t> pairNext_;   // the pairs' later words, sorted within a context
  std::vector<int16_t> pairProb_;
  int maxBackoff_ = 0;  // the highest back-off weight of any context, at least 0
};

// The log probability given a word of the given commonness (0 to
// kMaxCommonness) that the model does not know: the share of the film
// speech the counts come from that its count is, 10^(commonness/100) in 51
// million words.
int FallbackLogProbability(int commonness);

// A word's part of a spelling's score: kModelWeightBase + its log
// probability in its place, from 0 to kModelWeightBase - 1 (so the words of
// 15 digits together stay below kLastWordScore, as commonness does).
inline constexpr int kModelWeightBase = 1000;
inline int ModelWeight(int logProbability) {
  const int weight = kModelWeightBase + logProbability;
  return weight < 0 ? 0 : weight >= kModelWeightBase ? kModelWeightBase - 1 : weight;
}

}  // namespace vx
