// SPDX-License-Identifier: MIT
// build_dictionary_command.cpp - "vorlandix-cli build-dictionary [IN [OUT]]":
// packs a word list into a dictionary file, as the main window's hidden
// builder does (defaults engl2.txt and engl2res.txt in the current folder).
#include <iostream>
#include <string>

#include "cli/command_line.h"
#include "cli/commands.h"
#include "dictionary/dictionary_store.h"

namespace vx::cli {

namespace {

int Run(const ParsedArgs& args, Streams& io) {
  const Args& operands = args.Operands();
  if (operands.size() > 2) throw UsageError("unexpected argument " + Quoted(operands[2]));
  const std::string input = operands.size() > 0 ? operands[0] : "engl2.txt";
  const std::string output = operands.size() > 1 ? operands[1] : "engl2res.txt";
  BuildDictionaryFile(input, output, args.Has("force"), " (use -f to replace it)");
  io.err << "Dictionary written to " << Escaped(output) << "\n";
  return 0;
}

}  // namespace

const CommandDefinition kBuildDictionaryCommand = {
    "build-dictionary",
    "[IN [OUT]]",
    "Pack a word list into a dictionary file (default engl2.txt and engl2res.txt).",
    "IN is Windows-1250 text, one word a line after a header line; a NUL byte in\n"
    "it is refused. OUT is written beside its name and put in place only when the\n"
    "work succeeded; an existing OUT is replaced only with -f, and never by IN.",
    {{"force", 'f', nullptr, "replace an existing OUT"}},
    "  vorlandix-cli build-dictionary words.txt words.vx\n",
    Run,
};

}  // namespace vx::cli
