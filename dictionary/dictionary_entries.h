// SPDX-License-Identifier: MIT
// dictionary_entries.h - the shape of the dictionary entry lists.
//
// Each entry is one line of the word list followed by exactly one space;
// the entries are sorted case-blind with case-blind duplicates dropped, and
// index 0 is the first of them. The list holds words only: the column titles
// the dictionary window shows over them are the window's own. The word of an
// entry is its text before the first space.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ansi_string.h"
#include "platform/exceptions.h"

namespace vx {

class TStringList;

// The text before the first space; the whole entry when it has none.
AnsiString EntryWord(std::string_view entry);

// 1-based position of the first space, 0 when there is none; the length of
// the word is this minus one.
int FirstSpacePosition(std::string_view entry);

// Replaces the content of dictionaryEntries by entries, made elsewhere, and
// leaves it unsorted (so nothing reorders it).
void SetEntries(TStringList& dictionaryEntries, std::vector<AnsiString> entries);

// The entries of the lines of a word list's text (split as SplitLines
// splits; a NUL byte ends the text): line 0, the word list's header line, is
// skipped, every other line gets one trailing space, the entries are sorted
// case-blind and, of lines equal under that comparison, only the first is
// kept. They are kept as places in one block of text rather than as
// strings: ordering a large list then moves small places, not strings, and
// the entry list and the search index can be made from it side by side. A
// list already in order is checked in one pass and not sorted.
class OrderedEntries {
 public:
  OrderedEntries() = default;
  explicit OrderedEntries(std::string_view text);

  // The number of entries.
  size_t Count() const { return places_.size(); }
  // Entry i, trailing space included.
  std::string_view Entry(size_t i) const { return Text(places_[i]); }

  // The entry list: entry i at index i (made on two threads).
  std::vector<AnsiString> List() const;

 private:
  struct Place {
    std::array<uint64_t, 2> key;  // Collation::PrimaryPrefix of the text
    uint32_t start;
    uint32_t length;
  };
  std::string_view Text(const Place& place) const { return {text_.data() + place.start, place.length}; }
  // Sorts the places as the entry list is sorted, the first of equal kept.
  void Order();
  std::string text_;  // every line and its space, back to back, as the word list has them
  std::vector<Place> places_;
};

// A word list that cannot be taken as it is.
class EWordListError : public Exception {
 public:
  using Exception::Exception;
};

// The lines of the word list fileName (a line ends at CR, LF or CR LF; a
// last line without an end counts). A NUL byte is no text: the list is
// refused with EWordListError naming the line that holds it, rather than
// cut short there. Raises EFOpenError "Cannot open file %s" when the file
// cannot be read.
std::vector<AnsiString> ReadWordListLines(const std::string& fileName);
// The same for the text of the word list fileName, already read.
std::vector<AnsiString> WordListLines(std::string_view text, const std::string& fileName);

// The entries (OrderedEntries) of a word list in the dictionary text format
// (Windows-1250 lines, the first a header), refused and raised as
// ReadWordListLines refuses and raises.
OrderedEntries ReadWordListEntries(const std::string& fileName);
// The same for the text of the word list fileName, already read.
OrderedEntries WordListEntries(std::string_view text, const std::string& fileName);

}  // namespace vx
