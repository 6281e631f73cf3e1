// SPDX-License-Identifier: MIT
// pattern_letters.cpp - ranking a pattern whose letters stay as written.
#include "phrases/pattern_letters.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <queue>
#include <utility>

#include "platform/ansi_string.h"

namespace vx {

bool CutPatternAtLetters(std::string_view written, LetterPattern& pattern, WrittenNumberError& error,
                         const KeypadLayout& layout) {
  // pattern is assigned only after dialing succeeds, so on failure it keeps what the caller had.
  DialedNumber dialed;
  if (!DialNumberPattern(written, dialed, error, layout)) return false;
  LetterPattern cut;
  cut.parts.emplace_back();
  for (size_t i = 0; i < dialed.digits.size(); ++i) {
    if (!dialed.fromLetter[i]) {
      cut.parts.back().push_back(dialed.digits[i]);
      continue;
    }
    // A letter right after the previous one, with nothing between, joins its run.
    const bool joins = i > 0 && dialed.fromLetter[i - 1] && dialed.digitAt[i] == dialed.digitAt[i - 1] + 1 &&
                       cut.parts.back().empty() && !cut.runs.empty();
    const char letter = dialed.written[dialed.digitAt[i]];
    // A new run always brings the part that follows it, which keeps parts one longer than runs:
    // 1-888-***-TEST gives parts 1888*** and "", run TEST and runDigits 8378.
    if (!joins) {
      cut.runs.emplace_back();
      cut.runDigits.emplace_back();
      cut.parts.emplace_back();
    }
    cut.runs.back().push_back(letter);
    cut.runDigits.back().push_back(dialed.digits[i]);
  }
  // Runs are upper-cased only once they are complete, so the kept groups show in capitals whatever
  // case was typed.
  for (std::string& run : cut.runs) run = AnsiUpperCase(run);
  pattern = std::move(cut);
  return true;
}

bool HasLetterOForZero(std::string_view written) {
  // Letters are the ASCII ones and every byte above ASCII (Windows-1250's
  // accented letters); digits and * are what the O's would stand among.
  const auto isLetter = [](unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0x80;
  };
  const auto isPlace = [](char c) { return (c >= '0' && c <= '9') || c == '*'; };
  for (size_t begin = 0; begin < written.size();) {
    if (!isLetter(static_cast<unsigned char>(written[begin]))) {
      ++begin;
      continue;
    }
    // Each run of letters is read whole, so BOO5 does not count: its run BOO holds more than O's.
    size_t end = begin;
    bool onlyO = true;
    for (; end < written.size() && isLetter(static_cast<unsigned char>(written[end])); ++end)
      onlyO = onlyO && (written[end] == 'O' || written[end] == 'o');
    // Only a digit or '*' right beside the run counts: 2O5 and 1-8OO-FIX give true, 1-OO-2 gives
    // false because '-' stands beside the O's.
    if (onlyO &&
        ((begin > 0 && isPlace(written[begin - 1])) || (end < written.size() && isPlace(written[end]))))
      return true;
    begin = end;
  }
  return false;
}

namespace {

// A stretch of the number with one way to spell it.
struct Piece {
  std::string digits;
  std::string text;
  int score = 0;
};

// A group ending in a digit has no last word, so it never held the end bonus, and none is taken
// from it.
bool EndsWithWord(const std::string& text) {
  return !text.empty() && !(text.back() >= '0' && text.back() <= '9');
}

// The top best joinings of one piece of a and one of b (both best first).
std::vector<Piece> JoinBest(const std::vector<Piece>& a, const std::vector<Piece>& b, size_t top) {
  std::vector<Piece> joined;
  if (a.empty() || b.empty()) return joined;
  using Pair = std::pair<int, std::pair<size_t, size_t>>;
  std::priority_queue<Pair> heap;
  std::vector<std::vector<bool>> seen;
  // Only the first `top` of each side can be among the best.
  const size_t rows = std::min(a.size(), top);
  const size_t columns = std::min(b.size(), top);
  seen.assign(rows, std::vector<bool>(columns, false));
  // Both lists must be sorted best first, or the top of the heap is not the best pair left.
  heap.push({a[0].score + b[0].score, {0, 0}});
  seen[0][0] = true;
  while (!heap.empty() && joined.size() < top) {
    const auto [score, at] = heap.top();
    heap.pop();
    const Piece& first = a[at.first];
    const Piece& second = b[at.second];
    joined.push_back({first.digits + second.digits, first.text + "-" + second.text, score});
    if (at.first + 1 < rows && !seen[at.first + 1][at.second]) {
      seen[at.first + 1][at.second] = true;
      heap.push({a[at.first + 1].score + second.score, {at.first + 1, at.second}});
    }
    if (at.second + 1 < columns && !seen[at.first][at.second + 1]) {
      seen[at.first][at.second + 1] = true;
      heap.push({first.score + b[at.second + 1].score, {at.first, at.second + 1}});
    }
  }
  return joined;
}

}  // namespace

std::vector<RankedNumber> RankPatternKeepingLetters(const PhraseIndex& index, const LetterPattern& pattern,
                                                    size_t top, size_t jobs, const RankProgress& progress,
                                                    const std::vector<std::string>& required,
                                                    const RankCancel* cancel) {
  std::vector<RankedNumber> ranked;
  if (top == 0) return ranked;
  size_t freeParts = 0;
  // The total number count of the free parts lets each part's progress be scaled to a share of the
  // whole.
  uint64_t freeCount = 0;
  for (const std::string& part : pattern.parts) {
    if (part.find(kAnyDigit) == std::string::npos) continue;
    ++freeParts;
    freeCount += NumberPattern{part}.Count();
  }
  // A run that is a required word answers for the whole pattern.
  const bool runRequired = std::any_of(pattern.runs.begin(), pattern.runs.end(), [&](const std::string& run) {
    return std::find(required.begin(), required.end(), run) != required.end();
  });
  const std::vector<std::string> none;
  // With one free part, required words go to it; with several, none is asked, since no part alone
  // can answer for them.
  const std::vector<std::string>& partRequired = runRequired || freeParts > 1 ? none : required;

  // Each piece in order, with its best ways; the joining goes left to right.
  std::vector<std::vector<Piece>> pieces;
  uint64_t doneBefore = 0;
  const size_t last = pattern.parts.size() - 1;
  for (size_t p = 0; p < pattern.parts.size(); ++p) {
    const std::string& part = pattern.parts[p];
    if (!part.empty()) {
      std::vector<Piece> ways;
      if (part.find(kAnyDigit) == std::string::npos) {
        PhraseSpeller speller(index);
        // A fixed part is spelled just once, and required words are asked of it only when the
        // pattern has no free part at all.
        if (freeParts == 0) speller.SetRequiredWords(partRequired);
        for (const Spelling& spelling : speller.Spell(part, 1))
          ways.push_back({part, spelling.text, spelling.score});
      } else {
        const uint64_t count = NumberPattern{part}.Count();
        // Maps a part's own share into the whole. With free parts of 100 and 900 numbers, the
        // second part at 0.5 reports (100 + 450) / 1000 = 0.55.
        const RankProgress partProgress = [&](double share) {
          if (progress) {
            progress((static_cast<double>(doneBefore) + share * static_cast<double>(count)) /
                     static_cast<double>(freeCount));
          }
        };
        for (RankedNumber& number :
             RankPattern(index, NumberPattern{part}, top, jobs, partProgress, partRequired, cancel)) {
          ways.push_back({std::move(number.number), std::move(number.spelling), number.score});
        }
        doneBefore += count;
      }
      // The end bonus belongs to the group that ends the whole number.
      if (p != last) {
        for (Piece& way : ways) {
          if (EndsWithWord(way.text)) way.score -= kLastWordScore;
        }
        std::stable_sort(ways.begin(), ways.end(),
                         [](const Piece& a, const Piece& b) { return a.score > b.score; });
      }
      // A part with no spelling leaves no number to rank, so the result is empty.
      if (ways.empty()) return ranked;
      pieces.push_back(std::move(ways));
    }
    if (p < pattern.runs.size()) {
      const std::string& run = pattern.runs[p];
      const std::string& digits = pattern.runDigits[p];
      // Run p follows part p, so it ends the number only when the part after it is the empty last
      // one.
      const bool ends = p + 1 == last && pattern.parts[last].empty();
      // TEST at the end scores 4 × kWordDigitScore + kGroupScore + kLastWordScore.
      const int score =
          static_cast<int>(run.size()) * kWordDigitScore + kGroupScore + (ends ? kLastWordScore : 0);
      pieces.push_back({{digits, run, score}});
    }
  }
  std::vector<Piece> best = std::move(pieces.front());
  // Joining from left to right while keeping the top each time still reaches the overall top,
  // because a sum can only be among the best if each of its sides was among the best so far.
  for (size_t i = 1; i < pieces.size(); ++i) best = JoinBest(best, pieces[i], top);
  for (Piece& piece : best) ranked.push_back({std::move(piece.digits), std::move(piece.text), piece.score});
  // JoinBest orders by score alone, so RanksBefore settles the final order before the list is cut
  // to top.
  std::sort(ranked.begin(), ranked.end(), RanksBefore);
  if (ranked.size() > top) ranked.resize(top);
  return ranked;
}

}  // namespace vx
