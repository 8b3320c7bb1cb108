// Makes a call of the stand-in for Windows fail, to reach the code that handles it.
// A lack of memory for objects and images comes from support/MemoryShortage.h.
#pragma once

#include <string_view>

// The next call of the function with that name fails, once.
void FailNextCall(std::string_view name);

// For the stand-in: whether this is that call.
bool CallFails(std::string_view name);
