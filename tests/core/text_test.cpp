// SPDX-License-Identifier: MIT
// Tests of the 8-bit text services: case mapping, trimming, positions,
// the code page at the edges and the case-blind collation.
#include <gtest/gtest.h>

#include <string>

#include "platform/ansi_string.h"
#include "platform/codepage.h"
#include "platform/collation.h"

namespace vx {
namespace {

// Case mapping pairs ASCII letters and the code page's accented capitals with their small forms,
// in both directions; a byte with no partner comes back unchanged.
TEST(AnsiCase, MapsAsciiAndAccentedPartnersOnly) {
  EXPECT_EQ(AnsiLowerCase("HeLLo 123"), "hello 123");
  EXPECT_EQ(AnsiUpperCase("hello-x"), "HELLO-X");
  // Č/č, Ľ/ľ, Š/š, Ž/ž; ß and µ have no one-byte partner and stay.
  EXPECT_EQ(AnsiLowerCase("\xC8\xBC\x8A\x8E\xDF\xB5"), "\xE8\xBE\x9A\x9E\xDF\xB5");
  EXPECT_EQ(AnsiUpperCase("\xE8\xBE\x9A\x9E\xDF\xB5"), "\xC8\xBC\x8A\x8E\xDF\xB5");
}

// Only the ends are trimmed, so the inner space stays; 0xA0 counts as text, not blank, and an
// all-blank text trims to empty.
TEST(Trim, DropsControlBytesAndSpacesButNotHighBytes) {
  EXPECT_EQ(Trim(" \t\r\nab c\x01 "), "ab c");
  EXPECT_EQ(Trim("\xA0x\xA0"), "\xA0x\xA0");
  EXPECT_EQ(Trim("   "), "");
}

// Pos is 1-based and finds the first match, so "b" in "abcb" gives 2; 0 means no match, an empty
// needle or an empty text.
TEST(PositionalHelpers, ForgiveOutOfRangeArguments) {
  EXPECT_EQ(Pos("b", "abcb"), 2);
  EXPECT_EQ(Pos("", "abc"), 0);
  EXPECT_EQ(Pos("x", ""), 0);
  EXPECT_EQ(Pos("z", "abc"), 0);

  // Copy treats start 0 as 1 and stops at the end; a start past the length or a negative count
  // gives empty.
  EXPECT_EQ(Copy("hello", 0, 2), "he");
  EXPECT_EQ(Copy("hello", 4, 10), "lo");
  EXPECT_EQ(Copy("hello", 6, 1), "");
  EXPECT_EQ(Copy("hello", 2, -1), "");

  // Delete ignores start 0 or a start past the length; a count past the end cuts to the end, so
  // "hello" from 4 leaves "hel".
  AnsiString s = "hello";
  Delete(s, 0, 2);
  EXPECT_EQ(s, "hello");
  Delete(s, 6, 1);
  EXPECT_EQ(s, "hello");
  Delete(s, 4, 99);
  EXPECT_EQ(s, "hel");

  // Insert clamps the place: past the end appends, negative prepends, and 2 goes before the second
  // byte.
  Insert("X", s, 99);
  EXPECT_EQ(s, "helX");
  Insert("Y", s, -3);
  EXPECT_EQ(s, "YhelX");
  Insert("Z", s, 2);
  EXPECT_EQ(s, "YZhelX");
}

// The loop starts at 1, so byte 0 is not checked.
TEST(Codepage, RoundTripsEveryDefinedByteThroughUtf8) {
  for (int b = 1; b < 256; ++b) {
    const std::string one(1, static_cast<char>(b));
    EXPECT_EQ(Utf8ToCp1250(Cp1250ToUtf8(one)), one) << b;
  }
  EXPECT_EQ(Cp1250ToUtf8("\xE8"
                         "aj"),
            "čaj");
  EXPECT_EQ(Utf8ToCp1250("čaj"),
            "\xE8"
            "aj");
}

// Each character without a byte gives one '?', a four-byte emoji too, and so does each malformed
// UTF-8 byte.
TEST(Codepage, CharactersWithoutAByteBecomeQuestionMarks) {
  EXPECT_EQ(Utf8ToCp1250("Å€ж😀"), "?\x80??");
  EXPECT_EQ(Utf8ToCp1250("a\xFF"
                         "b\xC3"),
            "a?b?");  // malformed UTF-8
  EXPECT_EQ(Utf16ToCp1250(u"Ω"), "?");
}

// The last check fixes the order: the plain letter sorts before its accented form, not only apart
// from it.
TEST(Collation, IgnoresCaseButNotAccents) {
  EXPECT_EQ(AnsiCompareText("Word", "wORD"), 0);
  EXPECT_EQ(AnsiCompareText("\xC8"
                            "AJ",
                            "\xE8"
                            "aj"),
            0);  // ČAJ = čaj
  EXPECT_NE(AnsiCompareText("caj",
                            "\xE8"
                            "aj"),
            0);
  EXPECT_LT(AnsiCompareText("abc", "abd"), 0);
  EXPECT_LT(AnsiCompareText("ab", "abc"), 0);
  EXPECT_GT(AnsiCompareText("b", "Abc"), 0);
  EXPECT_LT(AnsiCompareText("caj",
                            "\xE8"
                            "aj"),
            0);
}

}  // namespace
}  // namespace vx
