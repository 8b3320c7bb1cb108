// The folders that the plug-in reads and writes. Each path ends in a backslash.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Of the module that holds this code, whatever its file is called.
std::wstring GetPluginFolder();

// Creates the nested folders below the user's application data. Empty when the user has no such folder.
std::wstring MakeApplicationDataFolder(std::initializer_list<std::wstring_view> names);
