// SPDX-License-Identifier: MIT
// dictionary_entries.cpp - building the entry list from the lines of a word list.
#include "dictionary/dictionary_entries.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "dictionary/dictionary_store.h"
#include "platform/collation.h"
#include "platform/collation_sort.h"
#include "platform/large_pages.h"
#include "platform/streams.h"
#include "platform/string_list.h"
#include "platform/two_threads.h"

namespace vx {

AnsiString EntryWord(std::string_view entry) { return AnsiString(entry.substr(0, entry.find(' '))); }

int FirstSpacePosition(std::string_view entry) {
  const size_t space = entry.find(' ');
  return space == std::string_view::npos ? 0 : static_cast<int>(space) + 1;
}

void SetEntries(TStringList& dictionaryEntries, std::vector<AnsiString> entries) {
  dictionaryEntries.SetSorted(false);
  dictionaryEntries.Clear();
  dictionaryEntries.AddStrings(std::move(entries));
}

OrderedEntries::OrderedEntries(std::string_view text) {
  const size_t nul = text.find('\0');
  if (nul != std::string_view::npos) text = text.substr(0, nul);
  const size_t lines = CountLines(text);
  if (lines > kMaxDictionaryLines) throw EDictionaryDamaged(TooManyLinesMessage(kMaxDictionaryLines));
  ReserveLarge(places_, lines);
  // Each line ends in at least one byte, whose place its space takes; only
  // a last line without an end needs one more.
  text_.reserve(text.size() + 1);
  AdviseLargePages(text_.data(), text_.capacity());
  bool header = true;  // the word list's first line
  size_t start = 0;
  while (start < text.size()) {
    size_t end = start;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
    if (!header) {
      places_.push_back({{}, static_cast<uint32_t>(text_.size()), static_cast<uint32_t>(end - start + 1)});
      text_.append(text.data() + start, end - start);
      text_.push_back(' ');
    }
    header = false;
    if (end < text.size() && text[end] == '\r') ++end;
    if (end < text.size() && text[end] == '\n') ++end;
    start = end;
  }
  Order();
}

void OrderedEntries::Order() {
  // Most comparisons are settled by the first primary weights; only texts
  // that share them are compared whole.
  const Collation& collation = Collation::Instance();
  const auto compare = [&](const Place& a, const Place& b) {
    if (a.key != b.key) return a.key < b.key ? -1 : 1;
    return collation.Compare(Text(a), Text(b));
  };
  const auto order = [&](std::vector<Place>& places) {
    for (Place& place : places) place.key = collation.PrimaryPrefix(Text(place));
    SortKeepingFirstOfEqual(places, compare);
  };
  // Below a few hundred thousand entries (English has some fifty thousand)
  // the copies and the threads of the halves cost more than they save.
  constexpr size_t kWorthTwoThreads = 200000;
  if (places_.size() < kWorthTwoThreads) {
    order(places_);
    return;
  }
  // Each half ordered on a thread of its own; the second half's entries
  // come later, so where the halves hold equal entries the first half's
  // stays.
  std::vector<Place> second;
  ReserveLarge(second, places_.size() - places_.size() / 2);
  second.assign(places_.begin() + static_cast<std::ptrdiff_t>(places_.size() / 2), places_.end());
  places_.resize(places_.size() / 2);
  RunSideBySide([&] { order(places_); }, [&] { order(second); });

  // Then merged, also in two: the first half's middle entry splits both.
  const std::span<const Place> a(places_);
  const std::span<const Place> b(second);
  const size_t i = a.size() / 2;
  const auto before = [&](const Place& x, const Place& y) { return compare(x, y) < 0; };
  const size_t j = i < a.size()
                       ? static_cast<size_t>(std::lower_bound(b.begin(), b.end(), a[i], before) - b.begin())
                       : b.size();
  std::vector<Place> merged;
  ReserveLarge(merged, a.size() + b.size());
  merged.resize(a.size() + b.size());
  size_t low = 0;
  size_t high = 0;
  RunSideBySide(
      [&] { low = MergeKeepingFirst(a.first(i), b.first(j), merged.data(), compare); },
      [&] { high = MergeKeepingFirst(a.subspan(i), b.subspan(j), merged.data() + i + j, compare); });
  std::copy(merged.begin() + static_cast<std::ptrdiff_t>(i + j),
            merged.begin() + static_cast<std::ptrdiff_t>(i + j + high),
            merged.begin() + static_cast<std::ptrdiff_t>(low));
  merged.resize(low + high);
  places_ = std::move(merged);
}

std::vector<AnsiString> OrderedEntries::List() const {
  std::vector<AnsiString> list;
  ReserveLarge(list, places_.size());
  list.resize(places_.size());
  RunInHalves(places_.size(), [&](size_t begin, size_t end) {
    for (size_t i = begin; i < end; ++i) list[i].assign(Entry(i));
  });
  return list;
}

namespace {

// Refuses the text of a word list that holds a NUL byte, naming its line.
void CheckWordListText(std::string_view text, const std::string& fileName) {
  const size_t nul = text.find('\0');
  if (nul == std::string_view::npos) return;
  // The line number as the splitting counts lines: CR LF ends one line.
  const std::string_view before = text.substr(0, nul);
  size_t line = 1;
  for (size_t i = 0; i < before.size(); ++i) {
    if (before[i] == '\n' || (before[i] == '\r' && (i + 1 == before.size() || before[i + 1] != '\n'))) ++line;
  }
  throw EWordListError("Word list " + fileName + " holds a NUL byte on line " + std::to_string(line) +
                       "; a word list is text");
}

// The text of the word list fileName; a list larger than a dictionary may
// hold is refused before it is read (its text is at least as long as the
// file).
std::string ReadWordListText(const std::string& fileName) {
  std::string text;
  if (!ReadFileUpTo(fileName, kMaxDictionaryText, text)) {
    throw EWordListError("Word list " + fileName + " is too large for a dictionary: more than " +
                         std::to_string(kMaxDictionaryText) + " bytes");
  }
  // The byte-order mark a Windows editor may put before a list is no text.
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
  return text;
}

}  // namespace

std::vector<AnsiString> WordListLines(std::string_view text, const std::string& fileName) {
  CheckWordListText(text, fileName);
  return SplitLines(text);
}

std::vector<AnsiString> ReadWordListLines(const std::string& fileName) {
  return WordListLines(ReadWordListText(fileName), fileName);
}

OrderedEntries WordListEntries(std::string_view text, const std::string& fileName) {
  CheckWordListText(text, fileName);
  // The builder packs longer lists (the English word-pair model is one); as
  // a dictionary's entries, a list is held to a dictionary's lines.
  try {
    return OrderedEntries(text);
  } catch (const EDictionaryDamaged& e) {
    throw EWordListError("Word list " + fileName + " is too large for a dictionary: " + e.what());
  }
}

OrderedEntries ReadWordListEntries(const std::string& fileName) {
  return WordListEntries(ReadWordListText(fileName), fileName);
}

}  // namespace vx
