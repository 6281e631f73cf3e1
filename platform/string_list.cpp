// SPDX-License-Identifier: MIT
// string_list.cpp - the list of texts, sorted or in order of arrival.
#include "platform/string_list.h"

#include <algorithm>

#include "platform/collation.h"
#include "platform/exceptions.h"
#include "platform/streams.h"

namespace vx {

void TStringList::CheckIndex(int index, int limit) const {
  if (index < 0 || index >= limit)
    throw EStringListError::IndexOutOfBounds(index);
}

void TStringList::RefuseWhenSorted() const {
  if (sorted_) throw EStringListError::SortedListOperation();
}

const AnsiString& TStringList::Get(int index) const {
  CheckIndex(index, Count());
  return items_[static_cast<size_t>(index)];
}

void TStringList::Put(int index, const AnsiString& s) {
  ++changes_;
  RefuseWhenSorted();
  CheckIndex(index, Count());
  items_[static_cast<size_t>(index)] = s;
}

int TStringList::Add(const AnsiString& s) {
  ++changes_;
  if (!sorted_) {
    items_.push_back(s);
    return Count() - 1;
  }
  int index = 0;
  if (Find(s, index)) return index;
  items_.insert(items_.begin() + index, s);
  return index;
}

namespace {

// Sorts texts by the collation and keeps, of each group of equal texts, the
// one that came first: the order of (collation, order of arrival) with the
// later of equal texts dropped. Quick for texts that come nearly sorted.
std::vector<AnsiString> SortKeepingFirstOfEqual(std::vector<AnsiString> all) {
  const Collation& collation = Collation::Instance();
  // A list that comes nearly sorted (a word list kept in order, as the packed
  // dictionary is) is taken apart in one pass into a strictly increasing run,
  // gathered at the front, and the few texts out of place, set aside; only
  // those are sorted, then merged in from the back. An unsorted list simply
  // sets more of its texts aside.
  const size_t n = all.size();
  std::vector<uint32_t> runIndex;  // where each text of the run came from
  runIndex.reserve(n);
  std::vector<std::pair<AnsiString, uint32_t>> aside;
  auto less = [&](const AnsiString& a, const AnsiString& b) { return collation.Compare(a, b) < 0; };
  for (size_t i = 0; i < n; ++i) {
    const size_t m = runIndex.size();
    if (m == 0 || less(all[m - 1], all[i])) {
      if (m != i) all[m] = std::move(all[i]);
      runIndex.push_back(static_cast<uint32_t>(i));
      continue;
    }
    // Of the run's last text and this one, the one out of place goes aside:
    // the last text when this one follows the text before it and the next
    // one does not follow the last.
    const bool lastOutOfPlace = m >= 2 && less(all[m - 2], all[i]) && !(i + 1 < n && less(all[m - 1], all[i + 1]));
    if (lastOutOfPlace) {
      aside.emplace_back(std::move(all[m - 1]), runIndex[m - 1]);
      all[m - 1] = std::move(all[i]);
      runIndex[m - 1] = static_cast<uint32_t>(i);
    } else {
      aside.emplace_back(std::move(all[i]), static_cast<uint32_t>(i));
    }
  }
  if (aside.empty()) return all;

  // Order of (collation, arrival).
  auto before = [&](const AnsiString& a, uint32_t ai, const AnsiString& b, uint32_t bi) {
    const int c = collation.Compare(a, b);
    return c != 0 ? c < 0 : ai < bi;
  };
  std::sort(aside.begin(), aside.end(),
            [&](const auto& x, const auto& y) { return before(x.first, x.second, y.first, y.second); });
  // Merge from the back into the whole length; remember where the texts set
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
    if (place > 0 && collation.Compare(all[place - 1], all[place]) == 0) drop[place] = true;
    if (place + 1 < n && collation.Compare(all[place], all[place + 1]) == 0) drop[place + 1] = true;
  }
  size_t kept = 0;
  for (size_t i = 0; i < n; ++i) {
    if (drop[i]) continue;
    if (kept != i) all[kept] = std::move(all[i]);
    ++kept;
  }
  all.resize(kept);
  return all;
}

}  // namespace

void TStringList::AddStrings(std::vector<AnsiString> lines) {
  ++changes_;
  if (!sorted_) {
    if (items_.empty()) {
      items_ = std::move(lines);
      return;
    }
    items_.insert(items_.end(), std::make_move_iterator(lines.begin()),
                  std::make_move_iterator(lines.end()));
    return;
  }
  // Adding one by one keeps, of each group of equal texts, the one that came
  // first: the entries already present, then the new lines in their order.
  std::vector<AnsiString> all = std::move(items_);
  if (all.empty()) {
    all = std::move(lines);
  } else {
    all.insert(all.end(), std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()));
  }
  items_ = SortKeepingFirstOfEqual(std::move(all));
}

void TStringList::Insert(int index, const AnsiString& s) {
  ++changes_;
  RefuseWhenSorted();
  CheckIndex(index, Count() + 1);
  items_.insert(items_.begin() + index, s);
}

void TStringList::Delete(int index) {
  ++changes_;
  CheckIndex(index, Count());
  items_.erase(items_.begin() + index);
}

void TStringList::SetSorted(bool sorted) {
  ++changes_;
  if (sorted && !sorted_) {
    const Collation& collation = Collation::Instance();
    std::stable_sort(items_.begin(), items_.end(), [&](const AnsiString& a, const AnsiString& b) {
      return collation.Compare(a, b) < 0;
    });
  }
  sorted_ = sorted;
}

int TStringList::IndexOf(std::string_view s) const {
  if (sorted_) {
    int index = 0;
    return Find(s, index) ? index : -1;
  }
  for (size_t i = 0; i < items_.size(); ++i) {
    if (AnsiCompareText(items_[i], s) == 0) return static_cast<int>(i);
  }
  return -1;
}

bool TStringList::Find(std::string_view s, int& index) const {
  int low = 0;
  int high = Count() - 1;
  bool found = false;
  while (low <= high) {
    const int mid = (low + high) / 2;
    const int c = AnsiCompareText(items_[static_cast<size_t>(mid)], s);
    if (c < 0) {
      low = mid + 1;
    } else {
      high = mid - 1;
      if (c == 0) found = true;
    }
  }
  index = low;
  return found;
}

std::vector<AnsiString> SplitLines(std::string_view text) {
  const size_t nul = text.find('\0');
  if (nul != std::string_view::npos) text = text.substr(0, nul);
  // Sized once: at most one line per line end, and one more.
  size_t ends = 1;
  for (char c : text) ends += (c == '\r' || c == '\n');
  std::vector<AnsiString> lines;
  lines.reserve(ends);
  size_t start = 0;
  while (start < text.size()) {
    size_t end = start;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
    lines.emplace_back(text.substr(start, end - start));
    if (end < text.size() && text[end] == '\r') ++end;
    if (end < text.size() && text[end] == '\n') ++end;
    start = end;
  }
  return lines;
}

void TStringList::LoadFromStream(TStream& stream) {
  // A memory stream's bytes are split where they lie.
  if (auto* memory = dynamic_cast<TMemoryStream*>(&stream)) {
    const std::span<const unsigned char> bytes = memory->Bytes();
    const auto at = static_cast<size_t>(std::clamp<int64_t>(memory->Position(), 0, memory->Size()));
    if (at < bytes.size()) memory->SetPosition(memory->Size());  // as a Read to the end leaves it
    Clear();
    AddStrings(SplitLines(std::string_view(reinterpret_cast<const char*>(bytes.data()) + at, bytes.size() - at)));
    return;
  }
  const int64_t remaining = stream.Size() - stream.Position();
  std::string text(static_cast<size_t>(std::max<int64_t>(0, remaining)), '\0');
  text.resize(static_cast<size_t>(stream.Read(text.data(), static_cast<int64_t>(text.size()))));
  Clear();
  AddStrings(SplitLines(text));
}

void TStringList::LoadFromFile(const std::string& fileName) {
  TFileStream file(fileName, TFileStream::Mode::OpenRead);
  LoadFromStream(file);
}

AnsiString TStringList::Text() const {
  size_t total = 0;
  for (const auto& s : items_) total += s.size() + 2;
  AnsiString out;
  out.reserve(total);
  for (const auto& s : items_) {
    out += s;
    out += "\r\n";
  }
  return out;
}

}  // namespace vx
