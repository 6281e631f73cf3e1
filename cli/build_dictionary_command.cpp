// build_dictionary_command.cpp - "vorlandix-cli build-dictionary [IN [OUT]]":
// packs a word list into a dictionary file, as the main window's hidden
// builder does (defaults engl2.txt and engl2res.txt in the current folder).
#include <iostream>

#include "cli/commands.h"
#include "dictionary/dictionary_store.h"

namespace vx::cli {

int RunBuildDictionaryCommand(const Args& args, Streams& io) {
  for (const std::string& arg : args) {
    if (arg.size() > 1 && arg[0] == '-') throw UsageError("unknown option " + Quoted(arg));
  }
  if (args.size() > 2) throw UsageError("unexpected argument " + Quoted(args[2]));
  const std::string input = args.size() > 0 ? args[0] : "engl2.txt";
  const std::string output = args.size() > 1 ? args[1] : "engl2res.txt";
  BuildDictionaryFile(input, output);
  io.err << "Dictionary written to " << output << "\n";
  return 0;
}

}  // namespace vx::cli
