// SPDX-License-Identifier: MIT
// number_plans.h - what the numbering plans (by libphonenumber) make of a
// dialed number (written_number.h): whether it is a telephone number of a
// region, and how it is written there. Only the command-line tool links it
// (vorlandix_number_plans); the windows read letters with the keypad code
// alone and never load the library.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "keypad/written_number.h"

namespace vx {

// Regions are the two-letter codes of ISO 3166 in capitals ("US", "GB").
bool IsKnownRegion(std::string_view region);

struct NumberCheck {
  bool valid = false;   // the whole number is a valid telephone number
  std::string problem;  // why not, in words (Windows-1250); "" when valid
  // How many of the digits make the number: all of them, or fewer when the
  // letters at the end go past the digits a valid number has
  // ("1-800-CONTACTS": 11 of 12).
  size_t usedDigits = 0;
};

// What libphonenumber makes of a dialed number, read in region when it does
// not start with + and a country calling code.
NumberCheck CheckNumber(const DialedNumber& number, std::string_view region);

enum class NumberFormat { International, National, E164 };

// The first usedDigits digits of the number as libphonenumber writes them
// ("+1 800-468-5865"), or "" when it cannot read them as a number.
std::string FormatNumber(const DialedNumber& number, size_t usedDigits, std::string_view region,
                         NumberFormat format);

}  // namespace vx
