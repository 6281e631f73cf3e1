// SPDX-License-Identifier: MIT
// collation_sort.h - sorting by the case-blind comparison, keeping of equal
// texts the one that came first, as adding them one by one to a sorted
// string list does.
//
// It works on any items that carry a text (the list's own strings, or
// places in a text that holds them all, with a key that settles most
// comparisons), so a large list can be ordered without moving its strings
// about.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace vx {

// Sorts all by compare(a, b) (negative, zero or positive, as the collation
// compares their texts) and keeps, of each group of equal items, the one
// that came first: the order of (compare, order of arrival) with the later
// of equal items dropped. Quick for items that come nearly sorted: a list
// already strictly in order costs one comparison an item and moves nothing.
template <typename Item, typename Compare>
void SortKeepingFirstOfEqual(std::vector<Item>& all, Compare compare) {
  auto less = [&](const Item& a, const Item& b) { return compare(a, b) < 0; };
  const size_t n = all.size();
  size_t ordered = 1;
  while (ordered < n && less(all[ordered - 1], all[ordered])) ++ordered;
  if (ordered >= n) return;

  // The list is taken apart in one pass into a strictly increasing run,
  // gathered at the front, and the few items out of place, set aside; only
  // those are sorted, then merged in from the back. An unsorted list simply
  // sets more of its items aside.
  std::vector<uint32_t> runIndex(ordered);  // where each item of the run came from
  for (size_t i = 0; i < ordered; ++i) runIndex[i] = static_cast<uint32_t>(i);
  runIndex.reserve(n);
  std::vector<std::pair<Item, uint32_t>> aside;
  for (size_t i = ordered; i < n; ++i) {
    const size_t m = runIndex.size();
    if (m == 0 || less(all[m - 1], all[i])) {
      if (m != i) all[m] = std::move(all[i]);
      runIndex.push_back(static_cast<uint32_t>(i));
      continue;
    }
    // Of the run's last item and this one, the one out of place goes aside:
    // the last item when this one follows the item before it and the next
    // one does not follow the last.
    const bool lastOutOfPlace =
        m >= 2 && less(all[m - 2], all[i]) && !(i + 1 < n && less(all[m - 1], all[i + 1]));
    if (lastOutOfPlace) {
      aside.emplace_back(std::move(all[m - 1]), runIndex[m - 1]);
      all[m - 1] = std::move(all[i]);
      runIndex[m - 1] = static_cast<uint32_t>(i);
    } else {
      aside.emplace_back(std::move(all[i]), static_cast<uint32_t>(i));
    }
  }

  // Order of (collation, arrival).
  auto before = [&](const Item& a, uint32_t ai, const Item& b, uint32_t bi) {
    const int c = compare(a, b);
    return c != 0 ? c < 0 : ai < bi;
  };
  std::sort(aside.begin(), aside.end(),
            [&](const auto& x, const auto& y) { return before(x.first, x.second, y.first, y.second); });
  // Merge from the back into the whole length; remember where the items set
  // aside land, since only they can equal a neighbour.
  std::vector<size_t> landed(aside.size());
  size_t r = runIndex.size();
  size_t a = aside.size();
  for (size_t w = n; w-- > 0;) {
    if (a > 0 && (r == 0 || before(all[r - 1], runIndex[r - 1], aside[a - 1].first, aside[a - 1].second))) {
      --a;
      all[w] = std::move(aside[a].first);
      landed[a] = w;
    } else {
      --r;
      if (w != r) all[w] = std::move(all[r]);
    }
  }
  // Of equal neighbours the first stays.
  std::vector<bool> drop(n, false);
  for (size_t place : landed) {
    if (place > 0 && compare(all[place - 1], all[place]) == 0) drop[place] = true;
    if (place + 1 < n && compare(all[place], all[place + 1]) == 0) drop[place + 1] = true;
  }
  size_t kept = 0;
  for (size_t i = 0; i < n; ++i) {
    if (drop[i]) continue;
    if (kept != i) all[kept] = std::move(all[i]);
    ++kept;
  }
  all.resize(kept);
}

// Merges first and second, each sorted by compare with no two items equal,
// into out and returns how many items it wrote: of two equal items, the one
// of first is kept (it came first).
template <typename Item, typename Compare>
size_t MergeKeepingFirst(std::span<const Item> first, std::span<const Item> second, Item* out,
                         Compare compare) {
  size_t i = 0;
  size_t j = 0;
  Item* const start = out;
  while (i < first.size() && j < second.size()) {
    const int c = compare(first[i], second[j]);
    if (c <= 0) {
      *out++ = first[i++];
      if (c == 0) ++j;
    } else {
      *out++ = second[j++];
    }
  }
  out = std::copy(first.begin() + static_cast<std::ptrdiff_t>(i), first.end(), out);
  out = std::copy(second.begin() + static_cast<std::ptrdiff_t>(j), second.end(), out);
  return static_cast<size_t>(out - start);
}

}  // namespace vx
