// Replays the fuzz seed corpus (and any regression fixtures) through the
// same steps as the fuzz targets: expansion without and with a key must end
// normally or with a packer error, and packing must give every byte back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fuzz/fuzz_inputs.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> FilesUnder(const std::string& relative) {
  std::vector<fs::path> files;
  const fs::path dir = fs::path(VORLANDIX_TEST_DATA) / "compress" / relative;
  if (!fs::exists(dir)) return files;
  for (const auto& e : fs::recursive_directory_iterator(dir))
    if (e.is_regular_file()) files.push_back(e.path());
  std::sort(files.begin(), files.end());
  return files;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream f(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

TEST(CompressCorpus, EveryFileExpandsSafelyAndRoundTrips) {
  std::vector<fs::path> files = FilesUnder("corpus");
  const std::vector<fs::path> regressions = FilesUnder("regressions");
  files.insert(files.end(), regressions.begin(), regressions.end());
  ASSERT_GE(files.size(), 10u);
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.filename().string());
    const std::string bytes = ReadFile(file);
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    EXPECT_NO_THROW(fuzz::ExpandOnce(data, bytes.size(), 0));
    EXPECT_NO_THROW(fuzz::ExpandOnce(data, bytes.size(), fuzz::kFuzzKey));
    for (const uint8_t control : {0, 1, 2, 3}) {
      std::string input = bytes;
      if (!input.empty()) input[0] = static_cast<char>(control);
      EXPECT_TRUE(fuzz::RoundTripOnce(reinterpret_cast<const uint8_t*>(input.data()), input.size()));
    }
  }
}

TEST(CompressCorpus, KeyedSeedNeedsItsKey) {
  const std::string packed = ReadFile(fs::path(VORLANDIX_TEST_DATA) / "compress/corpus/expand/lh5_text_keyed.vx");
  TBytesStream source({reinterpret_cast<const unsigned char*>(packed.data()), packed.size()});
  TMemoryStream plain, wrong;
  TStreamPacker packer;
  packer.Key = fuzz::kFuzzKey;
  packer.ExpandStream(plain, source);
  EXPECT_EQ(plain.Size(), 2500);
  source.SetPosition(0);
  packer.Key = 1;
  EXPECT_THROW(packer.ExpandStream(wrong, source), EInvalidKey);
}

}  // namespace
}  // namespace vx
