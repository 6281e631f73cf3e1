// SPDX-License-Identifier: MIT
// command_line.cpp - reading a vorlandix-cli command line into its command, options and operands.
#include "cli/command_line.h"

#include <getopt.h>

#include <algorithm>
#include <cstring>
#include <ostream>
#include <utility>

namespace vx::cli {

// True if the option was given at least once, whatever its value.
bool ParsedArgs::Has(std::string_view longName) const {
  return std::any_of(given_.begin(), given_.end(), [&](const auto& g) { return g.first == longName; });
}

// The last given value wins, because the search runs from the back: "--x a --x b" gives "b".
// Returns nullptr if the option was never given. The pointer points into this object.
const std::string* ParsedArgs::Value(std::string_view longName) const {
  for (auto it = given_.rbegin(); it != given_.rend(); ++it)
    if (it->first == longName) return &it->second;
  return nullptr;
}

namespace {

// getopt_long returns these values for long options. Help gets 1, and each command option gets
// 1000 plus its index, above any character a short option can be, so the two kinds never collide.
constexpr int kHelpValue = 1;
constexpr int kFirstOptionValue = 1000;

// Only options that take no value are matched.
const OptionDefinition* FindFlag(const CommandDefinition& command, std::string_view longName) {
  for (const OptionDefinition& o : command.options)
    if (o.valueName == nullptr && longName == o.longName) return &o;
  return nullptr;
}

}  // namespace

ParsedArgs ParseCommandLine(const CommandDefinition& command, const Args& args) {
  std::vector<option> longOptions;
  // Because of the leading ':', getopt returns ':' for a missing value, where it would otherwise
  // return '?'.
  std::string shortOptions = ":h";  // ':' first: a missing value is told apart
  for (size_t i = 0; i < command.options.size(); ++i) {
    const OptionDefinition& o = command.options[i];
    longOptions.push_back({o.longName, o.valueName != nullptr ? required_argument : no_argument, nullptr,
                           kFirstOptionValue + static_cast<int>(i)});
    if (o.shortName != 0) {
      shortOptions += o.shortName;
      if (o.valueName != nullptr) shortOptions += ':';
    }
  }
  longOptions.push_back({"help", no_argument, nullptr, kHelpValue});
  // getopt_long needs an all-zero entry to end its table.
  longOptions.push_back({nullptr, 0, nullptr, 0});

  // getopt_long permutes its argv, so it gets copies.
  std::string program = std::string("vorlandix-cli ") + command.name;
  std::vector<std::string> copies(args.begin(), args.end());
  // getopt skips argv[0], so the program name fills it; argc does not count the trailing nullptr.
  std::vector<char*> argv{program.data()};
  for (std::string& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);
  const int argc = static_cast<int>(argv.size()) - 1;

  ParsedArgs parsed;
  optind = 0;  // GNU: start afresh, the last parse forgotten
  opterr = 0;  // the messages are ours
  for (;;) {
    int longIndex = -1;
    const int c = getopt_long(argc, argv.data(), shortOptions.c_str(), longOptions.data(), &longIndex);
    if (c == -1) break;
    // The argument just read, at optind-1, but never index 0, the program name.
    const std::string offending = argv[std::max(optind - 1, 1)];
    if (c == '?') {
      // A short option that is unknown sets optopt to its letter. A long option given a value it
      // does not take can set optopt to its 1000-based value, which is why the check keeps below
      // kFirstOptionValue and away from "--" forms.
      if (optopt != 0 && optopt < kFirstOptionValue && offending.rfind("--", 0) != 0)
        throw UsageError("unknown option " + Quoted(std::string("-") + static_cast<char>(optopt)));
      const std::string name = offending.substr(0, offending.find('='));
      // "--force=yes" for a flag gives "option '--force' takes no value" rather than "unknown
      // option".
      if (offending.find('=') != std::string::npos && FindFlag(command, name.substr(2)) != nullptr)
        throw UsageError("option " + Quoted(name) + " takes no value");
      throw UsageError("unknown option " + Quoted(name));
    }
    if (c == ':')
      throw UsageError("option " + Quoted(offending.substr(0, offending.find('='))) + " needs a value");
    if (c == 'h' || c == kHelpValue) {
      parsed.helpAsked_ = true;
      continue;
    }
    const OptionDefinition* o = nullptr;
    if (c >= kFirstOptionValue) {
      // A long option's value leads straight back to its index.
      o = &command.options[static_cast<size_t>(c - kFirstOptionValue)];
    } else {
      for (const OptionDefinition& candidate : command.options)
        if (candidate.shortName == c) o = &candidate;
    }
    if (o == nullptr) throw UsageError("unknown option " + Quoted(offending));
    // A flag is stored with an empty value.
    parsed.given_.emplace_back(o->longName, optarg != nullptr ? optarg : "");
  }
  // getopt has moved the operands to the end, so they start at optind.
  for (int i = optind; i < argc; ++i) parsed.operands_.emplace_back(argv[static_cast<size_t>(i)]);
  return parsed;
}

void PrintCommandHelp(const CommandDefinition& command, std::ostream& out) {
  out << "Usage: vorlandix-cli " << command.name << " [OPTION...]";
  if (*command.operands != '\0') out << ' ' << command.operands;
  out << "\n" << command.summary << "\n";
  if (*command.details != '\0') out << "\n" << command.details << "\n";
  out << "\nOptions:\n";
  std::vector<std::pair<std::string, std::string>> rows;
  for (const OptionDefinition& o : command.options) {
    std::string left = o.shortName != 0 ? std::string("  -") + o.shortName + ", " : std::string("      ");
    left += std::string("--") + o.longName;
    if (o.valueName != nullptr) left += std::string("=") + o.valueName;
    rows.emplace_back(left, o.help);
  }
  rows.emplace_back("  -h, --help", "show this help");
  // The left column is padded to the widest entry plus two. With "  -f, --force" (13 characters)
  // and "  -h, --help" (12), every help text starts at column 15.
  size_t width = 0;
  for (const auto& r : rows) width = std::max(width, r.first.size());
  for (const auto& [left, help] : rows) {
    out << left << std::string(width + 2 - left.size(), ' ');
    // A help text may run over several lines, each indented under the first.
    std::string_view text = help;
    for (size_t nl; (nl = text.find('\n')) != std::string_view::npos; text.remove_prefix(nl + 1))
      out << text.substr(0, nl) << "\n" << std::string(width + 2, ' ');
    out << text << "\n";
  }
  out << "\nExample:\n" << command.example;
}

}  // namespace vx::cli
