// SPDX-License-Identifier: MIT
// phrase_speller.cpp - the k-best dynamic program over the positions.
#include "phrases/phrase_speller.h"

#include <algorithm>

#include "keypad/typed_number.h"

namespace vx {

namespace {

constexpr int kImpossible = std::numeric_limits<int>::min() / 4;

int WordScore(uint32_t length, bool common, bool end) {
  return kWordDigitScore * static_cast<int>(length) + kGroupScore + (common ? kCommonLetterScore * static_cast<int>(length) : 0) +
         (end ? kLastWordScore : 0);
}

}  // namespace

bool PhraseNumberDigits(std::string_view typed, std::string& digits, std::string& why, size_t maxDigits) {
  switch (TypedNumberDigits(typed, digits, maxDigits)) {
    case TypedNumberError::kNone:
      return true;
    case TypedNumberError::kOtherCharacter:
      why = "a character other than a digit or one of the separators space - . ( ) +";
      break;
    case TypedNumberError::kNoDigits:
      why = "no digits";
      break;
    case TypedNumberError::kTooManyDigits:
      why = "more than " + std::to_string(maxDigits) + " digits";
      break;
  }
  return false;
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
  const size_t position = listIndex / 2 / layers_;
  const size_t layer = listIndex / 2 % layers_;
  const bool wordFirst = listIndex % 2 == 0;
  const size_t n = digits_.size();
  // The list's vectors keep their room from number to number.
  std::vector<Option>& options = lists_[listIndex].options;
  options.clear();
  if (wordFirst) {
    if (!limited_ || layer > 0) {
      for (const PhraseIndex::Code& code : codesAt_[position]) {
        const size_t end = position + code.length;
        const int32_t rest = end == n ? -1 : static_cast<int32_t>(AnyFirst(end, limited_ ? layer - 1 : layer));
        options.push_back({code.text, code.length, code.count, code.commonCount,
                           WordScore(code.length, false, end == n), rest, false});
      }
    }
  } else {
    if (!codesAt_[position].empty()) {
      options.push_back({nullptr, 0, 1, 0, 0, static_cast<int32_t>(WordFirst(position, layer)), true});
    }
    for (size_t end = position + 1; end <= n; ++end) {
      // Kept digits are followed by a word or by the end of the number.
      if (end < n && codesAt_[end].empty()) continue;
      const int32_t rest = end == n ? -1 : static_cast<int32_t>(WordFirst(end, layer));
      options.push_back({digits_.data() + position, static_cast<uint32_t>(end - position), 1, 0, kGroupScore, rest,
                         false});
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
  Record record{0, -1, nullptr, 0};
  if (option.rest < 0 && restIndex > 0) return false;  // a group that ends the number has one rest: none
  if (option.rest >= 0) {
    // Asking the rest may start other lists, never this one: it lies further on.
    const int32_t next = Get(static_cast<size_t>(option.rest), restIndex);
    if (next < 0) return false;
    record = records_[static_cast<size_t>(next)];
    if (!option.whole) record.next = next;
  }
  if (!option.whole) {
    record.score = (option.rest >= 0 ? record.score : 0) + option.baseScore +
                   (word < option.commonCount ? kCommonLetterScore * static_cast<int>(option.length) : 0);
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

void PhraseSpeller::Spell(std::string_view digits, size_t limit, size_t maxWords, std::vector<Spelling>& out) {
  out.clear();
  if (digits.empty() || limit == 0) return;
  digits_.assign(digits);
  const size_t n = digits_.size();
  limit_ = limit;
  // Without a tighter bound one layer does; with one, layer b holds the
  // spellings of at most b words.
  limited_ = maxWords < n;
  layers_ = limited_ ? maxWords + 1 : 1;
  const size_t lists = 2 * (n + 1) * layers_;
  if (lists_.size() < lists) lists_.resize(lists);
  for (size_t i = 0; i < lists; ++i) lists_[i].started = false;
  records_.clear();
  // The codes that start at each position, found once for every list.
  if (codesAt_.size() < n) codesAt_.resize(n);
  for (size_t position = 0; position < n; ++position) {
    codesAt_[position].clear();
    index_.ForEachCodeAt(digits_, position,
                         [&](const PhraseIndex::Code& code) { codesAt_[position].push_back(code); });
  }

  const size_t root = AnyFirst(0, layers_ - 1);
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

int PhraseSpeller::BestScore(std::string_view digits) {
  const size_t n = digits.size();
  if (n == 0) return kImpossible;
  // Best score of the rest from i on when it starts with a word, and the
  // best over every position after i of that (for the kept runs before it).
  int startsWithWord[kMaxPhraseDigits + 2];
  int bestWordAfter[kMaxPhraseDigits + 2];
  startsWithWord[n] = kImpossible;
  bestWordAfter[n] = kImpossible;
  int bestHere = kImpossible;
  for (size_t i = n; i-- > 0;) {
    int word = kImpossible;
    index_.ForEachCodeAt(digits, i, [&](const PhraseIndex::Code& code) {
      const size_t end = i + code.length;
      int score = WordScore(code.length, code.commonCount != 0, end == n);
      if (end != n) {
        // The best rest at end: a word there, or kept digits then a word or the end.
        const int startsWithDigits = kGroupScore + std::max(0, bestWordAfter[end + 1]);
        score += std::max(startsWithWord[end], startsWithDigits);
      }
      word = std::max(word, score);
    });
    const int digitsHere = kGroupScore + std::max(0, bestWordAfter[i + 1]);
    startsWithWord[i] = word;
    bestWordAfter[i] = std::max(word, bestWordAfter[i + 1]);
    bestHere = std::max(word, digitsHere);
  }
  return bestHere;
}

}  // namespace vx
