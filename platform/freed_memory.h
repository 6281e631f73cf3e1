// SPDX-License-Identifier: MIT
// freed_memory.h - how soon freed memory goes back to the system.
#pragma once

namespace vx {

// Hands memory back to the system as soon as a large block of it is free,
// rather than keeping it for later allocations. By default the C library
// learns from every large block freed to keep the next ones in the heap,
// and a heap only shrinks from its top: after a dictionary is loaded and its
// indexes made, some twenty megabytes of the work's scratch space stayed
// with the window program for good. Call it first thing in main(); it costs
// a system call for each large allocation, so the command-line tool, which
// allocates large buffers over and over, does not.
void ReturnFreedMemoryPromptly();

}  // namespace vx
