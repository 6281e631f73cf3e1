// SPDX-License-Identifier: MIT
// corpus_files.h - the seed corpus of a fuzz target, for the tests that
// replay it: each file's name and bytes, in name order.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace vx::testing {

// The files of tests/data/FOLDER/corpus.
inline std::vector<std::pair<std::string, std::string>> CorpusFiles(const std::string& folder) {
  namespace fs = std::filesystem;
  std::vector<fs::path> paths;
  for (const auto& e : fs::directory_iterator(fs::path(VORLANDIX_TEST_DATA) / folder / "corpus"))
    if (e.is_regular_file()) paths.push_back(e.path());
  std::sort(paths.begin(), paths.end());
  std::vector<std::pair<std::string, std::string>> files;
  for (const fs::path& path : paths) {
    std::ifstream in(path, std::ios::binary);
    files.emplace_back(path.filename().string(), std::string{std::istreambuf_iterator<char>(in), {}});
  }
  return files;
}

}  // namespace vx::testing
