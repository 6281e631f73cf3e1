// SPDX-License-Identifier: MIT
// dictionary_filter.cpp - the entries of the ticked lengths and the type-ahead match.
#include "dictionary/dictionary_filter.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>

#include "dictionary/dictionary_entries.h"
#include "keypad/keypad_code.h"
#include "platform/string_list.h"

namespace vx {

namespace {

// The type-ahead takes every accented small letter of the code page as its
// plain letter: those of the keypad's fold table, and also those the keypad
// leaves alone (ł, ą, ě, ů, ö, ő, ß …), of which the other languages'
// dictionaries are full. Without them, in a Polish list (ordered by its
// language, Ł words right after the L words) anything typed from "m" on
// would stop at the first Ł word, as ł lies above every plain letter.
struct TypeAheadFoldTable {
  std::array<unsigned char, 256> to{};
  constexpr TypeAheadFoldTable() {
    for (int c = 0; c < 256; ++c) to[static_cast<size_t>(c)] = static_cast<unsigned char>(c);
    constexpr struct {
      unsigned char letter;
      char plain;
    } kMore[] = {
        {0x9C, 's'} /* ś */, {0x9F, 'z'} /* ź */, {0xB3, 'l'} /* ł */, {0xB9, 'a'} /* ą */,
        {0xBA, 's'} /* ş */, {0xBF, 'z'} /* ż */, {0xDF, 's'} /* ß */, {0xE2, 'a'} /* â */,
        {0xE3, 'a'} /* ă */, {0xE6, 'c'} /* ć */, {0xE7, 'c'} /* ç */, {0xEA, 'e'} /* ę */,
        {0xEB, 'e'} /* ë */, {0xEC, 'e'} /* ě */, {0xEE, 'i'} /* î */, {0xF0, 'd'} /* đ */,
        {0xF1, 'n'} /* ń */, {0xF5, 'o'} /* ő */, {0xF6, 'o'} /* ö */, {0xF9, 'u'} /* ů */,
        {0xFB, 'u'} /* ű */, {0xFC, 'u'} /* ü */, {0xFE, 't'} /* ţ */,
    };
    for (const auto& more : kMore) to[more.letter] = static_cast<unsigned char>(more.plain);
  }
};
constexpr TypeAheadFoldTable kTypeAheadFold;

unsigned char TypeAheadFoldChar(unsigned char c) { return kTypeAheadFold.to[FoldDiacriticChar(c)]; }

// Lower-cased and folded at once: one lookup a character, where building
// the entries by length compares a million entries a few characters deep.
// (Both tables it is made from are constants, ready before it.)
const std::array<unsigned char, 256> kLowerFolded = [] {
  std::array<unsigned char, 256> table{};
  for (int c = 0; c < 256; ++c) {
    table[static_cast<size_t>(c)] = TypeAheadFoldChar(AnsiLowerChar(static_cast<unsigned char>(c)));
  }
  return table;
}();

unsigned char Folded(char c) { return kLowerFolded[static_cast<unsigned char>(c)]; }

// Byte order of two entries, each lower-cased and folded.
int CompareFolded(std::string_view a, std::string_view b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t k = 0; k < n; ++k) {
    const unsigned char x = Folded(a[k]);
    const unsigned char y = Folded(b[k]);
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// Whether the entry's first target.size() characters, lower-cased and
// folded, are not below target. For a target of n characters that is
// whether the whole entry, lower-cased and folded, is not below it: a
// shorter entry is then its whole self, and a longer one differs within the
// first n or starts with target.
bool NotBelow(std::string_view entry, std::string_view target) {
  const size_t n = std::min(entry.size(), target.size());
  for (size_t k = 0; k < n; ++k) {
    const unsigned char x = Folded(entry[k]);
    const auto y = static_cast<unsigned char>(target[k]);
    if (x != y) return x > y;
  }
  return entry.size() >= target.size();
}

// The first eight characters of text as one integer, the first character in
// the top byte, 0 past its end; entry characters lower-cased and folded,
// those of an already folded target as they are.
template <typename Map>
uint64_t PrefixKey(std::string_view text, Map map) {
  uint64_t key = 0;
  for (size_t k = 0; k < 8; ++k) key = key << 8 | (k < text.size() ? map(text[k]) : 0u);
  return key;
}
uint64_t EntryKey(std::string_view entry) { return PrefixKey(entry, Folded); }
uint64_t TargetKey(std::string_view target) {
  return PrefixKey(target, [](char c) { return static_cast<unsigned char>(c); });
}

}  // namespace

AnsiString TypeAheadFold(std::string_view text) {
  AnsiString out(text);
  for (char& c : out) c = static_cast<char>(TypeAheadFoldChar(static_cast<unsigned char>(c)));
  return out;
}

EntriesByLength::EntriesByLength(const TStringList& dictionaryEntries)
    : EntriesByLength(
          dictionaryEntries.Items().size(),
          [&items = dictionaryEntries.Items()](size_t i) -> std::string_view { return items[i]; }) {}

EntriesByLength::EntriesByLength(size_t count, const std::function<std::string_view(size_t i)>& entry) {
  std::array<std::string_view, 11> highest{};
  for (size_t i = 0; i < count; ++i) {
    const std::string_view text = entry(i);
    const int wordLength = FirstSpacePosition(text) - 1;
    if (wordLength < 2 || wordLength > 10) continue;
    const auto length = static_cast<size_t>(wordLength);
    std::vector<uint32_t>& entries = byLength_[length];
    if (entries.empty() || CompareFolded(text, highest[length]) > 0) highest[length] = text;
    entries.push_back(static_cast<uint32_t>(i));
    if (entries.size() % kBlock == 0) blockKeys_[length].push_back(EntryKey(highest[length]));
  }
}

std::vector<uint32_t> EntriesByLength::Filter(const WordLengths& lengths) const {
  // The ticked lengths' lists merged by list index.
  std::vector<const std::vector<uint32_t>*> lists;
  size_t total = 0;
  for (size_t length = 2; length <= 10; ++length) {
    if (!lengths[length] || byLength_[length].empty()) continue;
    lists.push_back(&byLength_[length]);
    total += byLength_[length].size();
  }
  if (lists.size() == 1) return *lists[0];
  std::vector<uint32_t> rows;
  rows.reserve(total);
  std::vector<size_t> next(lists.size(), 0);
  while (rows.size() < total) {
    size_t best = lists.size();
    for (size_t l = 0; l < lists.size(); ++l) {
      if (next[l] < lists[l]->size() &&
          (best == lists.size() || (*lists[l])[next[l]] < (*lists[best])[next[best]]))
        best = l;
    }
    rows.push_back((*lists[best])[next[best]++]);
  }
  return rows;
}

int EntriesByLength::TypeAheadMatch(const TStringList& entries, const WordLengths& lengths,
                                    const std::vector<uint32_t>& rows,
                                    std::string_view typeAheadBuffer) const {
  const AnsiString target = TypeAheadFold(typeAheadBuffer);
  // The target's first t characters (at most 8) as the top bytes of a key.
  const size_t t = std::min<size_t>(target.size(), 8);
  const bool keyed = t > 0 && target.find('\0') >= t;
  const int shift = 8 * (8 - static_cast<int>(t));
  const uint64_t targetTop = keyed ? TargetKey(target) >> shift : 0;
  // Of each ticked length, its first entry not below the target. A block's
  // key is that of the highest entry up to its end: when its top bytes are
  // below the target's, that entry and every one before it are below the
  // target; when they are above, or equal those of a target of at most 8
  // characters, that entry is not below it. So the keys leave a block or
  // two to walk.
  constexpr uint32_t kNone = std::numeric_limits<uint32_t>::max();
  uint32_t match = kNone;
  for (size_t length = 2; length <= 10; ++length) {
    if (!lengths[length]) continue;
    const std::vector<uint32_t>& list = byLength_[length];
    size_t begin = 0;
    size_t end = list.size();
    if (keyed) {
      const std::vector<uint64_t>& keys = blockKeys_[length];
      const auto below =
          std::partition_point(keys.begin(), keys.end(), [&](uint64_t k) { return k >> shift < targetTop; });
      const auto notAbove =
          std::partition_point(below, keys.end(), [&](uint64_t k) { return k >> shift == targetTop; });
      begin = static_cast<size_t>(below - keys.begin()) * kBlock;
      const auto notBelow = (t == target.size() && below != notAbove) ? below : notAbove;
      if (notBelow != keys.end())
        end = std::min(end, (static_cast<size_t>(notBelow - keys.begin()) + 1) * kBlock);
    }
    for (size_t place = begin; place < end; ++place) {
      if (NotBelow(entries[static_cast<int>(list[place])], target)) {
        match = std::min(match, list[place]);
        break;
      }
    }
  }
  if (match == kNone) return -1;
  const auto row = std::lower_bound(rows.begin(), rows.end(), match);
  return row == rows.end() ? -1 : static_cast<int>(row - rows.begin());
}

}  // namespace vx
