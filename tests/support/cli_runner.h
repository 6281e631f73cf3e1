// SPDX-License-Identifier: MIT
// cli_runner.h - runs vorlandix-cli in-process with string streams.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli/commands.h"

namespace vx::cli::testing {

struct CliRun {
  int code;
  std::string out;
  std::string err;
};

// Which standard streams the run takes for a terminal.
struct Terminals {
  bool err = false;
  bool out = false;
};

inline CliRun RunTool(const Args& args, const std::string& input = "", Terminals terminals = {}) {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  Streams io{in, out, err, terminals.err, terminals.out, nullptr};
  const int code = RunCli(args, io);
  return {code, out.str(), err.str()};
}

// The lines of a command's output.
inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace vx::cli::testing
