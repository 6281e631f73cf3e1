// dictionary_options.h - which dictionary a command works on.
//
// The commands that read the dictionary share their options: "--word-list
// FILE" reads a word list in the dictionary text format, "--packed FILE" a
// packed dictionary as the builder writes it; without an option the
// dictionary embedded in the program is used.
#pragma once

#include <cstddef>
#include <string>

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

// When args[i] is a dictionary option, takes it and its value into source,
// leaves i on the option's last argument and returns true; otherwise returns
// false. Raises UsageError for a missing value or a second dictionary option.
bool ParseDictionaryOption(const Args& args, size_t& i, DictionarySource& source);

// Fills dictionaryEntries (header "Word" at index 0, then the sorted entries)
// from source. Raises EFOpenError when a file cannot be read, and the
// packer's exceptions for a damaged packed dictionary.
void LoadDictionaryEntries(const DictionarySource& source, TStringList& dictionaryEntries);

}  // namespace vx::cli
