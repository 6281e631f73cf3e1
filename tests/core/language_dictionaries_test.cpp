// SPDX-License-Identifier: MIT
// Tests of the other languages' dictionaries: the catalogue of a folder,
// loading whole lists or none, the --language option and the languages
// command on the dictionaries the build packed, and a few words of each
// language with their accents, digits, search lines and spellings.
#include "dictionary/language_dictionaries.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "dictionary/dictionary_store.h"
#include "platform/string_list.h"
#include "support/cli_runner.h"
#include "support/temp_folder.h"

namespace vx {
namespace {

using cli::Args;
using cli::testing::Lines;
using cli::testing::RunTool;

class LanguageFolder : public testing_support::TempFolderTest {
 protected:
  // A packed dictionary CODE.dict of the given word list text.
  void Pack(const std::string& code, const std::string& list) {
    Write("list.txt", list);
    BuildDictionaryFile(Path("list.txt"), Path(code + ".dict"));
  }
  std::string Folder() const { return dir_.string(); }
  // The folder the tool finds the dictionaries in while it lives.
  struct ChosenFolder {
    explicit ChosenFolder(const std::string& path) { setenv("VORLANDIX_DICTIONARIES", path.c_str(), 1); }
    ~ChosenFolder() { unsetenv("VORLANDIX_DICTIONARIES"); }
  };
};

TEST_F(LanguageFolder, CatalogueListsEnglishThenTheInstalledFilesWithTheirFigures) {
  Pack("sk",
       "Word\r\n\xC8"
       "AJ\r\nKAVA\r\n");
  Pack("pl", "Word\r\nG\xD3RA\r\n");
  Write("xx.dict", "not a language");  // no such language: not listed
  Write("languages.tsv",
        "# code\tentries\tsource\tform\tleft out\n"
        "sk\t2\taspell-sk 2.04\texpanded\t0\n"
        "pl\tmany\twpolish 1\tword list\t0\n");
  const std::vector<LanguageDictionary> installed = InstalledDictionaries(Folder());
  ASSERT_EQ(installed.size(), 3u);
  EXPECT_EQ(installed[0].code, "en");
  EXPECT_TRUE(installed[0].fileName.empty());
  EXPECT_EQ(installed[1].code, "sk");
  EXPECT_EQ(installed[1].ownName, "Sloven\xE8ina");
  EXPECT_EQ(installed[1].fileName, Path("sk.dict"));
  EXPECT_EQ(installed[1].entries, 2);
  EXPECT_EQ(installed[1].source, "aspell-sk 2.04");
  EXPECT_EQ(installed[1].form, "expanded");
  EXPECT_EQ(installed[2].code, "pl");
  EXPECT_EQ(installed[2].entries, -1);  // a count that is no number is unknown

  TStringList entries;
  LoadLanguageDictionary("sk", entries, Folder());
  ASSERT_EQ(entries.Count(), 2);
  EXPECT_EQ(entries[0],
            "\xC8"
            "AJ ");
  EXPECT_EQ(entries[1], "KAVA ");
}

TEST_F(LanguageFolder, BadFilesRaiseAnErrorNamingTheFileAndLeaveTheEntriesAsTheyWere) {
  std::string list = "Word\r\n";
  for (int i = 0; i < 300; ++i) list += "SLOVO" + std::to_string(i) + "\r\n";
  Pack("cs", list);
  const std::string packed = Read("cs.dict");
  std::string flipped = packed;
  flipped[flipped.size() / 2] ^= 0x5A;
  std::filesystem::create_directory(dir_ / "de.dict");
  Write("pl.dict", "");
  Write("hu.dict", list);  // the plain list, not packed
  Write("sl.dict", flipped);
  Write("hr.dict", packed.substr(0, packed.size() / 2));

  struct Case {
    const char* code;
    const char* says;
  };
  for (const Case& c :
       {Case{"sk", "cannot open the dictionary file"}, Case{"de", "is not a file"}, Case{"pl", "is empty"},
        Case{"hu", "is damaged"}, Case{"sl", "is damaged"}, Case{"hr", "is damaged"}}) {
    SCOPED_TRACE(c.code);
    TStringList entries;
    entries.Add("KEEP ");
    try {
      LoadLanguageDictionary(c.code, entries, Folder());
      ADD_FAILURE() << "loaded";
    } catch (const DictionaryFileError& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(Path(std::string(c.code) + ".dict")), std::string::npos)
          << e.what();
    }
    ASSERT_EQ(entries.Count(), 1);
    EXPECT_EQ(entries[0], "KEEP ");
  }
  TStringList none;
  EXPECT_THROW(LoadLanguageDictionary("xx", none, Folder()), UnknownLanguageError);
}

TEST_F(LanguageFolder, ToolReportsAnUnknownCodeAsAWrongCallAndADamagedFileAsAFailure) {
  const auto unknown = RunTool({"search", "--language", "xx", "2255"});
  EXPECT_EQ(unknown.code, 2);
  EXPECT_NE(unknown.err.find("unknown language 'xx'"), std::string::npos) << unknown.err;
  EXPECT_EQ(RunTool({"phrases", "--language", "sk", "--word-list", "w.txt", "2255"}).code, 2);
  EXPECT_EQ(RunTool({"--language", "xx", "search", "2255"}).code, 2);
  // A long code is cut in the message; two --language options: the last wins.
  const auto longCode = RunTool({"--language", std::string(100000, 'x'), "search", "2255"});
  EXPECT_EQ(longCode.code, 2);
  EXPECT_LT(longCode.err.size(), 400u) << longCode.err.size();
  EXPECT_NE(longCode.err.find("(100000 bytes)"), std::string::npos) << longCode.err.substr(0, 200);
  const auto twice = RunTool({"--language", "xx", "--language", "en", "search", "2255"});
  EXPECT_EQ(twice.code, 0) << twice.err;
  EXPECT_EQ(twice.out, RunTool({"search", "2255"}).out);
  EXPECT_EQ(RunTool({"--language", "sk"}).code, 2);

  Write("sk.dict",
        "ZEXO\x1A"
        "LH5 and then nothing of a stream");
  const ChosenFolder chosen(dir_.string());
  for (const Args& call : {Args{"search", "2255"}, Args{"dictionary"}, Args{"phrases", "2255"},
                           Args{"rank", "--range", "2255000-2255009"}}) {
    SCOPED_TRACE(call[0]);
    Args args = call;
    args.insert(args.end(), {"--language", "sk"});
    const auto damaged = RunTool(args);
    EXPECT_EQ(damaged.code, 1);
    EXPECT_NE(damaged.err.find(Path("sk.dict")), std::string::npos) << damaged.err;
    EXPECT_EQ(damaged.out, "");
  }
  // Not installed at all: the file looked for is named.
  const auto missing = RunTool({"search", "--language", "pl", "2255"});
  EXPECT_EQ(missing.code, 1);
  EXPECT_NE(missing.err.find(Path("pl.dict")), std::string::npos) << missing.err;
}

// The folder as a hostile user may leave it: FIFOs where a dictionary and
// the catalogue should be, damaged files, a catalogue with control bytes
// and a count past any long. Nothing waits for a writer, and nothing that
// cannot be loaded is listed as usable.
TEST_F(LanguageFolder, ListingChecksEveryFileAndNeverWaitsOnAFifo) {
  std::string list = "Word\r\n";
  for (int i = 0; i < 2000; ++i) list += "SLOVO" + std::to_string(i) + "\r\n";
  Pack("sk", list);
  const std::string packed = Read("sk.dict");
  std::string flipped = packed;
  flipped[flipped.size() / 2] ^= 0x10;
  ASSERT_EQ(mkfifo(Path("pl.dict").c_str(), 0600), 0);
  Write("cs.dict", packed.substr(0, packed.size() * 3 / 4));  // cut short
  Write("hu.dict", "");
  Write("de.dict", flipped);
  std::filesystem::create_directory(dir_ / "hr.dict");
  Write("languages.tsv",
        "sk\t2000\taspell-sk\x1b]0;owned\x07\texpanded\t0\n"
        "cs\t99999999999999999999\twhatever\texpanded\t0\n");

  const ChosenFolder chosen(dir_.string());

  const std::vector<LanguageDictionary> installed = InstalledDictionaries(Folder());
  ASSERT_EQ(installed.size(), 7u);  // en sk cs pl hu de hr
  const auto of = [&](const std::string& code) {
    return *std::find_if(installed.begin(), installed.end(), [&](const auto& d) { return d.code == code; });
  };
  EXPECT_EQ(of("sk").problem, "");
  EXPECT_EQ(of("sk").entries, 2000);
  EXPECT_EQ(of("cs").entries, -1);  // a count that overflows is unknown
  EXPECT_NE(of("pl").problem.find("is not a file"), std::string::npos) << of("pl").problem;
  EXPECT_NE(of("hu").problem.find("is empty"), std::string::npos) << of("hu").problem;
  EXPECT_NE(of("hr").problem.find("is not a file"), std::string::npos) << of("hr").problem;
  EXPECT_NE(VerifyLanguageDictionary(of("cs")).find("is damaged"), std::string::npos);
  EXPECT_NE(VerifyLanguageDictionary(of("de")).find("is damaged"), std::string::npos);
  EXPECT_EQ(VerifyLanguageDictionary(of("sk")), "");

  // Loading the FIFO is refused at once, as a folder is.
  TStringList entries;
  try {
    LoadLanguageDictionary("pl", entries, Folder());
    ADD_FAILURE() << "loaded a FIFO";
  } catch (const DictionaryFileError& e) {
    EXPECT_NE(std::string(e.what()).find("is not a file"), std::string::npos) << e.what();
  }
  EXPECT_EQ(RunTool({"--language", "pl", "search", "225"}).code, 1);

  const auto run = RunTool({"languages"});
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(run.out.find('\x1b'), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find('\x07'), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("aspell-sk\\x1b]0;owned\\x07"), std::string::npos) << run.out;
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 7u) << run.out;
  for (const std::string& line : lines) {
    const bool sound = line.rfind("en\t", 0) == 0 || line.rfind("sk\t", 0) == 0;
    EXPECT_EQ(line.size() >= 9 && line.compare(line.size() - 9, 9, "\tunusable") == 0, !sound) << line;
    if (!sound) {
      EXPECT_NE(line.find("\t?\t"), std::string::npos) << line;
    }
  }
  for (const char* code : {"cs", "pl", "hu", "de", "hr"})
    EXPECT_NE(run.err.find(Path(std::string(code) + ".dict")), std::string::npos) << code << run.err;

  // A catalogue that is a FIFO, or far too large, leaves the counts unknown.
  std::filesystem::remove(dir_ / "languages.tsv");
  ASSERT_EQ(mkfifo(Path("languages.tsv").c_str(), 0600), 0);
  EXPECT_EQ(of("sk").entries, 2000);  // the copy from before
  EXPECT_EQ(InstalledDictionaries(Folder())[1].entries, -1);
  std::filesystem::remove(dir_ / "languages.tsv");
  Write("languages.tsv", "sk\t2000\taspell-sk\texpanded\t0" + std::string(1 << 20, ' ') + "\n");
  EXPECT_EQ(InstalledDictionaries(Folder())[1].entries, -1);
}

// The dictionaries the build packed, as the tool finds them beside itself.
// Without a share folder beside the program, the dictionaries are looked
// for where the package installs them, under the install prefix.
TEST(InstalledDictionaryFolder, IsTheDataFolderUnderTheInstallPrefix) {
  const std::string folder = InstalledDictionaryFolder();
  EXPECT_EQ(folder.front(), '/') << folder;
  EXPECT_TRUE(folder.ends_with("/share/vorlandix/dictionaries")) << folder;
  EXPECT_NE(folder, "/vorlandix/dictionaries");
}

TEST(BuiltDictionaries, LanguagesListsEveryLanguageWithItsCountAndSource) {
  const auto run = RunTool({"languages"});
  ASSERT_EQ(run.code, 0) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  const std::vector<std::string> names = {
      "en\tEnglish\t", "sk\tSloven\u010Dina\t", "cs\t\u010Ce\u0161tina\t",     "pl\tPolski\t",
      "hu\tMagyar\t",  "de\tDeutsch\t",         "sl\tSloven\u0161\u010Dina\t", "hr\tHrvatski\t"};
  ASSERT_EQ(lines.size(), names.size()) << run.out;
  for (size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(lines[i].rfind(names[i], 0), 0u) << lines[i];
    EXPECT_EQ(lines[i].find('?'), std::string::npos) << lines[i];
  }
  EXPECT_NE(lines[3].find("wpolish"), std::string::npos);
  EXPECT_NE(lines[4].find("(not expanded)"), std::string::npos);
}

struct LanguageWord {
  const char* code;
  const char* word;  // UTF-8, as the tool prints it
  const char* digits;
};

class BuiltLanguageWord : public testing::TestWithParam<LanguageWord> {};

// An accented word of each language: its digits come from folding its
// accents, and it stands, accents and all, in the dictionary listing, among
// the search lines of its digits and among their spellings.
TEST_P(BuiltLanguageWord, ShowsItsAccentsInTheListingTheSearchAndTheSpellings) {
  const LanguageWord& w = GetParam();
  const std::string word = w.word;
  const std::string digits = w.digits;

  const auto listing =
      RunTool({"dictionary", "--language", w.code, "--lengths", std::to_string(digits.size())});
  ASSERT_EQ(listing.code, 0) << listing.err;
  EXPECT_NE(listing.out.find("\n" + word + "\t" + digits + "\n"), std::string::npos);

  const auto search = RunTool({"--language", w.code, "search", digits});
  ASSERT_EQ(search.code, 0) << search.err;
  const std::vector<std::string> found = Lines(search.out);
  EXPECT_NE(std::find(found.begin(), found.end(), digits + " = " + word + " (dictionary)  = " + word),
            found.end())
      << search.out;

  const auto phrases = RunTool({"phrases", "--language", w.code, digits});
  ASSERT_EQ(phrases.code, 0) << phrases.err;
  EXPECT_NE(phrases.out.find(digits + "\t" + word + "\t"), std::string::npos) << phrases.out;
}

INSTANTIATE_TEST_SUITE_P(
    Languages, BuiltLanguageWord,
    testing::Values(LanguageWord{"sk", "\u010CAJ", "225"}, LanguageWord{"cs", "\u0158EKA", "7352"},
                    LanguageWord{"pl", "G\u00D3RA", "4672"}, LanguageWord{"hu", "V\u00CDZ", "849"},
                    LanguageWord{"de", "\u00C4RGER", "27437"}, LanguageWord{"sl", "\u010CAS", "227"},
                    LanguageWord{"hr", "\u010CA\u0160A", "2272"}),
    [](const testing::TestParamInfo<LanguageWord>& info) { return std::string(info.param.code); });

// Each language's phones put its accented letters on their plain letters'
// keys: words with ł, ě, ö, ü, ć have digits in their language, are found
// by a search of them and spell them; the same words have none in English.
TEST(BuiltDictionaries, EveryLanguagesOwnLettersAreOnTheirKeys) {
  struct Case {
    const char* code;
    const char* word;  // UTF-8, in capitals
    const char* digits;
  };
  for (const Case& c : {Case{"pl", "SZKO\u0141A", "795652"}, Case{"pl", "\u0141\u00D3D\u0179", "5639"},
                        Case{"cs", "KV\u011ATINY", "5838469"}, Case{"hu", "K\u00D6NYV", "56698"},
                        Case{"de", "B\u00DCCHER", "282437"}, Case{"hr", "POMO\u0106", "76662"}}) {
    SCOPED_TRACE(c.word);
    const std::string digits = c.digits;
    EXPECT_EQ(RunTool({"word", "--language", c.code, c.word}).out, digits + "\n");
    EXPECT_EQ(RunTool({"word", c.word}).out, "\n");  // English keeps its keypad
    const auto listing =
        RunTool({"dictionary", "--language", c.code, "--lengths", std::to_string(digits.size())});
    EXPECT_NE(listing.out.find("\n" + std::string(c.word) + "\t" + digits + "\n"), std::string::npos);
    const auto search = RunTool({"--language", c.code, "search", digits});
    EXPECT_NE(search.out.find(digits + " = " + c.word + " (dictionary)  = " + c.word + "\n"),
              std::string::npos);
    const auto phrases = RunTool({"--language", c.code, "phrases", "--limit", "50", digits});
    EXPECT_NE(phrases.out.find(digits + "\t" + c.word + "\t"), std::string::npos) << phrases.out;
    EXPECT_EQ(RunTool({"--language", c.code, "dial", "--digits", c.word}).out, digits + "\n");
  }
  // No word of any language's dictionary is without digits: every letter of
  // the code page has its key there.
  for (const char* code : {"sk", "cs", "pl", "hu", "de", "sl", "hr"}) {
    SCOPED_TRACE(code);
    const auto listing = RunTool({"dictionary", "--language", code});
    ASSERT_EQ(listing.code, 0);
    EXPECT_EQ(listing.out.find("\t\n"), std::string::npos);
  }
}

}  // namespace
}  // namespace vx
