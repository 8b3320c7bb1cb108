// The text of a preset file, and the names that such a file may have.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class CParameterSet;

inline constexpr std::wstring_view kPresetEnding = L".preset";

// Resets the set to its defaults, then takes over every line "name : value" that names one of its parameters.
void ParsePreset(std::string_view text, CParameterSet& parameters);

// The file name for what the user typed: trimmed, and ending in ".preset". Nothing when IsPlainFileName refuses it.
std::optional<std::wstring> MakePresetFileName(std::wstring_view typedName);

// Whether this names one file in a folder: no path, wildcard, forbidden character or device.
bool IsPlainFileName(std::wstring_view name);

// The name without its ".preset", of whatever case; nothing when it has no such ending.
std::optional<std::wstring_view> PresetBaseName(std::wstring_view fileName);
