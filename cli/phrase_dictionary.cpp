// SPDX-License-Identifier: MIT
// phrase_dictionary.cpp - loading the dictionary and marks for the phrases.
#include "cli/phrase_dictionary.h"

#include <charconv>

#include "dictionary/dictionary_entries.h"
#include "phrases/embedded_common_words.h"
#include "platform/string_list.h"

namespace vx::cli {

const OptionDefinition kCommonOption = {
    "common", 0, "FILE", "the common words, a word list (without it, only the built-in dictionary has them)"};

PhraseDictionary PhraseDictionaryOf(const ParsedArgs& args) {
  PhraseDictionary dictionary;
  dictionary.source = DictionarySourceOf(args);
  if (const std::string* file = args.Value("common")) {
    if (file->empty()) throw UsageError("option '--common' needs a FILE");
    dictionary.commonFile = *file;
  }
  return dictionary;
}

size_t ParseCount(const std::string& option, const std::string& value, size_t max) {
  size_t count = 0;
  const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), count);
  if (value.empty() || ec != std::errc() || end != value.data() + value.size() || count < 1 || count > max) {
    throw UsageError("invalid value " + Quoted(value) + " for " + Quoted(option) +
                     ": expected a whole number from 1 to " + std::to_string(max));
  }
  return count;
}

std::unique_ptr<PhraseIndex> LoadPhraseIndex(const PhraseDictionary& dictionary) {
  TStringList entries;
  LoadDictionaryEntries(dictionary.source, entries);
  if (!dictionary.commonFile.empty()) {
    TStringList commonEntries;
    LoadWordListFile(dictionary.commonFile, commonEntries);
    const CommonWords common = CommonWordsFromEntries(commonEntries);
    return std::make_unique<PhraseIndex>(entries, &common);
  }
  const bool builtin = dictionary.source.kind == DictionarySource::Kind::Builtin;
  return std::make_unique<PhraseIndex>(entries, builtin ? &EmbeddedCommonWords() : nullptr);
}

}  // namespace vx::cli
