// Functions that are looked up at run time, since not every system has them.
#pragma once

#include <windows.h>

// Null without the module or the function. `Function` must state the calling convention.
template <class Function>
Function* FindExport(HMODULE module, const char* name) {
    return module ? reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}
