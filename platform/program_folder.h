// SPDX-License-Identifier: MIT
// program_folder.h - where the running program lies.
#pragma once

#include <string>

namespace vx {

// The folder of the running program's file, without a trailing slash;
// empty when the system does not tell.
std::string ProgramFolder();

}  // namespace vx
