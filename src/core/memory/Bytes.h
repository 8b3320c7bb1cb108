// Plain runs of bytes, for code that answers a failed allocation with a code rather than an exception.
#pragma once

#include <cstdint>
#include <memory>

// Not zeroed. Null when the size is negative or cannot be had.
uint8_t* AllocBytes(int64_t size);
void FreeBytes(void* bytes);

int32_t* NewIntArray(int count);
void DeleteIntArray(int32_t* array, int count);

struct BytesFreer {
    void operator()(void* bytes) const { FreeBytes(bytes); }
};
using UniqueBytes = std::unique_ptr<uint8_t[], BytesFreer>;

void InvertBytes(uint8_t* bytes, int64_t count);
