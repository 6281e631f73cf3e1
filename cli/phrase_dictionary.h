// SPDX-License-Identifier: MIT
// phrase_dictionary.h - what "phrases" and "rank" share: the phrase
// vocabulary, the words a spelling must contain, and the counts they take
// as options.
//
// The embedded dictionary comes with the often-said words of the built-in
// word counts; a word list or packed dictionary given with --word-list or
// --packed is the vocabulary by itself, weighed by the built-in counts.
// Another language's dictionary (--language) is weighed by that language's
// own counts, which also leave its abbreviations and fragments out.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/dictionary_options.h"
#include "phrases/phrase_index.h"

namespace vx {
class Lexicon;
}  // namespace vx

namespace vx::cli {

struct PhraseDictionary {
  DictionarySource source;
  // The words a spelling must contain one of (--contains), in capitals
  // (Windows-1250); empty: any spelling.
  std::vector<std::string> required;
};

// "--contains WORD[,WORD...]", for a command's option table beside
// kWordListOption and kPackedOption.
extern const OptionDefinition kContainsOption;

// The dictionary and required words that the parsed options name;
// UsageError for an empty word or one that no keys spell.
PhraseDictionary PhraseDictionaryOf(const ParsedArgs& args);

// A count option's value: a whole number from 1 to max; UsageError otherwise.
size_t ParseCount(const std::string& option, const std::string& value, size_t max);

// What the embedded (English) dictionary spells with beside its words: the
// built-in word rules and word-pair model, loaded now; nothing for another
// dictionary. A damaged part is said once on io.err, and spellings go on
// without it.
EnglishPhrases EnglishPhrasesOf(const PhraseDictionary& dictionary, Streams& io);

// The vocabulary of the dictionary: its words (and the often-said ones, for
// the embedded dictionary, by English's word rules) and the required words,
// weighed by commonness, sorted by text. A language whose counts cannot be
// read spells with its words unweighed, and command says so on io.err.
std::vector<PhraseWord> LoadPhraseVocabulary(const PhraseDictionary& dictionary,
                                             const EnglishPhrases& english, const char* command, Streams& io);

// The index of that vocabulary, weighed by English's model when there is one:
// lexicon's phrase index, made as the windows make theirs, with the required
// words joined.
const PhraseIndex& LoadPhraseIndex(const PhraseDictionary& dictionary, const EnglishPhrases& english,
                                   const char* command, Streams& io, Lexicon& lexicon);

}  // namespace vx::cli
