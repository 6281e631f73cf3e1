// SPDX-License-Identifier: MIT
// reference_search.h - the dictionary pass of the search written the plain
// way: the keypad code of every entry computed anew and compared with the
// stripped number at offsets 0, 1 and 2. The indexed search is checked and
// timed against it. Entries with an empty code are skipped, as in the
// indexed search.
#pragma once

#include <string_view>

#include "keypad/keypad_code.h"
#include "keypad/number_search.h"
#include "platform/ansi_string.h"
#include "platform/string_list.h"

namespace vx::testing {

inline void ReferenceDictionaryLines(const TStringList& dictionaryEntries, std::string_view number,
                                     const LineSink& sink) {
  const AnsiString stripped = StrippedNumber(number);
  const int count = dictionaryEntries.Count();
  for (int i = 0; i < count; ++i) {
    const AnsiString& entry = dictionaryEntries[i];
    const AnsiString code = Trim(WordToNumber(entry));
    if (code.empty()) continue;
    for (int offset = 0; offset <= 2; ++offset) {
      if (Copy(stripped, offset + 1, static_cast<int>(code.size())) == code)
        sink(AddDictionaryResult(number, stripped, entry, offset));
    }
  }
}

}  // namespace vx::testing
