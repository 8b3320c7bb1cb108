#include "support/TestRow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "core/image/PackedRows.h"
#include "core/rowops/ImageRowOps.h"
#include "core/rowops/RowOp.h"
#include "support/TestImages.h"

namespace {

constexpr int kGuardBytes = 16;

Palette PaletteFor(CPixelType type) {
    if (type == EPixelType::Indexed1)
        return TwoColorPalette();
    if (type == EPixelType::Indexed4)
        return SixteenColorPalette();
    return type.IsIndexed() ? ColorCubePalette() : Palette();
}

} // namespace

CTestRow::CTestRow(CPixelType type, int count, int x, uint32_t seed)
    : m_side{.type = type, .count = count, .palette = PaletteFor(type), .x = x},
      m_memory(type.BytesFor(m_side.PackedStart() + count) + 2 * kGuardBytes) {
    std::minstd_rand random(seed);
    std::generate(m_memory.begin(), m_memory.end(), [&] { return random() >> 8; });
}

CTestRow::CTestRow(CPixelType type, const Samples& samples, int x)
    : CTestRow(type, static_cast<int>(samples.size()) / type.SamplesPerPixel(), x, 1) {
    auto next = samples.begin();
    for (int i = 0; i < m_side.count; ++i, next += type.SamplesPerPixel())
        SetPixel(i, Samples(next, next + type.SamplesPerPixel()));
}

CTestRow CTestRow::Noise(CPixelType type, int count, uint32_t seed, int x) {
    CTestRow row(type, count, x, seed);
    std::minstd_rand random(seed);
    const uint32_t max = (1U << type.BitsPerChannel()) - 1;
    Samples pixel(type.SamplesPerPixel());
    for (int i = 0; i < count; ++i) {
        for (uint32_t& sample : pixel) {
            const uint32_t kind = (random() >> 8) % 8;
            sample = kind == 0 ? 0 : kind == 1 ? max : (random() >> 8) & max;
        }
        row.SetPixel(i, pixel);
    }
    return row;
}

RowSide CTestRow::Side() const {
    RowSide side = m_side;
    side.row = const_cast<uint8_t*>(m_memory.data()) + kGuardBytes;
    return side;
}

Samples CTestRow::Pixel(int index) const {
    const RowSide side = Side();
    const int samples = side.type.SamplesPerPixel();
    switch (side.type.BitsPerChannel()) {
        case 1: return {PackedPixel<1>(side.row, side.x % 8 + index)};
        case 4: return {PackedPixel<4>(side.row, side.x % 2 + index)};
        case 8: return {side.row + index * samples, side.row + (index + 1) * samples};
        default: return {side.As<uint16_t>() + index * samples, side.As<uint16_t>() + (index + 1) * samples};
    }
}

void CTestRow::SetPixel(int index, const Samples& pixel) {
    const RowSide side = Side();
    const int samples = side.type.SamplesPerPixel();
    switch (side.type.BitsPerChannel()) {
        case 1: SetPackedPixel<1>(side.row, side.x % 8 + index, pixel[0]); break;
        case 4: SetPackedPixel<4>(side.row, side.x % 2 + index, pixel[0]); break;
        case 8: std::copy_n(pixel.begin(), samples, side.row + index * samples); break;
        default: std::copy_n(pixel.begin(), samples, side.As<uint16_t>() + index * samples);
    }
}

Samples CTestRow::AllSamples() const {
    Samples all;
    for (int i = 0; i < m_side.count; ++i)
        std::ranges::copy(Pixel(i), std::back_inserter(all));
    return all;
}

bool RunRowOp(const CRowOpDef& definition, CTestRow& destination, const CTestRow* source) {
    const RowDesc row{destination.Side(), source ? source->Side() : RowSide()};
    return CRowOp(definition, row, EKernelMode::KernelAuto).RunRow(row);
}

Samples ResultOf(const CRowOpDef& definition, CTestRow destination, const CTestRow& source) {
    CTestRow onlyPixelsChanged = destination;
    if (!RunRowOp(definition, destination, &source))
        return {};
    for (int i = 0; i < destination.Side().count; ++i)
        onlyPixelsChanged.SetPixel(i, destination.Pixel(i));
    EXPECT_EQ(destination.Memory(), onlyPixelsChanged.Memory()) << "written outside the row";
    return destination.AllSamples();
}

CBandedImage ImageOfRow(const CTestRow& row) {
    const RowSide side = row.Side();
    return ImageOfBytes(side.count, 1, side.type, Bytes(side.row, side.row + side.type.BytesFor(side.count)));
}

Samples ResultThroughImages(const CRowOpDef& definition, CTestRow destination, const CTestRow& source) {
    CBandedImage image = ImageOfRow(destination);
    EXPECT_TRUE(ApplyRowOpToRect(definition, image, ImageOfRow(source)));
    std::ranges::copy(BytesOfImage(image), destination.Side().row);
    return destination.AllSamples();
}

std::vector<CPixelType> StorableTypes() {
    std::vector<CPixelType> types;
    for (int id = 1; id <= static_cast<int>(EPixelType::PremulBgra16); ++id)
        types.emplace_back(static_cast<EPixelType>(id));
    return types;
}
