// SPDX-License-Identifier: MIT
// dictionary_filter.h - what the dictionary window shows and where typing
// takes it, kept apart from the window so it can be tested plainly.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace vx {

class TStringList;

// Which word lengths 2..10 are ticked; index = length.
using WordLengths = std::array<bool, 11>;

// An entry without its trailing space: what the type-ahead compares with
// what is typed.
std::string_view EntryText(std::string_view entry);

// The entries of each word length, made once for a dictionary, so that
// listing the ticked lengths takes only their entries, and the type-ahead
// over them a binary search per length instead of a walk through the list.
class EntriesByLength {
 public:
  EntriesByLength() = default;
  // The entries of dictionaryEntries.
  explicit EntriesByLength(const TStringList& dictionaryEntries);
  // count entries, entry(i) giving entry i of the list.
  EntriesByLength(size_t count, const std::function<std::string_view(size_t i)>& entry);

  // The list indexes, in order, of the entries whose word length is
  // ticked. An entry without a space, or whose word is shorter than 2 or
  // longer than 10 letters, is never listed.
  std::vector<uint32_t> Filter(const WordLengths& lengths) const;

  // The type-ahead search over the entries of rows (as Filter made them for
  // lengths): the place in rows of the first entry that is not below the
  // typed text (EntryText of it, that is) in the list's own order, the
  // case-blind collation the entries are sorted by (AnsiCompareText); -1
  // when every entry sorts
  // before it. Typed letters count as the list counts them: where it puts
  // every Ż word after the Z words (a Polish collation), "żó" finds the
  // first ŻÓ word, not a ZO one. entries is the list this was made from,
  // in that order (as every entry list is).
  int TypeAheadMatch(const TStringList& entries, const WordLengths& lengths,
                     const std::vector<uint32_t>& rows, std::string_view typeAheadBuffer) const;

 private:
  // The list indexes of the entries of each word length, in order.
  std::array<std::vector<uint32_t>, 11> byLength_;
};

}  // namespace vx
