// SPDX-License-Identifier: MIT
// Tests of the packed dictionary: the word scramble, the builder's padding,
// loading (header skipped, duplicates, empty lines, NUL) and damage.
#include "dictionary/dictionary_store.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "compress/stream_packer.h"
#include "compress_test_util.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_keys.h"
#include "platform/exceptions.h"
#include "platform/streams.h"
#include "platform/string_list.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const fs::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Scramble(std::string_view bytes) {
  TBytesStream source({reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()});
  TMemoryStream dest;
  ScrambleWords(source, dest);
  return dest.AsString();
}

class DictionaryFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("vorlandix-dict-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Builds a packed dictionary from a word-list text and loads it back.
  std::vector<AnsiString> BuildAndLoad(std::string_view wordList) {
    WriteFile(dir_ / "engl2.txt", wordList);
    BuildDictionaryFile((dir_ / "engl2.txt").string(), (dir_ / "engl2res.txt").string());
    const std::string packed = ReadFile(dir_ / "engl2res.txt");
    TStringList entries;
    LoadDictionary({reinterpret_cast<const unsigned char*>(packed.data()), packed.size()}, entries);
    return entries.Items();
  }

  fs::path dir_;
};

TEST(ScrambleWords, XorsWholeGroupsWithTheKeysInTurnAndIsItsOwnInverse) {
  const std::string text = "abcdefghijklmnopqrstuvwxyz";  // 6 groups and 2 bytes
  const std::string once = Scramble(text);
  ASSERT_EQ(once.size(), 24u);  // the last 26 mod 4 bytes are not written
  const uint32_t keys[6] = {ScrambleKey1, ScrambleKey2, ScrambleKey2,
                            ScrambleKey1, ScrambleKey2, ScrambleKey2};
  for (int g = 0; g < 6; ++g) {
    for (int k = 0; k < 4; ++k) {
      const auto expected = static_cast<unsigned char>(text[4 * g + k] ^ (keys[g] >> (8 * k)));
      EXPECT_EQ(static_cast<unsigned char>(once[4 * g + k]), expected) << g << ' ' << k;
    }
  }
  EXPECT_EQ(Scramble(once), text.substr(0, 24));
}

TEST_F(DictionaryFiles, EveryRemainderLoadsEveryWordWhole) {
  // Word lists whose joined text leaves each remainder after division by 4.
  for (std::string last : {"ab", "abc", "abcd", "abcde"}) {
    const std::string list = "Header\r\nzebra\r\n" + last;
    SCOPED_TRACE(list);
    const auto entries = BuildAndLoad(list);
    EXPECT_EQ(entries, (std::vector<AnsiString>{last + " ", "zebra "}));
  }
}

TEST_F(DictionaryFiles, LoadingSortsSkipsTheHeaderAndKeepsTheFirstSpelling) {
  const auto entries = BuildAndLoad("Word\nword\nApple\n\nice cream\nAPPLE\nbanana\n\nWORD\r\n");
  EXPECT_EQ(entries, (std::vector<AnsiString>{" ", "Apple ", "banana ", "ice cream ", "word "}));
  EXPECT_EQ(BuildAndLoad("only a header\r\n"), std::vector<AnsiString>{});
}

// A NUL byte would end the text where it stands and drop every later word
// in silence, so the builder refuses the list and names the line.
TEST_F(DictionaryFiles, BuilderRefusesAWordListWithANul) {
  const std::string withNul("h\r\nfig\rpe\0ar\nplum\n", 19);
  try {
    BuildAndLoad(withNul);
    ADD_FAILURE() << "no error";
  } catch (const EWordListError& e) {
    EXPECT_NE(std::string(e.what()).find("NUL byte on line 3"), std::string::npos) << e.what();
  }
  EXPECT_FALSE(std::filesystem::exists(dir_ / "engl2res.txt"));
}

TEST_F(DictionaryFiles, PackedFileIsAnLh5StreamUnderTheDictionaryKey) {
  std::string list = "Word\r\n";
  for (int i = 0; i < 300; ++i) list += "word" + std::to_string(i % 37) + "\r\n";
  BuildAndLoad(list);
  const std::string packed = ReadFile(dir_ / "engl2res.txt");
  ASSERT_GT(packed.size(), 21u);
  EXPECT_EQ(packed.substr(0, 8), std::string("ZEXO\x1A"
                                             "LH5"));
  EXPECT_EQ(static_cast<unsigned char>(packed[17]), 2);  // locked
  EXPECT_LT(packed.size(), list.size());
}

TEST_F(DictionaryFiles, DamagedDictionaryRaisesAndLeavesNoEntries) {
  std::string list = "Word\r\n";
  for (int i = 0; i < 200; ++i) list += "entry" + std::to_string(i) + "\r\n";
  BuildAndLoad(list);
  std::string packed = ReadFile(dir_ / "engl2res.txt");
  packed[packed.size() / 2] ^= 0x5A;
  TStringList entries;
  EXPECT_THROW(
      LoadDictionary({reinterpret_cast<const unsigned char*>(packed.data()), packed.size()}, entries),
      Exception);
  EXPECT_EQ(entries.Count(), 0);
}

// A hand-made stream of 54 bytes that would expand to 80 MiB is refused from
// its header, before a byte is expanded; damage names the dictionary, not a key.
TEST_F(DictionaryFiles, BombsAndDamageAreRefusedAsSuch) {
  const std::string bomb = test::Lh5Bomb(DictionaryKey, 5);
  ASSERT_LT(bomb.size(), 60u);
  // Without the bound the stream is what it claims to be (checked on 2 blocks).
  EXPECT_EQ(test::Expand(test::Lh5Bomb(DictionaryKey, 2), DictionaryKey).size(), size_t{32} << 20);

  std::string built;
  {
    std::string list = "Word\r\n";
    for (int i = 0; i < 200; ++i) list += "entry" + std::to_string(i) + "\r\n";
    BuildAndLoad(list);
    built = ReadFile(dir_ / "engl2res.txt");
  }
  std::string shifted = built;  // the stored checksum less the key: taken before
  const uint32_t checksum = DecodeHeader(*reinterpret_cast<const THeaderBytes*>(built.data())).Checksum;
  const uint32_t sumOnly = checksum - static_cast<uint32_t>(DictionaryKey);
  for (int k = 0; k < 4; ++k) shifted[13 + k] = static_cast<char>(sumOnly >> (8 * k));
  std::string multi = built;
  multi[12] = 1;
  const std::pair<std::string, std::string> cases[] = {
      {bomb,
       "Packed dictionary is too large: Packed data would expand to 83886080 bytes, more than the 67108864 "
       "accepted here"},
      {shifted, "Packed dictionary is damaged or was packed with another key"},
      {multi, "Packed dictionary is damaged: its header marks a multi-file archive"},
  };
  for (const auto& [packed, message] : cases) {
    TStringList entries;
    try {
      LoadDictionary({reinterpret_cast<const unsigned char*>(packed.data()), packed.size()}, entries);
      ADD_FAILURE() << "no error for " << message;
    } catch (const EDictionaryDamaged& e) {
      EXPECT_EQ(std::string(e.what()), message);
    }
    EXPECT_EQ(entries.Count(), 0);
  }
}

TEST_F(DictionaryFiles, BuilderFailuresNameTheFileAndKeepTheOldOutput) {
  const fs::path out = dir_ / "engl2res.txt";
  WriteFile(out, "previous");
  try {
    BuildDictionaryFile((dir_ / "missing.txt").string(), out.string());
    FAIL() << "no error";
  } catch (const EFOpenError& e) {
    EXPECT_EQ(std::string(e.what()),
              "Cannot open file " + (dir_ / "missing.txt").string() + ": No such file or directory");
  }
  EXPECT_EQ(ReadFile(out), "previous");

  WriteFile(dir_ / "engl2.txt", "Word\r\nfig\r\n");
  EXPECT_THROW(BuildDictionaryFile((dir_ / "engl2.txt").string(), (dir_ / "no-dir" / "x.txt").string()),
               EStreamError);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2);  // no leftovers
}

TEST(EmbeddedDictionary, HoldsTheEnglishWordList) {
  TStringList entries;
  LoadDictionary(EmbeddedDictionary(), entries);
  ASSERT_GT(entries.Count(), 50000);
  EXPECT_EQ(entries[0].back(), ' ');  // a word, not a header
  EXPECT_GE(entries.IndexOf("all "), 0);
  EXPECT_GE(entries.IndexOf("hello "), 0);
  // Stored in the entries' own order (the word list as the program sorts
  // it), so that loading finds it in order and only checks it.
  const std::vector<AnsiString> lines = SplitLines(UnpackedText(EmbeddedDictionary()).AsStringView());
  // Its lines are its header line, then one a word.
  ASSERT_EQ(lines.size(), static_cast<size_t>(entries.Count()) + 1);
  const std::vector<AnsiString> words(lines.begin() + 1, lines.end());
  size_t inPlace = 0;
  while (inPlace < words.size() && words[inPlace] + " " == entries[static_cast<int>(inPlace)]) ++inPlace;
  EXPECT_EQ(inPlace, words.size()) << words[inPlace];
}

}  // namespace
}  // namespace vx
