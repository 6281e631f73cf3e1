// SPDX-License-Identifier: MIT
// settings_inputs.h - what the settings fuzz target and its corpus replay
// test share: one input taken as the text of the window program's settings
// file, whose language value chooses the dictionary to start with.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "dictionary/remembered_language.h"

namespace vx::fuzz {

// The value found is a piece of one line of the text: never a line end,
// never longer than the text. Returns false on a finding.
inline bool ReadSettingsOnce(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string code = LanguageOfSettingsText(text);
  if (code.size() > text.size()) return false;
  if (code.find_first_of("\r\n") != std::string::npos) return false;
  return code.empty() || text.find(code) != std::string_view::npos;
}

}  // namespace vx::fuzz
