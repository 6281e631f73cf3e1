// SPDX-License-Identifier: MIT
// command_line.h - what the window program does with its command line: it
// takes no arguments of its own beyond --help and --version, which are
// answered on the terminal without a window or a display.
#pragma once

#include <optional>

namespace vx {

// Answers --help and --version (and their short forms) before any window or
// display exists; returns the exit code then, or nothing when the program
// should go on and open its window.
std::optional<int> AnswerInfoOptions(int argc, char** argv);

// Checks the command line before the application object exists, so that a
// wrong call is told on the terminal without a display: Qt's own options
// (such as -platform NAME or -reverse) are left to it, anything else is a
// usage error. Returns the exit code then (2, after a message on standard
// error), or nothing when the arguments are fine.
std::optional<int> CheckArgumentsBeforeDisplay(int argc, char** argv);

// Checks the arguments that the application object left over (it takes Qt's
// own options such as -platform); returns the exit code of a usage error
// (2, after a message on standard error), or nothing when they are fine.
std::optional<int> CheckArguments();

}  // namespace vx
