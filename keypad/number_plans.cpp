// SPDX-License-Identifier: MIT
// number_plans.cpp - dialed numbers checked and written by libphonenumber.
#include "keypad/number_plans.h"

#include <phonenumbers/phonenumber.pb.h>
#include <phonenumbers/phonenumberutil.h>

#include <algorithm>
#include <set>

#include "keypad/typed_number.h"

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

bool IsKnownRegion(std::string_view region) {
  static const std::set<std::string> regions = [] {
    std::set<std::string> all;
    Util().GetSupportedRegions(&all);
    return all;
  }();
  return regions.count(std::string(region)) != 0;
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
