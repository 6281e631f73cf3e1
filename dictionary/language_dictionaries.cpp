// SPDX-License-Identifier: MIT
// language_dictionaries.cpp - the catalogue and loader of the installed dictionaries.
#include "dictionary/language_dictionaries.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "compress/packer_format.h"
#include "compress/stream_packer.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_store.h"
#include "platform/exceptions.h"
#include "platform/program_folder.h"
#include "platform/streams.h"
#include "platform/string_list.h"

namespace vx {

namespace {

constexpr Language kLanguages[] = {
    {"en", "English"},
    {"sk", "Sloven\xE8ina"},
    {"cs", "\xC8" "e\x9Atina"},
    {"pl", "Polski"},
    {"hu", "Magyar"},
    {"de", "Deutsch"},
    {"sl", "Sloven\x9A\xE8ina"},
    {"hr", "Hrvatski"},
};

constexpr std::string_view kEnglish = "en";
constexpr const char* kCatalogueFile = "languages.tsv";
// Far above the largest list's packed size: a bigger file is no dictionary.
constexpr off_t kMostPackedBytes = off_t{64} << 20;

bool IsFolder(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool IsFile(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

struct CatalogueRow {
  long entries = -1;
  std::string source;
  std::string form;
};

// The row of code in the folder's languages.tsv: code, entries, source,
// form, words left out; tab-separated, "#" starts a comment line. A row
// that is missing or unreadable leaves the figures unknown.
CatalogueRow ReadCatalogueRow(const std::string& folder, std::string_view code) {
  CatalogueRow row;
  std::ifstream file(folder + "/" + kCatalogueFile);
  std::string line;
  while (std::getline(file, line)) {
    if (line.empty() || line[0] == '#') continue;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> fields;
    std::istringstream split(line);
    for (std::string field; std::getline(split, field, '\t');) fields.push_back(field);
    if (fields.size() < 4 || fields[0] != code) continue;
    char* end = nullptr;
    const long entries = std::strtol(fields[1].c_str(), &end, 10);
    if (!fields[1].empty() && *end == '\0' && entries >= 0) row.entries = entries;
    row.source = fields[2];
    row.form = fields[3];
    break;
  }
  return row;
}

std::vector<unsigned char> ReadPackedFile(const std::string& fileName) {
  const int fd = open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw DictionaryFileError("cannot open the dictionary file " + fileName + ": " + SystemErrorText(errno));
  struct Closer {
    int fd;
    ~Closer() { close(fd); }
  } closer{fd};
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
    throw DictionaryFileError("the dictionary " + fileName + " is not a file");
  if (info.st_size > kMostPackedBytes)
    throw DictionaryFileError("the dictionary file " + fileName + " is too large to be a dictionary");
  std::vector<unsigned char> packed(static_cast<size_t>(info.st_size));
  size_t done = 0;
  while (done < packed.size()) {
    const ssize_t n = read(fd, packed.data() + done, packed.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0)
      throw DictionaryFileError("cannot read the dictionary file " + fileName + ": " + SystemErrorText(errno));
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  packed.resize(done);
  return packed;
}

}  // namespace

std::span<const Language> KnownLanguages() { return kLanguages; }

const Language* FindLanguage(std::string_view code) {
  for (const Language& language : kLanguages)
    if (language.code == code) return &language;
  return nullptr;
}

std::string DictionaryFolder() {
  if (const char* chosen = std::getenv("VORLANDIX_DICTIONARIES"); chosen != nullptr && *chosen != '\0')
    return chosen;
  const std::string program = ProgramFolder();
  if (!program.empty()) {
    const std::string beside = program + "/../share/vorlandix/dictionaries";
    if (IsFolder(beside)) {
      // Shown in messages: /usr/share/... rather than /usr/bin/../share/...
      char* real = realpath(beside.c_str(), nullptr);
      const std::string folder = real != nullptr ? std::string(real) : beside;
      std::free(real);
      return folder;
    }
  }
  return VORLANDIX_INSTALLED_DICTIONARIES;
}

std::vector<LanguageDictionary> InstalledDictionaries(const std::string& folder) {
  std::vector<LanguageDictionary> installed;
  installed.push_back({std::string(kEnglish), AnsiString(kLanguages[0].ownName), "", "wamerican", "word list", -1});
  for (const Language& language : kLanguages) {
    if (language.code == kEnglish) continue;
    const std::string fileName = folder + "/" + std::string(language.code) + ".dict";
    if (!IsFile(fileName)) continue;
    CatalogueRow row = ReadCatalogueRow(folder, language.code);
    installed.push_back({std::string(language.code), AnsiString(language.ownName), fileName,
                         std::move(row.source), std::move(row.form), row.entries});
  }
  return installed;
}

UnknownLanguageError::UnknownLanguageError(const std::string& code)
    : std::runtime_error([&] {
        std::string message = "unknown language '" + code + "': the languages are";
        for (const Language& language : kLanguages) message += " " + std::string(language.code);
        return message;
      }()) {}

OrderedEntries LoadLanguageEntries(const LanguageDictionary& dictionary) {
  if (dictionary.fileName.empty()) return OrderedEntries(UnpackedText(EmbeddedDictionary()).AsStringView());
  const std::vector<unsigned char> packed = ReadPackedFile(dictionary.fileName);
  OrderedEntries entries;
  try {
    // The builder always writes the packed header; anything else would be
    // taken for plain text by the unpacking.
    TBytesStream stream(packed);
    if (packed.size() < static_cast<size_t>(kHeaderSize) || !BeginsWithMagic(stream))
      throw std::runtime_error("not a packed dictionary");
    entries = OrderedEntries(UnpackedText(packed).AsStringView());
  } catch (const std::exception& e) {
    throw DictionaryFileError("the dictionary file " + dictionary.fileName + " is damaged: " + e.what());
  }
  if (entries.Count() == 0) throw DictionaryFileError("the dictionary file " + dictionary.fileName + " holds no words");
  return entries;
}

OrderedEntries LoadLanguageEntries(std::string_view code, const std::string& folder) {
  if (FindLanguage(code) == nullptr) throw UnknownLanguageError(std::string(code));
  for (const LanguageDictionary& dictionary : InstalledDictionaries(folder)) {
    if (dictionary.code == code) return LoadLanguageEntries(dictionary);
  }
  // Known but not installed: the loader names the file it looked for.
  LanguageDictionary missing;
  missing.code = std::string(code);
  missing.fileName = folder + "/" + std::string(code) + ".dict";
  return LoadLanguageEntries(missing);
}

void LoadLanguageDictionary(const LanguageDictionary& dictionary, TStringList& dictionaryEntries) {
  SetEntries(dictionaryEntries, LoadLanguageEntries(dictionary).List());
}

void LoadLanguageDictionary(std::string_view code, TStringList& dictionaryEntries, const std::string& folder) {
  SetEntries(dictionaryEntries, LoadLanguageEntries(code, folder).List());
}

}  // namespace vx
