// SPDX-License-Identifier: MIT
// dictionary_options.cpp - loading the dictionary that a command asked for.
#include "cli/dictionary_options.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "compress/packer_format.h"
#include "compress/stream_packer.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_store.h"
#include "dictionary/language_dictionaries.h"
#include "keypad/keypad_layout.h"
#include "lexicon/lexicon.h"
#include "platform/streams.h"

namespace vx::cli {

// These tables go into a command's options. kLanguageOption and kKeypadLanguageOption share the
// long name "language" but differ in help: the first serves commands that read a dictionary, the
// second those that only use a language's keys.
const OptionDefinition kWordListOption = {"word-list", 0, "FILE",
                                          "use the word list FILE (Windows-1250 lines, the first a header)"};
const OptionDefinition kPackedOption = {"packed", 0, "FILE",
                                        "use the packed dictionary FILE, as build-dictionary writes"};

const OptionDefinition kLanguageOption = {
    "language", 0, "CODE",
    "use the dictionary of language CODE (en, sk, cs, pl, hu, de, sl, hr; see 'languages')"};

const OptionDefinition kKeypadLanguageOption = {
    "language", 0, "CODE",
    "use the keys of language CODE's phones, which put its accented letters on their plain letters' keys"};

// A Language source holds the language code in fileName, and that code picks the keys; every other
// kind uses English keys.
const KeypadLayout& LayoutOf(const DictionarySource& source) {
  return source.kind == DictionarySource::Kind::Language ? KeypadOfLanguage(source.fileName)
                                                         : EnglishKeypad();
}

const KeypadLayout& KeypadLayoutOf(const ParsedArgs& args) {
  const std::string* code = args.Value("language");
  if (code == nullptr) return EnglishKeypad();
  // The code is looked up first, so an unknown one becomes a UsageError (a wrong call, exit 2)
  // instead of reaching KeypadOfLanguage.
  if (FindLanguage(*code) == nullptr) throw UsageError(UnknownLanguageError(*code).what());
  return KeypadOfLanguage(*code);
}

// At most one of the three options may be given. --word-list with --packed is checked first, then
// --language with either of them, so "--language sk --packed F" is refused as "give --language or
// --packed, not both". With none given, the default Builtin source is returned.
DictionarySource DictionarySourceOf(const ParsedArgs& args) {
  const std::string* wordList = args.Value("word-list");
  const std::string* packed = args.Value("packed");
  const std::string* language = args.Value("language");
  if (wordList != nullptr && packed != nullptr) throw UsageError("give --word-list or --packed, not both");
  if (language != nullptr && (wordList != nullptr || packed != nullptr))
    throw UsageError("give --language or " + std::string(wordList != nullptr ? "--word-list" : "--packed") +
                     ", not both");
  DictionarySource source;
  if (wordList != nullptr) source = {DictionarySource::Kind::WordList, *wordList};
  if (packed != nullptr) source = {DictionarySource::Kind::Packed, *packed};
  // LanguageSource can also return the default Builtin source, namely for the built-in language's
  // code.
  if (language != nullptr) source = LanguageSource(*language);
  return source;
}

namespace {

// Each kind builds its indexes on demand. Word lists and packed files always use English keys, and
// only a Language source gets its own language's.
PreparedDictionary PreparedOf(const DictionarySource& source) {
  constexpr DictionaryIndexes kOnDemand = DictionaryIndexes::kOnDemand;
  switch (source.kind) {
    case DictionarySource::Kind::WordList:
      return PrepareDictionary(ReadWordListEntries(source.fileName), EnglishKeypad(), kOnDemand);
    case DictionarySource::Kind::Packed: {
      // The size is checked before anything is read, so a file without a header or larger than any
      // dictionary packs to is refused without being loaded.
      TFileStream file(source.fileName, TFileStream::Mode::OpenRead);
      // The builder always writes a header, since the dictionary has a key;
      // anything else would be taken as plain text by the unpacking.
      if (file.Size() < kHeaderSize || !BeginsWithMagic(file))
        throw std::runtime_error("not a packed dictionary: " + source.fileName);
      // The builder never writes more than the text and a header; a larger
      // file is not read into memory at all.
      if (file.Size() > kMaxDictionaryText + kHeaderSize)
        throw EDictionaryDamaged("Packed dictionary is too large: " + source.fileName + " holds " +
                                 std::to_string(file.Size()) + " bytes, more than a dictionary of " +
                                 std::to_string(kMaxDictionaryText) + " bytes of text packs to");
      // The whole packed file is read into memory, a size that the check above bounds.
      std::vector<unsigned char> packed(static_cast<size_t>(file.Size()));
      file.ReadBuffer(packed.data(), static_cast<int64_t>(packed.size()));
      const TMemoryStream text = UnpackedText(packed);
      OrderedEntries entries;
      try {
        // Only the unpacked lines can show this fault, so it is raised again with the file's name
        // in front.
        entries = OrderedEntries(text.AsStringView());
      } catch (const EDictionaryDamaged& e) {
        // Its lines: the one fault found only once the text is unpacked.
        throw EDictionaryDamaged("Packed dictionary is too large: " + source.fileName + " holds " + e.what());
      }
      return PrepareDictionary(entries, EnglishKeypad(), kOnDemand);
    }
    case DictionarySource::Kind::Language:
      return PrepareLanguageDictionary(source.fileName, DictionaryFolder(), kOnDemand);
    // Builtin leaves the switch and takes the embedded dictionary below, as does any kind not
    // listed.
    case DictionarySource::Kind::Builtin:
      break;
  }
  return PrepareDictionary(EmbeddedDictionary(), kOnDemand);
}

}  // namespace

void LoadLexicon(const DictionarySource& source, Lexicon& lexicon) {
  // Only the built-in dictionary adds the frequent words to its phrase vocabulary; every other
  // source leaves them out.
  lexicon.SetFrequentWords(source.kind == DictionarySource::Kind::Builtin ? FrequentWords::kAdd
                                                                          : FrequentWords::kLeaveOut);
  lexicon.Adopt(PreparedOf(source));
}

}  // namespace vx::cli
