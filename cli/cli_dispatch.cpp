// SPDX-License-Identifier: MIT
// cli_dispatch.cpp - vorlandix-cli's top level: the tool's own options,
// choosing the command, and turning errors into messages and exit codes.
#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <exception>
#include <functional>
#include <iostream>
#include <string>
#include <string_view>

#include "cli/command_line.h"
#include "cli/commands.h"
#include "platform/codepage.h"
#include "platform/exceptions.h"
#include "vorlandix_version.h"

namespace vx::cli {

namespace {

const CommandDefinition* const kCommands[] = {
    &kWordCommand,    &kDialCommand,      &kSearchCommand,          &kDictionaryCommand,
    &kPhrasesCommand, &kRankCommand,      &kBuildDictionaryCommand, &kPackCommand,
    &kUnpackCommand,  &kLanguagesCommand,
};

void PrintUsage(std::ostream& out) {
  out << "Usage: vorlandix-cli [OPTION] COMMAND [ARGS...]\n"
         "Turn words into telephone keypad digits and numbers into words; pack files.\n"
         "\n"
         "Commands:\n";
  for (const CommandDefinition* command : kCommands) {
    const std::string name = command->name;
    out << "  " << name << std::string(name.size() < 18 ? 18 - name.size() : 1, ' ') << command->summary
        << "\n";
  }
  out << "\n"
         "Options:\n"
         "  -h, --help        show this help; 'vorlandix-cli COMMAND --help' shows a command's\n"
         "  -V, --version     show the version\n"
         "  --language CODE   before a command: its dictionary (see 'vorlandix-cli languages')\n"
         "\n"
         "A wrong call exits with 2, a failed run with 1.\n";
}

// Flushes standard output and tells how a failed write went.
int ReportOutputFailure(const char* command, Streams& io) {
  const int error = io.outError ? io.outError() : 0;
  // A reader that went away (such as head) is no failure to report.
  if (error != EPIPE) {
    io.err << "vorlandix-cli";
    if (command != nullptr) io.err << " " << command;
    io.err << ": " << OutputError().what();
    if (error != 0) io.err << ": " << SystemErrorText(error);
    io.err << "\n";
  }
  return 1;
}

int Finish(Streams& io, const char* command, int code) {
  io.out.flush();
  return io.out ? code : ReportOutputFailure(command, io);
}

int RunCommand(const CommandDefinition& command, const Args& args, Streams& io) {
  try {
    const ParsedArgs parsed = ParseCommandLine(command, args);
    if (parsed.HelpAsked()) {
      PrintCommandHelp(command, io.out);
      return Finish(io, command.name, 0);
    }
    return Finish(io, command.name, command.run(parsed, io));
  } catch (const UsageError& e) {
    io.err << "vorlandix-cli " << command.name << ": " << Escaped(e.Message()) << "\n"
           << "Try 'vorlandix-cli " << command.name << " --help'.\n";
    return 2;
  } catch (const OutputError&) {
    return ReportOutputFailure(command.name, io);
  } catch (const std::exception& e) {
    io.err << "vorlandix-cli " << command.name << ": " << Escaped(e.what()) << "\n";
    return 1;
  }
}

}  // namespace

void CheckOutput(Streams& io) {
  if (!io.out) throw OutputError();
}

std::string Quoted(std::string_view argument) {
  constexpr size_t kMostShown = 60;
  if (argument.size() <= kMostShown) return "'" + std::string(argument) + "'";
  size_t cut = kMostShown;
  // Never inside a UTF-8 sequence.
  while (cut > 0 && (static_cast<unsigned char>(argument[cut]) & 0xC0) == 0x80) --cut;
  return "'" + std::string(argument.substr(0, cut)) + "...' (" + std::to_string(argument.size()) + " bytes)";
}

std::string Escaped(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  const auto escape = [&](unsigned char byte) {
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 15];
  };
  for (size_t i = 0; i < text.size();) {
    char32_t cp = 0;
    const size_t length = Utf8SequenceAt(text, i, cp);
    // Control characters, C1's among them (U+009B starts a terminal's
    // commands too), and every byte that is no UTF-8.
    if (length == 0 || cp < 0x20 || (cp >= 0x7F && cp < 0xA0)) {
      const size_t bytes = std::max<size_t>(length, 1);
      for (size_t k = 0; k < bytes; ++k) escape(static_cast<unsigned char>(text[i + k]));
      i += bytes;
      continue;
    }
    // Characters that show nothing or move the text (a byte-order mark,
    // zero-width spaces and joiners, direction marks and overrides, line
    // and paragraph separators): said by their code point.
    if (cp == 0xFEFF || (cp >= 0x200B && cp <= 0x200F) || (cp >= 0x2028 && cp <= 0x202E) ||
        (cp >= 0x2060 && cp <= 0x2069)) {
      out += "\\u";
      for (int shift = 12; shift >= 0; shift -= 4) out += "0123456789ABCDEF"[(cp >> shift) & 15];
      i += length;
      continue;
    }
    out.append(text.substr(i, length));
    i += length;
  }
  return out;
}

namespace {

// A line of input is one number or written number: far shorter than this.
// A longer one is refused as it is read, never held whole.
constexpr size_t kMostInputLine = 1024;

// The next line of in, without its line end, into line. A line longer than
// kMostInputLine is read to its end and dropped, with tooLong set. False at
// the end of the input.
bool ReadBoundedLine(std::istream& in, std::string& line, bool& tooLong) {
  line.clear();
  tooLong = false;
  std::streambuf* buffer = in.rdbuf();
  if (buffer == nullptr) return false;
  bool any = false;
  for (;;) {
    const int c = buffer->sbumpc();
    if (c == std::char_traits<char>::eof()) {
      in.setstate(std::ios::eofbit);
      return any;
    }
    any = true;
    if (c == '\n') return true;
    if (tooLong) continue;
    if (line.size() == kMostInputLine) {
      tooLong = true;
      line.clear();
      continue;
    }
    line += static_cast<char>(c);
  }
}

}  // namespace

int ForEachInputLine(Streams& io, const char* command,
                     const std::function<void(const std::string& line)>& take) {
  std::string line;
  size_t lineNumber = 0;
  bool anyBad = false;
  bool tooLong = false;
  while (ReadBoundedLine(io.in, line, tooLong)) {
    ++lineNumber;
    if (tooLong) {
      io.err << "vorlandix-cli " << command << ": line " << lineNumber << ": longer than " << kMostInputLine
             << " bytes, more than any number is written with\n";
      anyBad = true;
      continue;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // The byte-order mark a Windows editor puts before a file's first line.
    if (lineNumber == 1 && line.starts_with(kUtf8ByteOrderMark)) line.erase(0, kUtf8ByteOrderMark.size());
    if (line.find_first_not_of(' ') == std::string::npos) continue;
    try {
      take(line);
    } catch (const UsageError& e) {
      io.err << "vorlandix-cli " << command << ": line " << lineNumber << ": " << Escaped(e.Message())
             << "\n";
      anyBad = true;
    }
  }
  return anyBad ? 1 : 0;
}

int RunCli(const Args& argv, Streams& io) {
  if (argv.empty()) {
    PrintUsage(io.err);
    return 2;
  }
  const std::string& first = argv[0];
  if (first == "--help" || first == "-h") {
    PrintUsage(io.out);
    return Finish(io, nullptr, 0);
  }
  if (first == "--version" || first == "-V") {
    io.out << "vorlandix-cli " << VORLANDIX_VERSION << "\n";
    return Finish(io, nullptr, 0);
  }
  // "--language CODE COMMAND ..." is "COMMAND --language CODE ...". Given
  // more than once, the last one wins, as with any option of a command.
  Args leading;
  size_t at = 0;
  while (at < argv.size() && (argv[at] == "--language" || argv[at].rfind("--language=", 0) == 0)) {
    const size_t taken = argv[at] == "--language" ? 2 : 1;
    if (at + taken > argv.size()) break;
    leading.insert(leading.end(), argv.begin() + static_cast<std::ptrdiff_t>(at),
                   argv.begin() + static_cast<std::ptrdiff_t>(at + taken));
    at += taken;
  }
  if (at > 0 || argv[0] == "--language") {
    if (at >= argv.size() || argv[at] == "--language") {
      io.err << "vorlandix-cli: --language needs a CODE and then a COMMAND\nTry 'vorlandix-cli --help'.\n";
      return 2;
    }
    Args moved{argv[at]};
    moved.insert(moved.end(), leading.begin(), leading.end());
    moved.insert(moved.end(), argv.begin() + static_cast<std::ptrdiff_t>(at) + 1, argv.end());
    return RunCli(moved, io);
  }
  // "help COMMAND" is "COMMAND --help".
  if (first == "help") return argv.size() > 1 ? RunCli({argv[1], "--help"}, io) : RunCli({"--help"}, io);
  for (const CommandDefinition* command : kCommands)
    if (first == command->name) return RunCommand(*command, Args(argv.begin() + 1, argv.end()), io);
  io.err << "vorlandix-cli: unknown " << (first.rfind('-', 0) == 0 ? "option " : "command ")
         << Escaped(Quoted(first)) << "\nTry 'vorlandix-cli --help'.\n";
  return 2;
}

}  // namespace vx::cli
