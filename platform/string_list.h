// SPDX-License-Identifier: MIT
// string_list.h - the string list that the dictionary and the windows share.
//
// Unsorted when created. In sorted mode Add finds the place by binary search
// with the case-blind comparison and drops an entry equal to one already
// there; Insert and Put are refused. IndexOf is case-blind in both modes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ansi_string.h"

namespace vx {

class TStream;

class TStringList {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  // Raises EStringListError "List index out of bounds (%d)".
  const AnsiString& Get(int index) const;
  const AnsiString& operator[](int index) const { return Get(index); }
  void Put(int index, const AnsiString& s);

  // Returns the index of the entry; in sorted mode, of the equal entry
  // already present when the new one is dropped.
  int Add(const AnsiString& s);
  // Adds every line in order; the result is that of adding them one by one,
  // but a sorted list takes a large batch in one sort instead of one
  // insertion each.
  void AddStrings(std::vector<AnsiString> lines);
  void Insert(int index, const AnsiString& s);
  void Delete(int index);
  void Clear() {
    items_.clear();
    ++changes_;
  }

  bool Sorted() const { return sorted_; }
  void SetSorted(bool sorted);

  int IndexOf(std::string_view s) const;
  // Binary search of a sorted list: true when an equal entry exists; index
  // is where it is or where it would go.
  bool Find(std::string_view s, int& index) const;

  // Replaces the content with the lines from the stream's position to its end.
  void LoadFromStream(TStream& stream);
  // Raises EFOpenError "Cannot open file %s".
  void LoadFromFile(const std::string& fileName);
  // Every entry followed by CR LF, the last included.
  AnsiString Text() const;

  const std::vector<AnsiString>& Items() const { return items_; }
  // Hands the entries over and leaves the list empty.
  std::vector<AnsiString> TakeItems() {
    ++changes_;
    return std::exchange(items_, {});
  }
  // Grows with every change of the entries or their order, so that what is
  // derived from the list can tell whether it is still current.
  uint64_t Changes() const { return changes_; }

 private:
  void CheckIndex(int index, int limit) const;
  void RefuseWhenSorted() const;

  std::vector<AnsiString> items_;
  bool sorted_ = false;
  uint64_t changes_ = 0;
};

// Splits text into lines: a line ends at CR, LF or CR LF; a NUL ends the
// text; a last line without an end counts; no line follows a final line end.
std::vector<AnsiString> SplitLines(std::string_view text);

// The number of lines SplitLines makes of text, counted without making
// them: for a bound checked before a text is split.
size_t CountLines(std::string_view text);

}  // namespace vx
