// SPDX-License-Identifier: MIT
// progress_bar.h - the tool's progress bar on standard error.
#pragma once

#include <cstdint>

#include "cli/commands.h"
#include "compress/packer_state.h"
#include "phrases/phrase_ranking.h"

namespace vx::cli {

// "\rLABEL [#########.....................] 30%" on standard error, redrawn
// in place when the figure changes; only on a terminal. A bar with its
// figure aligned keeps it three places wide ("  5%").
class ProgressBar {
 public:
  enum class Figure { kAsIs, kAligned };

  ProgressBar(Streams& io, const char* label, Figure figure = Figure::kAsIs)
      : io_(io), label_(label), figure_(figure) {}
  ~ProgressBar() { Finish(); }
  ProgressBar(const ProgressBar&) = delete;
  ProgressBar& operator=(const ProgressBar&) = delete;

  // The handlers that draw the bar; none when standard error is no terminal.
  TShowProgressEvent PackerHandler();
  RankProgress RankHandler();
  // Ends the bar's line, so that whatever follows starts on its own.
  void Finish();

 private:
  void Draw(int percent);

  Streams& io_;
  const char* label_;
  Figure figure_;
  bool drawn_ = false;
  int last_ = -1;
};

}  // namespace vx::cli
