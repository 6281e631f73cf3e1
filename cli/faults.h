// SPDX-License-Identifier: MIT
// faults.h - the core's faults in the tool's words.
//
// The core reports what is wrong with a number, a pattern or a range as a
// kind and its details; these are the only English sentences made of them,
// for the tool's messages.
#pragma once

#include <string>
#include <string_view>

#include "cli/commands.h"
#include "platform/exceptions.h"

namespace vx::cli {

// What is wrong, as it ends "bad number '...': " ("no digits or letters",
// "more than 15 digits"); a fault at a character starts with "is ...", for
// WrittenNumberFault to name the character before it.
std::string FaultText(const Fault& fault);

// The fault of a written number or pattern: the character at fault, named
// as it was typed (typed in UTF-8, fault.at an index of its Windows-1250
// form), then FaultText; FaultText alone for a fault of no character.
std::string WrittenNumberFault(std::string_view typed, const Fault& fault);

// "bad WHAT 'typed': <fault>", for an argument or a line the user gave.
UsageError BadInput(const char* what, std::string_view typed, const Fault& fault);

// "bad --contains ...": the fault of a list of words to contain (typed in
// UTF-8, fault.at the index of its word in the Windows-1250 form).
UsageError BadWords(std::string_view list, const Fault& fault);

}  // namespace vx::cli
