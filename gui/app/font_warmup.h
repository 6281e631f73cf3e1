// SPDX-License-Identifier: MIT
// font_warmup.h - the font configuration read ahead of the first text.
//
// The first text a window measures makes Qt ask fontconfig for the fonts of
// the system, and fontconfig first reads its configuration files and font
// caches: milliseconds that need no display. Started on a thread of its own
// before the application object, that reading is done while Qt connects to
// the display; Qt then finds it done. Without fontconfig it does nothing.
#pragma once

#include <thread>

namespace vx {

void WarmUpFontConfiguration();

// Runs WarmUpFontConfiguration on a thread of its own; without a thread to
// be had, nothing runs and Qt starts fontconfig itself as it always does.
// Join it before the application object can go: Qt destroys fontconfig's
// configuration with it.
std::jthread StartFontConfigurationWarmUp();

}  // namespace vx
