// SPDX-License-Identifier: MIT
// dictionary_command.cpp - "vorlandix-cli dictionary": the entries of the
// chosen word lengths with their keypad digits, as the dictionary window
// lists them.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <string>
#include <string_view>

#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/dictionary_options.h"
#include "dictionary/dictionary_filter.h"
#include "keypad/keypad_code.h"
#include "keypad/keypad_layout.h"
#include "lexicon/lexicon.h"
#include "platform/codepage.h"
#include "platform/string_list.h"

namespace vx::cli {

namespace {

// "2,3,10" -> lengths ticked; UsageError for anything else.
WordLengths ParseLengths(const std::string& text) {
  // Each length from 2 to 10 is ticked by its index, so the array starts all false and only the
  // lengths the list names end up true; a length named twice is just ticked again.
  WordLengths lengths{};
  size_t start = 0;
  // The test is <= rather than < so that the text after a final comma is still read as one more
  // item: "2," yields an empty item and is refused, and so is an empty --lengths.
  while (start <= text.size()) {
    // When no comma is left, find gives npos and min cuts it to the end of the text; start then
    // becomes size + 1 and the loop ends. Tracing "2,3,10" gives the items "2", "3" and "10".
    const size_t comma = std::min(text.find(',', start), text.size());
    const std::string item = text.substr(start, comma - start);
    int value = 0;
    // At most two digits are let through before stoi is called, so stoi never sees a sign, a space
    // or a number too large to convert.
    bool ok = !item.empty() && item.size() <= 2;
    for (char c : item) ok = ok && c >= '0' && c <= '9';
    if (ok) value = std::stoi(item);
    if (!ok || value < 2 || value > 10)
      throw UsageError("bad --lengths " + Quoted(text) + ": give word lengths from 2 to 10, such as 2,3,10");
    lengths[static_cast<size_t>(value)] = true;
    start = comma + 1;
  }
  return lengths;
}

// The source options are checked before the operands, so a clash such as --packed with --word-list
// is reported before a stray operand.
int Run(const ParsedArgs& args, Streams& io) {
  const DictionarySource source = DictionarySourceOf(args);
  if (!args.Operands().empty()) throw UsageError("unexpected argument " + Quoted(args.Operands()[0]));
  WordLengths lengths{};
  // Without --lengths, every length from 2 to 10 is listed.
  for (int n = 2; n <= 10; ++n) lengths[static_cast<size_t>(n)] = true;
  if (const std::string* list = args.Value("lengths")) lengths = ParseLengths(*list);

  Lexicon lexicon;
  LoadLexicon(source, lexicon);
  const TStringList& entries = lexicon.Entries();
  size_t listed = 0;
  // Filter yields row numbers into entries.
  for (const uint32_t row : lexicon.ByLength().Filter(lengths)) {
    const AnsiString& entry = entries[static_cast<int>(row)];
    // The word is printed without the entry's last byte, while WordToNumber is handed the whole
    // entry.
    io.out << Cp1250ToUtf8(std::string_view(entry).substr(0, entry.size() - 1)) << '\t'
           << WordToNumber(entry, lexicon.Layout()) << '\n';
    // The stream is checked only once every 1024 rows, so a closed pipe or full disk stops the
    // listing within 1024 rows.
    if (++listed % 1024 == 0) CheckOutput(io);
  }
  return 0;
}

}  // namespace

const CommandDefinition kDictionaryCommand = {
    "dictionary",
    "",
    "List the dictionary: each word, a tab, its keypad digits.",
    "",
    {kWordListOption,
     kPackedOption,
     kLanguageOption,
     {"lengths", 0, "LIST", "only words of these lengths, such as 2,3,10 (2 to 10)"}},
    "  vorlandix-cli dictionary --lengths 2,3\n",
    Run,
};

}  // namespace vx::cli
