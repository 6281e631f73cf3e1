// SPDX-License-Identifier: MIT
// dictionary_filter.cpp - the entries of the ticked lengths and the type-ahead match.
#include "dictionary/dictionary_filter.h"

#include <algorithm>

#include "dictionary/dictionary_entries.h"
#include "keypad/keypad_code.h"
#include "platform/string_list.h"

namespace vx {

void FilterEntries(const TStringList& dictionaryEntries, const WordLengths& lengths, TStringList& filtered) {
  filtered.Clear();
  filtered.Add(AnsiString(kHeaderEntry));
  for (int i = 1; i < dictionaryEntries.Count(); ++i) {
    const AnsiString& entry = dictionaryEntries[i];
    const int wordLength = FirstSpacePosition(entry) - 1;
    if (wordLength >= 2 && wordLength <= 10 && lengths[static_cast<size_t>(wordLength)]) filtered.Add(entry);
  }
}

int TypeAheadMatch(const TStringList& filtered, std::string_view typeAheadBuffer) {
  const int n = static_cast<int>(typeAheadBuffer.size());
  const AnsiString target = FoldDiacritics(typeAheadBuffer);
  for (int i = 1; i < filtered.Count(); ++i) {
    const AnsiString prefix = FoldDiacritics(AnsiLowerCase(Copy(filtered[i], 1, n)));
    if (!(prefix < target)) return i;
  }
  return -1;
}

namespace {

unsigned char Folded(char c) { return FoldDiacriticChar(AnsiLowerChar(static_cast<unsigned char>(c))); }

// Byte order of two entries, each lower-cased and folded.
int CompareFolded(std::string_view a, std::string_view b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t k = 0; k < n; ++k) {
    const unsigned char x = Folded(a[k]);
    const unsigned char y = Folded(b[k]);
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// Whether the entry's first target.size() characters, lower-cased and
// folded, are not below target. For a target of n characters that is
// whether the whole entry, lower-cased and folded, is not below it: a
// shorter entry is then its whole self, and a longer one differs within the
// first n or starts with target.
bool NotBelow(std::string_view entry, std::string_view target) {
  const size_t n = std::min(entry.size(), target.size());
  for (size_t k = 0; k < n; ++k) {
    const unsigned char x = Folded(entry[k]);
    const auto y = static_cast<unsigned char>(target[k]);
    if (x != y) return x > y;
  }
  return entry.size() >= target.size();
}

}  // namespace

EntriesByLength::EntriesByLength(const TStringList& dictionaryEntries)
    : EntriesByLength(dictionaryEntries.Items().empty() ? 0 : dictionaryEntries.Items().size() - 1,
                      [&items = dictionaryEntries.Items()](size_t i) -> std::string_view { return items[i + 1]; }) {}

EntriesByLength::EntriesByLength(size_t count, const std::function<std::string_view(size_t i)>& entry) {
  std::array<std::string_view, 11> highest{};
  for (size_t i = 0; i < count; ++i) {
    const std::string_view text = entry(i);
    const int wordLength = FirstSpacePosition(text) - 1;
    if (wordLength < 2 || wordLength > 10) continue;
    const auto length = static_cast<size_t>(wordLength);
    std::vector<uint32_t>& entries = byLength_[length];
    if (entries.empty() || CompareFolded(text, highest[length]) > 0) {
      risers_[length].push_back(static_cast<uint32_t>(entries.size()));
      highest[length] = text;
    }
    entries.push_back(static_cast<uint32_t>(i + 1));
  }
}

std::vector<uint32_t> EntriesByLength::Filter(const WordLengths& lengths) const {
  // The ticked lengths' lists merged by list index.
  std::vector<const std::vector<uint32_t>*> lists;
  size_t total = 0;
  for (size_t length = 2; length <= 10; ++length) {
    if (!lengths[length] || byLength_[length].empty()) continue;
    lists.push_back(&byLength_[length]);
    total += byLength_[length].size();
  }
  std::vector<uint32_t> rows;
  rows.reserve(total);
  if (lists.size() == 1) return *lists[0];
  std::vector<size_t> next(lists.size(), 0);
  while (rows.size() < total) {
    size_t best = lists.size();
    for (size_t l = 0; l < lists.size(); ++l) {
      if (next[l] < lists[l]->size() && (best == lists.size() || (*lists[l])[next[l]] < (*lists[best])[next[best]]))
        best = l;
    }
    rows.push_back((*lists[best])[next[best]++]);
  }
  return rows;
}

int EntriesByLength::TypeAheadMatch(const TStringList& entries, const WordLengths& lengths,
                                    const std::vector<uint32_t>& rows, std::string_view typeAheadBuffer) const {
  const AnsiString target = FoldDiacritics(typeAheadBuffer);
  // Of each ticked length, its first entry not below the target: the first
  // riser not below it, as the risers rise and no entry between two of them
  // is above the first.
  uint32_t match = 0;
  for (size_t length = 2; length <= 10; ++length) {
    if (!lengths[length]) continue;
    const std::vector<uint32_t>& places = risers_[length];
    const std::vector<uint32_t>& list = byLength_[length];
    const auto first = std::partition_point(places.begin(), places.end(), [&](uint32_t place) {
      return !NotBelow(entries[static_cast<int>(list[place])], target);
    });
    if (first != places.end() && (match == 0 || list[*first] < match)) match = list[*first];
  }
  if (match == 0) return -1;
  const auto row = std::lower_bound(rows.begin(), rows.end(), match);
  return row == rows.end() ? -1 : static_cast<int>(row - rows.begin()) + 1;
}

}  // namespace vx
