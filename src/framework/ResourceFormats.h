// The layouts of standard resources. The system trusts the lengths that a resource states and reads on beyond its
// end, so a damaged one must not reach it.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

using ResourceBytes = std::span<const uint8_t>;

inline constexpr unsigned kStringsPerBlock = 16;

// Empty when the block ends before the string does.
std::wstring_view StringOfBlock(ResourceBytes block, unsigned index);

// Whether the bytes hold all that they announce: a dialog's texts and controls, an uncompressed bitmap's pixels.
bool IsWholeDialog(ResourceBytes dialog);
bool IsWholeBitmap(ResourceBytes bitmap);
