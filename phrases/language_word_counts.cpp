// SPDX-License-Identifier: MIT
// language_word_counts.cpp - reading a language's word counts.
#include "phrases/language_word_counts.h"

#include <sys/stat.h>

#include <charconv>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "dictionary/language_dictionaries.h"
#include "platform/ansi_string.h"
#include "platform/string_list.h"

namespace vx {

namespace {

bool IsWord(std::string_view word) {
  if (word.empty()) return false;
  for (const char c : word) {
    // A letter is a character that has a case in the code page (ß, which has
    // no capital in it, being the one other).
    const auto u = static_cast<unsigned char>(c);
    if (AnsiUpperChar(u) == AnsiLowerChar(u) && u != 0xDF) return false;
  }
  return true;
}

}  // namespace

WordCountsFault ReadWordCounts(const TStringList& lines, WordFrequencies& counts) {
  const std::vector<AnsiString>& items = lines.Items();
  if (items.empty() || Trim(items[0]) != "Word") return {1, "the header line \"Word\" is missing"};
  std::vector<std::pair<std::string, uint32_t>> said;
  std::vector<std::string> leftOut;
  said.reserve(items.size());
  for (size_t i = 1; i < items.size(); ++i) {
    const std::string_view line = items[i];
    const size_t space = line.find(' ');
    const std::string_view word = line.substr(0, space);
    const std::string_view value =
        space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
    if (!IsWord(word)) return {i + 1, "no word before the count"};
    if (value == "-") {
      leftOut.push_back(AnsiUpperCase(AnsiString(word)));
      continue;
    }
    uint32_t count = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), count);
    if (value.empty() || ec != std::errc() || end != value.data() + value.size())
      return {i + 1, "no count (a whole number, or - for a word left out) after the word"};
    said.emplace_back(AnsiUpperCase(AnsiString(word)), count);
  }
  counts = WordFrequencies(std::move(said), std::move(leftOut));
  return {};
}

LanguageCounts LanguageCountsOf(std::string_view code, const std::string& folder) {
  if (code == BuiltInLanguage().code) return {};
  struct Loaded {
    WordFrequencies counts;
    std::string problem;
  };
  static std::mutex mutex;
  static std::map<std::string, std::unique_ptr<Loaded>> loaded;
  const std::string fileName = WordCountsFileName(folder, code);
  // Kept by the file's name, size and time: counts once read stay valid
  // for the indexes made with them, and a file replaced since is read anew.
  // A failure is not kept, so a file put right is read on the next try.
  struct stat info {};
  std::string key = fileName;
  if (stat(fileName.c_str(), &info) == 0)
    key += "\n" + std::to_string(info.st_size) + "\n" + std::to_string(info.st_mtim.tv_sec) + "." +
           std::to_string(info.st_mtim.tv_nsec);
  const std::lock_guard lock(mutex);
  std::unique_ptr<Loaded>& slot = loaded[key];
  if (!slot) {
    auto read = std::make_unique<Loaded>();
    try {
      TStringList lines;
      LoadWordCountLines(fileName, lines);
      if (const WordCountsFault fault = ReadWordCounts(lines, read->counts); fault.line != 0)
        read->problem = "the word counts file " + fileName + " is damaged: line " +
                        std::to_string(fault.line) + ": " + fault.what;
    } catch (const DictionaryFileError& e) {
      read->problem = e.what();
    }
    if (!read->problem.empty()) {
      loaded.erase(key);
      static const WordFrequencies none;
      return {&none, read->problem};
    }
    slot = std::move(read);
  }
  return {&slot->counts, slot->problem};
}

}  // namespace vx
