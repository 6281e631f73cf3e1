// SPDX-License-Identifier: MIT
// number_search.cpp - dictionary matches through an index of keypad codes.
#include "keypad/number_search.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#include "keypad/keypad_code.h"
#include "platform/exceptions.h"
#include "platform/large_pages.h"
#include "platform/string_list.h"

namespace vx {

AnsiString StrippedNumber(std::string_view number) {
  AnsiString stripped;
  stripped.reserve(number.size());
  for (char c : number) {
    if (c != '0' && c != '1') stripped.push_back(c);
  }
  return stripped;
}

AnsiString SpelledResult(std::string_view number, std::string_view stripped, std::string_view entry,
                         int offset) {
  const std::string_view word = entry.substr(0, entry.find(' '));
  AnsiString result(stripped.substr(0, static_cast<size_t>(std::max(offset, 0))));
  result.append(word);
  // Put each 0 and 1 back in its place; the word's letters and the other
  // digits move right around them.
  for (size_t i = 0; i < number.size() && i < result.size(); ++i) {
    if (number[i] == '0' || number[i] == '1')
      result.insert(result.begin() + static_cast<std::ptrdiff_t>(i), number[i]);
  }
  if (result.size() < number.size()) result.append(number.substr(result.size()));
  return result;
}

AnsiString ResultLine(std::string_view number, const SearchResult& result, std::string_view dictionaryMark) {
  AnsiString line;
  WriteResultLine(line, number, result, dictionaryMark);
  return line;
}

void WriteResultLine(AnsiString& line, std::string_view number, const SearchResult& result,
                     std::string_view dictionaryMark) {
  // Sized once and filled piece by piece: the generator's thousands of lines
  // of a number come through here one after the other.
  const bool dictionary = result.source == SearchResult::Source::kDictionary;
  line.resize(number.size() + (dictionary ? 3 + result.entry.size() + dictionaryMark.size() + 4 : 4) +
              result.result.size());
  char* out = line.data();
  const auto put = [&out](std::string_view piece) {
    for (char c : piece) *out++ = c;
  };
  put(number);
  if (dictionary) {
    put(" = ");
    put(result.entry);
    put(dictionaryMark);
    put("  = ");
  } else {
    put(" =  ");
  }
  put(result.result);
}

AnsiString AddDictionaryResult(std::string_view number, std::string_view stripped, std::string_view entry,
                               int offset) {
  return ResultLine(number, {SearchResult::Source::kDictionary, offset, AnsiString(entry),
                             SpelledResult(number, stripped, entry, offset)});
}

DictionaryIndex::DictionaryIndex(const TStringList& dictionaryEntries, const KeypadLayout& layout)
    : DictionaryIndex(
          dictionaryEntries.Items().size(),
          [&items = dictionaryEntries.Items()](size_t i) -> std::string_view { return items[i]; }, layout) {}

DictionaryIndex::DictionaryIndex(size_t count, const std::function<std::string_view(size_t i)>& entry,
                                 const KeypadLayout& layout) {
  size_t total = 0;
  for (size_t i = 0; i < count; ++i) total += entry(i).size();
  // Places are 32-bit: a dictionary holds at most tens of megabytes of text.
  if (total > std::numeric_limits<uint32_t>::max()) throw Exception("dictionary too large to index");
  entryText_.reserve(total);
  AdviseLargePages(entryText_.data(), entryText_.capacity());
  ReserveLarge(entryStarts_, count + 1);
  for (size_t i = 0; i < count; ++i) {
    entryStarts_.push_back(static_cast<uint32_t>(entryText_.size()));
    entryText_.append(entry(i));
  }
  entryStarts_.push_back(static_cast<uint32_t>(entryText_.size()));

  ReserveLarge(byCode_, count);
  codeText_.reserve(total);
  AdviseLargePages(codeText_.data(), codeText_.capacity());
  for (size_t i = 0; i < count; ++i) {
    const AnsiString code = Trim(WordToNumber(Entry(i), layout));
    if (code.empty()) continue;
    byCode_.push_back({SortPrefix(code), static_cast<uint32_t>(codeText_.size()),
                       static_cast<uint32_t>(code.size()), static_cast<uint32_t>(i)});
    codeText_.append(code);
  }
  SortByCode();
}

void DictionaryIndex::SortByCode() {
  // Most codes differ within their first fifteen characters, which the
  // prefix compares as one integer; only equal prefixes of longer codes
  // look further.
  std::sort(byCode_.begin(), byCode_.end(), [this](const CodedEntry& a, const CodedEntry& b) {
    if (a.prefix != b.prefix) return a.prefix < b.prefix;
    if (a.codeLength > kPrefixCharacters || b.codeLength > kPrefixCharacters) {
      const std::string_view ca(codeText_.data() + a.codeStart, a.codeLength);
      const std::string_view cb(codeText_.data() + b.codeStart, b.codeLength);
      if (ca != cb) return ca < cb;
    }
    return a.entry < b.entry;
  });
  // Where each bucket of the first kBucketCharacters characters begins, so
  // that a search looks only among the codes that begin as the piece does.
  bucketStarts_.assign(kBuckets + 1, 0);
  for (const CodedEntry& e : byCode_) ++bucketStarts_[(e.prefix >> kBucketShift) + 1];
  for (size_t b = 1; b <= kBuckets; ++b) bucketStarts_[b] += bucketStarts_[b - 1];
}

uint64_t DictionaryIndex::SortPrefix(std::string_view code) {
  // A code holds digits and spaces: a space is 1, a digit 2 to 11, the end
  // 0, four bits each from the top, so the integers order as the texts do.
  uint64_t prefix = 0;
  for (size_t k = 0; k < kPrefixCharacters; ++k) {
    unsigned nibble = 0;
    if (k < code.size()) nibble = code[k] == ' ' ? 1u : static_cast<unsigned>(code[k] - '0') + 2u;
    prefix = (prefix << 4) | nibble;
  }
  return prefix;
}

std::string_view DictionaryIndex::Entry(size_t i) const {
  return std::string_view(entryText_).substr(entryStarts_[i], entryStarts_[i + 1] - entryStarts_[i]);
}

void DictionaryIndex::AddDictionaryLines(std::string_view number, const LineSink& sink) const {
  AnsiString line;
  AddDictionaryResults(number, [&](const SearchResult& result) {
    WriteResultLine(line, number, result);
    sink(line);
  });
}

void DictionaryIndex::AddDictionaryResults(std::string_view number, const ResultSink& sink) const {
  if (byCode_.empty()) return;
  const AnsiString stripped = StrippedNumber(number);
  const std::string_view run(stripped);

  // Every (entry, offset) whose code equals the run of the stripped number
  // at that offset; only whole runs inside the number can equal a non-empty
  // code.
  struct Match {
    unsigned entry;
    int offset;
  };
  std::vector<Match> matches;
  auto codeOf = [this](const CodedEntry& e) {
    return std::string_view(codeText_.data() + e.codeStart, e.codeLength);
  };
  for (int offset = 0; offset <= 2; ++offset) {
    // A longer piece from the same offset sorts after a shorter one, so each
    // search starts where the one before found its place.
    auto from = byCode_.begin();
    for (size_t length = 1; static_cast<size_t>(offset) + length <= run.size(); ++length) {
      const std::string_view piece = run.substr(static_cast<size_t>(offset), length);
      auto first = from;
      if (length <= kPrefixCharacters && piece.find_first_not_of("0123456789 ") == std::string_view::npos) {
        // The piece ends within the prefix, so a code equals it exactly when
        // their prefixes are equal, and orders before it when its prefix is
        // smaller: the search never leaves the one array.
        const uint64_t key = SortPrefix(piece);
        const size_t bucket = key >> kBucketShift;
        const auto begin = std::max(from, byCode_.begin() + bucketStarts_[bucket]);
        const auto end = byCode_.begin() + bucketStarts_[bucket + 1];
        first =
            std::lower_bound(begin, end, key, [](const CodedEntry& e, uint64_t k) { return e.prefix < k; });
        for (auto it = first; it != end && it->prefix == key; ++it) matches.push_back({it->entry, offset});
      } else {
        first = std::lower_bound(from, byCode_.end(), piece,
                                 [&](const CodedEntry& e, std::string_view key) { return codeOf(e) < key; });
        for (auto it = first; it != byCode_.end() && codeOf(*it) == piece; ++it)
          matches.push_back({it->entry, offset});
      }
      from = first;
    }
  }
  std::sort(matches.begin(), matches.end(), [](const Match& a, const Match& b) {
    return a.entry != b.entry ? a.entry < b.entry : a.offset < b.offset;
  });
  SearchResult result;
  result.source = SearchResult::Source::kDictionary;
  for (const Match& m : matches) {
    result.offset = m.offset;
    result.entry.assign(Entry(m.entry));
    result.result = SpelledResult(number, stripped, result.entry, m.offset);
    sink(result);
  }
}

void SearchResults(const DictionaryIndex& index, std::string_view number, const ResultSink& sink) {
  CheckNumberText(number);
  if (number.empty()) return;
  index.AddDictionaryResults(number, sink);
  SearchResult generated;
  GenerateCombinations(number, [&](std::string_view letters) {
    generated.result.assign(letters);
    sink(generated);
  });
}

void SearchNumber(const DictionaryIndex& index, std::string_view number, const LineSink& sink) {
  AnsiString line;
  SearchResults(index, number, [&](const SearchResult& result) {
    WriteResultLine(line, number, result);
    sink(line);
  });
}

}  // namespace vx
