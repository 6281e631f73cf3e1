// SPDX-License-Identifier: MIT
// phrase_entries.h - what the phrase speller's tests share: a dictionary
// made of a few words, and spellings printed readably when a test fails.
#pragma once

#include <initializer_list>
#include <ostream>

#include "phrases/phrase_speller.h"
#include "platform/string_list.h"

namespace vx {

inline void PrintTo(const Spelling& s, std::ostream* out) { *out << s.text << " (" << s.score << ")"; }

namespace testing {

// The entries of a dictionary of words: each word with its trailing space.
inline TStringList Entries(std::initializer_list<const char*> words) {
  TStringList list;
  for (const char* w : words) list.Add(AnsiString(w) + " ");
  return list;
}

}  // namespace testing
}  // namespace vx
