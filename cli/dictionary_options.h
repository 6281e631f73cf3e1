// SPDX-License-Identifier: MIT
// dictionary_options.h - which dictionary a command works on.
//
// The commands that read the dictionary share their options: "--word-list
// FILE" reads a word list in the dictionary text format, "--packed FILE" a
// packed dictionary as the builder writes it, "--language CODE" an
// installed dictionary of another language ("en" is the embedded one);
// without an option the dictionary embedded in the program is used.
#pragma once

#include <cstddef>
#include <string>

#include "cli/command_line.h"
#include "cli/commands.h"

namespace vx {
class KeypadLayout;
class Lexicon;
}  // namespace vx

namespace vx::cli {

struct DictionarySource {
  enum class Kind { Builtin, WordList, Packed, Language };
  Kind kind = Kind::Builtin;
  std::string fileName;  // the file, or the language's code
};

// The two options, for a command's option table.
extern const OptionDefinition kWordListOption;
extern const OptionDefinition kPackedOption;
extern const OptionDefinition kLanguageOption;

// The keys of the source's language: another language's for --language,
// else English's (keypad/keypad_layout.h).
const KeypadLayout& LayoutOf(const DictionarySource& source);

// The keys of --language CODE for a command that reads no dictionary (dial,
// word); English's without it. UsageError for a code no language has.
const KeypadLayout& KeypadLayoutOf(const ParsedArgs& args);
extern const OptionDefinition kKeypadLanguageOption;

// The dictionary that the parsed options name; UsageError for two at once
// and for a language code that no dictionary has.
DictionarySource DictionarySourceOf(const ParsedArgs& args);

// The dictionary of --language CODE: the embedded one for "en", an
// installed language's otherwise; UsageError for a code no language has.
DictionarySource LanguageSource(const std::string& code);

// Loads source's dictionary into lexicon as the windows load theirs: its
// entries (sorted, as dictionary/dictionary_entries.h has them), the keys of
// its language and, for another language, where its word counts lie; its
// phrase vocabulary is the often-said words' too only for the built-in
// dictionary. Each index is made when the command first asks for it.
// Raises EFOpenError when a file cannot be read, EWordListError for a word
// list that is no text, and the packer's exceptions for a damaged packed
// dictionary (DictionaryFileError, naming the file, for a language's
// dictionary).
void LoadLexicon(const DictionarySource& source, Lexicon& lexicon);

}  // namespace vx::cli
