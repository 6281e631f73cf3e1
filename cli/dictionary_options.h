// SPDX-License-Identifier: MIT
// dictionary_options.h - which dictionary a command works on.
//
// The commands that read the dictionary share their options: "--word-list
// FILE" reads a word list in the dictionary text format, "--packed FILE" a
// packed dictionary as the builder writes it; without an option the
// dictionary embedded in the program is used.
#pragma once

#include <cstddef>
#include <string>

#include "cli/command_line.h"
#include "cli/commands.h"

namespace vx {
class TStringList;
}

namespace vx::cli {

struct DictionarySource {
  enum class Kind { Builtin, WordList, Packed };
  Kind kind = Kind::Builtin;
  std::string fileName;
};

// The two options, for a command's option table.
extern const OptionDefinition kWordListOption;
extern const OptionDefinition kPackedOption;

// The dictionary that the parsed options name; UsageError for both at once.
DictionarySource DictionarySourceOf(const ParsedArgs& args);

// Fills dictionaryEntries (header "Word" at index 0, then the sorted entries)
// from source. Raises EFOpenError when a file cannot be read, and the
// packer's exceptions for a damaged packed dictionary.
void LoadDictionaryEntries(const DictionarySource& source, TStringList& dictionaryEntries);

}  // namespace vx::cli
