// SPDX-License-Identifier: MIT
// phrase_dictionary.cpp - loading the phrase vocabulary.
#include "cli/phrase_dictionary.h"

#include <charconv>
#include <cstddef>
#include <system_error>

#include "cli/faults.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/language_dictionaries.h"
#include "lexicon/lexicon.h"
#include "phrases/embedded_english_phrases.h"
#include "phrases/embedded_word_frequencies.h"
#include "phrases/language_word_counts.h"
#include "phrases/phrase_speller.h"
#include "phrases/rank_request.h"
#include "platform/codepage.h"
#include "platform/string_list.h"

namespace vx::cli {

// PhraseDictionaryOf reads this option. Rank instead reads --contains itself and passes it through
// its rank request.
const OptionDefinition kContainsOption = {"contains", 0, "WORD[,WORD...]",
                                          "only spellings that have one of the words as a group"};

// The source is read first because the layout it gives decides which keys spell each required
// word. Without --contains, required stays empty and any spelling qualifies.
PhraseDictionary PhraseDictionaryOf(const ParsedArgs& args) {
  PhraseDictionary dictionary;
  dictionary.source = DictionarySourceOf(args);
  if (const std::string* words = args.Value("contains")) {
    Fault fault;
    // The words are converted from UTF-8 to Windows-1250 before reading. A failure is reported by
    // BadWords with the user's original UTF-8 text and the fault the reader filled in.
    if (!ReadRequiredWords(Utf8ToCp1250(*words), RankRequestForm::kOptions, dictionary.required, fault,
                           LayoutOf(dictionary.source)))
      throw BadWords(*words, fault);
  }
  return dictionary;
}

// from_chars into size_t rejects a sign or leading space ("-3", " 5") and a value too large for
// size_t. "007" passes as 7. "0" fails the lower bound, and with max 100000, "100001" fails the
// upper one.
size_t ParseCount(const std::string& option, const std::string& value, size_t max) {
  size_t count = 0;
  const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), count);
  if (value.empty() || ec != std::errc() || end != value.data() + value.size() || count < 1 || count > max) {
    throw UsageError("invalid value " + Quoted(value) + " for " + Quoted(option) +
                     ": expected a whole number from 1 to " + std::to_string(max));
  }
  return count;
}

// Only the built-in source gets the English rules and model; any other source returns an empty
// EnglishPhrases. When part of the load failed, the fault is printed but whatever did load is
// still returned.
EnglishPhrases EnglishPhrasesOf(const PhraseDictionary& dictionary, Streams& io) {
  if (dictionary.source.kind != DictionarySource::Kind::Builtin) return {};
  const LoadedEnglishPhrases& loaded = EmbeddedEnglishPhrases();
  if (!loaded.fault.empty()) {
    io.err << "vorlandix-cli: " << loaded.fault << "; spellings are scored by the words' commonness alone\n";
  }
  return loaded.Phrases();
}

namespace {

// Only a --language source has its own counts, read from the dictionary folder. Any problem is
// printed. When no counts came back, the embedded frequencies are used instead.
const WordFrequencies& PhraseCountsOf(const DictionarySource& source, const char* command, Streams& io) {
  if (source.kind != DictionarySource::Kind::Language) return EmbeddedWordFrequencies();
  const LanguageCounts counts = LanguageCountsOf(source.fileName, DictionaryFolder());
  if (!counts.problem.empty())
    io.err << "vorlandix-cli " << command << ": " << Escaped(counts.problem) << "; no word is weighed\n";
  return counts.counts != nullptr ? *counts.counts : EmbeddedWordFrequencies();
}

}  // namespace

// The lexicon is local here because only its entries, frequent words and layout are needed to
// build the returned vector.
std::vector<PhraseWord> LoadPhraseVocabulary(const PhraseDictionary& dictionary,
                                             const EnglishPhrases& english, const char* command,
                                             Streams& io) {
  Lexicon lexicon;
  LoadLexicon(dictionary.source, lexicon);
  // A required word spells even where the vocabulary lacks it.
  return PhraseVocabulary(lexicon.Entries(), PhraseCountsOf(dictionary.source, command, io),
                          lexicon.PhraseFrequentWords(), dictionary.required, lexicon.Layout(), english);
}

// The index is taken from the caller's lexicon, so the caller must keep that lexicon alive while
// using the index, as both phrases and rank do.
const PhraseIndex& LoadPhraseIndex(const PhraseDictionary& dictionary, const EnglishPhrases& english,
                                   const char* command, Streams& io, Lexicon& lexicon) {
  LoadLexicon(dictionary.source, lexicon);
  // The counts the lexicon weighs a language's words by, read now so that
  // a problem with them is said.
  PhraseCountsOf(dictionary.source, command, io);
  // A required word spells even where the vocabulary lacks it.
  return lexicon.Phrases(EmbeddedWordFrequencies(), english, dictionary.required);
}

}  // namespace vx::cli
