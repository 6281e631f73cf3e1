// SPDX-License-Identifier: MIT
// string_list.cpp - the list of texts, sorted or in order of arrival.
#include "platform/string_list.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <span>

#include "platform/collation.h"
#include "platform/collation_sort.h"
#include "platform/exceptions.h"
#include "platform/streams.h"

namespace vx {

// The limit is exclusive. Get, Put and Delete pass Count(), while Insert passes Count() + 1, so an
// index equal to Count() appends at the end.
void TStringList::CheckIndex(int index, int limit) const {
  if (index < 0 || index >= limit) throw EStringListError::IndexOutOfBounds(index);
}

void TStringList::RefuseWhenSorted() const {
  if (sorted_) throw EStringListError::SortedListOperation();
}

const AnsiString& TStringList::Get(int index) const {
  CheckIndex(index, Count());
  return items_[static_cast<size_t>(index)];
}

void TStringList::Put(int index, const AnsiString& s) {
  // The change is counted before the checks, so a Put that is refused or out of range still
  // advances Changes(); Add, Insert and Delete count the same way.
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
  // Find gives the first entry not below s. An equal entry, compared case-blind, is kept and its
  // index returned: with "ab" and "zoo" present, Add("ZOO") returns 1 and adds nothing.
  int index = 0;
  if (Find(s, index)) return index;
  items_.insert(items_.begin() + index, s);
  return index;
}

void TStringList::AddStrings(std::vector<AnsiString> lines) {
  ++changes_;
  // Unsorted, an empty list takes the batch's vector whole; otherwise the lines are moved onto the
  // end.
  if (!sorted_) {
    if (items_.empty()) {
      items_ = std::move(lines);
      return;
    }
    items_.insert(items_.end(), std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()));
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
  const Collation& collation = Collation::Instance();
  SortKeepingFirstOfEqual(all,
                          [&](const AnsiString& a, const AnsiString& b) { return collation.Compare(a, b); });
  items_ = std::move(all);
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
    // A stable sort keeps equal entries in their earlier order and drops none, so duplicates
    // present before sorting stay. Turning sorting off leaves the order as it is.
    std::stable_sort(items_.begin(), items_.end(),
                     [&](const AnsiString& a, const AnsiString& b) { return collation.Compare(a, b) < 0; });
  }
  sorted_ = sorted;
}

int TStringList::IndexOf(std::string_view s) const {
  if (sorted_) {
    int index = 0;
    return Find(s, index) ? index : -1;
  }
  // Unsorted, the search is linear and returns the first case-blind match.
  for (size_t i = 0; i < items_.size(); ++i) {
    if (AnsiCompareText(items_[i], s) == 0) return static_cast<int>(i);
  }
  return -1;
}

bool TStringList::Find(std::string_view s, int& index) const {
  int low = 0;
  int high = Count() - 1;
  bool found = false;
  // A lower-bound search: on an equal entry high still moves left, so low ends at the first of
  // several equal entries. With "ab", "ice", "zoo" and s "m", mid 1 gives low 2, then mid 2 gives
  // high 1, so index is 2 and the result false. An empty list gives index 0.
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
    // For "a\r\n\nb" this makes "a", "" and "b": CR LF is passed over as one end, and the lone LF
    // after it ends an empty line.
    lines.emplace_back(text.substr(start, end - start));
    if (end < text.size() && text[end] == '\r') ++end;
    if (end < text.size() && text[end] == '\n') ++end;
    start = end;
  }
  return lines;
}

size_t CountLines(std::string_view text) {
  const size_t nul = text.find('\0');
  if (nul != std::string_view::npos) text = text.substr(0, nul);
  size_t lines = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    // CR LF ends one line.
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) ++lines;
  }
  // A last line without an end counts too: "a\r\nb" counts 1 at the LF and 1 here, 2 in all, as
  // SplitLines makes.
  if (!text.empty() && text.back() != '\n' && text.back() != '\r') ++lines;
  return lines;
}

void TStringList::LoadFromStream(TStream& stream) {
  // A memory stream's bytes are split where they lie.
  if (auto* memory = dynamic_cast<TMemoryStream*>(&stream)) {
    const std::span<const unsigned char> bytes = memory->Bytes();
    // The position is clamped to the bytes and moved to the end only when bytes remain past it.
    const auto at = static_cast<size_t>(std::clamp<int64_t>(memory->Position(), 0, memory->Size()));
    if (at < bytes.size()) memory->SetPosition(memory->Size());  // as a Read to the end leaves it
    // Clear comes first so the lines replace the content; a sorted list still sorts them and
    // merges equal ones in AddStrings.
    Clear();
    AddStrings(
        SplitLines(std::string_view(reinterpret_cast<const char*>(bytes.data()) + at, bytes.size() - at)));
    return;
  }
  const int64_t remaining = stream.Size() - stream.Position();
  // The buffer is sized to the bytes left, zero when the position is past the end, then cut back
  // to what Read returns, which may be less.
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
  // Two bytes per entry for CR LF: "ab" and "zoo" give 9 bytes, "ab\r\nzoo\r\n". An empty list
  // gives an empty text.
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
