// SPDX-License-Identifier: MIT
// languages_command.cpp - "vorlandix-cli languages": the installed
// dictionaries, and the --language option's choice among them.
#include <iostream>
#include <string>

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
  for (LanguageDictionary& dictionary : InstalledDictionaries()) {
    if (dictionary.fileName.empty()) {
      // The embedded list is small: its count is had by loading it.
      TStringList entries;
      LoadLanguageDictionary(dictionary, entries);
      dictionary.entries = entries.Count() - 1;
    }
    io.out << dictionary.code << '\t' << Cp1250ToUtf8(dictionary.ownName) << '\t'
           << (dictionary.entries >= 0 ? std::to_string(dictionary.entries) : std::string("?")) << '\t'
           << (dictionary.source.empty() ? std::string("?") : dictionary.source);
    if (!dictionary.form.empty()) io.out << " (" << dictionary.form << ")";
    io.out << '\t' << (dictionary.fileName.empty() ? std::string("built in") : dictionary.fileName) << '\n';
  }
  return 0;
}

}  // namespace

const CommandDefinition kLanguagesCommand = {
    "languages",
    "",
    "List the installed dictionaries: code, name, entries, source, file.",
    "One dictionary a line, its fields separated by tabs. The code is what\n"
    "--language takes in the search, dictionary, phrases and rank commands.",
    {},
    "  vorlandix-cli languages\n",
    Run,
};

}  // namespace vx::cli
