// SPDX-License-Identifier: MIT
// codepage.cpp - Windows-1250 to and from UTF-8 and UTF-16.
#include "platform/codepage.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <unordered_map>

namespace vx {

namespace {

// Indexed by byte value. Its first 128 entries equal their index, which is what lets
// UnicodeToCp1250 pass code points below 0x80 straight through.
constexpr char16_t kToUnicode[256] = {
    0x0000, 0x0001, 0x0002, 0x0003, 0x0004, 0x0005, 0x0006, 0x0007, 0x0008, 0x0009, 0x000A, 0x000B, 0x000C,
    0x000D, 0x000E, 0x000F, 0x0010, 0x0011, 0x0012, 0x0013, 0x0014, 0x0015, 0x0016, 0x0017, 0x0018, 0x0019,
    0x001A, 0x001B, 0x001C, 0x001D, 0x001E, 0x001F, 0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026,
    0x0027, 0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F, 0x0030, 0x0031, 0x0032, 0x0033,
    0x0034, 0x0035, 0x0036, 0x0037, 0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F, 0x0040,
    0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047, 0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D,
    0x004E, 0x004F, 0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057, 0x0058, 0x0059, 0x005A,
    0x005B, 0x005C, 0x005D, 0x005E, 0x005F, 0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F, 0x0070, 0x0071, 0x0072, 0x0073, 0x0074,
    0x0075, 0x0076, 0x0077, 0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x007F, 0x20AC, 0x0081,
    0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, 0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D,
    0x0179, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122, 0x0161, 0x203A,
    0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8,
    0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, 0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5,
    0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, 0x0154, 0x00C1, 0x00C2,
    0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC,
    0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9,
    0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6,
    0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// The reverse table is built once, on the first call; a function-local static is initialized only
// once even with concurrent callers. The pointer is never deleted, so the map lasts until the
// program ends.
const std::unordered_map<char32_t, unsigned char>& FromUnicodeMap() {
  static const auto* map = [] {
    auto* m = new std::unordered_map<char32_t, unsigned char>();
    // Filling from 255 down means that if two bytes held the same code point, the lower byte would
    // be written last and win.
    for (int b = 255; b >= 0; --b) (*m)[kToUnicode[b]] = static_cast<unsigned char>(b);
    return m;
  }();
  return *map;
}

// Only code points from kToUnicode reach this, all below 0x10000, so at most three bytes are
// written. Example: 0xE9 becomes 0xC0|3 = C3, then 0x80|0x29 = A9.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// The code point of the UTF-8 sequence at text[i] and its length in bytes,
// or 0 for a malformed sequence (which stands for one character of one byte).
size_t DecodeUtf8(std::string_view text, size_t i, char32_t& cp) {
  const unsigned char lead = static_cast<unsigned char>(text[i]);
  // The lead byte's high bits give the count of continuation bytes. A continuation byte (10xxxxxx)
  // or F8-FF gives -1.
  const int extra = lead < 0x80             ? 0
                    : (lead & 0xE0) == 0xC0 ? 1
                    : (lead & 0xF0) == 0xE0 ? 2
                    : (lead & 0xF8) == 0xF0 ? 3
                                            : -1;
  // Here a sequence that would run past the end of text counts as malformed.
  if (extra < 0 || i + static_cast<size_t>(extra) >= text.size()) return 0;
  cp = extra == 0 ? lead : extra == 1 ? (lead & 0x1F) : extra == 2 ? (lead & 0x0F) : (lead & 0x07);
  for (int k = 1; k <= extra; ++k) {
    const unsigned char cont = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
    // On a bad continuation byte the whole sequence fails. The caller then steps one byte, so the
    // breaking byte is decoded again on its own.
    if ((cont & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (cont & 0x3F);
  }
  // An overlong form (C0 B1 for '1') hides a character behind a longer
  // sequence than it needs; like a surrogate or a code point past U+10FFFF it
  // is no UTF-8 at all.
  static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
  if (cp < kLeast[extra] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return 0;
  return static_cast<size_t>(extra) + 1;
}

}  // namespace

// DecodeUtf8 reads text[i] unchecked, so a position at or past the end is answered with 0 here.
size_t Utf8SequenceAt(std::string_view text, size_t i, char32_t& codePoint) {
  return i < text.size() ? DecodeUtf8(text, i, codePoint) : 0;
}

char16_t Cp1250ToUnicode(unsigned char byte) { return kToUnicode[byte]; }

unsigned char UnicodeToCp1250(char32_t codePoint) {
  // The ASCII case never touches the map. Any other code point without a byte, and '?' itself,
  // both give '?'.
  if (codePoint < 0x80) return static_cast<unsigned char>(codePoint);
  const auto& map = FromUnicodeMap();
  auto it = map.find(codePoint);
  return it == map.end() ? static_cast<unsigned char>('?') : it->second;
}

std::u16string Cp1250ToUtf16(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  // Every table entry is a single UTF-16 unit, so the output has exactly one unit per byte and the
  // reserve is exact.
  for (char c : text) out += kToUnicode[static_cast<unsigned char>(c)];
  return out;
}

AnsiString Utf16ToCp1250(std::u16string_view text) {
  AnsiString out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t cp = text[i];
    // A high surrogate followed by a low one becomes one code point. Example: D83D DE00 gives
    // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The map holds only 16-bit values, so such a pair
    // yields a single '?'.
    if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    }
    out += static_cast<char>(UnicodeToCp1250(cp));
  }
  return out;
}

std::string Cp1250ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // The reserve is only a lower bound; each byte above 0x7F adds two or three bytes.
  for (char c : text) AppendUtf8(out, kToUnicode[static_cast<unsigned char>(c)]);
  return out;
}

AnsiString Utf8ToCp1250(std::string_view text) {
  AnsiString out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    char32_t cp = 0;
    const size_t length = DecodeUtf8(text, i, cp);
    // Each decoded character and each malformed byte gives exactly one output byte. Utf8Character
    // depends on that pairing to map an output index back to input bytes.
    out += length == 0 ? '?' : static_cast<char>(UnicodeToCp1250(cp));
    i += length == 0 ? 1 : length;
  }
  return out;
}

std::string_view Utf8Character(std::string_view text, size_t index) {
  size_t i = 0;
  for (; i < text.size() && index > 0; --index) {
    char32_t cp = 0;
    // This uses the same step as Utf8ToCp1250: a sequence's length, or 1 for a malformed byte.
    // Example: in "a" followed by C3 A9, index 1 skips one byte and returns the two bytes C3 A9.
    i += std::max<size_t>(1, DecodeUtf8(text, i, cp));
  }
  // An index past the last character gives an empty view rather than a partial one.
  if (i >= text.size()) return {};
  char32_t cp = 0;
  return text.substr(i, std::max<size_t>(1, DecodeUtf8(text, i, cp)));
}

}  // namespace vx
