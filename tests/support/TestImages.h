// Images for tests: made from bytes, from noise or from a photograph, and read back as bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/image/BandedImage.h"

using Bytes = std::vector<uint8_t>;

// The bytes are the rows, top first and unpadded.
CBandedImage ImageOfBytes(int width, int height, CPixelType type, Bytes bytes);
CBandedImage NoiseImage(int width, int height, CPixelType type, uint32_t seed = 1);
// "astronaut", "chelsea" or "coffee", as opaque Bgra8.
CBandedImage LoadPhoto(const std::string& name);

// What the image's view shows, top row first and unpadded.
Bytes BytesOfImage(const CBandedImage& image);

// Writes an 8-bit image as a PAM file, to look at.
void SavePam(const CBandedImage& image, const std::string& path);
