// Makes a call of the stand-in for Windows fail, to reach the code that handles it.
#pragma once

#include <string_view>

// The next call of the function with that name fails, once.
void FailNextCall(std::string_view name);

// For the stand-in: whether this is that call.
bool CallFails(std::string_view name);
