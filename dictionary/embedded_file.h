// SPDX-License-Identifier: MIT
// embedded_file.h - a file built into the program's read-only data.
//
// VX_EMBED_FILE(name, path) has the assembler pull the file at `path` (a
// string literal, given by the build; see cmake/embedded_word_list.cmake) in
// as it is: no conversion to a C array, and the object is rebuilt whenever
// the file changes. Its bytes run from name_begin to name_end. Use it once
// per name, at namespace scope in a .cpp file.
#pragma once

#define VX_EMBED_FILE(name, path)                \
  __asm__(".pushsection .rodata." #name          \
          ", \"a\", @progbits\n"                 \
          ".balign 16\n" #name                   \
          "_begin:\n"                            \
          ".incbin \"" path "\"\n" #name         \
          "_end:\n"                              \
          ".popsection\n");                      \
  extern "C" const unsigned char name##_begin[]; \
  extern "C" const unsigned char name##_end[]
