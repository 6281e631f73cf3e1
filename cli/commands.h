// commands.h - the subcommands of vorlandix-cli.
//
// Each command takes the arguments after its name and the three standard
// streams, and returns the process exit code: 0 done, 1 the work failed,
// 2 a wrong call (raise UsageError for that; main prints it with the usage).
// Terminal text is UTF-8; the core sees Windows-1250.
#pragma once

#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

namespace vx::cli {

using Args = std::vector<std::string>;

struct Streams {
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
  bool errIsTerminal = false;  // progress bars only go to a terminal
};

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

int RunWordCommand(const Args& args, Streams& io);
int RunSearchCommand(const Args& args, Streams& io);
int RunPackCommand(const Args& args, Streams& io);
int RunUnpackCommand(const Args& args, Streams& io);
int RunDictionaryCommand(const Args& args, Streams& io);
int RunBuildDictionaryCommand(const Args& args, Streams& io);
int RunPhrasesCommand(const Args& args, Streams& io);
int RunRankCommand(const Args& args, Streams& io);

// Runs the whole tool as main does; the tests call it directly.
int RunCli(const Args& argv, Streams& io);

}  // namespace vx::cli
