// SPDX-License-Identifier: MIT
// program_folder.cpp - the running program's folder, from /proc/self/exe.
#include "platform/program_folder.h"

#include <unistd.h>

#include <vector>

namespace vx {

// Reads the /proc/self/exe link into a buffer that doubles until the link fits, since readlink
// cuts a longer path short without saying so; /usr/bin/tool gives /usr/bin, and /tool gives an
// empty string.
std::string ProgramFolder() {
  std::vector<char> path(4096);
  for (;;) {
    const ssize_t n = readlink("/proc/self/exe", path.data(), path.size());
    if (n < 0) return {};
    if (static_cast<size_t>(n) < path.size()) {
      std::string file(path.data(), static_cast<size_t>(n));
      const size_t slash = file.rfind('/');
      return slash == std::string::npos ? std::string() : file.substr(0, slash);
    }
    path.resize(path.size() * 2);
  }
}

}  // namespace vx
