// SPDX-License-Identifier: MIT
// word_pair_model.cpp - reading the word-pair model and scoring with it.
#include "phrases/word_pair_model.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>
#include <system_error>
#include <utility>

#include "dictionary/dictionary_store.h"
#include "phrases/word_frequencies.h"
#include "platform/streams.h"

namespace vx {

namespace {

// Must be the text's first line exactly.
constexpr std::string_view kHeader = "Vorlandix word pairs 2";
// The start token's name: the first word line must have it, and no later line may.
constexpr std::string_view kStartName = "<S>";
// A log probability or back-off weight beyond this is no real one (10^-99).
constexpr int kMaxMagnitude = 9900;
// log10 of the 51 million words the counts were made from, in hundredths.
constexpr int kCountedWordsLog = 771;

// The lines of the text, one at a time, without their line ends.
class Lines {
 public:
  explicit Lines(std::string_view text) : text_(text) {
    // The packer pads the text to whole 4-byte groups with NULs.
    while (!text_.empty() && text_.back() == '\0') text_.remove_suffix(1);
  }
  // False only once nothing is left, so text ending in LF yields no empty last line. Number() is
  // 1-based for the last line given, 0 before any.
  bool Next(std::string_view& line) {
    if (text_.empty()) return false;
    const size_t end = text_.find('\n');
    line = text_.substr(0, end);
    text_.remove_prefix(end == std::string_view::npos ? text_.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ++number_;
    return true;
  }
  size_t Number() const { return number_; }

 private:
  std::string_view text_;
  size_t number_ = 0;
};

bool IsWord(std::string_view word) {
  // 1 to 64 bytes, each above the space; bytes of 0x80 and over pass.
  if (word.empty() || word.size() > 64) return false;
  return std::all_of(word.begin(), word.end(), [](char c) { return static_cast<unsigned char>(c) > ' '; });
}

// Splits a line into at most four fields at single spaces; 5 for more, or
// for an empty field.
size_t Split(std::string_view line, std::string_view (&fields)[4]) {
  size_t count = 0;
  // An empty line gives 0 fields.
  while (!line.empty()) {
    if (count == 4) return 5;
    const size_t space = line.find(' ');
    fields[count++] = line.substr(0, space);
    if (space == std::string_view::npos) break;
    line.remove_prefix(space + 1);
    if (line.empty()) return 5;  // a trailing space
  }
  return count;
}

// The whole text must be a decimal integer within plus or minus 9900, which fits int16_t: "-250"
// gives -250, and "+5" is refused because from_chars takes no plus sign.
bool ParseValue(std::string_view text, int16_t& value) {
  int parsed = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return false;
  if (parsed < -kMaxMagnitude || parsed > kMaxMagnitude) return false;
  value = static_cast<int16_t>(parsed);
  return true;
}

}  // namespace

EWordPairModelDamaged::EWordPairModelDamaged(size_t line, const std::string& why)
    : Exception(line == 0 ? "Word-pair model is damaged: " + why
                          : "Word-pair model is damaged at line " + std::to_string(line) + ": " + why),
      line_(line) {}

int FallbackLogProbability(int commonness) {
  // The commonness is clamped to 0..460 and 771 is subtracted, giving -771..-311. A word counted
  // 100 times weighs 200, which gives -571: log10(100 / 51 million) x 100 is about -570.8.
  return std::clamp(commonness, 0, kMaxCommonness) - kCountedWordsLog;
}

WordPairModel::WordPairModel()
    : nameStart_{0, 0}, prob_{0}, backoff_{0}, end_{0}, best_{0}, pairStart_{0, 0} {}

WordPairModel WordPairModel::Read(std::string_view text) {
  if (text.size() > kMaxText)
    throw EWordPairModelDamaged(0, "more than " + std::to_string(kMaxText) + " bytes");
  WordPairModel model;
  // nameStart_ keeps a leading 0 so that word t's name is names_ from nameStart_[t] to
  // nameStart_[t + 1].
  model.nameStart_.assign(1, 0);
  model.prob_.clear();
  model.backoff_.clear();
  model.end_.clear();
  Lines lines(text);
  std::string_view line;
  // fail always throws, so the code after a call to it runs only when the check passed.
  const auto fail = [&lines](const std::string& why) { throw EWordPairModelDamaged(lines.Number(), why); };
  if (!lines.Next(line) || line != kHeader) fail("no header \"" + std::string(kHeader) + "\"");

  // The words, <S> first, the rest in order of their text.
  std::string_view fields[4];
  bool more = lines.Next(line);
  // Word lines end at the first line starting with '>' or at an empty line; the pair loop then
  // refuses an empty line as a pair before its word.
  while (more && !line.empty() && line.front() != '>') {
    int16_t prob = 0;
    int16_t backoff = 0;
    int16_t end = 0;
    if (Split(line, fields) != 4 || !IsWord(fields[0]) || !ParseValue(fields[1], prob) ||
        !ParseValue(fields[2], backoff) || !ParseValue(fields[3], end) || prob > 0 || end > 0) {
      fail("a word line is not WORD PROB BACKOFF END");
    }
    const bool start = model.prob_.empty();
    if (start != (fields[0] == kStartName)) fail(start ? "the first word is not <S>" : "<S> twice");
    // Order is checked from the third word on, since <S> stands first whatever its name's order;
    // the comparison is in byte order.
    if (!start && model.prob_.size() > 1) {
      const size_t last = model.prob_.size() - 1;
      const std::string_view previous(model.names_.data() + model.nameStart_[last],
                                      model.nameStart_[last + 1] - model.nameStart_[last]);
      if (fields[0] <= previous) fail("the words are not in order");
    }
    // Checked before appending, so at most kMaxWords words follow <S>.
    if (model.prob_.size() > kMaxWords) fail("more than " + std::to_string(kMaxWords) + " words");
    model.names_.append(fields[0]);
    model.nameStart_.push_back(static_cast<uint32_t>(model.names_.size()));
    model.prob_.push_back(prob);
    model.backoff_.push_back(backoff);
    model.end_.push_back(end);
    more = lines.Next(line);
  }
  if (model.prob_.empty()) fail("no <S> line");
  // The word lines were proved to be in name order, so tokens 1..n-1 are already sorted for
  // TokenOf; <S> is left out and is found only by the name check on the context line.
  model.byName_.resize(model.prob_.size() - 1);
  std::iota(model.byName_.begin(), model.byName_.end(), 1u);

  // The pairs, by context in order of the context's text.
  const size_t tokens = model.prob_.size();
  std::vector<uint32_t> pairCount(tokens, 0);
  std::vector<uint32_t> contextOrder;
  std::string_view lastContext;
  uint32_t context = 0;
  bool inContext = false;
  uint32_t lastNext = 0;
  while (more) {
    if (!line.empty() && line.front() == '>') {
      const std::string_view name = line.substr(1);
      const Token token = name == kStartName ? kStart : model.TokenOf(name, 0);
      if ((token & kUnknown) != 0) fail("pairs of a word that has no word line");
      if (inContext && name <= lastContext) fail("the pairs' words are not in order");
      if (pairCount[token] != 0) fail("the pairs of a word twice");
      lastContext = name;
      context = token;
      inContext = true;
      // Each block's gaps count from token 0, and since a gap is at least 1 the start token can
      // never be a next word.
      lastNext = 0;
    } else {
      if (!inContext) fail("a pair before its word");
      if (Split(line, fields) != 2) fail("a pair line is not GAP PROB");
      int16_t prob = 0;
      uint32_t gap = 0;
      const auto [end, ec] = std::from_chars(fields[0].data(), fields[0].data() + fields[0].size(), gap);
      if (ec != std::errc() || end != fields[0].data() + fields[0].size() || !ParseValue(fields[1], prob) ||
          prob > 0) {
        fail("a pair line is not GAP PROB");
      }
      if (gap == 0) fail("the pairs of a word are not in order");
      // With 5 tokens and a last next of 2, a gap of 2 gives 4, but a gap of 3 is refused because
      // it would give token 5, which does not exist.
      if (gap >= tokens - lastNext) fail("a pair of a word that has no word line");
      const Token next = lastNext + gap;
      lastNext = next;
      if (model.pairNext_.size() >= kMaxPairs) fail("more than " + std::to_string(kMaxPairs) + " pairs");
      // Blocks come in order of their context's name, which is not token order when <S> has pairs;
      // contextOrder records the order the pairs were stored in, so the copy below can walk them.
      if (pairCount[context]++ == 0) contextOrder.push_back(context);
      model.pairNext_.push_back(next);
      model.pairProb_.push_back(prob);
    }
    more = lines.Next(line);
  }

  // Laid out again by context token, each context's pairs by token, so that
  // a pair is found by halving.
  model.pairStart_.assign(tokens + 1, 0);
  // Prefix sums: pair counts 2, 0, 3 give starts 0, 2, 2, 5, so token t's pairs run from
  // pairStart_[t] to pairStart_[t + 1].
  for (size_t t = 0; t < tokens; ++t) model.pairStart_[t + 1] = model.pairStart_[t] + pairCount[t];
  std::vector<uint32_t> next(model.pairNext_.size());
  std::vector<int16_t> prob(model.pairProb_.size());
  size_t read = 0;
  for (const uint32_t c : contextOrder) {
    const size_t first = model.pairStart_[c];
    std::vector<std::pair<uint32_t, int16_t>> pairs;
    pairs.reserve(pairCount[c]);
    for (size_t i = 0; i < pairCount[c]; ++i, ++read)
      pairs.emplace_back(model.pairNext_[read], model.pairProb_[read]);
    std::sort(pairs.begin(), pairs.end());
    for (size_t i = 0; i < pairs.size(); ++i) {
      next[first + i] = pairs[i].first;
      prob[first + i] = pairs[i].second;
    }
  }
  model.pairNext_ = std::move(next);
  model.pairProb_ = std::move(prob);

  // The best each word can do: its best pair, or its own probability after
  // the context with the highest back-off (or after a word the model lacks).
  model.maxBackoff_ =
      std::max(0, static_cast<int>(*std::max_element(model.backoff_.begin(), model.backoff_.end())));
  model.best_.assign(tokens, 0);
  // Example: prob -300 with a largest back-off of 50 gives -250; a pair of -120 ending in that
  // word then raises it to -120. The value lies between -9900 and 0, so it fits int16_t.
  for (size_t t = 1; t < tokens; ++t)
    model.best_[t] = static_cast<int16_t>(std::min(0, model.maxBackoff_ + model.prob_[t]));
  model.best_[kStart] = 0;
  for (size_t i = 0; i < model.pairNext_.size(); ++i) {
    int16_t& best = model.best_[model.pairNext_[i]];
    best = std::max(best, model.pairProb_[i]);
  }
  return model;
}

WordPairModel WordPairModel::Unpack(std::span<const unsigned char> packed) {
  // A damage fault passes through unchanged; any other Exception from unpacking becomes a damage
  // fault without a line.
  try {
    return Read(UnpackedText(packed).AsStringView());
  } catch (const EWordPairModelDamaged&) {
    throw;
  } catch (const Exception& e) {
    // The unpacker's own faults: a wrong sum, a bad stream.
    throw EWordPairModelDamaged(0, e.Message());
  }
}

WordPairModel::Token WordPairModel::TokenOf(std::string_view word, int commonness) const {
  const auto nameOf = [this](uint32_t token) {
    return std::string_view(names_.data() + nameStart_[token], nameStart_[token + 1] - nameStart_[token]);
  };
  const auto it = std::lower_bound(byName_.begin(), byName_.end(), word,
                                   [&](uint32_t token, std::string_view w) { return nameOf(token) < w; });
  if (it != byName_.end() && nameOf(*it) == word) return *it;
  // An unknown word carries its negated fallback in the token's low bits: commonness 200 gives
  // kUnknown | 571. A name of "<S>" is unknown here.
  return kUnknown | static_cast<Token>(-FallbackLogProbability(commonness));
}

int WordPairModel::WordLogProbability(Token word) const {
  // The start token's own probability is 0; an unknown token gives back its fallback, such as
  // -571.
  if (Known(word)) return word == kStart ? 0 : prob_[word];
  return -static_cast<int>(word & ~kUnknown);
}

int WordPairModel::LogProbability(Token previous, Token word) const {
  // After an unknown word only the word's own probability counts. Otherwise the pair is looked for
  // by halving in previous's slice, and when no pair is found the result is back-off plus own
  // probability: -20 and -300 give -320.
  if (!Known(previous)) return WordLogProbability(word);
  if (Known(word) && word != kStart) {
    const auto first = pairNext_.begin() + pairStart_[previous];
    const auto last = pairNext_.begin() + pairStart_[previous + 1];
    const auto it = std::lower_bound(first, last, word);
    if (it != last && *it == word) return pairProb_[static_cast<size_t>(it - pairNext_.begin())];
  }
  // A positive back-off weight never makes a probability above 1.
  return std::clamp(backoff_[previous] + WordLogProbability(word), -kMaxMagnitude, 0);
}

// An unknown word ends a phrase as likely as <S> does.
int WordPairModel::EndLogProbability(Token word) const { return Known(word) ? end_[word] : end_[kStart]; }

int WordPairModel::BestLogProbability(Token word) const {
  // No previous word gives a word a higher LogProbability than this, since best_ takes the largest
  // pair and the largest back-off; an unknown word uses the largest back-off with its fallback.
  if (Known(word)) return best_[word];
  return std::min(0, maxBackoff_ + WordLogProbability(word));
}

}  // namespace vx
