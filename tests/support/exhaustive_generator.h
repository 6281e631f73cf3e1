// SPDX-License-Identifier: MIT
// exhaustive_generator.h - the word generator written the plain way: every
// combination of ten position slots built in full, trimmed and tested.
// It is the reference that the pruned walk of GenerateWords is checked and
// timed against.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "keypad/keypad_code.h"
#include "keypad/word_generator.h"
#include "platform/ansi_string.h"

namespace vx::testing {

inline void ExhaustiveGenerateWords(std::string_view number, const LineSink& sink) {
  if (number.empty()) return;
  std::string_view slots[10];
  for (auto& slot : slots) slot = " ";
  for (size_t k = 0; k < number.size() && k < 10; ++k) slots[k] = KeypadGroup(number[k] - '0');
  char combination[10];
  for (char c0 : slots[0]) {
    combination[0] = c0;
    for (char c1 : slots[1]) {
      combination[1] = c1;
      for (char c2 : slots[2]) {
        combination[2] = c2;
        for (char c3 : slots[3]) {
          combination[3] = c3;
          for (char c4 : slots[4]) {
            combination[4] = c4;
            for (char c5 : slots[5]) {
              combination[5] = c5;
              for (char c6 : slots[6]) {
                combination[6] = c6;
                for (char c7 : slots[7]) {
                  combination[7] = c7;
                  for (char c8 : slots[8]) {
                    combination[8] = c8;
                    for (char c9 : slots[9]) {
                      combination[9] = c9;
                      const AnsiString candidate = Trim(std::string_view(combination, 10));
                      if (PronounceScore(candidate) && ForbiddenPairs(candidate)) {
                        sink(AnsiString(number) + " =  " + candidate);
                      }
                    }
                  }
                }
              }
            }
          }
        }
      }
    }
  }
}

}  // namespace vx::testing
