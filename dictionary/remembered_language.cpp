// SPDX-License-Identifier: MIT
// remembered_language.cpp - reading the language kept in the settings file.
#include "dictionary/remembered_language.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace vx {

namespace {

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

}  // namespace

SettingsFileState InspectSettingsFile(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return SettingsFileState::kAbsent;
  return S_ISREG(info.st_mode) && info.st_size <= kMostSettingsBytes ? SettingsFileState::kUsable
                                                                     : SettingsFileState::kRefused;
}

std::string LanguageOfSettingsText(std::string_view text) {
  std::string_view found;
  bool general = true;  // keys before any section are General's
  while (!text.empty()) {
    const size_t end = text.find_first_of("\r\n");
    const std::string_view line = Trimmed(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.starts_with('[')) {
      general = line == "[General]";
      continue;
    }
    const size_t equals = line.find('=');
    if (!general || equals == std::string_view::npos || Trimmed(line.substr(0, equals)) != "language")
      continue;
    found = Trimmed(line.substr(equals + 1));
    if (found.size() >= 2 && found.front() == '"' && found.back() == '"')
      found = found.substr(1, found.size() - 2);
  }
  return std::string(found);
}

std::string RememberedLanguageIn(const std::string& path) {
  // Opened without waiting, and checked once open: the file looked at and
  // the file read are one.
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return {};
  std::string text;
  struct stat info {};
  if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= kMostSettingsBytes) {
    text.resize(static_cast<size_t>(kMostSettingsBytes) + 1);
    size_t done = 0;
    for (;;) {
      const ssize_t n = read(fd, text.data() + done, text.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      done += static_cast<size_t>(n);
      if (done == text.size()) break;
    }
    // A file that grew past the bound since it was looked at is refused.
    text.resize(done > static_cast<size_t>(kMostSettingsBytes) ? 0 : done);
  }
  close(fd);
  return LanguageOfSettingsText(text);
}

}  // namespace vx
