// SPDX-License-Identifier: MIT
// freed_memory.cpp - returning freed memory to the system promptly.
#include "platform/freed_memory.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace vx {

void ReturnFreedMemoryPromptly() {
#if defined(M_TRIM_THRESHOLD)
  // Setting the threshold also stops the library from raising it (and the
  // size from which blocks get pages of their own) as blocks are freed.
  mallopt(M_TRIM_THRESHOLD, 128 * 1024);
#endif
}

}  // namespace vx
