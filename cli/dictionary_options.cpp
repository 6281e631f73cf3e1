// dictionary_options.cpp - loading the dictionary that a command asked for.
#include "cli/dictionary_options.h"

#include "dictionary/dictionary_entries.h"
#include "platform/string_list.h"

namespace vx::cli {

namespace {
bool explicitSourceSeen(const DictionarySource& source) { return source.kind != DictionarySource::Kind::Builtin; }
}  // namespace

bool ParseDictionaryOption(const Args& args, size_t& i, DictionarySource& source) {
  const std::string& option = args[i];
  if (option != "--word-list") return false;
  if (i + 1 >= args.size()) throw UsageError("option '" + option + "' needs a FILE");
  if (explicitSourceSeen(source)) throw UsageError("more than one dictionary option given ('" + option + "')");
  source.kind = DictionarySource::Kind::WordList;
  source.fileName = args[++i];
  return true;
}

void LoadDictionaryEntries(const DictionarySource& source, TStringList& dictionaryEntries) {
  switch (source.kind) {
    case DictionarySource::Kind::WordList:
      LoadWordListFile(source.fileName, dictionaryEntries);
      return;
    case DictionarySource::Kind::Builtin:
      // The program's own dictionary: empty until the packed dictionary is
      // embedded. Load it here (and add the "--packed FILE" source above)
      // once it is.
      dictionaryEntries.SetSorted(false);
      dictionaryEntries.Clear();
      return;
  }
}

}  // namespace vx::cli
