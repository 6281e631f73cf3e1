// SPDX-License-Identifier: MIT
// phrase_speller.cpp - the k-best dynamic program over the positions.
#include "phrases/phrase_speller.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "keypad/keypad_code.h"
#include "keypad/typed_number.h"
#include "phrases/word_pair_model.h"
#include "platform/ansi_string.h"

namespace vx {

namespace {

constexpr int kImpossible = PhraseSpeller::kNoSpelling;

int WordScore(uint32_t length, int weight, bool end) {
  return kWordDigitScore * static_cast<int>(length) + kGroupScore + weight + (end ? kLastWordScore : 0);
}

// a + b, or kImpossible when either is.
int Plus(int a, int b) { return a == kImpossible || b == kImpossible ? kImpossible : a + b; }

}  // namespace

bool PhraseNumberDigits(std::string_view typed, std::string& digits, Fault& fault, size_t maxDigits) {
  fault = TypedNumberFault(TypedNumberDigits(typed, digits, maxDigits), maxDigits);
  return !fault;
}

size_t TollFreePrefix(std::string_view digits) {
  const auto tollFree = [](std::string_view code) {
    return code[0] == '8' && code[1] == code[2] && (code[1] == '0' || (code[1] >= '2' && code[1] <= '8'));
  };
  if (digits.size() == 11 && digits[0] == '1' && tollFree(digits.substr(1, 3))) return 4;
  if (digits.size() == 10 && tollFree(digits.substr(0, 3))) return 3;
  return 0;
}

int PhraseSpeller::CompareText(const Record& a, const Record& b) const {
  const Record* ra = &a;
  const Record* rb = &b;
  uint32_t pa = 0;
  uint32_t pb = 0;
  // The next character of a spelling: the group's, then "-" and the next
  // group's; -1 at the end.
  auto next = [this](const Record*& r, uint32_t& p) -> int {
    if (p < r->length) return static_cast<unsigned char>(r->text[p++]);
    if (r->next < 0) return -1;
    r = &records_[static_cast<size_t>(r->next)];
    p = 0;
    return '-';
  };
  for (;;) {
    if (ra == rb && pa == pb) return 0;  // the same rest from here on
    const int ca = next(ra, pa);
    const int cb = next(rb, pb);
    if (ca != cb) return ca < cb ? -1 : 1;
    if (ca < 0) return 0;
  }
}

bool PhraseSpeller::Better(const Record& a, const Record& b) const {
  if (a.score != b.score) return a.score > b.score;
  return CompareText(a, b) < 0;
}

// The lists of a number: for each position and word budget, the spellings of
// the rest that start with a word (even index) and all of them (odd index).
// A list is started, and its spellings made, only when a parent asks.
void PhraseSpeller::Start(size_t listIndex) {
  const bool wordFirst = listIndex % 2 == 0;
  const size_t flag = listIndex / 2 % flags_;
  const size_t layer = listIndex / 2 / flags_ % layers_;
  const size_t position = listIndex / 2 / flags_ / layers_;
  const size_t n = digits_.size();
  // The list's vectors keep their room from number to number.
  std::vector<Option>& options = lists_[listIndex].options;
  options.clear();
  if (wordFirst) {
    if (!limited_ || layer > 0) {
      const size_t restLayer = limited_ ? layer - 1 : layer;
      const auto add = [&](const PhraseIndex::Code& code, size_t restFlag) {
        const size_t end = position + code.length;
        // A spelling that still needs a required word cannot end here.
        if (end == n && restFlag != 0) return;
        const int32_t rest = end == n ? -1 : static_cast<int32_t>(AnyFirst(end, restLayer, restFlag));
        options.push_back({code.text, code.length, code.weights, code.tokens, code.count,
                           WordScore(code.length, 0, end == n), rest, false});
      };
      if (flag == 0) {
        for (const PhraseIndex::Code& code : codesAt_[position]) add(code, 0);
      } else {
        // A required word lets any rest follow; another word leaves it to the rest.
        for (const SplitCode& split : splitCodesAt_[position]) add(split.code, split.required ? 0 : 1);
      }
    }
  } else {
    if (!codesAt_[position].empty()) {
      options.push_back(
          {nullptr, 0, nullptr, nullptr, 1, 0, static_cast<int32_t>(WordFirst(position, layer, flag)), true});
    }
    for (size_t end = position + 1; end <= n; ++end) {
      // Kept digits are followed by a word or by the end of the number.
      if (end < n && codesAt_[end].empty()) continue;
      if (end == n && flag != 0) continue;
      const int32_t rest = end == n ? -1 : static_cast<int32_t>(WordFirst(end, layer, flag));
      options.push_back({digits_.data() + position, static_cast<uint32_t>(end - position), nullptr, nullptr,
                         1, kGroupScore, rest, false});
    }
  }
  List& list = lists_[listIndex];
  list.started = true;
  list.heap.clear();
  list.made.clear();
  for (uint32_t o = 0; o < list.options.size(); ++o) Push(list, o, 0, 0);
}

// The candidate (word, restIndex) of an option; false when the rest has no
// spelling of that rank.
bool PhraseSpeller::MakeCandidate(const List& list, uint32_t o, uint32_t word, uint32_t restIndex,
                                  Candidate& candidate) {
  const Option option = list.options[o];
  Record record{0, -1, nullptr, 0, kKeptDigits, 0};
  if (option.rest < 0 && restIndex > 0) return false;  // a group that ends the number has one rest: none
  if (option.rest >= 0) {
    // Asking the rest may start other lists, never this one: it lies further on.
    const int32_t next = Get(static_cast<size_t>(option.rest), restIndex);
    if (next < 0) return false;
    record = records_[static_cast<size_t>(next)];
    if (!option.whole) record.next = next;
  }
  if (!option.whole) {
    record.score = (option.rest >= 0 ? record.score : 0) + option.baseScore;
    record.token = kKeptDigits;
    record.weight = 0;
    if (option.weights) {
      uint16_t weight;
      std::memcpy(&weight, option.weights + 2 * static_cast<size_t>(word), sizeof weight);
      record.score += weight;
      record.weight = weight;
      record.token = 0;
      if (option.tokens)
        std::memcpy(&record.token, option.tokens + 4 * static_cast<size_t>(word), sizeof record.token);
    }
    record.text = option.text + static_cast<size_t>(word) * option.length;
    record.length = option.length;
  }
  candidate = {record, o, word, restIndex};
  return true;
}

void PhraseSpeller::Push(List& list, uint32_t o, uint32_t word, uint32_t restIndex) {
  Candidate candidate;
  if (!MakeCandidate(list, o, word, restIndex, candidate)) return;
  list.heap.push_back(candidate);
  std::push_heap(list.heap.begin(), list.heap.end(),
                 [this](const Candidate& a, const Candidate& b) { return Better(b.record, a.record); });
}

// Puts candidate in place of the heap's top and lets it sink to its place:
// one pass instead of a pop and a push.
void PhraseSpeller::ReplaceTop(List& list, const Candidate& candidate) {
  std::vector<Candidate>& heap = list.heap;
  const size_t size = heap.size();
  size_t at = 0;
  for (;;) {
    size_t child = 2 * at + 1;
    if (child >= size) break;
    if (child + 1 < size && Better(heap[child + 1].record, heap[child].record)) ++child;
    if (!Better(heap[child].record, candidate.record)) break;
    heap[at] = heap[child];
    at = child;
  }
  heap[at] = candidate;
}

int32_t PhraseSpeller::Get(size_t listIndex, size_t rank) {
  if (rank >= limit_) return -1;
  if (!lists_[listIndex].started) Start(listIndex);
  // lists_ never grows during a spelling, so the reference stays good while
  // the candidates ask lists further on.
  List& list = lists_[listIndex];
  while (list.made.size() <= rank) {
    if (list.heap.empty()) return -1;
    const Candidate top = list.heap.front();
    list.made.push_back(static_cast<uint32_t>(records_.size()));
    records_.push_back(top.record);
    // Each (word, rest) pair enters once: the next rest of the same word
    // (in the top's place), and from the first rest only, the next word.
    Candidate next;
    if (MakeCandidate(list, top.option, top.word, top.restIndex + 1, next)) {
      ReplaceTop(list, next);
    } else {
      std::pop_heap(list.heap.begin(), list.heap.end(),
                    [this](const Candidate& a, const Candidate& b) { return Better(b.record, a.record); });
      list.heap.pop_back();
    }
    if (top.restIndex == 0 && top.word + 1 < std::min<size_t>(list.options[top.option].wordCount, limit_)) {
      Push(list, top.option, top.word + 1, 0);
    }
  }
  return static_cast<int32_t>(list.made[rank]);
}

RequiredWordFault ReadRequiredWord(std::string_view typed, std::string& word, const KeypadLayout& layout) {
  if (typed.empty()) return RequiredWordFault::kEmpty;
  AnsiString upper = AnsiUpperCase(typed);
  if (upper.size() > kMaxPhraseDigits) return RequiredWordFault::kTooLong;
  // Letters with a key only (so the word spells: one letter key a letter):
  // a digit has a key too, but as a "word" it would only spell the kept
  // digits again, under another name.
  for (const char c : upper) {
    if (layout.PlainLetter(static_cast<unsigned char>(c)) == 0) return RequiredWordFault::kNoLetterKey;
  }
  word = std::move(upper);
  return RequiredWordFault::kNone;
}

void PhraseSpeller::SetRequiredWords(std::vector<std::string> words) {
  // Sorted, so that a word is found among many by halving.
  std::sort(words.begin(), words.end());
  words.erase(std::unique(words.begin(), words.end()), words.end());
  required_ = std::move(words);
  requiredTrie_.assign(1, RequiredNode{});
  for (const std::string& word : required_) {
    const std::string code = SpellableCode(word, index_.Layout());
    if (code.empty()) continue;
    size_t node = 0;
    for (const char digit : code) {
      const size_t key = static_cast<size_t>(digit - '2');
      if (requiredTrie_[node].next[key] == 0) {
        requiredTrie_[node].next[key] = static_cast<uint32_t>(requiredTrie_.size());
        requiredTrie_.emplace_back();
      }
      node = requiredTrie_[node].next[key];
    }
    requiredTrie_[node].ends = true;
  }
}

bool PhraseSpeller::IsRequired(std::string_view word) const {
  return std::binary_search(required_.begin(), required_.end(), word,
                            [](std::string_view a, std::string_view b) { return a < b; });
}

uint32_t PhraseSpeller::RequiredLengthsAt(std::string_view digits, size_t start) const {
  uint32_t lengths = 0;
  size_t node = 0;
  for (size_t at = start; at < digits.size(); ++at) {
    const char digit = digits[at];
    if (digit < '2' || digit > '9') break;
    node = requiredTrie_[node].next[static_cast<size_t>(digit - '2')];
    if (node == 0) break;
    if (requiredTrie_[node].ends) lengths |= 1u << (at + 1 - start);
  }
  return lengths;
}

bool PhraseSpeller::HasRequiredCode(std::string_view digits) const {
  for (size_t start = 0; start < digits.size(); ++start) {
    if (RequiredLengthsAt(digits, start) != 0) return true;
  }
  return false;
}

// Each code that holds a required word becomes two: its required words and
// its other words, each still heaviest first.
void PhraseSpeller::SplitCodes() {
  splitText_.clear();
  const size_t n = digits_.size();
  if (splitCodesAt_.size() < n) splitCodesAt_.resize(n);
  for (size_t position = 0; position < n; ++position) {
    std::vector<SplitCode>& splits = splitCodesAt_[position];
    splits.clear();
    const uint32_t requiredLengths = RequiredLengthsAt(digits_, position);
    for (const PhraseIndex::Code& code : codesAt_[position]) {
      const bool holds = (requiredLengths >> code.length & 1) != 0;
      if (!holds) {
        splits.push_back({code, false});
        continue;
      }
      std::string required[2];  // weights, then words; [0] required, [1] the others
      std::string tokens[2];
      std::string words[2];
      uint32_t counts[2] = {0, 0};
      for (size_t w = 0; w < code.count; ++w) {
        const std::string_view word = code.Word(w);
        const size_t part = IsRequired(word) ? 0 : 1;
        required[part].append(code.weights + 2 * w, 2);
        if (code.tokens) tokens[part].append(code.tokens + 4 * w, 4);
        words[part].append(word);
        ++counts[part];
      }
      for (size_t part = 0; part < 2; ++part) {
        if (counts[part] == 0) continue;
        const std::string& text = splitText_.emplace_back(required[part] + tokens[part] + words[part]);
        const size_t tokenBytes = tokens[part].size();
        splits.push_back(
            {PhraseIndex::Code{text.data() + 2 * counts[part] + tokenBytes, text.data(), counts[part],
                               code.length, code.tokens ? text.data() + 2 * counts[part] : nullptr},
             part == 0});
      }
    }
  }
}

void PhraseSpeller::Spell(std::string_view digits, size_t limit, size_t maxWords,
                          std::vector<Spelling>& out) {
  out.clear();
  if (digits.empty() || limit == 0) return;
  if (!required_.empty() && !HasRequiredCode(digits)) return;
  digits_.assign(digits);
  const size_t n = digits_.size();
  limit_ = index_.Model() != nullptr ? std::max(limit, kRerankDepth) : limit;
  // Without a tighter bound one layer does; with one, layer b holds the
  // spellings of at most b words.
  limited_ = maxWords < n;
  layers_ = limited_ ? maxWords + 1 : 1;
  flags_ = required_.empty() ? 1 : 2;
  const size_t lists = 2 * (n + 1) * layers_ * flags_;
  if (lists_.size() < lists) lists_.resize(lists);
  for (size_t i = 0; i < lists; ++i) lists_[i].started = false;
  records_.clear();
  // The codes that start at each position, found once for every list.
  if (codesAt_.size() < n + 1) codesAt_.resize(n + 1);
  const size_t prefix = TollFreePrefix(digits_);
  for (size_t position = 0; position < n; ++position) {
    codesAt_[position].clear();
    if (position < prefix) continue;
    index_.ForEachCodeAt(digits_, position,
                         [&](const PhraseIndex::Code& code) { codesAt_[position].push_back(code); });
  }
  if (flags_ == 2) SplitCodes();

  const size_t root = AnyFirst(0, layers_ - 1, flags_ - 1);
  if (index_.Model() != nullptr) {
    SpellWithModel(root, limit, out);
    return;
  }
  for (size_t rank = 0; rank < limit; ++rank) {
    const int32_t first = Get(root, rank);
    if (first < 0) break;
    const Record* r = &records_[static_cast<size_t>(first)];
    Spelling& spelling = out.emplace_back();
    spelling.score = r->score;
    for (;;) {
      spelling.text.append(r->text, r->length);
      if (r->next < 0) break;
      spelling.text.push_back('-');
      r = &records_[static_cast<size_t>(r->next)];
    }
  }
}

int PhraseSpeller::WordWeight(const Record& previous, const Record& word) const {
  if (word.token == kKeptDigits) return 0;
  const WordPairModel& model = *index_.Model();
  // The first word, and a word after kept digits, has no word before it: a
  // vanity number is seldom the start of a sentence (scored after <S>,
  // GOOD-RUN beat HOME-RUN), but its words end one.
  const WordPairModel::Token context =
      previous.token == kKeptDigits ? WordPairModel::kNoWord : previous.token;
  int logProbability = model.LogProbability(context, word.token);
  // Kept digits, like the end of the number, end the sentence.
  if (word.next < 0 || records_[static_cast<size_t>(word.next)].token == kKeptDigits) {
    logProbability += model.EndLogProbability(word.token);
  }
  return ModelWeight(logProbability);
}

int PhraseSpeller::RestCorrection(int32_t at) {
  constexpr int kNotKnown = std::numeric_limits<int>::min();
  if (corrections_.size() < records_.size()) corrections_.resize(records_.size(), kNotKnown);
  int& known = corrections_[static_cast<size_t>(at)];
  if (known != kNotKnown) return known;
  const Record& record = records_[static_cast<size_t>(at)];
  int correction = 0;
  if (record.next >= 0) {
    const Record& next = records_[static_cast<size_t>(record.next)];
    correction = WordWeight(record, next) - next.weight + RestCorrection(record.next);
  }
  // The recursion may have grown the vector.
  corrections_[static_cast<size_t>(at)] = correction;
  return correction;
}

void PhraseSpeller::SpellWithModel(size_t root, size_t limit, std::vector<Spelling>& out) {
  corrections_.assign(records_.size(), std::numeric_limits<int>::min());
  // The best true scores so far, worst on top.
  struct Scored {
    int score;
    int32_t record;
  };
  const auto better = [this](const Scored& a, const Scored& b) {
    if (a.score != b.score) return a.score > b.score;
    return CompareText(records_[static_cast<size_t>(a.record)], records_[static_cast<size_t>(b.record)]) < 0;
  };
  std::vector<Scored> best;
  const Record start{0, -1, nullptr, 0, kKeptDigits, 0};
  reranked_ = 0;
  for (size_t rank = 0; rank < limit_; ++rank) {
    const int32_t first = Get(root, rank);
    if (first < 0) break;
    const Record& record = records_[static_cast<size_t>(first)];
    // Every spelling from here on scores at most this: none can enter.
    if (best.size() == limit && record.score < best.front().score) break;
    ++reranked_;
    const Scored scored{record.score + WordWeight(start, record) - record.weight + RestCorrection(first),
                        first};
    if (best.size() == limit) {
      if (!better(scored, best.front())) continue;
      std::pop_heap(best.begin(), best.end(), better);
      best.back() = scored;
    } else {
      best.push_back(scored);
    }
    std::push_heap(best.begin(), best.end(), better);
  }
  std::sort_heap(best.begin(), best.end(), better);
  for (const Scored& scored : best) {
    const Record* r = &records_[static_cast<size_t>(scored.record)];
    Spelling& spelling = out.emplace_back();
    spelling.score = scored.score;
    for (;;) {
      spelling.text.append(r->text, r->length);
      if (r->next < 0) break;
      spelling.text.push_back('-');
      r = &records_[static_cast<size_t>(r->next)];
    }
  }
}

// With a model a word's weight depends on its place: nothing before it (the
// start, or kept digits) or a word, and whether it ends the number. The best
// score of the rest from a position is kept for both kinds of place, with
// the code's bound for each (Code::Bound; Weight(0) after a word not at the
// end): for a number whose best spelling has few words this is close to its
// true score, so ranking builds few spellings it then drops.
int PhraseSpeller::BestScoreWithModel(std::string_view digits) const {
  const size_t n = digits.size();
  // [i][0]: the best rest from i that starts with a word with nothing
  // before it; [i][1]: the same after a word. bestAloneAfter[i]: the best of
  // [j][0] for j >= i (the word after a run of kept digits).
  int startsWithWord[kMaxPhraseDigits + 2][2];
  int bestAloneAfter[kMaxPhraseDigits + 2];
  startsWithWord[n][0] = startsWithWord[n][1] = bestAloneAfter[n] = kImpossible;
  // The best rest at a position after a word: a word there, or kept digits
  // then a word (or the end of the number).
  const auto bestRestAfterWord = [&](size_t at) {
    return std::max(startsWithWord[at][1], kGroupScore + std::max(0, bestAloneAfter[at + 1]));
  };
  const size_t prefix = TollFreePrefix(digits);
  for (size_t i = n; i-- > 0;) {
    int alone = kImpossible;
    int afterWord = kImpossible;
    if (i >= prefix)
      index_.ForEachCodeAt(digits, i, [&](const PhraseIndex::Code& code) {
        const size_t end = i + code.length;
        if (end == n) {
          alone = std::max(alone, WordScore(code.length, code.Bound(PhraseIndex::Code::kAloneAtEnd), true));
          afterWord = std::max(afterWord,
                               WordScore(code.length, code.Bound(PhraseIndex::Code::kAfterWordAtEnd), true));
          return;
        }
        const int rest = bestRestAfterWord(end);
        alone = std::max(alone, WordScore(code.length, code.Bound(PhraseIndex::Code::kAlone), false) + rest);
        afterWord = std::max(afterWord, WordScore(code.length, code.Weight(0), false) + rest);
      });
    startsWithWord[i][0] = alone;
    startsWithWord[i][1] = afterWord;
    bestAloneAfter[i] = std::max(alone, bestAloneAfter[i + 1]);
  }
  return std::max(startsWithWord[0][0], kGroupScore + std::max(0, bestAloneAfter[1]));
}

int PhraseSpeller::BestScore(std::string_view digits) {
  const size_t n = digits.size();
  if (n == 0 || n > kMaxPhraseDigits) return kImpossible;
  const bool needsWord = !required_.empty();
  if (index_.Model() != nullptr && !needsWord) return BestScoreWithModel(digits);
  // Where a required word's code lies in the number: bit `length` of
  // requiredAt[start]. Before the last such start a rest may still have one.
  uint32_t requiredAt[kMaxPhraseDigits + 1] = {};
  size_t lastRequired = 0;
  if (needsWord) {
    bool any = false;
    // One walk of the trie from each start, however many words there are.
    for (size_t at = 0; at < n; ++at) {
      requiredAt[at] = RequiredLengthsAt(digits, at);
      if (requiredAt[at] == 0) continue;
      lastRequired = at;
      any = true;
    }
    if (!any) return kImpossible;
  }
  // Best score of the rest from i on when it starts with a word, and the
  // best over every position after i of that (for the kept runs before it);
  // the same again for the rests that have a required word.
  int startsWithWord[kMaxPhraseDigits + 2];
  int bestWordAfter[kMaxPhraseDigits + 2];
  int startsWithWordHaving[kMaxPhraseDigits + 2];
  int bestWordAfterHaving[kMaxPhraseDigits + 2];
  startsWithWord[n] = bestWordAfter[n] = kImpossible;
  startsWithWordHaving[n] = bestWordAfterHaving[n] = kImpossible;
  // The best rest at a position: a word there, or kept digits then a word
  // (or the end of the number, where nothing is left to have).
  const auto bestRest = [&](size_t at) {
    return std::max(startsWithWord[at], kGroupScore + std::max(0, bestWordAfter[at + 1]));
  };
  const auto bestRestHaving = [&](size_t at) {
    return std::max(startsWithWordHaving[at], Plus(kGroupScore, bestWordAfterHaving[at + 1]));
  };
  const size_t prefix = TollFreePrefix(digits);
  for (size_t i = n; i-- > 0;) {
    int word = kImpossible;
    int wordHaving = kImpossible;
    const bool having = needsWord && i <= lastRequired;
    if (i >= prefix)
      index_.ForEachCodeAt(digits, i, [&](const PhraseIndex::Code& code) {
        const size_t end = i + code.length;
        const bool atEnd = end == n;
        const int best = WordScore(code.length, code.Weight(0), atEnd);
        word = std::max(word, best + (atEnd ? 0 : bestRest(end)));
        if (!having) return;
        if ((requiredAt[i] >> code.length & 1) == 0) {
          if (!atEnd) wordHaving = std::max(wordHaving, Plus(best, bestRestHaving(end)));
          return;
        }
        // The heaviest required word and the heaviest other word of the code.
        int required = -1;
        int other = -1;
        for (size_t w = 0; w < code.count && (required < 0 || other < 0); ++w) {
          const bool isRequired = IsRequired(code.Word(w));
          int& weight = isRequired ? required : other;
          if (weight < 0) weight = code.Weight(w);
        }
        if (required >= 0) {
          wordHaving =
              std::max(wordHaving, WordScore(code.length, required, atEnd) + (atEnd ? 0 : bestRest(end)));
        }
        if (other >= 0 && !atEnd) {
          wordHaving = std::max(wordHaving, Plus(WordScore(code.length, other, false), bestRestHaving(end)));
        }
      });
    startsWithWord[i] = word;
    bestWordAfter[i] = std::max(word, bestWordAfter[i + 1]);
    startsWithWordHaving[i] = wordHaving;
    bestWordAfterHaving[i] = std::max(wordHaving, bestWordAfterHaving[i + 1]);
  }
  if (needsWord) return std::max(startsWithWordHaving[0], Plus(kGroupScore, bestWordAfterHaving[1]));
  return std::max(startsWithWord[0], kGroupScore + std::max(0, bestWordAfter[1]));
}

}  // namespace vx
