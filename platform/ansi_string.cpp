// SPDX-License-Identifier: MIT
// ansi_string.cpp - the 8-bit text functions: case, trimming, positions, numbers.
#include "platform/ansi_string.h"

#include <array>
#include <cstddef>
#include <utility>

namespace vx {

namespace {

// Capital and small partners of Windows-1250 above the ASCII range.
constexpr std::pair<unsigned char, unsigned char> kAccentedPairs[] = {
    {0x8A, 0x9A}, {0x8C, 0x9C}, {0x8D, 0x9D}, {0x8E, 0x9E}, {0x8F, 0x9F}, {0xA3, 0xB3}, {0xA5, 0xB9},
    {0xAA, 0xBA}, {0xAF, 0xBF}, {0xBC, 0xBE}, {0xC0, 0xE0}, {0xC1, 0xE1}, {0xC2, 0xE2}, {0xC3, 0xE3},
    {0xC4, 0xE4}, {0xC5, 0xE5}, {0xC6, 0xE6}, {0xC7, 0xE7}, {0xC8, 0xE8}, {0xC9, 0xE9}, {0xCA, 0xEA},
    {0xCB, 0xEB}, {0xCC, 0xEC}, {0xCD, 0xED}, {0xCE, 0xEE}, {0xCF, 0xEF}, {0xD0, 0xF0}, {0xD1, 0xF1},
    {0xD2, 0xF2}, {0xD3, 0xF3}, {0xD4, 0xF4}, {0xD5, 0xF5}, {0xD6, 0xF6}, {0xD8, 0xF8}, {0xD9, 0xF9},
    {0xDA, 0xFA}, {0xDB, 0xFB}, {0xDC, 0xFC}, {0xDD, 0xFD}, {0xDE, 0xFE},
};

// Built at compile time. lower maps each capital to its small partner and upper maps each small
// letter to its capital; every other byte maps to itself.
struct CaseTables {
  std::array<unsigned char, 256> lower{};
  std::array<unsigned char, 256> upper{};
  constexpr CaseTables() {
    // The identity pass must come first. Without it the value-initialized arrays would send every
    // unlisted byte to 0, because the later loops only overwrite the bytes they name.
    for (int b = 0; b < 256; ++b) {
      lower[b] = static_cast<unsigned char>(b);
      upper[b] = static_cast<unsigned char>(b);
    }
    for (int b = 'A'; b <= 'Z'; ++b) {
      lower[b] = static_cast<unsigned char>(b + 32);
      upper[b + 32] = static_cast<unsigned char>(b);
    }
    // Each pair writes one entry in each table, so a small letter is left alone by lower and a
    // capital is left alone by upper.
    for (auto [capital, small] : kAccentedPairs) {
      lower[capital] = small;
      upper[small] = capital;
    }
  }
};

constexpr CaseTables kCase;

}  // namespace

unsigned char AnsiLowerChar(unsigned char c) { return kCase.lower[c]; }
unsigned char AnsiUpperChar(unsigned char c) { return kCase.upper[c]; }

AnsiString AnsiLowerCase(std::string_view s) {
  AnsiString out(s);
  // The byte is read as unsigned, since a plain char above 127 may be negative and would index
  // before the array; the length never changes.
  for (char& c : out) c = static_cast<char>(kCase.lower[static_cast<unsigned char>(c)]);
  return out;
}

AnsiString AnsiUpperCase(std::string_view s) {
  AnsiString out(s);
  for (char& c : out) c = static_cast<char>(kCase.upper[static_cast<unsigned char>(c)]);
  return out;
}

AnsiString Trim(std::string_view s) {
  size_t first = 0;
  size_t last = s.size();
  while (first < last && static_cast<unsigned char>(s[first]) <= 32) ++first;
  while (last > first && static_cast<unsigned char>(s[last - 1]) <= 32) --last;
  return AnsiString(s.substr(first, last - first));
}

int Pos(std::string_view sub, std::string_view s) {
  // Both empty cases are answered first because find reports an empty sub at offset 0, which would
  // come out as position 1.
  if (sub.empty() || s.empty()) return 0;
  size_t at = s.find(sub);
  return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

AnsiString Copy(std::string_view s, int index, int count) {
  if (index < 1) index = 1;
  const long long len = static_cast<long long>(s.size());
  if (index > len || count <= 0) return {};
  long long n = count;
  // Example: Copy("hello", 4, 10) cuts n to 5 - 4 + 1 = 2 and gives "lo".
  if (n > len - index + 1) n = len - index + 1;
  return AnsiString(s.substr(static_cast<size_t>(index - 1), static_cast<size_t>(n)));
}

void Delete(AnsiString& s, int index, int count) {
  const long long len = static_cast<long long>(s.size());
  // Unlike Copy and Insert, an index below 1 is not moved to 1 here; the call does nothing.
  // Example: Delete on "hello" with 2 and 100 cuts n to 4 and leaves "h".
  if (index < 1 || index > len || count <= 0) return;
  long long n = count;
  if (n > len - index + 1) n = len - index + 1;
  s.erase(static_cast<size_t>(index - 1), static_cast<size_t>(n));
}

void Insert(std::string_view sub, AnsiString& s, int index) {
  if (index < 1) index = 1;
  size_t at = static_cast<size_t>(index - 1);
  // A position past the end becomes the size, so inserting "c" into "ab" at 10 gives "abc".
  if (at > s.size()) at = s.size();
  s.insert(at, sub);
}

AnsiString IntToStr(long long value) { return std::to_string(value); }

}  // namespace vx
