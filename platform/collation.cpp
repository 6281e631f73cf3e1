// SPDX-License-Identifier: MIT
// collation.cpp - the case-blind comparison of Windows-1250 texts.
#include "platform/collation.h"

#include <unicode/ucol.h>
#include <unicode/uloc.h>

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <vector>

#include "platform/codepage.h"

namespace vx {

namespace {

// Ranks the characters at one strength: equal characters share a weight,
// characters equal to the empty text get 0.
std::array<unsigned char, 256> RankAt(UCollator* collator, UCollationStrength strength) {
  ucol_setStrength(collator, strength);
  std::array<UChar, 256> chars{};
  for (int b = 0; b < 256; ++b) chars[b] = static_cast<UChar>(Cp1250ToUnicode(static_cast<unsigned char>(b)));

  auto compare = [&](int a, int b) { return ucol_strcoll(collator, &chars[a], 1, &chars[b], 1); };
  std::vector<int> order;
  std::array<unsigned char, 256> weight{};
  for (int b = 1; b < 256; ++b) {  // NUL never reaches a comparison
    if (ucol_strcoll(collator, &chars[b], 1, nullptr, 0) != UCOL_EQUAL) order.push_back(b);
  }
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return compare(a, b) < 0; });
  int rank = 0;
  for (size_t i = 0; i < order.size(); ++i) {
    if (i == 0 || compare(order[i - 1], order[i]) != 0) ++rank;
    weight[order[i]] = static_cast<unsigned char>(std::min(rank, 255));
  }
  return weight;
}

}  // namespace

const Collation& Collation::Instance() {
  static const Collation instance;
  return instance;
}

Collation::Collation() {
  // The C and POSIX locales collate in code point order, capitals first,
  // which no case-blind comparison can be built on; they get the root order.
  std::string locale = uloc_getDefault();
  if (locale.rfind("en_US_POSIX", 0) == 0 || locale == "c" || locale == "posix") locale = "";
  UErrorCode status = U_ZERO_ERROR;
  UCollator* collator = ucol_open(locale.c_str(), &status);
  if (U_FAILURE(status) || collator == nullptr) {
    status = U_ZERO_ERROR;
    collator = ucol_open("", &status);
  }
  if (collator != nullptr && U_SUCCESS(status)) {
    primary_ = RankAt(collator, UCOL_PRIMARY);
    secondary_ = RankAt(collator, UCOL_SECONDARY);
    ucol_close(collator);
    return;
  }
  // No collator at all: fall back to byte order with ASCII case folded.
  for (int b = 1; b < 256; ++b) {
    int folded = (b >= 'a' && b <= 'z') ? b - 32 : b;
    primary_[b] = static_cast<unsigned char>(folded);
    secondary_[b] = static_cast<unsigned char>(folded);
  }
}

namespace {

int CompareLevel(std::string_view a, std::string_view b, const std::array<unsigned char, 256>& w) {
  size_t i = 0;
  size_t j = 0;
  for (;;) {
    while (i < a.size() && w[static_cast<unsigned char>(a[i])] == 0) ++i;
    while (j < b.size() && w[static_cast<unsigned char>(b[j])] == 0) ++j;
    if (i == a.size() || j == b.size()) return (i == a.size() ? 0 : 1) - (j == b.size() ? 0 : 1);
    const int wa = w[static_cast<unsigned char>(a[i])];
    const int wb = w[static_cast<unsigned char>(b[j])];
    if (wa != wb) return wa - wb;
    ++i;
    ++j;
  }
}

}  // namespace

int Collation::Compare(std::string_view a, std::string_view b) const {
  // Equal leading bytes give equal weights at both levels, so the
  // comparison starts where the bytes first differ (neighbours in a sorted
  // list share long beginnings).
  const size_t common = static_cast<size_t>(
      std::mismatch(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(std::min(a.size(), b.size())),
                    b.begin())
          .first -
      a.begin());
  a.remove_prefix(common);
  b.remove_prefix(common);
  const int primary = CompareLevel(a, b, primary_);
  return primary != 0 ? primary : CompareLevel(a, b, secondary_);
}

std::array<uint64_t, 2> Collation::PrimaryPrefix(std::string_view text) const {
  std::array<uint64_t, 2> prefix{};
  size_t filled = 0;
  for (char c : text) {
    const unsigned char w = primary_[static_cast<unsigned char>(c)];
    if (w == 0) continue;
    prefix[filled / 8] |= uint64_t{w} << (8 * (7 - filled % 8));
    if (++filled == 16) break;
  }
  return prefix;
}

int AnsiCompareText(std::string_view a, std::string_view b) { return Collation::Instance().Compare(a, b); }

}  // namespace vx
