// SPDX-License-Identifier: MIT
// languages_command.cpp - "vorlandix-cli languages": the installed
// dictionaries, and the --language option's choice among them.
#include <iostream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/dictionary_options.h"
#include "dictionary/language_dictionaries.h"
#include "platform/codepage.h"
#include "platform/string_list.h"

namespace vx::cli {

DictionarySource LanguageSource(const std::string& code) {
  if (FindLanguage(code) == nullptr) throw UsageError(UnknownLanguageError(code).what());
  // English is the dictionary carried in the program, with its common words.
  if (code == BuiltInLanguage().code) return {};
  return {DictionarySource::Kind::Language, code};
}

namespace {

int Run(const ParsedArgs& args, Streams& io) {
  if (!args.Operands().empty()) throw UsageError("unexpected argument " + Quoted(args.Operands()[0]));
  std::vector<std::string> problems;
  for (LanguageDictionary& dictionary : InstalledDictionaries()) {
    if (dictionary.fileName.empty()) {
      // The embedded list is small: its count is had by loading it.
      TStringList entries;
      LoadLanguageDictionary(dictionary, entries);
      dictionary.entries = entries.Count();
    }
    // Each file is unpacked (and dropped) to be sure it loads: a file whose
    // header looks right may still be cut short or damaged inside.
    const std::string problem = VerifyLanguageDictionary(dictionary);
    // The catalogue's figures and the folder's name come from outside the
    // program: they reach the terminal escaped, as every message does.
    io.out << dictionary.code << '\t' << Cp1250ToUtf8(dictionary.ownName) << '\t'
           << (dictionary.entries >= 0 && problem.empty() ? std::to_string(dictionary.entries)
                                                          : std::string("?"))
           << '\t' << (dictionary.source.empty() ? std::string("?") : Escaped(dictionary.source));
    if (!dictionary.form.empty()) io.out << " (" << Escaped(dictionary.form) << ")";
    io.out << '\t' << (dictionary.fileName.empty() ? std::string("built in") : Escaped(dictionary.fileName));
    if (!problem.empty()) {
      io.out << "\tunusable";
      problems.push_back(problem);
    }
    io.out << '\n';
  }
  if (problems.empty()) return 0;
  io.out.flush();
  for (const std::string& problem : problems)
    io.err << "vorlandix-cli languages: " << Escaped(problem) << "\n";
  return 1;
}

}  // namespace

const CommandDefinition kLanguagesCommand = {
    "languages",
    "",
    "List the installed dictionaries: code, name, entries, source, file.",
    "One dictionary a line, its fields separated by tabs. The code is what\n"
    "--language takes in the search, dictionary, phrases and rank commands.\n"
    "Each file is checked as loading it would check it; one that cannot be used\n"
    "(not a regular file, empty, cut short, damaged) ends its line with a sixth\n"
    "field, \"unusable\", shows its entries as ?, is named with the reason on\n"
    "standard error, and the run exits with 1.",
    {},
    "  vorlandix-cli languages\n",
    Run,
};

}  // namespace vx::cli
