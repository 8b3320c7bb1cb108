// The module that holds the code, and the resource module that texts, templates and pictures come from.
#pragma once

#include <windows.h>

#include <string>

#include "framework/ResourceFormats.h"
#include "platform/Handles.h"

// The module that this code is linked into.
HINSTANCE GetCodeModule();

// The code module, until another one is set. It may have been loaded as a data file.
HINSTANCE GetResourceModule();
// The caller keeps the module loaded, and sets null (the code module again) before freeing it.
void SetResourceModule(HINSTANCE module);

// These are empty when the resource module has no such resource, or no such string.
ResourceBytes FindResourceBytes(UINT id, const wchar_t* type);
std::wstring LoadResourceString(UINT id);

// Null when missing. Not shared: the system would keep those for ever, a new set each time the module is loaded.
UniqueCursor LoadResourceCursor(UINT id);
UniqueIcon LoadResourceIcon(UINT id, int side);

// A bitmap whose light grey pixels (192, 192, 192) have taken the dialogs' present face colour. Empty when missing
// or damaged.
UniqueBitmap LoadFaceBitmap(UINT id);
