// SPDX-License-Identifier: MIT
// word_frequencies.cpp - reading the counts and weighing words by them.
#include "phrases/word_frequencies.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <functional>
#include <system_error>

#include "dictionary/dictionary_entries.h"
#include "platform/string_list.h"

namespace vx {

int CommonnessWeight(uint32_t count) {
  // A count of 0 or 1 has log 0 or less, so its weight is 0.
  if (count <= 1) return 0;
  const double peak = std::log10(static_cast<double>(kCommonnessPeakCount));
  const double said = std::log10(static_cast<double>(count));
  // With a peak of 40000 (log about 4.602), a count of 100 weighs 200 and 4000000 weighs 2 x 4.602
  // - 6.602, about 2.602, so 260. Counts past 40000 squared come out negative, and the clamp makes
  // them 0.
  const double weight = said <= peak ? said : 2 * peak - said;
  return std::clamp(static_cast<int>(std::lround(100 * weight)), 0, kMaxCommonness);
}

WordFrequencies::WordFrequencies(const TStringList& lines) {
  const std::vector<AnsiString>& items = lines.Items();
  counts_.reserve(items.size());
  // Index 0 is the header. A line is skipped when its first space is at 0 or it has no space, and
  // when what follows, after trailing spaces are removed, is not digits alone: "A B 3" gives "B 3"
  // and is skipped.
  for (size_t i = 1; i < items.size(); ++i) {
    const std::string_view entry = items[i];
    const size_t space = entry.find(' ');
    if (space == 0 || space == std::string_view::npos) continue;
    std::string_view digits = entry.substr(space + 1);
    while (!digits.empty() && digits.back() == ' ') digits.remove_suffix(1);
    uint32_t count = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) continue;
    counts_.emplace_back(AnsiUpperCase(AnsiString(entry.substr(0, space))), count);
  }
  SortAndMerge();
}

WordFrequencies::WordFrequencies(std::initializer_list<std::pair<std::string, uint32_t>> counts)
    : counts_(counts) {
  SortAndMerge();
}

WordFrequencies::WordFrequencies(std::vector<std::pair<std::string, uint32_t>> counts,
                                 std::vector<std::string> leftOut)
    : counts_(std::move(counts)), leftOut_(std::move(leftOut)) {
  SortAndMerge();
  // leftOut_ is sorted so LeftOut can search it by halving.
  std::sort(leftOut_.begin(), leftOut_.end());
}

// The data file comes sorted; anything else is sorted here.
void WordFrequencies::SortAndMerge() {
  // Sorting is skipped when the words are already in order. Merging compacts equal words in place
  // behind kept: ("A",1),("A",2),("B",5) becomes ("A",3),("B",5).
  const auto byWord = [](const auto& a, const auto& b) { return a.first < b.first; };
  if (!std::is_sorted(counts_.begin(), counts_.end(), byWord))
    std::stable_sort(counts_.begin(), counts_.end(), byWord);
  size_t kept = 0;
  for (size_t i = 0; i < counts_.size(); ++i) {
    if (kept > 0 && counts_[kept - 1].first == counts_[i].first) {
      // A word listed twice has the sum of its counts, held at the most a
      // count can be rather than wrapped round to a small one.
      uint32_t& sum = counts_[kept - 1].second;
      // Example: UINT32_MAX - 1 plus 5 gives UINT32_MAX.
      sum = counts_[i].second > UINT32_MAX - sum ? UINT32_MAX : sum + counts_[i].second;
    } else {
      if (kept != i) counts_[kept] = std::move(counts_[i]);
      ++kept;
    }
  }
  counts_.resize(kept);
}

uint32_t WordFrequencies::Count(std::string_view word) const {
  // The search by halving relies on SortAndMerge's order; the match is exact, so a word in lower
  // case is not found.
  const auto it = std::lower_bound(counts_.begin(), counts_.end(), word,
                                   [](const auto& entry, std::string_view w) { return entry.first < w; });
  return it != counts_.end() && it->first == word ? it->second : 0;
}

bool WordFrequencies::LeftOut(std::string_view word) const {
  // std::less<> compares the stored strings with the string_view directly.
  return std::binary_search(leftOut_.begin(), leftOut_.end(), word, std::less<>());
}

namespace {

bool IsWord(std::string_view word) {
  if (word.empty()) return false;
  for (const char c : word) {
    // A letter is a character that has a case in the code page (ß, which has
    // no capital in it, being the one other).
    const auto u = static_cast<unsigned char>(c);
    if (AnsiUpperChar(u) == AnsiLowerChar(u) && u != 0xDF) return false;
  }
  return true;
}

}  // namespace

WordCountsFault ReadWordCounts(const TStringList& lines, WordFrequencies& counts) {
  const std::vector<AnsiString>& items = lines.Items();
  if (items.empty() || Trim(items[0]) != "Word") return {1, "the header line \"Word\" is missing"};
  std::vector<std::pair<std::string, uint32_t>> said;
  std::vector<std::string> leftOut;
  said.reserve(items.size());
  for (size_t i = 1; i < items.size(); ++i) {
    const std::string_view line = items[i];
    const size_t space = line.find(' ');
    const std::string_view word = line.substr(0, space);
    const std::string_view value =
        space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
    if (!IsWord(word)) return {i + 1, "no word before the count"};
    // A "-" in place of the count sends the word to the left-out list in capitals.
    if (value == "-") {
      leftOut.push_back(AnsiUpperCase(AnsiString(word)));
      continue;
    }
    uint32_t count = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), count);
    if (value.empty() || ec != std::errc() || end != value.data() + value.size())
      return {i + 1, "no count (a whole number, or - for a word left out) after the word"};
    said.emplace_back(AnsiUpperCase(AnsiString(word)), count);
  }
  counts = WordFrequencies(std::move(said), std::move(leftOut));
  return {};
}

}  // namespace vx
