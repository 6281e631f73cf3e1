// SPDX-License-Identifier: MIT
// Tests of a typed telephone number reduced to its digits, as the tool's
// commands (refusing stray characters) and the number fields (dropping them)
// take it.
#include "keypad/typed_number.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace vx {
namespace {

TEST(TypedNumberDigits, DropsSeparatorsAndNamesTheFirstFault) {
  struct Case {
    const char* typed;
    size_t maxDigits;
    TypedNumberError error;
    const char* digits;
  };
  const Case cases[] = {
      {"+1 (800) 356-93.77", 15, TypedNumberError::kNone, "18003569377"},
      {"2255", 4, TypedNumberError::kNone, "2255"},
      {"22555", 4, TypedNumberError::kTooManyDigits, "22555"},
      {"22x55555555555", 4, TypedNumberError::kOtherCharacter, "22"},  // before the count
      {" -.()+", 10, TypedNumberError::kNoDigits, ""},
      {"", 10, TypedNumberError::kNoDigits, ""},
      {"2\xB3", 10, TypedNumberError::kOtherCharacter, "2"},  // a Windows-1250 letter
  };
  for (const Case& c : cases) {
    std::string digits = "stale";
    EXPECT_EQ(TypedNumberDigits(c.typed, digits, c.maxDigits), c.error) << c.typed;
    EXPECT_EQ(digits, c.digits) << c.typed;
  }
}

TEST(TypedNumberDigits, NumberFieldsKeepTheDigitsOfAnything) {
  EXPECT_EQ(FieldDigits("2A5 -x5"), "255");
  EXPECT_EQ(FieldDigits("?\xB3?"), "");
  EXPECT_EQ(FieldDigits("123456789012"), "123456789012");  // the field's own length limit cuts
}

}  // namespace
}  // namespace vx
