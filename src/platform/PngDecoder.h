// Decodes PNG files with the Windows Imaging Component.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

struct DecodedPicture {
    static constexpr int kBytesPerPixel = 4;

    int width = 0;
    int height = 0;
    bool isGrey = false;   // the file holds grey levels, so blue, green and red are equal
    bool hasAlpha = false; // the file has an alpha channel or transparent colours; otherwise every alpha is 255
    // Blue, green, red and straight alpha, whatever the file holds. Top row first, rows not padded.
    std::vector<uint8_t> pixels;

    std::span<const uint8_t> Row(int y) const {
        const size_t rowBytes = static_cast<size_t>(width) * kBytesPerPixel;
        return std::span(pixels).subspan(y * rowBytes, rowBytes);
    }
};

// Nothing when the bytes are not a PNG file. Works in any thread, and leaves its COM state as found.
std::optional<DecodedPicture> DecodePng(std::span<const uint8_t> file);
