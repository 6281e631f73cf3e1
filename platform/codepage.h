// SPDX-License-Identifier: MIT
// codepage.h - conversion between Windows-1250 and Unicode at the edges.
//
// The core keeps text in Windows-1250; the windows (Qt) and the terminal
// speak Unicode. A character that Windows-1250 cannot hold becomes "?",
// as the platform's own conversion does.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/ansi_string.h"

namespace vx {

// The Unicode character of one Windows-1250 byte. The five bytes the code
// page leaves undefined map to the control character of the same value.
char16_t Cp1250ToUnicode(unsigned char byte);

// The Windows-1250 byte of a Unicode code point, or '?' when it has none.
unsigned char UnicodeToCp1250(char32_t codePoint);

std::u16string Cp1250ToUtf16(std::string_view text);
AnsiString Utf16ToCp1250(std::u16string_view text);

std::string Cp1250ToUtf8(std::string_view text);
// Malformed UTF-8 sequences count as one unmappable character each.
AnsiString Utf8ToCp1250(std::string_view text);
// The bytes of the character of text that Utf8ToCp1250 turns into byte
// `index` of its result (a malformed byte stands for itself); empty past the
// end. Lets a message name, as typed, a character found in converted text.
std::string_view Utf8Character(std::string_view text, size_t index);

// The length in bytes of the well-formed UTF-8 sequence that starts at
// text[i] (its code point in codePoint), or 0 where none does: a stray or
// cut byte, an overlong form, a surrogate, a code point past U+10FFFF.
size_t Utf8SequenceAt(std::string_view text, size_t i, char32_t& codePoint);

}  // namespace vx
