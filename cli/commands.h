// SPDX-License-Identifier: MIT
// commands.h - the subcommands of vorlandix-cli.
//
// Each command takes its parsed arguments and the three standard streams,
// and returns the process exit code: 0 done, 1 the work failed, 2 a wrong
// call (raise UsageError for that; it is printed with a pointer to --help).
// Terminal text is UTF-8; the core sees Windows-1250.
#pragma once

#include <functional>
#include <iosfwd>
#include <istream>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vx::cli {

using Args = std::vector<std::string>;

struct Streams {
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
  bool errIsTerminal = false;  // progress bars only go to a terminal
  bool outIsTerminal = false;  // packed data does not go to one unasked
  // The system's error number of a failed write to out; 0 when unknown.
  std::function<int()> outError;
};

class UsageError : public std::runtime_error {
 public:
  explicit UsageError(const std::string& message) : std::runtime_error(message), message_(message) {}
  // The whole message: what() stops at a NUL byte that a quoted input holds.
  const std::string& Message() const { return message_; }

 private:
  std::string message_;
};

// Standard output could not be written (a full disk, a closed pipe).
class OutputError : public std::runtime_error {
 public:
  OutputError() : std::runtime_error("cannot write to standard output") {}
};

// Raises OutputError once a write to io.out has failed.
void CheckOutput(Streams& io);

// An argument for a message: quoted, and cut to a readable length.
std::string Quoted(std::string_view argument);

// Text for the terminal: control characters (C0, DEL and C1) and every byte
// that is not UTF-8 written as \xNN (ESC as \x1b), so that no name, damaged
// header or forged catalogue reaches the terminal raw.
std::string Escaped(std::string_view text);

// The UTF-8 byte-order mark, which some editors put before a file's text.
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// Hands each line of standard input to take, one item a line: blank lines
// are skipped, as are the CR of a CR LF line end and a byte-order mark
// before the first line. A line longer than any
// number is written with is refused as it is read, without being held. A line that take refuses
// with UsageError is reported with its line number and the run goes on.
// Returns 1 when a line was refused, else 0.
int ForEachInputLine(Streams& io, const char* command,
                     const std::function<void(const std::string& line)>& take);

// The commands, each declared with its options in its own file.
struct CommandDefinition;
extern const CommandDefinition kWordCommand;
extern const CommandDefinition kDialCommand;
extern const CommandDefinition kSearchCommand;
extern const CommandDefinition kDictionaryCommand;
extern const CommandDefinition kBuildDictionaryCommand;
extern const CommandDefinition kPackCommand;
extern const CommandDefinition kUnpackCommand;
extern const CommandDefinition kPhrasesCommand;
extern const CommandDefinition kRankCommand;
extern const CommandDefinition kLanguagesCommand;

// Runs the whole tool as main does; the tests call it directly.
int RunCli(const Args& argv, Streams& io);

}  // namespace vx::cli
