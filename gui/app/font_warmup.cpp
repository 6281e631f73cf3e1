// SPDX-License-Identifier: MIT
// font_warmup.cpp - fontconfig's start, when the program is built with it.
#include "gui/app/font_warmup.h"

#include <system_error>

#if VORLANDIX_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace vx {

void WarmUpFontConfiguration() {
#if VORLANDIX_HAVE_FONTCONFIG
  // Safe beside Qt's own calls: fontconfig sets its configuration up once,
  // whichever thread asks first.
  FcInit();
#endif
}

std::jthread StartFontConfigurationWarmUp() {
  try {
    return std::jthread(WarmUpFontConfiguration);
  } catch (const std::system_error&) {
    return {};
  }
}

}  // namespace vx
