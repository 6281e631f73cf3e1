// SPDX-License-Identifier: MIT
// english_vocabulary.cpp - reading the English word rules.
#include "phrases/english_vocabulary.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "platform/string_list.h"

namespace vx {

namespace {

// Sorting and then dropping neighbours that are equal leaves each word once, in the order
// LeftOut's binary search needs; a word listed twice in the file counts once.
void SortUnique(std::vector<std::string>& words) {
  std::sort(words.begin(), words.end());
  words.erase(std::unique(words.begin(), words.end()), words.end());
}

}  // namespace

EnglishPhraseWords::EnglishPhraseWords(const TStringList& lines) {
  const std::vector<AnsiString>& items = lines.Items();
  // Starts at 1 so the header line is never read as a word.
  for (size_t i = 1; i < items.size(); ++i) {
    std::string_view line = items[i];
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.remove_suffix(1);
    // A kept line is at least one character of word, a space and a marker: "OK +" passes, while
    // "OK+" or "+" are passed over.
    if (line.size() < 3 || line[line.size() - 2] != ' ') continue;
    const std::string word(line.substr(0, line.size() - 2));
    // A word with a space in it, such as "ICE CREAM -", is passed over.
    if (word.find(' ') != std::string::npos) continue;
    // Any marker other than '-' or '+' adds the word to neither list.
    if (line.back() == '-') leftOut_.push_back(word);
    if (line.back() == '+') always_.push_back(word);
  }
  SortUnique(leftOut_);
  SortUnique(always_);
}

EnglishPhraseWords::EnglishPhraseWords(std::vector<std::string> leftOut, std::vector<std::string> always)
    : leftOut_(std::move(leftOut)), always_(std::move(always)) {
  SortUnique(leftOut_);
  SortUnique(always_);
}

bool EnglishPhraseWords::LeftOut(std::string_view word) const {
  // Comparing as string_views lets the search run without building a std::string from word; both
  // constructors sort leftOut_ first.
  return std::binary_search(leftOut_.begin(), leftOut_.end(), word,
                            [](std::string_view a, std::string_view b) { return a < b; });
}

}  // namespace vx
