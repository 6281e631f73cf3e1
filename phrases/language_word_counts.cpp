// SPDX-License-Identifier: MIT
// language_word_counts.cpp - reading a language's word counts.
#include "phrases/language_word_counts.h"

#include <sys/stat.h>

#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "dictionary/language_dictionaries.h"
#include "platform/string_list.h"

namespace vx {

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
