// SPDX-License-Identifier: MIT
// pack_dictionary_tool.cpp - the build step that packs the word list for
// embedding: vorlandix-pack-dictionary IN OUT.
#include <cstdio>
#include <exception>

#include "dictionary/dictionary_store.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: vorlandix-pack-dictionary WORD-LIST PACKED-FILE\n");
    return 2;
  }
  try {
    vx::BuildDictionaryFile(argv[1], argv[2]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vorlandix-pack-dictionary: %s\n", e.what());
    return 1;
  }
  return 0;
}
