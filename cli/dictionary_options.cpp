// dictionary_options.cpp - loading the dictionary that a command asked for.
#include "cli/dictionary_options.h"

#include <stdexcept>
#include <vector>

#include "compress/packer_format.h"
#include "compress/stream_packer.h"

#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_store.h"
#include "platform/streams.h"
#include "platform/string_list.h"

namespace vx::cli {

namespace {
bool explicitSourceSeen(const DictionarySource& source) { return source.kind != DictionarySource::Kind::Builtin; }
}  // namespace

bool ParseDictionaryOption(const Args& args, size_t& i, DictionarySource& source) {
  const std::string& option = args[i];
  if (option != "--word-list" && option != "--packed") return false;
  if (i + 1 >= args.size()) throw UsageError("option " + Quoted(option) + " needs a FILE");
  if (explicitSourceSeen(source)) throw UsageError("more than one dictionary option given (" + Quoted(option) + ")");
  source.kind = option == "--packed" ? DictionarySource::Kind::Packed : DictionarySource::Kind::WordList;
  source.fileName = args[++i];
  return true;
}

void LoadDictionaryEntries(const DictionarySource& source, TStringList& dictionaryEntries) {
  switch (source.kind) {
    case DictionarySource::Kind::WordList:
      LoadWordListFile(source.fileName, dictionaryEntries);
      return;
    case DictionarySource::Kind::Packed: {
      TFileStream file(source.fileName, TFileStream::Mode::OpenRead);
      // The builder always writes a header, since the dictionary has a key;
      // anything else would be taken as plain text by the unpacking.
      if (file.Size() < kHeaderSize || !BeginsWithMagic(file))
        throw std::runtime_error("not a packed dictionary: " + source.fileName);
      std::vector<unsigned char> packed(static_cast<size_t>(file.Size()));
      file.ReadBuffer(packed.data(), static_cast<int64_t>(packed.size()));
      TStringList loadBuffer;
      LoadDictionary(packed, dictionaryEntries, loadBuffer);
      return;
    }
    case DictionarySource::Kind::Builtin: {
      TStringList loadBuffer;
      LoadDictionary(EmbeddedDictionary(), dictionaryEntries, loadBuffer);
      return;
    }
  }
}

}  // namespace vx::cli
