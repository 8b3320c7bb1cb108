// How much this process holds of each kind of resource. Wine has no true counters for most, so these search for them.
#pragma once

#include <cstdint>

int64_t CountThreads();
int64_t CountKernelHandles();
// Windows, icons, cursors and accelerator tables.
int64_t CountUserObjects();
int64_t CountHeapBytes();
// All committed memory, with mapped files and modules.
int64_t CountCommittedBytes();
// In the temporary folder.
int64_t CountTemporaryFiles();
