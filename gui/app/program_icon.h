// SPDX-License-Identifier: MIT
// program_icon.h - the program's icon, as the windows' title bars and the
// desktop's task list show it.
#pragma once

#include <QIcon>

namespace vx {

// The icon drawn ahead at 16, 32, 64 and 128 pixels (data/icons, made from
// app/vorlandix.svg), so showing it needs neither an SVG renderer nor the
// image plug-ins.
QIcon ProgramIcon();

}  // namespace vx
