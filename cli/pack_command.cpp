// SPDX-License-Identifier: MIT
// pack_command.cpp - "vorlandix-cli pack" and "unpack": a file behind the
// packed stream header, stored or with LH5, optionally under a key, and
// back again.
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/pack_io.h"

namespace vx::cli {

namespace {

// Shared by both commands' option tables. OptionsOf reads it with args.Has("force"), and RunPass
// also uses it to lift pack's refusal to write packed data to a terminal.
constexpr OptionDefinition kForceOption = {"force", 'f', nullptr,
                                           "replace an existing OUT (pack: also write to a terminal)"};
// Parsed by packio::ParseKey. A decimal value must fit in int32_t. Up to eight hex digits after 0x
// are taken as the bit pattern, so 0xFFFFFFFF gives -1.
constexpr OptionDefinition kKeyOption = {
    "key", 0, "K",
    "key of the packed data: a signed 32-bit number, decimal or 0x hex.\n"
    "A key hides the data, it does not protect it: the checksum\n"
    "cannot tell every wrong key from the right one"};

constexpr const char* kFiles =
    "IN and OUT may be \"-\" for standard input and output. OUT is written\n"
    "beside its name and put in place only when the work succeeded.";

// OptionsOf checks the options and the two operands, throwing UsageError before anything is
// opened. RunPass then does the whole read, pack and commit.
int RunPack(const ParsedArgs& args, Streams& io) {
  return packio::RunPass(packio::OptionsOf(args), io, packio::Direction::Pack);
}

// Same parse as pack. RunPass then rejects an input of header size or more that lacks the magic.
int RunUnpack(const ParsedArgs& args, Streams& io) {
  return packio::RunPass(packio::OptionsOf(args), io, packio::Direction::Unpack);
}

}  // namespace

// Without --method, Options keeps "lh5". "non" is mapped to CompressionMethod::NON at compress
// time.
const CommandDefinition kPackCommand = {
    "pack",
    "IN OUT",
    "Pack a file behind the packed stream header, with LH5 or stored.",
    kFiles,
    {kForceOption,
     {"method", 0, "METHOD", "lh5 (the default) or non (stored)"},
     {"best", 0, nullptr, "LH5: pack a few per cent smaller, several times slower"},
     kKeyOption},
    "  vorlandix-cli pack --key 42 notes.txt notes.vx\n"
    "  vorlandix-cli pack --best words.txt words.vx\n",
    RunPack,
};

const CommandDefinition kUnpackCommand = {
    "unpack",
    "IN OUT",
    "Unpack a packed stream back to the bytes it was made from.",
    kFiles,
    {kForceOption, kKeyOption},
    "  vorlandix-cli unpack --key 42 notes.vx -\n",
    RunUnpack,
};

}  // namespace vx::cli
