// SPDX-License-Identifier: MIT
// progress_bar.cpp - drawing the progress bar.
#include "cli/progress_bar.h"

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <string>

namespace vx::cli {

// Returns null when standard error is not a terminal, so nothing is drawn. The lambda captures
// this, so the bar must outlive the packer's use of it; RunPass scopes the two together.
TShowProgressEvent ProgressBar::PackerHandler() {
  if (!io_.errIsTerminal) return nullptr;
  return [this](int32_t& percent) { Draw(percent); };
}

RankProgress ProgressBar::RankHandler() {
  if (!io_.errIsTerminal) return nullptr;
  // The fraction done becomes whole percent, truncated: 0.305 draws 30%.
  return [this](double done) { Draw(static_cast<int>(done * 100)); };
}

void ProgressBar::Finish() {
  if (drawn_) io_.err << "\n" << std::flush;
  drawn_ = false;
}

// A repeated figure is skipped to avoid needless redraws. For 30%, filled is 30*30/100 = 9, giving
// 9 '#' and 21 '.'.
void ProgressBar::Draw(int percent) {
  percent = std::clamp(percent, 0, 100);
  if (drawn_ && percent == last_) return;
  constexpr int kWidth = 30;
  const int filled = percent * kWidth / 100;
  io_.err << '\r' << label_ << " [" << std::string(static_cast<size_t>(filled), '#')
          << std::string(static_cast<size_t>(kWidth - filled), '.') << "] ";
  if (figure_ == Figure::kAligned) {
    // Pads to three places: 5 prints as "  5%" and 42 as " 42%".
    if (percent < 100) io_.err << ' ';
    if (percent < 10) io_.err << ' ';
  }
  io_.err << percent << '%' << std::flush;
  drawn_ = true;
  last_ = percent;
}

}  // namespace vx::cli
