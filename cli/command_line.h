// SPDX-License-Identifier: MIT
// command_line.h - how vorlandix-cli reads its command lines.
//
// Each command declares itself once, in a CommandDefinition beside its
// handler: name, operands, options with their help, an example. The parser
// (GNU getopt_long underneath) and the help texts are made from that one
// table, so the two cannot drift apart. Every command takes -h/--help; options may
// be written --opt=value or --opt value, come before or after the operands,
// and "--" ends them.
#pragma once

#include <iosfwd>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/commands.h"

namespace vx::cli {

struct OptionDefinition {
  const char* longName;   // "key" for --key
  char shortName;         // 'f' for -f; 0 for none
  const char* valueName;  // "K" for --key=K; nullptr for an option without a value
  const char* help;
};

class ParsedArgs;

struct CommandDefinition {
  const char* name;
  const char* operands;  // "IN OUT", "[NUMBER...]"
  const char* summary;   // one line
  const char* details;   // further lines of the help, or ""
  std::vector<OptionDefinition> options;
  const char* example;  // one or more command lines
  int (*run)(const ParsedArgs& args, Streams& io);
};

class ParsedArgs {
 public:
  bool Has(std::string_view longName) const;
  // The last value given for the option, or nullptr.
  const std::string* Value(std::string_view longName) const;
  const std::vector<std::string>& Operands() const { return operands_; }
  // Whether -h or --help was given.
  bool HelpAsked() const { return helpAsked_; }

 private:
  friend ParsedArgs ParseCommandLine(const CommandDefinition& command, const Args& args);
  std::vector<std::pair<std::string, std::string>> given_;  // long name, value
  std::vector<std::string> operands_;
  bool helpAsked_ = false;
};

// Raises UsageError naming the argument that is wrong.
ParsedArgs ParseCommandLine(const CommandDefinition& command, const Args& args);

// "Usage: vorlandix-cli NAME [OPTION...] OPERANDS", the summary, the
// options and the example.
void PrintCommandHelp(const CommandDefinition& command, std::ostream& out);

}  // namespace vx::cli
