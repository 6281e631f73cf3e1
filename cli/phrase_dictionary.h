// SPDX-License-Identifier: MIT
// phrase_dictionary.h - what "phrases" and "rank" share: the dictionary and
// its common-word marks, and the counts they take as options.
//
// The embedded dictionary comes with the embedded common-word marks; a word
// list or packed dictionary given with --word-list or --packed has none (all
// its words count the same) unless "--common FILE" names a word list of its
// common words.
#pragma once

#include <memory>
#include <string>

#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/dictionary_options.h"
#include "phrases/phrase_index.h"

namespace vx::cli {

struct PhraseDictionary {
  DictionarySource source;
  std::string commonFile;  // empty: the embedded marks for the embedded dictionary, else none
};

// "--common FILE", for a command's option table beside kWordListOption and
// kPackedOption.
extern const OptionDefinition kCommonOption;

// The dictionary and marks that the parsed options name.
PhraseDictionary PhraseDictionaryOf(const ParsedArgs& args);

// A count option's value: a whole number from 1 to max; UsageError otherwise.
size_t ParseCount(const std::string& option, const std::string& value, size_t max);

std::unique_ptr<PhraseIndex> LoadPhraseIndex(const PhraseDictionary& dictionary);

}  // namespace vx::cli
