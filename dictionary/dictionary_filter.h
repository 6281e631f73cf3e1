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

#include "platform/ansi_string.h"

namespace vx {

class TStringList;

// Which word lengths 2..10 are ticked; index = length.
using WordLengths = std::array<bool, 11>;

// The type-ahead's folding: text with every accented small letter of the
// code page turned into its plain letter, those the keypad code leaves alone
// (ł, ě, ö …) included. The type-ahead folds what is typed as it is, and an
// entry once lower-cased.
AnsiString TypeAheadFold(std::string_view text);

// The entries of each word length, made once for a dictionary, so that
// listing the ticked lengths takes only their entries, and the type-ahead
// over them a few binary searches instead of a walk through the list.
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
  // lengths): the place in rows of the first entry that, cut to the
  // buffer's length and folded (TypeAheadFold of it lower-cased), is not
  // below the folded buffer in byte order; -1 when every entry sorts before
  // it. entries is the list this was made from.
  int TypeAheadMatch(const TStringList& entries, const WordLengths& lengths,
                     const std::vector<uint32_t>& rows, std::string_view typeAheadBuffer) const;

 private:
  // The list indexes of the entries of each word length, in order.
  std::array<std::vector<uint32_t>, 11> byLength_;
  // Per length, for each whole block of kBlock entries in byLength_, the
  // first eight characters (lower-cased and folded, as one integer) of the
  // highest entry up to the block's end. They never fall, so the type-ahead
  // finds by binary search the block where the entries first reach what is
  // typed (or the last, partial block).
  static constexpr size_t kBlock = 8;
  std::array<std::vector<uint64_t>, 11> blockKeys_;
};

}  // namespace vx
