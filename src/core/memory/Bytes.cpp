#include "core/memory/Bytes.h"

#include <cstddef>
#include <new>

uint8_t* AllocBytes(int64_t size) {
    if (size < 0 || size > PTRDIFF_MAX)
        return nullptr;
    return new (std::nothrow) uint8_t[static_cast<size_t>(size)];
}

void FreeBytes(void* bytes) {
    delete[] static_cast<uint8_t*>(bytes);
}

int32_t* NewIntArray(int count) {
    return reinterpret_cast<int32_t*>(AllocBytes(int64_t{count} * 4));
}

void DeleteIntArray(int32_t* array, int /*count*/) {
    FreeBytes(array);
}

void InvertBytes(uint8_t* bytes, int64_t count) {
    for (int64_t i = 0; i < count; ++i)
        bytes[i] = static_cast<uint8_t>(~bytes[i]);
}
