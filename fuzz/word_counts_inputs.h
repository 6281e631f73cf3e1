// SPDX-License-Identifier: MIT
// word_counts_inputs.h - what the word counts fuzz target and its corpus
// replay test share: one input taken as a language's counts file, in its
// text form and packed.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_store.h"
#include "dictionary/language_dictionaries.h"
#include "phrases/phrase_index.h"
#include "phrases/word_frequencies.h"
#include "platform/ansi_string.h"
#include "platform/exceptions.h"
#include "platform/string_list.h"

namespace vx::fuzz {

// Counts that read give a vocabulary without any word they leave out and
// with every weight in range; counts that do not read name a line of the
// file and change nothing.
inline bool CountsHold(const TStringList& lines) {
  WordFrequencies counts({{"KEPT", 7}});
  const WordCountsFault fault = ReadWordCounts(lines, counts);
  if (fault.line != 0) {
    return fault.line <= static_cast<size_t>(lines.Count()) + 1 && !fault.what.empty() &&
           counts.Count("KEPT") == 7;
  }
  // A word listed more than once counts at least as much as each of its
  // lines says: summed, never wrapped round.
  for (int i = 1; i < lines.Count() && i <= 64; ++i) {
    const std::string_view line = lines[i];
    const size_t space = line.find(' ');
    if (space == std::string_view::npos) continue;
    uint32_t said = 0;
    const auto [end, ec] = std::from_chars(line.data() + space + 1, line.data() + line.size(), said);
    if (ec == std::errc() && end == line.data() + line.size() &&
        counts.Count(AnsiUpperCase(AnsiString(line.substr(0, space)))) < said)
      return false;
  }
  // The words of the file (the first field of each line) as a dictionary.
  TStringList entries;
  for (int i = 1; i < lines.Count() && i <= 64; ++i)
    entries.Add(lines[i].substr(0, lines[i].find(' ')) + " ");
  for (const PhraseWord& word : PhraseVocabulary(entries, counts, FrequentWords::kLeaveOut)) {
    if (counts.LeftOut(word.text) || word.weight < 0 || word.weight > kMaxCommonness) return false;
  }
  return true;
}

// The input as the text of a counts file, then as a packed one. Returns
// false on a finding.
inline bool ReadCountsOnce(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (text.find('\0') == std::string_view::npos) {
    TStringList lines;
    lines.AddStrings(WordListLines(text, "fuzz"));
    if (!CountsHold(lines)) return false;
  }
  TStringList lines;
  try {
    UnpackWordList({data, size}, lines, kMaxWordCountLines);
  } catch (const Exception&) {
    return true;
  }
  return CountsHold(lines);
}

}  // namespace vx::fuzz
