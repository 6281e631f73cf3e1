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
  struct Read {
    WordFrequencies counts;
    std::string problem;
  };
  static std::mutex mutex;
  static std::map<std::string, std::unique_ptr<Read>> read;
  const std::string fileName = WordCountsFileName(folder, code);
  // Kept by the file's name, size and time, failures too: counts once read
  // stay valid for the indexes made with them, a bad file is not read again
  // at every spelling, and a file replaced or put right since is read anew.
  struct stat info = {};
  std::string key = fileName;
  if (stat(fileName.c_str(), &info) == 0)
    key += "\n" + std::to_string(info.st_size) + "\n" + std::to_string(info.st_mtim.tv_sec) + "." +
           std::to_string(info.st_mtim.tv_nsec);
  const std::lock_guard lock(mutex);
  std::unique_ptr<Read>& slot = read[key];
  if (!slot) {
    slot = std::make_unique<Read>();
    try {
      TStringList lines;
      LoadWordCountLines(fileName, lines);
      if (const WordCountsFault fault = ReadWordCounts(lines, slot->counts); fault.line != 0)
        slot->problem = "the word counts file " + fileName + " is damaged: line " +
                        std::to_string(fault.line) + ": " + fault.what;
    } catch (const DictionaryFileError& e) {
      slot->problem = e.what();
    }
  }
  return {&slot->counts, slot->problem};
}

}  // namespace vx
