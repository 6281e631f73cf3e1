// SPDX-License-Identifier: MIT
// written_number.cpp - written numbers, over libphonenumber.
#include "keypad/written_number.h"

#include <phonenumbers/phonenumber.pb.h>
#include <phonenumbers/phonenumberutil.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <stdexcept>

#include "keypad/keypad_code.h"
#include "platform/codepage.h"

namespace vx {

namespace {

using i18n::phonenumbers::PhoneNumber;
using i18n::phonenumbers::PhoneNumberUtil;

const PhoneNumberUtil& Util() { return *PhoneNumberUtil::GetInstance(); }

// More digits than any number has with its international prefix and country
// code (libphonenumber takes at most 17 after a code of at most 3), and the
// longest text libphonenumber reads. Longer ones are not handed to it: its
// parser takes time that grows much faster than the text.
constexpr size_t kMostDialedDigits = 24;
constexpr size_t kMostNumberText = 250;
// A message quotes at most this much of a number's text.
constexpr size_t kMostQuoted = 40;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool Dial(std::string_view written, bool pattern, DialedNumber& number, WrittenNumberError& error,
          const KeypadLayout& layout) {
  number = DialedNumber{};
  number.written = AnsiString(written);
  // The text for libphonenumber: plain small letters, digits and separators,
  // all ASCII, so that it keeps one byte for each character.
  std::string ascii;
  ascii.reserve(written.size());
  for (size_t i = 0; i < written.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(written[i]);
    const unsigned char plain = layout.PlainLetter(c);
    const bool letter = plain != 0;
    if (IsDigit(static_cast<char>(c)) || letter || (pattern && c == kAnyDigit)) {
      number.digitAt.push_back(i);
      number.fromLetter.push_back(letter);
    } else if (kNumberSeparators.find(static_cast<char>(c)) == std::string_view::npos) {
      error.at = i;
      error.why = u_isalpha(Cp1250ToUnicode(c)) ? "is a letter without a key"
                  : pattern ? "is neither a digit, a letter, * nor a separator (space - . ( ) +)"
                            : "is neither a digit, a letter nor a separator (space - . ( ) +)";
      return false;
    }
    ascii += letter ? static_cast<char>(plain) : static_cast<char>(c);
  }
  if (number.digitAt.empty()) {
    error.at = kNoPosition;
    error.why = pattern ? "no digits, letters or *" : "no digits or letters";
    return false;
  }
  Util().ConvertAlphaCharactersInNumber(&ascii);
  if (ascii.size() != written.size()) throw std::logic_error("the letters of a number changed its length");
  number.text = ascii;
  for (size_t k = 0; k < number.digitAt.size(); ++k) {
    const char digit = ascii[number.digitAt[k]];
    if (!IsDigit(digit) && digit != kAnyDigit) throw std::logic_error("a letter of a number got no digit");
    number.digits += digit;
  }
  return true;
}

// Parses the text of a number up to and with its digit number `used`.
PhoneNumberUtil::ErrorType Parse(const DialedNumber& number, size_t used, std::string_view region,
                                 PhoneNumber& parsed) {
  const size_t length = number.digitAt[used - 1] + 1;
  if (used > kMostDialedDigits || length > kMostNumberText) return PhoneNumberUtil::TOO_LONG_NSN;
  return Util().Parse(number.text.substr(0, length), std::string(region), &parsed);
}

std::string ParseProblem(PhoneNumberUtil::ErrorType error) {
  switch (error) {
    case PhoneNumberUtil::INVALID_COUNTRY_CODE_ERROR:
      return "no country has its calling code";
    case PhoneNumberUtil::TOO_SHORT_AFTER_IDD:
    case PhoneNumberUtil::TOO_SHORT_NSN:
      return "too short for a telephone number";
    case PhoneNumberUtil::TOO_LONG_NSN:
      return "too long for a telephone number";
    default:
      return "not a telephone number";
  }
}

}  // namespace

bool DialWrittenNumber(std::string_view written, DialedNumber& number, WrittenNumberError& error,
                       const KeypadLayout& layout) {
  return Dial(written, false, number, error, layout);
}

bool DialNumberPattern(std::string_view written, DialedNumber& number, WrittenNumberError& error,
                       const KeypadLayout& layout) {
  return Dial(written, true, number, error, layout);
}

bool IsKnownRegion(std::string_view region) {
  static const std::set<std::string> regions = [] {
    std::set<std::string> all;
    Util().GetSupportedRegions(&all);
    return all;
  }();
  return regions.count(std::string(region)) != 0;
}

std::string RegionOfLocale(std::string_view localeName) {
  const size_t underscore = localeName.find('_');
  if (underscore == std::string_view::npos) return {};
  const std::string_view rest = localeName.substr(underscore + 1);
  const size_t end = rest.find_first_of(".@");
  const std::string_view region = rest.substr(0, end);
  if (region.size() != 2 || !std::isupper(static_cast<unsigned char>(region[0])) ||
      !std::isupper(static_cast<unsigned char>(region[1])))
    return {};
  return std::string(region);
}

NumberCheck CheckNumber(const DialedNumber& number, std::string_view region) {
  NumberCheck check;
  const size_t count = number.digits.size();
  check.usedDigits = count;
  PhoneNumber parsed;
  const PhoneNumberUtil::ErrorType error = Parse(number, count, region, parsed);
  if (error == PhoneNumberUtil::NO_PARSING_ERROR && Util().IsValidNumber(parsed)) {
    check.valid = true;
    return check;
  }
  // Vanity numbers often have more letters than the number has digits; a
  // telephone dials the digits the number needs and ignores the rest.
  for (size_t used = count - 1; used > 0 && number.fromLetter[used]; --used) {
    PhoneNumber shorter;
    if (Parse(number, used, region, shorter) == PhoneNumberUtil::NO_PARSING_ERROR &&
        Util().IsValidNumber(shorter)) {
      check.usedDigits = used;
      std::string_view beyond = std::string_view(number.written).substr(number.digitAt[used - 1] + 1);
      beyond.remove_prefix(std::min(beyond.size(), beyond.find_first_not_of(kNumberSeparators)));
      const bool cut = beyond.size() > kMostQuoted;
      if (cut) beyond = beyond.substr(0, kMostQuoted);
      check.problem = "letters beyond the " + std::to_string(used) + " digits of the number: '" +
                      std::string(beyond) + (cut ? "...'" : "'");
      return check;
    }
  }
  if (error != PhoneNumberUtil::NO_PARSING_ERROR) {
    check.problem = ParseProblem(error);
  } else if (parsed.country_code() == Util().GetCountryCodeForRegion(std::string(region))) {
    check.problem = "not a valid number for " + std::string(region);
  } else {
    check.problem = "not a valid number for +" + std::to_string(parsed.country_code());
  }
  return check;
}

std::string FormatNumber(const DialedNumber& number, size_t usedDigits, std::string_view region,
                         NumberFormat format) {
  if (usedDigits == 0 || usedDigits > number.digits.size()) return {};
  PhoneNumber parsed;
  if (Parse(number, usedDigits, region, parsed) != PhoneNumberUtil::NO_PARSING_ERROR) return {};
  const PhoneNumberUtil::PhoneNumberFormat libraryFormat =
      format == NumberFormat::International ? PhoneNumberUtil::INTERNATIONAL
      : format == NumberFormat::National    ? PhoneNumberUtil::NATIONAL
                                            : PhoneNumberUtil::E164;
  std::string formatted;
  Util().Format(parsed, libraryFormat, &formatted);
  return formatted;
}

}  // namespace vx
