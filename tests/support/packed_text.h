// SPDX-License-Identifier: MIT
// packed_text.h - any text packed as the builder packs a dictionary, the
// builder's own checks of a word list left out: for files the builder would
// refuse to make, as a damaged or hostile one is.
#pragma once

#include <string>

#include "compress/stream_packer.h"
#include "dictionary/dictionary_keys.h"
#include "dictionary/dictionary_store.h"
#include "platform/streams.h"

namespace vx::testing_support {

inline std::string PackedDictionaryText(std::string text) {
  text.append((4 - text.size() % 4) % 4, '\0');
  TMemoryStream plain;
  plain.WriteBuffer(text.data(), static_cast<int64_t>(text.size()));
  TMemoryStream scrambled;
  ScrambleWords(plain, scrambled);
  scrambled.SetPosition(0);
  TMemoryStream packed;
  TStreamPacker packer;
  packer.Key = DictionaryKey;
  packer.StrictChecks = true;
  packer.CompressStream(packed, scrambled, CompressionMethod::LH5);
  return std::string(reinterpret_cast<const char*>(packed.Memory()), static_cast<size_t>(packed.Size()));
}

}  // namespace vx::testing_support
