// SPDX-License-Identifier: MIT
// remembered_language.h - the language kept in the user's settings file
// between runs of the window program.
//
// The file is an INI file the program writes through Qt's settings
// ("[General]" then "language=CODE"). It is the user's to edit, and may be
// anything: it is read only when it is a regular file of at most
// kMostSettingsBytes, opened without waiting (a FIFO would hold the start
// until something wrote to it). What its value names is for the caller to
// judge.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vx {

// Far more than the few lines the program writes: a larger file is none of
// its own, and reading it whole would cost the start its time and memory.
inline constexpr int64_t kMostSettingsBytes = 64 * 1024;

// What the settings file at path is to the program.
enum class SettingsFileState : uint8_t {
  kAbsent,   // not there (made when a choice is written)
  kUsable,   // a regular file of at most kMostSettingsBytes
  kRefused,  // anything else: neither read nor written
};
SettingsFileState InspectSettingsFile(const std::string& path);

// The language code of the text of a settings file: the value of the last
// "language" key of its [General] section (or of no section), spaces around
// it and quotes dropped; "" when there is none.
std::string LanguageOfSettingsText(std::string_view text);

// The remembered language's code from the file at path; "" when the file is
// absent, refused, unreadable or has none.
std::string RememberedLanguageIn(const std::string& path);

}  // namespace vx
