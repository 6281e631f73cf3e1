// SPDX-License-Identifier: MIT
// language_dictionaries.h - the dictionaries of other languages, installed
// as files beside the program's data.
//
// English is carried in the program; the dictionaries of the other
// languages of the code page are packed files (the same packed format as
// the embedded one), CODE.dict in the dictionary folder, with
// languages.tsv beside them telling each one's entry count and source.
// The catalogue lists what is installed; LoadLanguageDictionary loads one
// whole list or raises an error naming the file, and leaves the entries it
// was given untouched when it fails. Neither touches shared state, so a
// window may call them off its own thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ansi_string.h"
#include "platform/exceptions.h"

namespace vx {

class OrderedEntries;
class TStringList;

struct Language {
  std::string_view code;     // "sk": what --language takes, and the file's name
  std::string_view ownName;  // the language's name for itself, Windows-1250
};

// Every language the program has a dictionary for, English first.
std::span<const Language> KnownLanguages();
// The language of code, or nullptr.
const Language* FindLanguage(std::string_view code);
// The language of the dictionary carried in the program: English, the first.
inline const Language& BuiltInLanguage() { return KnownLanguages()[0]; }

struct LanguageDictionary {
  std::string code;
  AnsiString ownName;    // Windows-1250
  std::string fileName;  // empty for the English one carried in the program
  std::string source;    // the Debian package it was made from, and its version
  std::string form;      // "expanded", "not expanded", "word list"
  long entries = -1;     // -1 when the folder does not tell
  // Why the file cannot be used, as far as its kind, size and header tell
  // without unpacking it (a message naming the file); "" when it looks sound.
  std::string problem;
};

// The folder of the installed dictionaries: $VORLANDIX_DICTIONARIES when
// set, else share/vorlandix/dictionaries beside the program's bin folder
// when there is one (an installed program, or one in its build tree), else
// the folder the package installs them in.
std::string DictionaryFolder();
// The folder the package installs them in: DATADIR/vorlandix/dictionaries
// under the install prefix (/usr/share/vorlandix/dictionaries).
std::string InstalledDictionaryFolder();

// The file of a language's dictionary in folder: FOLDER/CODE.dict.
std::string DictionaryFileName(const std::string& folder, std::string_view code);

// The file of a language's word counts in folder: FOLDER/CODE.counts, a
// word list packed as a dictionary is whose lines are "WORD COUNT" or
// "WORD -" (phrases/word_frequencies.h reads them).
std::string WordCountsFileName(const std::string& folder, std::string_view code);

// The most lines a word counts file holds, its header among them:
// 1,000,000, nearly six times the largest real one (Polish, 173 k), and
// enough for a line per entry of most dictionaries.
inline constexpr size_t kMaxWordCountLines = 1'000'000;
// The most text a word counts file holds: 16 MiB, seven times the largest
// real one (Polish, 2.3 MB). With the line bound, it keeps the memory that
// reading the file takes near 100 MB whatever the file holds.
inline constexpr int64_t kMaxWordCountText = int64_t{16} << 20;

// Replaces lines by the unpacked lines of the word counts file fileName;
// raises DictionaryFileError naming the file when it is missing, not a
// file, unreadable or damaged (more than kMaxWordCountLines lines among
// the damage), lines then as they were.
void LoadWordCountLines(const std::string& fileName, TStringList& lines);

// English first, then each known language whose file is in folder, in the
// order of KnownLanguages. Each file is looked at without being read whole
// (a FIFO is never opened to wait for a writer): one that cannot be a
// dictionary (no regular file, empty, unreadable, a header that does not
// fit its size) is listed with its problem.
std::vector<LanguageDictionary> InstalledDictionaries(const std::string& folder = DictionaryFolder());

// A code that no known language has.
// A code that no known language has (kUnknownLanguage, the code its word).
class UnknownLanguageError : public Exception {
 public:
  explicit UnknownLanguageError(const std::string& code);
};

// A dictionary file that is missing, unreadable or damaged; the message
// names the file.
class DictionaryFileError : public Exception {
 public:
  using Exception::Exception;
};

// Checks the whole dictionary file as loading it would (its byte sum
// included) without keeping its text; returns the problem (a message
// naming the file), or "" when it loads.
std::string VerifyLanguageDictionary(const LanguageDictionary& dictionary);

// Replaces dictionaryEntries by the dictionary's entries (sorted, as
// dictionary_entries.h has them). On a failure it raises
// DictionaryFileError and dictionaryEntries is as it was.
void LoadLanguageDictionary(const LanguageDictionary& dictionary, TStringList& dictionaryEntries);

// The same by code, from folder: UnknownLanguageError for a code no known
// language has, DictionaryFileError when its file is missing or bad.
void LoadLanguageDictionary(std::string_view code, TStringList& dictionaryEntries,
                            const std::string& folder = DictionaryFolder());

// The dictionary's entries in order, before they become a list, for whoever
// makes the list and its indexes at once; raises what
// LoadLanguageDictionary raises.
OrderedEntries LoadLanguageEntries(const LanguageDictionary& dictionary);
OrderedEntries LoadLanguageEntries(std::string_view code, const std::string& folder = DictionaryFolder());

}  // namespace vx
