// SPDX-License-Identifier: MIT
// dictionary_filter.h - what the dictionary window shows and where typing
// takes it, kept apart from the window so it can be tested plainly.
#pragma once

#include <array>
#include <string_view>

#include "platform/ansi_string.h"

namespace vx {

class TStringList;

// Which word lengths 2..10 are ticked; index = length.
using WordLengths = std::array<bool, 11>;

// Rebuilds filtered: "Word", then in order the entries of dictionaryEntries
// (from index 1) whose word length is ticked. An entry without a space, or
// whose word is shorter than 2 or longer than 10 letters, is never listed.
void FilterEntries(const TStringList& dictionaryEntries, const WordLengths& lengths, TStringList& filtered);

// The type-ahead search: the first index from 1 on whose entry, cut to the
// buffer's length, lower-cased and folded, is not below the folded buffer in
// byte order; -1 when every entry sorts before it.
int TypeAheadMatch(const TStringList& filtered, std::string_view typeAheadBuffer);

}  // namespace vx
