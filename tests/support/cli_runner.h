// cli_runner.h - runs vorlandix-cli in-process with string streams.
#pragma once

#include <sstream>
#include <string>

#include "cli/commands.h"

namespace vx::cli::testing {

struct CliRun {
  int code;
  std::string out;
  std::string err;
};

inline CliRun RunTool(const Args& args, const std::string& input = "") {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  Streams io{in, out, err};
  const int code = RunCli(args, io);
  return {code, out.str(), err.str()};
}

}  // namespace vx::cli::testing
