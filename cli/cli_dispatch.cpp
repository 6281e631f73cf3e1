// cli_dispatch.cpp - dispatch of vorlandix-cli's subcommands.
#include <cerrno>
#include <iostream>

#include "cli/commands.h"
#include "platform/exceptions.h"

namespace vx::cli {

namespace {

constexpr const char* kUsage =
    "Usage: vorlandix-cli COMMAND [ARGS]\n"
    "\n"
    "Commands:\n"
    "  word [WORD...]              print the keypad digits of each word (or of each\n"
    "                              line of standard input); an empty line when a word\n"
    "                              has a character without a key\n"
    "  search [--word-list FILE | --packed FILE] [NUMBER...]\n"
    "                              list the dictionary words and pronounceable letter\n"
    "                              combinations of each number; the count goes to\n"
    "                              standard error\n"
    "  dictionary [--word-list FILE | --packed FILE] [--lengths 2,3,...]\n"
    "                              list the dictionary: word, tab, keypad digits\n"
    "  build-dictionary [IN [OUT]] pack a word list into a dictionary file\n"
    "                              (default engl2.txt and engl2res.txt)\n"
    "  pack [-f] [--method non|lh5] [--key K] IN OUT\n"
    "  unpack [-f] [--key K] IN OUT\n"
    "                              pack or unpack a file (\"-\" for standard input or\n"
    "                              output); an existing OUT is only replaced with -f\n"
    "                              (--force), and pack writes to a terminal only with -f.\n"
    "                              K is a signed 32-bit number, decimal or 0x hex. A key\n"
    "                              hides the data, it does not protect it: the checksum\n"
    "                              cannot tell every wrong key from the right one\n"
    "  --help                      show this text\n";

struct Command {
  const char* name;
  int (*run)(const Args&, Streams&);
};

constexpr Command kCommands[] = {
    {"word", RunWordCommand},
    {"search", RunSearchCommand},
    {"dictionary", RunDictionaryCommand},
    {"build-dictionary", RunBuildDictionaryCommand},
    {"pack", RunPackCommand},
    {"unpack", RunUnpackCommand},
};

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

int RunCli(const Args& argv, Streams& io) {
  if (argv.empty()) {
    io.err << kUsage;
    return 2;
  }
  if (argv[0] == "--help" || argv[0] == "-h" || argv[0] == "help") {
    io.out << kUsage;
    io.out.flush();
    return io.out ? 0 : 1;
  }
  for (const Command& command : kCommands) {
    if (argv[0] != command.name) continue;
    try {
      const int code = command.run(Args(argv.begin() + 1, argv.end()), io);
      io.out.flush();
      CheckOutput(io);
      return code;
    } catch (const UsageError& e) {
      io.err << "vorlandix-cli " << command.name << ": " << e.what() << "\n"
             << "Try 'vorlandix-cli --help'.\n";
      return 2;
    } catch (const OutputError& e) {
      const int error = io.outError ? io.outError() : 0;
      // A reader that went away (such as head) is no failure to report.
      if (error != EPIPE) {
        io.err << "vorlandix-cli " << command.name << ": " << e.what();
        if (error != 0) io.err << ": " << SystemErrorText(error);
        io.err << "\n";
      }
      return 1;
    } catch (const std::exception& e) {
      io.err << "vorlandix-cli " << command.name << ": " << e.what() << "\n";
      return 1;
    }
  }
  io.err << "vorlandix-cli: unknown command " << Quoted(argv[0]) << "\n\n" << kUsage;
  return 2;
}

}  // namespace vx::cli
