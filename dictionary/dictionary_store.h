// SPDX-License-Identifier: MIT
// dictionary_store.h - the packed, scrambled word list inside the program.
//
// The dictionary travels as a compressed stream (LH5, under DictionaryKey)
// whose body is the word-list text XOR-scrambled four bytes at a time.
// LoadDictionary unpacks it into the sorted entry list; BuildDictionaryFile
// makes the packed file from a plain word list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/exceptions.h"

namespace vx {

class TMemoryStream;
class TStream;
class TStringList;

// The most text a dictionary holds: 64 MiB, some six times the largest real
// word list (Polish, about 11 MB). A packed dictionary that states more is
// refused before it is expanded, and the builder refuses a longer list.
inline constexpr int64_t kMaxDictionaryText = int64_t{64} << 20;

// The most lines a dictionary holds, its header line among them: 1,500,000,
// a quarter more than the largest real list (Polish, 1.18 M entries). The
// text's bound alone would let a small packed file of short lines swell into
// tens of millions of them, each costing some 80 bytes once split; a text
// with more lines is refused before it is split.
inline constexpr size_t kMaxDictionaryLines = 1'500'000;

// A packed dictionary that cannot be loaded: damaged, made with another key,
// or larger than kMaxDictionaryText.
class EDictionaryDamaged : public Exception {
 public:
  using Exception::Exception;
};

// The packed dictionary embedded in the program.
std::span<const unsigned char> EmbeddedDictionary();

// XORs the whole 4-byte groups of source (from its start) into dest at
// dest's position; its own inverse. The last size mod 4 bytes are not copied.
void ScrambleWords(TStream& source, TStream& dest);

// Expands and unscrambles a packed dictionary into dictionaryEntries (the
// entries of dictionary_entries.h, sorted; the word list's header line is
// not one of them). The stream must carry the byte sum + DictionaryKey that
// the builder writes; a wrong sum, a wrong key or a multi-file header raises
// EDictionaryDamaged, as does a stated size above kMaxDictionaryText; other
// damage raises the packer's exceptions. On a failure dictionaryEntries is
// left as it was.
void LoadDictionary(std::span<const unsigned char> packed, TStringList& dictionaryEntries);

// Expands and unscrambles a packed word list into its lines as they were
// packed (a header line first), neither sorted nor given their spaces: for a
// list whose lines are read one by one, not searched as entries. A text of
// more than maxLines lines raises EDictionaryDamaged (TooManyLinesMessage)
// before it is split.
void UnpackWordList(std::span<const unsigned char> packed, TStringList& lines,
                    size_t maxLines = kMaxDictionaryLines);

// "more than N lines", why a text of more than maxLines lines is refused.
std::string TooManyLinesMessage(size_t maxLines);

// The text of a packed word list, expanded and unscrambled, its last
// size mod 4 bytes left out; raises what LoadDictionary raises.
TMemoryStream UnpackedText(std::span<const unsigned char> packed);

// Expands packed as UnpackedText does and checks its byte sum, keeping none
// of the text (memory stays flat); raises what UnpackedText raises.
void CheckPackedText(std::span<const unsigned char> packed);

// Reads the word list inputFile and writes the packed dictionary outputFile.
// The output is written beside its final name and renamed into place, so a
// failure leaves any existing outputFile as it was. Without replaceExisting
// an existing outputFile is refused (EFCreateError, with existsHint added to
// the message), and an outputFile that is inputFile is refused either way.
// A word list that holds a NUL byte, or whose text exceeds
// kMaxDictionaryText, raises EWordListError.
void BuildDictionaryFile(const std::string& inputFile = "engl2.txt",
                         const std::string& outputFile = "engl2res.txt", bool replaceExisting = true,
                         const std::string& existsHint = "");

}  // namespace vx
