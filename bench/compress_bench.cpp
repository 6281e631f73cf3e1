// SPDX-License-Identifier: MIT
// compress_bench.cpp - LH5 packing and expansion beside zlib's deflate
// (level 6) and inflate, on the same 1 MiB of English text and 1 MiB of a
// program file. The packed sizes are reported as counters; compare
// throughputs within one run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "compress/lh5_decoder.h"
#include "compress/lh5_encoder.h"
#include "compress/stream_packer.h"

#if __has_include(<zlib.h>)
#include <zlib.h>
// VX_HAVE_ZLIB is defined only when zlib.h can be included, and it gates every zlib row below, so
// a build without zlib still runs the LH5 rows.
#define VX_HAVE_ZLIB 1
#endif

namespace {

// English-like text: common words drawn with Zipf frequencies, sentences
// with capitals and punctuation, lines of about 70 characters. Fixed seed,
// so every run measures the same bytes.
const std::string& EnglishText() {
  // The lambda runs once, on the first call, as a function-local static; every later call returns
  // the same string without building it again.
  static const std::string text = [] {
    static const char* const words[] = {
        "the",     "of",      "and",     "to",    "a",        "in",    "is",        "it",      "you",
        "that",    "he",      "was",     "for",   "on",       "are",   "with",      "as",      "I",
        "his",     "they",    "be",      "at",    "one",      "have",  "this",      "from",    "or",
        "had",     "by",      "hot",     "word",  "but",      "what",  "some",      "we",      "can",
        "out",     "other",   "were",    "all",   "there",    "when",  "up",        "use",     "your",
        "how",     "said",    "an",      "each",  "she",      "which", "do",        "their",   "time",
        "if",      "will",    "way",     "about", "many",     "then",  "them",      "write",   "would",
        "like",    "so",      "these",   "her",   "long",     "make",  "thing",     "see",     "him",
        "two",     "has",     "look",    "more",  "day",      "could", "go",        "come",    "did",
        "number",  "sound",   "no",      "most",  "people",   "my",    "over",      "know",    "water",
        "than",    "call",    "first",   "who",   "may",      "down",  "side",      "been",    "now",
        "find",    "any",     "new",     "work",  "part",     "take",  "get",       "place",   "made",
        "live",    "where",   "after",   "back",  "little",   "only",  "round",     "man",     "year",
        "came",    "show",    "every",   "good",  "me",       "give",  "our",       "under",   "name",
        "very",    "through", "just",    "form",  "sentence", "great", "think",     "say",     "help",
        "low",     "line",    "differ",  "turn",  "cause",    "much",  "mean",      "before",  "move",
        "right",   "boy",     "old",     "too",   "same",     "tell",  "does",      "set",     "three",
        "want",    "air",     "well",    "also",  "play",     "small", "end",       "put",     "home",
        "read",    "hand",    "port",    "large", "spell",    "add",   "even",      "land",    "here",
        "must",    "big",     "high",    "such",  "follow",   "act",   "why",       "ask",     "men",
        "change",  "went",    "light",   "kind",  "off",      "need",  "house",     "picture", "try",
        "us",      "again",   "animal",  "point", "mother",   "world", "near",      "build",   "self",
        "earth",   "father",  "head",    "stand", "own",      "page",  "should",    "country", "found",
        "answer",  "school",  "grow",    "study", "still",    "learn", "plant",     "cover",   "food",
        "sun",     "four",    "between", "state", "keep",     "eye",   "never",     "last",    "let",
        "thought", "city",    "tree",    "cross", "farm",     "hard",  "start",     "might",   "story",
        "saw",     "far",     "sea",     "draw",  "left",     "late",  "run",       "while",   "press",
        "close",   "night",   "real",    "life",  "few",      "north", "telephone", "keypad",  "dictionary",
        "letters", "digits",  "window",  "search"};
    constexpr size_t kWords = std::size(words);
    std::vector<double> cumulative(kWords);
    double total = 0;
    // Running sum of Zipf weights 1/(i+1)^1.05, so cumulative is ascending and ready for binary
    // search: the first entry is 1.0, the second about 1.0 + 0.483 = 1.483.
    for (size_t i = 0; i < kWords; ++i)
      cumulative[i] = total += 1.0 / std::pow(static_cast<double>(i + 1), 1.05);
    // A fixed seed, so the generated text is the same in every run.
    std::mt19937 rng(20240611);
    std::uniform_real_distribution<double> pick(0, total);
    std::string s;
    size_t lineLength = 0;
    bool sentenceStart = true;
    while (s.size() < (1u << 20)) {
      // lower_bound finds the first cumulative value not below the draw, so word i is picked with
      // probability weight_i/total; a draw of 1.2 lands on index 1 ("of"), because 1.0 < 1.2 <=
      // 1.483.
      const size_t index =
          std::lower_bound(cumulative.begin(), cumulative.end(), pick(rng)) - cumulative.begin();
      // The min turns a rounding-edge draw that lower_bound places past the end into the last
      // word.
      std::string word = words[std::min(index, kWords - 1)];
      // The cast to unsigned char is needed because passing a negative char to toupper is
      // undefined.
      if (sentenceStart) word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
      sentenceStart = false;
      // r runs from 0 to 99: 0-5 (6%) ends the sentence with a period and capitalises the next
      // word, 6-10 (5%) adds a comma, and the rest add nothing.
      const unsigned r = rng() % 100;
      if (r < 6) {
        word += '.';
        sentenceStart = true;
      } else if (r < 11) {
        word += ',';
      }
      // A newline takes the place of the separating space when the word would pass 70 columns: at
      // length 66, "water" gives 66+5+1 = 72, so the line restarts at 5. The first word of a line
      // gets no space.
      if (lineLength + word.size() + 1 > 70) {
        s += '\n';
        lineLength = 0;
      } else if (lineLength > 0) {
        s += ' ';
        ++lineLength;
      }
      s += word;
      lineLength += word.size();
    }
    // The loop overshoots by up to one word, so the text is trimmed to exactly 1,048,576 bytes,
    // possibly mid-word.
    s.resize(1u << 20);
    return s;
  }();
  return text;
}

// A binary file: the first MiB of this benchmark's own program, machine
// code and its tables, the same for every row of one run.
const std::string& BinaryFile() {
  static const std::string data = [] {
    std::ifstream file("/proc/self/exe", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Only the first MiB is kept; a smaller program file is used whole.
    if (bytes.size() > (1u << 20)) bytes.resize(1u << 20);
    return bytes;
  }();
  return data;
}

using Input = const std::string& (*)();

// Returns the packer's whole output for text, with BestParse chosen by best (false for
// Packer::Lazy).
std::string PackLh5(const std::string& text, bool best = false) {
  vx::TBytesStream source({reinterpret_cast<const unsigned char*>(text.data()), text.size()});
  vx::TMemoryStream dest;
  vx::TStreamPacker packer;
  packer.BestParse = best;
  // The destination comes first and the source second.
  packer.CompressStream(dest, source, vx::CompressionMethod::LH5);
  return dest.AsString();
}

enum class Packer { Lazy, Best };

void Lh5Pack(benchmark::State& state, Input input, Packer packer) {
  const std::string& text = input();
  // Kept from the last iteration, for the counters after the loop.
  size_t packedSize = 0;
  for (auto _ : state) {
    // Stream setup and the copy into the returned string are timed along with the packing.
    const std::string packed = PackLh5(text, packer == Packer::Best);
    packedSize = packed.size();
    benchmark::DoNotOptimize(packed.data());
  }
  // Throughput counts unpacked bytes for packing and expansion alike, so rows of one input compare
  // directly.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  state.counters["packed_bytes"] = static_cast<double>(packedSize);
  // The packed size as a percentage of the input: 400,000 packed bytes of 1,048,576 give about
  // 38.1.
  state.counters["ratio_pct"] = 100.0 * static_cast<double>(packedSize) / static_cast<double>(text.size());
}
BENCHMARK_CAPTURE(Lh5Pack, text, EnglishText, Packer::Lazy)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Lh5Pack, binary, BinaryFile, Packer::Lazy)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Lh5Pack, best_text, EnglishText, Packer::Best)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Lh5Pack, best_binary, BinaryFile, Packer::Best)->Unit(benchmark::kMillisecond);

void Lh5Expand(benchmark::State& state, Input input) {
  const std::string& text = input();
  // Packed once, with the lazy parse, outside the loop, so only expansion is timed.
  const std::string packed = PackLh5(text);
  for (auto _ : state) {
    vx::TBytesStream source({reinterpret_cast<const unsigned char*>(packed.data()), packed.size()});
    vx::TMemoryStream dest;
    vx::TStreamPacker packer;
    packer.ExpandStream(dest, source);
    benchmark::DoNotOptimize(dest.Memory());
    // A wrong round-trip length marks the row as failed instead of reporting a throughput for
    // broken output.
    if (dest.Size() != static_cast<int64_t>(text.size())) state.SkipWithError("expanded size differs");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  state.counters["packed_bytes"] = static_cast<double>(packed.size());
}

// The decoder alone on the body each packer writes for the same bytes: how
// the choice of matches bears on expansion.
void Lh5DecodeBody(benchmark::State& state, Input input, Packer packer) {
  const std::string& text = input();
  // The first 21 bytes of the packer's output are dropped, leaving the body that DecodeLH5 reads
  // directly.
  const std::string packed = PackLh5(text, packer == Packer::Best).substr(21);
  for (auto _ : state) {
    vx::TBytesStream source({reinterpret_cast<const unsigned char*>(packed.data()), packed.size()});
    vx::TMemoryStream dest;
    vx::TPackerState st;
    st.BeginPass(source, dest, static_cast<int32_t>(packed.size()), INT32_MAX);
    // The decoder is given the original length, which the benchmark already knows; begin, decode,
    // flush and end run in that order on one state.
    vx::DecodeLH5(st, static_cast<int32_t>(text.size()));
    st.FlushOutput();
    st.EndPass();
    benchmark::DoNotOptimize(dest.Memory());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK_CAPTURE(Lh5DecodeBody, lazy_binary, BinaryFile, Packer::Lazy)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Lh5DecodeBody, best_binary, BinaryFile, Packer::Best)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Lh5Expand, text, EnglishText)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Lh5Expand, binary, BinaryFile)->Unit(benchmark::kMillisecond);

#ifdef VX_HAVE_ZLIB
std::string Deflate6(const std::string& text) {
  // compressBound is zlib's worst-case output size; compress2 writes the actual length back into
  // size, and resize trims to it.
  uLongf size = compressBound(text.size());
  std::string out(size, '\0');
  compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(text.data()),
            text.size(), 6);
  out.resize(size);
  return out;
}

void ZlibDeflate6(benchmark::State& state, Input input) {
  const std::string& text = input();
  size_t packedSize = 0;
  for (auto _ : state) {
    const std::string packed = Deflate6(text);
    packedSize = packed.size();
    benchmark::DoNotOptimize(packed.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  state.counters["packed_bytes"] = static_cast<double>(packedSize);
  state.counters["ratio_pct"] = 100.0 * static_cast<double>(packedSize) / static_cast<double>(text.size());
}
BENCHMARK_CAPTURE(ZlibDeflate6, text, EnglishText)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ZlibDeflate6, binary, BinaryFile)->Unit(benchmark::kMillisecond);

void ZlibInflate(benchmark::State& state, Input input) {
  const std::string& text = input();
  const std::string packed = Deflate6(text);
  // The output buffer is allocated once, outside the timed loop, and reused by every iteration.
  std::string out(text.size(), '\0');
  for (auto _ : state) {
    // Reset every iteration, because uncompress replaces it with the number of bytes it wrote.
    uLongf size = out.size();
    uncompress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(packed.data()),
               packed.size());
    benchmark::DoNotOptimize(out.data());
    // A short result means inflate did not restore the whole input, so the row is failed.
    if (size != text.size()) state.SkipWithError("inflated size differs");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  state.counters["packed_bytes"] = static_cast<double>(packed.size());
}
BENCHMARK_CAPTURE(ZlibInflate, text, EnglishText)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ZlibInflate, binary, BinaryFile)->Unit(benchmark::kMillisecond);
#endif

}  // namespace

BENCHMARK_MAIN();
