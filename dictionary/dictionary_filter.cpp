// SPDX-License-Identifier: MIT
// dictionary_filter.cpp - the entries of the ticked lengths and the type-ahead match.
#include "dictionary/dictionary_filter.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#include "dictionary/dictionary_entries.h"
#include "platform/collation.h"
#include "platform/string_list.h"

namespace vx {

std::string_view EntryText(std::string_view entry) {
  return entry.ends_with(' ') ? entry.substr(0, entry.size() - 1) : entry;
}

EntriesByLength::EntriesByLength(const TStringList& dictionaryEntries)
    : EntriesByLength(
          dictionaryEntries.Items().size(),
          [&items = dictionaryEntries.Items()](size_t i) -> std::string_view { return items[i]; }) {}

EntriesByLength::EntriesByLength(size_t count, const std::function<std::string_view(size_t i)>& entry) {
  for (size_t i = 0; i < count; ++i) {
    const int wordLength = FirstSpacePosition(entry(i)) - 1;
    if (wordLength < 2 || wordLength > 10) continue;
    byLength_[static_cast<size_t>(wordLength)].push_back(static_cast<uint32_t>(i));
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
  if (lists.size() == 1) return *lists[0];
  std::vector<uint32_t> rows;
  rows.reserve(total);
  std::vector<size_t> next(lists.size(), 0);
  while (rows.size() < total) {
    size_t best = lists.size();
    for (size_t l = 0; l < lists.size(); ++l) {
      if (next[l] < lists[l]->size() &&
          (best == lists.size() || (*lists[l])[next[l]] < (*lists[best])[next[best]]))
        best = l;
    }
    rows.push_back((*lists[best])[next[best]++]);
  }
  return rows;
}

int EntriesByLength::TypeAheadMatch(const TStringList& entries, const WordLengths& lengths,
                                    const std::vector<uint32_t>& rows,
                                    std::string_view typeAheadBuffer) const {
  // Each length's entries keep the list's order, so in each the first one
  // not below the typed text is a binary search away; of those, the first
  // in the list is the match. An entry is compared without its trailing
  // space, which keeps their order: so the whole of a word typed with its
  // accents reaches that word also where the list keeps its accented and
  // plain forms side by side (ZOLWIAMI, ŻÓŁWIAMI), as a word is not below
  // itself, but its plain form is.
  const Collation& collation = Collation::Instance();
  constexpr uint32_t kNone = std::numeric_limits<uint32_t>::max();
  uint32_t match = kNone;
  for (size_t length = 2; length <= 10; ++length) {
    if (!lengths[length]) continue;
    const std::vector<uint32_t>& list = byLength_[length];
    const auto first = std::partition_point(list.begin(), list.end(), [&](uint32_t i) {
      return collation.Compare(EntryText(entries[static_cast<int>(i)]), typeAheadBuffer) < 0;
    });
    if (first != list.end()) match = std::min(match, *first);
  }
  if (match == kNone) return -1;
  const auto row = std::lower_bound(rows.begin(), rows.end(), match);
  return row == rows.end() ? -1 : static_cast<int>(row - rows.begin());
}

}  // namespace vx
