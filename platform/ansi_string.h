// SPDX-License-Identifier: MIT
// ansi_string.h - 8-bit text as the program's logic sees it.
//
// Text inside the core is Windows-1250: one byte per character, lengths
// count bytes, and every position handed in or out is 1-based. The helpers
// here behave like the string routines the windows' logic was written
// against, including their forgiving treatment of out-of-range positions.
#pragma once

#include <string>
#include <string_view>

namespace vx {

using AnsiString = std::string;

// Case mapping through the Windows-1250 code page: A-Z, a-z and each
// accented capital with its small partner. Other bytes and the length stay.
AnsiString AnsiLowerCase(std::string_view s);
AnsiString AnsiUpperCase(std::string_view s);
unsigned char AnsiLowerChar(unsigned char c);
unsigned char AnsiUpperChar(unsigned char c);

// Removes leading and trailing bytes of value 32 or less (bytes 128-255 stay).
AnsiString Trim(std::string_view s);

// 1-based position of the first occurrence of sub in s; 0 when absent or
// when either text is empty.
int Pos(std::string_view sub, std::string_view s);

// Copy(s, i, n): i below 1 counts as 1, i beyond the end gives "", n is cut
// to what remains (a negative n gives "").
AnsiString Copy(std::string_view s, int index, int count);

// Delete(s, i, n): nothing when i is outside 1..length; n is cut to what remains.
void Delete(AnsiString& s, int index, int count);

// Inserts sub at position i: beyond the end appends, below 1 inserts at the start.
void Insert(std::string_view sub, AnsiString& s, int index);

// Decimal text of an integer.
AnsiString IntToStr(long long value);

}  // namespace vx
