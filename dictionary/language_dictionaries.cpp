// SPDX-License-Identifier: MIT
// language_dictionaries.cpp - the catalogue and loader of the installed dictionaries.
#include "dictionary/language_dictionaries.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <sstream>
#include <utility>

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
    {"cs",
     "\xC8"
     "e\x9Atina"},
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
// A catalogue is a few hundred bytes; one far larger is not read at all.
constexpr off_t kMostCatalogueBytes = off_t{64} << 10;

bool IsFolder(const std::string& path) {
  struct stat info = {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Whether anything at all is at path (a file, a folder, a FIFO...).
bool Exists(const std::string& path) {
  struct stat info = {};
  return lstat(path.c_str(), &info) == 0;
}

struct Descriptor {
  int fd = -1;
  ~Descriptor() {
    if (fd >= 0) close(fd);
  }
};

// Opens path for reading when it is a regular file. The open never waits:
// a FIFO's would wait for a writer for ever. Returns false with errorNumber
// set (0: it is there but no regular file).
bool OpenRegularFile(const std::string& path, Descriptor& file, struct stat& info, int& errorNumber) {
  file.fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (file.fd < 0) {
    errorNumber = errno;
    return false;
  }
  if (fstat(file.fd, &info) != 0) {
    errorNumber = errno;
    return false;
  }
  if (!S_ISREG(info.st_mode)) {
    errorNumber = 0;
    return false;
  }
  fcntl(file.fd, F_SETFL, fcntl(file.fd, F_GETFL) & ~O_NONBLOCK);
  return true;
}

// Reads up to size bytes from the start of file; fewer when it ends first.
bool ReadAll(int fd, unsigned char* into, size_t size, size_t& done, int& errorNumber) {
  done = 0;
  while (done < size) {
    const ssize_t n = read(fd, into + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      errorNumber = errno;
      return false;
    }
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  return true;
}

struct CatalogueRow {
  long entries = -1;
  std::string source;
  std::string form;
};

// The rows of the folder's languages.tsv by code: code, entries, source,
// form, words left out; tab-separated, "#" starts a comment line. A
// catalogue that is missing, unreadable, no regular file or far too large
// for one leaves every figure unknown, as does a count that is no whole
// number a long holds.
std::vector<std::pair<std::string, CatalogueRow>> ReadCatalogue(const std::string& folder) {
  std::vector<std::pair<std::string, CatalogueRow>> rows;
  Descriptor file;
  struct stat info = {};
  int errorNumber = 0;
  if (!OpenRegularFile(folder + "/" + kCatalogueFile, file, info, errorNumber) ||
      info.st_size > kMostCatalogueBytes)
    return rows;
  // One byte more than it says it holds tells a file that grew meanwhile.
  std::string text(static_cast<size_t>(info.st_size) + 1, '\0');
  size_t done = 0;
  if (!ReadAll(file.fd, reinterpret_cast<unsigned char*>(text.data()), text.size(), done, errorNumber) ||
      done > static_cast<size_t>(info.st_size))
    return rows;
  text.resize(done);
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.empty() || line[0] == '#') continue;
    if (line.back() == '\r') line.pop_back();
    std::vector<std::string> fields;
    std::istringstream split(line);
    for (std::string field; std::getline(split, field, '\t');) fields.push_back(field);
    if (fields.size() < 4) continue;
    CatalogueRow row;
    char* end = nullptr;
    errno = 0;
    const long entries = std::strtol(fields[1].c_str(), &end, 10);
    if (!fields[1].empty() && *end == '\0' && errno == 0 && entries >= 0) row.entries = entries;
    row.source = fields[2];
    row.form = fields[3];
    rows.emplace_back(fields[0], std::move(row));
  }
  return rows;
}

// Why the packed dictionary that begins with header, in a file of fileSize
// bytes, cannot be one; "" when its header and size fit together.
std::string HeaderProblem(const THeaderBytes& header, int64_t fileSize) {
  if (!HasMagic(header.data())) return "not a packed dictionary";
  const TPackedHeader fields = DecodeHeader(header);
  const int64_t body = fileSize - kHeaderSize;
  const std::string method = fields.Identifier();
  if (method != MethodIds[static_cast<int>(CompressionMethod::LH5)] &&
      method != MethodIds[static_cast<int>(CompressionMethod::NON)])
    return "its header names no method of a dictionary";
  if (fields.ArchiveType != kArchiveSingle) return "its header marks a multi-file archive";
  if (fields.LockFlag != kLockEnciphered) return "its header says it was packed without the dictionary key";
  if (fields.OriginalSize <= 0 || fields.OriginalSize > kMaxDictionaryText)
    return "its header states " + std::to_string(fields.OriginalSize) + " bytes of text";
  const bool stored = method == MethodIds[static_cast<int>(CompressionMethod::NON)];
  // A stored body is the text itself; a packed one is never larger than the
  // text with a header (it would have been stored). How small it may be
  // says little: a block of one repeated match codes it with no bits at all.
  const bool fits =
      stored ? body == fields.OriginalSize : body > 0 && body <= int64_t{fields.OriginalSize} + kHeaderSize;
  if (!fits)
    return "it holds " + std::to_string(body) + " bytes after its header for " +
           std::to_string(fields.OriginalSize) + " bytes of text";
  return "";
}

// The packed bytes of fileName, whole when wholeFile, else its header alone.
// Raises DictionaryFileError naming the file (what it is to be: "dictionary",
// "word counts") for anything that is not a readable regular file of a
// dictionary's size.
std::vector<unsigned char> ReadPackedFile(const std::string& fileName, bool wholeFile, int64_t& fileSize,
                                          std::string_view what = "dictionary") {
  const std::string described = std::string(what) + " file " + fileName;
  Descriptor file;
  struct stat info = {};
  int errorNumber = 0;
  if (!OpenRegularFile(fileName, file, info, errorNumber)) {
    if (errorNumber == 0)
      throw DictionaryFileError("the " + std::string(what) + " " + fileName + " is not a file");
    throw DictionaryFileError("cannot open the " + described + ": " + SystemErrorText(errorNumber));
  }
  if (info.st_size == 0) throw DictionaryFileError("the " + described + " is empty");
  if (info.st_size > kMostPackedBytes)
    throw DictionaryFileError("the " + described + " is too large to be a dictionary");
  fileSize = info.st_size;
  std::vector<unsigned char> packed(wholeFile
                                        ? static_cast<size_t>(info.st_size)
                                        : std::min<size_t>(kHeaderSize, static_cast<size_t>(info.st_size)));
  size_t done = 0;
  if (!ReadAll(file.fd, packed.data(), packed.size(), done, errorNumber))
    throw DictionaryFileError("cannot read the " + described + ": " + SystemErrorText(errorNumber));
  packed.resize(done);
  return packed;
}

DictionaryFileError Damaged(const std::string& fileName, const std::string& why,
                            std::string_view what = "dictionary") {
  return DictionaryFileError("the " + std::string(what) + " file " + fileName + " is damaged: " + why);
}

// Raises DictionaryFileError when the header of packed, a file of fileSize
// bytes, cannot begin a dictionary.
void CheckHeader(const std::string& fileName, std::span<const unsigned char> packed, int64_t fileSize,
                 std::string_view what = "dictionary") {
  if (packed.size() < static_cast<size_t>(kHeaderSize))
    throw Damaged(fileName, "too short for a packed dictionary", what);
  THeaderBytes header{};
  std::copy_n(packed.begin(), kHeaderSize, header.begin());
  if (const std::string problem = HeaderProblem(header, fileSize); !problem.empty())
    throw Damaged(fileName, problem, what);
}

// The whole packed file, its header checked against its size. The builder
// always writes the header; anything else would be taken for plain text by
// the unpacking.
std::vector<unsigned char> ReadDictionaryFile(const std::string& fileName,
                                              std::string_view what = "dictionary") {
  int64_t fileSize = 0;
  std::vector<unsigned char> packed = ReadPackedFile(fileName, true, fileSize, what);
  CheckHeader(fileName, packed, fileSize, what);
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
  return InstalledDictionaryFolder();
}

std::string InstalledDictionaryFolder() { return VORLANDIX_INSTALLED_DICTIONARIES; }

std::string DictionaryFileName(const std::string& folder, std::string_view code) {
  return folder + "/" + std::string(code) + ".dict";
}

std::string WordCountsFileName(const std::string& folder, std::string_view code) {
  return folder + "/" + std::string(code) + ".counts";
}

void LoadWordCountLines(const std::string& fileName, TStringList& lines) {
  const std::vector<unsigned char> packed = ReadDictionaryFile(fileName, "word counts");
  THeaderBytes header{};
  std::copy_n(packed.begin(), kHeaderSize, header.begin());
  if (const int64_t stated = DecodeHeader(header).OriginalSize; stated > kMaxWordCountText)
    throw Damaged(fileName,
                  "its text takes " + std::to_string(stated) + " bytes, more than " +
                      std::to_string(kMaxWordCountText) + " bytes of counts",
                  "word counts");
  try {
    UnpackWordList(packed, lines, kMaxWordCountLines);
  } catch (const std::exception& e) {
    throw Damaged(fileName, e.what(), "word counts");
  }
}

std::vector<LanguageDictionary> InstalledDictionaries(const std::string& folder) {
  std::vector<LanguageDictionary> installed;
  installed.push_back(
      {std::string(kEnglish), AnsiString(kLanguages[0].ownName), "", "wamerican", "word list", -1, ""});
  std::vector<std::pair<std::string, CatalogueRow>> catalogue;
  bool catalogueRead = false;
  for (const Language& language : kLanguages) {
    if (language.code == kEnglish) continue;
    const std::string fileName = DictionaryFileName(folder, language.code);
    if (!Exists(fileName)) continue;
    if (!catalogueRead) {
      catalogue = ReadCatalogue(folder);
      catalogueRead = true;
    }
    CatalogueRow row;
    for (auto& [code, figures] : catalogue) {
      if (code == language.code) {
        row = figures;
        break;
      }
    }
    LanguageDictionary& dictionary = installed.emplace_back(
        LanguageDictionary{std::string(language.code), AnsiString(language.ownName), fileName,
                           std::move(row.source), std::move(row.form), row.entries, ""});
    try {
      int64_t fileSize = 0;
      const std::vector<unsigned char> header = ReadPackedFile(fileName, false, fileSize);
      CheckHeader(fileName, header, fileSize);
    } catch (const DictionaryFileError& e) {
      dictionary.problem = e.what();
    }
  }
  return installed;
}

UnknownLanguageError::UnknownLanguageError(const std::string& code)
    : Exception(
          [&] {
            // A code is two letters: a long one is shown cut, never whole.
            constexpr size_t kMostShown = 20;
            std::string shown = "'" + code + "'";
            if (code.size() > kMostShown) {
              size_t cut = kMostShown;
              while (cut > 0 && (static_cast<unsigned char>(code[cut]) & 0xC0) == 0x80)
                --cut;  // not inside a character
              shown = "'" + code.substr(0, cut) + "...' (" + std::to_string(code.size()) + " bytes)";
            }
            std::string message = "unknown language " + shown + ": the languages are";
            for (const Language& language : kLanguages) message += " " + std::string(language.code);
            return message;
          }(),
          Fault(FaultKind::kUnknownLanguage, kNoPosition, 0, code)) {}

OrderedEntries LoadLanguageEntries(const LanguageDictionary& dictionary) {
  if (dictionary.fileName.empty()) return OrderedEntries(UnpackedText(EmbeddedDictionary()).AsStringView());
  OrderedEntries entries;
  try {
    // The packed bytes go once unpacked, before the entries are made.
    const TMemoryStream text = UnpackedText(ReadDictionaryFile(dictionary.fileName));
    entries = OrderedEntries(text.AsStringView());
  } catch (const DictionaryFileError&) {
    throw;
  } catch (const std::exception& e) {
    throw Damaged(dictionary.fileName, e.what());
  }
  if (entries.Count() == 0)
    throw DictionaryFileError("the dictionary file " + dictionary.fileName + " holds no words");
  return entries;
}

std::string VerifyLanguageDictionary(const LanguageDictionary& dictionary) {
  if (!dictionary.problem.empty()) return dictionary.problem;
  if (dictionary.fileName.empty()) return "";
  try {
    CheckPackedText(ReadDictionaryFile(dictionary.fileName));
  } catch (const DictionaryFileError& e) {
    return e.what();
  } catch (const std::exception& e) {
    return Damaged(dictionary.fileName, e.what()).what();
  }
  return "";
}

OrderedEntries LoadLanguageEntries(std::string_view code, const std::string& folder) {
  if (FindLanguage(code) == nullptr) throw UnknownLanguageError(std::string(code));
  for (const LanguageDictionary& dictionary : InstalledDictionaries(folder)) {
    if (dictionary.code == code) return LoadLanguageEntries(dictionary);
  }
  // Known but not installed: the loader names the file it looked for.
  LanguageDictionary missing;
  missing.code = std::string(code);
  missing.fileName = DictionaryFileName(folder, code);
  return LoadLanguageEntries(missing);
}

void LoadLanguageDictionary(const LanguageDictionary& dictionary, TStringList& dictionaryEntries) {
  SetEntries(dictionaryEntries, LoadLanguageEntries(dictionary).List());
}

void LoadLanguageDictionary(std::string_view code, TStringList& dictionaryEntries,
                            const std::string& folder) {
  SetEntries(dictionaryEntries, LoadLanguageEntries(code, folder).List());
}

}  // namespace vx
