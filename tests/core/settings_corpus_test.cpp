// SPDX-License-Identifier: MIT
// The settings file's language value: the fuzz seed corpus replayed through
// the fuzz target's checks, and the value each kind of file gives, read from
// the file as the window program reads it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "dictionary/remembered_language.h"
#include "fuzz/settings_inputs.h"
// Before corpus_files.h, whose vx::testing would hide ::testing there.
#include "support/temp_folder.h"
// clang-format off
#include "support/corpus_files.h"
// clang-format on

namespace vx {
namespace {

TEST(SettingsCorpus, EveryFileGivesAPieceOfOneLine) {
  const auto files = testing::CorpusFiles("settings");
  ASSERT_GE(files.size(), 4u);
  for (const auto& [name, bytes] : files) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(fuzz::ReadSettingsOnce(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  }
}

TEST(SettingsText, TheLastLanguageOfTheGeneralSection) {
  const struct {
    const char* text;
    const char* code;
  } cases[] = {
      {"[General]\nlanguage=sk\n", "sk"},
      {"[General]\r\nlanguage = \"pl\" \r\n[Other]\r\nlanguage=de\r\n", "pl"},
      {"language=cs\n", "cs"},  // before any section
      {"[General]\nlanguage=cs\nlanguage=hu\n", "hu"},
      {"[General]\nlanguage=\n", ""},
      {"[Other]\nlanguage=sk\n", ""},
      {"[General]\nlanguages=sk\nmy language=de\n", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(LanguageOfSettingsText(c.text), c.code) << c.text;
}

class SettingsFile : public testing_support::TempFolderTest {};

// Only a regular file of a settings file's size is read; a FIFO is looked
// at, never opened to wait for a writer.
TEST_F(SettingsFile, OnlyARegularFileOfASettingsFilesSizeIsRead) {
  EXPECT_EQ(InspectSettingsFile(Path("none.conf")), SettingsFileState::kAbsent);
  EXPECT_EQ(RememberedLanguageIn(Path("none.conf")), "");

  Write("small.conf", "[General]\nlanguage=sk\n");
  EXPECT_EQ(InspectSettingsFile(Path("small.conf")), SettingsFileState::kUsable);
  EXPECT_EQ(RememberedLanguageIn(Path("small.conf")), "sk");

  Write("large.conf", "[General]\nlanguage=sk\n" + std::string(kMostSettingsBytes, '#'));
  EXPECT_EQ(InspectSettingsFile(Path("large.conf")), SettingsFileState::kRefused);
  EXPECT_EQ(RememberedLanguageIn(Path("large.conf")), "");

  ASSERT_EQ(mkfifo(Path("fifo.conf").c_str(), 0600), 0);
  EXPECT_EQ(InspectSettingsFile(Path("fifo.conf")), SettingsFileState::kRefused);
  EXPECT_EQ(RememberedLanguageIn(Path("fifo.conf")), "");  // returns at once

  EXPECT_EQ(InspectSettingsFile(dir_.string()), SettingsFileState::kRefused);
  EXPECT_EQ(RememberedLanguageIn(dir_.string()), "");
}

}  // namespace
}  // namespace vx
