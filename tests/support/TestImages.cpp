#include "support/TestImages.h"

#include <fstream>
#include <random>
#include <stdexcept>

#include "core/image/RowLock.h"

CBandedImage ImageOfBytes(int width, int height, CPixelType type, Bytes bytes) {
    const auto stride = static_cast<int>(type.BytesFor(width));
    if (std::ssize(bytes) != int64_t{stride} * height)
        throw std::invalid_argument("the bytes do not fit the image");
    CBandedImage image;
    image.CreateFromBuffer({type, width, height, bytes.data(), stride});
    return image;
}

CBandedImage NoiseImage(int width, int height, CPixelType type, uint32_t seed) {
    std::minstd_rand random(seed);
    Bytes bytes(type.BytesFor(width) * height);
    for (uint8_t& byte : bytes)
        byte = static_cast<uint8_t>(random() >> 8);
    return ImageOfBytes(width, height, type, std::move(bytes));
}

// The build converts the photographs to PPM files, which can be read without a decoder.
CBandedImage LoadPhoto(const std::string& name) {
    std::ifstream file(VELTRACE_BINARY_DIR "/tests/photos/" + name + ".ppm", std::ios::binary);
    std::string magic;
    int width = 0;
    int height = 0;
    int fullScale = 0;
    if (!(file >> magic >> width >> height >> fullScale))
        throw std::runtime_error("no photograph named " + name);
    file.get();
    Bytes bytes(size_t{4} * width * height, 255);
    for (size_t pixel = 0; pixel < bytes.size(); pixel += 4) {
        for (const int channel : {2, 1, 0})
            bytes[pixel + channel] = static_cast<uint8_t>(file.get());
    }
    return ImageOfBytes(width, height, EPixelType::Bgra8, std::move(bytes));
}

Bytes BytesOfImage(const CBandedImage& image) {
    Bytes bytes;
    for (int y = 0; y < image.Height(); ++y) {
        const CRowLock row(image, y);
        bytes.insert(bytes.end(), row.Data(), row.Data() + image.ViewType().BytesFor(image.Width()));
    }
    return bytes;
}

void SavePam(const CBandedImage& image, const std::string& path) {
    CBandedImage color;
    color.CopyFrom(image);
    color.SetViewType(EPixelType::Bgra8, EViewAccess::AccessRead);
    Bytes bytes = BytesOfImage(color);
    for (size_t pixel = 0; pixel < bytes.size(); pixel += 4)
        std::swap(bytes[pixel], bytes[pixel + 2]);
    std::ofstream file(path, std::ios::binary);
    file << "P7\nWIDTH " << image.Width() << "\nHEIGHT " << image.Height()
         << "\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n";
    file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
}
