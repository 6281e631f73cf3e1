// SPDX-License-Identifier: MIT
// phrase_speller.cpp - the k-best dynamic program over the positions.
#include "phrases/phrase_speller.h"

#include <algorithm>

namespace vx {

namespace {

constexpr std::string_view kSeparators = " -.()+";
constexpr int kImpossible = std::numeric_limits<int>::min() / 4;

int WordScore(uint32_t length, bool common, bool end) {
  return kWordDigitScore * static_cast<int>(length) + kGroupScore + (common ? kCommonLetterScore * static_cast<int>(length) : 0) +
         (end ? kLastWordScore : 0);
}

}  // namespace

bool PhraseNumberDigits(std::string_view typed, std::string& digits, std::string& why, size_t maxDigits) {
  digits.clear();
  for (char c : typed) {
    if (c >= '0' && c <= '9') {
      digits.push_back(c);
    } else if (kSeparators.find(c) == std::string_view::npos) {
      why = "bad number '" + std::string(typed) + "'";
      return false;
    }
  }
  if (digits.empty()) {
    why = "bad number '" + std::string(typed) + "': no digits";
    return false;
  }
  if (digits.size() > maxDigits) {
    why = "bad number '" + std::string(typed) + "': more than " + std::to_string(maxDigits) + " digits";
    return false;
  }
  return true;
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

void PhraseSpeller::CollectWordOptions(size_t start, size_t layer, bool limited) {
  options_.clear();
  const size_t n = digits_.size();
  index_.ForEachCodeAt(digits_, start, [&](const PhraseIndex::Code& code) {
    const size_t end = start + code.length;
    Option option{code.text, code.length, code.count, code.commonCount, WordScore(code.length, false, end == n),
                  ListSpan{}, end == n};
    if (!option.end) {
      option.rest = best_[StateIndex(end, limited ? layer - 1 : layer)];
      if (option.rest.count == 0) return;
    }
    options_.push_back(option);
  });
}

void PhraseSpeller::CollectDigitOptions(size_t start, size_t layer) {
  options_.clear();
  const size_t n = digits_.size();
  for (size_t end = start + 1; end <= n; ++end) {
    Option option{digits_.data() + start, static_cast<uint32_t>(end - start), 1, 0, kGroupScore, ListSpan{}, end == n};
    if (!option.end) {
      option.rest = startsWithWord_[StateIndex(end, layer)];
      if (option.rest.count == 0) continue;
    }
    options_.push_back(option);
  }
}

PhraseSpeller::ListSpan PhraseSpeller::MergeOptions(size_t limit) {
  ListSpan list{static_cast<uint32_t>(records_.size()), 0};
  if (options_.empty()) return list;
  heap_.clear();
  auto worse = [this](const Candidate& a, const Candidate& b) { return Better(b.record, a.record); };
  auto push = [&](uint32_t o, uint32_t word, uint32_t restIndex) {
    const Option& option = options_[o];
    Record record{option.baseScore + (word < option.commonCount ? kCommonLetterScore * static_cast<int>(option.length) : 0),
                  -1, option.text + static_cast<size_t>(word) * option.length, option.length};
    if (!option.end) {
      record.next = static_cast<int32_t>(option.rest.first + restIndex);
      record.score += records_[static_cast<size_t>(record.next)].score;
    }
    heap_.push_back({record, o, word, restIndex});
    std::push_heap(heap_.begin(), heap_.end(), worse);
  };
  for (uint32_t o = 0; o < options_.size(); ++o) push(o, 0, 0);
  while (!heap_.empty() && list.count < limit) {
    std::pop_heap(heap_.begin(), heap_.end(), worse);
    const Candidate top = heap_.back();
    heap_.pop_back();
    records_.push_back(top.record);
    ++list.count;
    // Each (word, rest) pair enters once: the next rest of the same word,
    // and from the first rest only, the next word.
    const Option& option = options_[top.option];
    if (!option.end && top.restIndex + 1 < option.rest.count) push(top.option, top.word, top.restIndex + 1);
    if (top.restIndex == 0 && top.word + 1 < std::min<size_t>(option.wordCount, limit)) push(top.option, top.word + 1, 0);
  }
  return list;
}

PhraseSpeller::ListSpan PhraseSpeller::MergeTwo(ListSpan a, ListSpan b, size_t limit) {
  if (b.count == 0) return a;
  if (a.count == 0) return b;
  ListSpan list{static_cast<uint32_t>(records_.size()), 0};
  uint32_t ia = 0;
  uint32_t ib = 0;
  while (list.count < limit && (ia < a.count || ib < b.count)) {
    bool takeA;
    if (ia == a.count) {
      takeA = false;
    } else if (ib == b.count) {
      takeA = true;
    } else {
      takeA = Better(records_[a.first + ia], records_[b.first + ib]);
    }
    const Record record = takeA ? records_[a.first + ia++] : records_[b.first + ib++];
    records_.push_back(record);
    ++list.count;
  }
  return list;
}

void PhraseSpeller::Spell(std::string_view digits, size_t limit, size_t maxWords, std::vector<Spelling>& out) {
  out.clear();
  if (digits.empty() || limit == 0) return;
  digits_.assign(digits);
  const size_t n = digits_.size();
  // Without a tighter bound one layer does; with one, layer b holds the
  // spellings of at most b words.
  const bool limited = maxWords < n;
  layers_ = limited ? maxWords + 1 : 1;
  const size_t states = (n + 1) * layers_;
  startsWithWord_.assign(states, ListSpan{});
  startsWithDigits_.assign(states, ListSpan{});
  best_.assign(states, ListSpan{});
  records_.clear();

  for (size_t i = n; i-- > 0;) {
    for (size_t layer = 0; layer < layers_; ++layer) {
      const size_t state = StateIndex(i, layer);
      if (!limited || layer > 0) {
        CollectWordOptions(i, layer, limited);
        startsWithWord_[state] = MergeOptions(limit);
      }
      CollectDigitOptions(i, layer);
      startsWithDigits_[state] = MergeOptions(limit);
      best_[state] = MergeTwo(startsWithWord_[state], startsWithDigits_[state], limit);
    }
  }

  const ListSpan answer = best_[StateIndex(0, layers_ - 1)];
  out.resize(answer.count);
  for (uint32_t k = 0; k < answer.count; ++k) {
    const Record* r = &records_[answer.first + k];
    Spelling& spelling = out[k];
    spelling.score = r->score;
    spelling.text.clear();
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
