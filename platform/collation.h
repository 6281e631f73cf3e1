// SPDX-License-Identifier: MIT
// collation.h - the case-blind comparison behind sorting, duplicates and IndexOf.
//
// It is the user's locale collation at secondary strength (accents count,
// case does not), reduced to per-character weights over the 256 bytes of
// Windows-1250. The weights are taken from ICU once, at first use, by ranking
// every single character of the code page; a text then compares by its
// sequence of primary weights (the base letters), and on a tie by its
// sequence of secondary weights (the accents). Characters the collator
// ignores are skipped. Reducing the collator to a table keeps a comparison a
// few table lookups, so a sorted load of a hundred thousand words stays fast,
// and it is one consistent order for every list operation.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vx {

class Collation {
 public:
  static const Collation& Instance();

  // Negative, zero or positive.
  int Compare(std::string_view a, std::string_view b) const;

  // The first 16 primary weights of text, a byte each from the top, 0 past
  // its end. Texts whose prefixes differ compare as their prefixes do (as
  // integers, the first element first); equal prefixes tell nothing.
  std::array<uint64_t, 2> PrimaryPrefix(std::string_view text) const;

 private:
  Collation();
  // Weight 0 means: ignored at that level.
  std::array<unsigned char, 256> primary_{};
  std::array<unsigned char, 256> secondary_{};
};

// Case-blind comparison under the user's locale collation: negative, zero or
// positive. Sorting, duplicate tests and IndexOf all go through this one.
int AnsiCompareText(std::string_view a, std::string_view b);

}  // namespace vx
