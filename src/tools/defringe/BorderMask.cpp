#include "tools/defringe/BorderMask.h"

#include <algorithm>
#include <vector>

#include "core/color/Lut8.h"
#include "core/image/RowLock.h"
#include "tools/RowLoop.h"

namespace {

constexpr int kColorGridSize = 30;

// Three rows of lightness that move down the image. Beyond its edges the outermost pixels repeat.
class CLightnessRows {
public:
    CLightnessRows(const CBandedImage& image, const CLut8& table)
        : m_image(image), m_table(table), m_above(image.Width() + 2), m_current(m_above), m_below(m_above) {
        MoveDownTo(0);
        MoveDownTo(0);
    }

    // Reads row `y` as the lowest of the three.
    void MoveDownTo(int y) {
        m_above.swap(m_current);
        m_current.swap(m_below);
        const int width = m_image.Width();
        const CRowLock row(m_image, std::min(y, m_image.Height() - 1));
        m_table.Apply(row.Data(), &m_below[1], width, m_image.ViewType().SamplesPerPixel(), 1);
        m_below[0] = m_below[1];
        m_below[width + 1] = m_below[width];
    }

    // For the middle row: 0 on the border, else 255.
    void FindBorder(bool insideSide, uint8_t threshold, uint8_t* border) const {
        const uint8_t* above = &m_above[1];
        const uint8_t* current = &m_current[1];
        const uint8_t* below = &m_below[1];
        const auto side = [=](uint8_t lightness) -> uint8_t { return (lightness >= threshold) == insideSide; };
        const int width = m_image.Width();
        for (int x = 0; x < width; ++x) {
            const uint8_t surrounded = side(above[x]) & side(current[x - 1]) & side(current[x + 1]) & side(below[x]);
            border[x] = side(current[x]) > surrounded ? 0 : 255;
        }
    }

private:
    const CBandedImage& m_image;
    const CLut8& m_table;
    std::vector<uint8_t> m_above;
    std::vector<uint8_t> m_current;
    std::vector<uint8_t> m_below;
};

void WriteAsGrey(const std::vector<uint8_t>& values, CPixelType type, uint8_t* pixels) {
    if (type == EPixelType::Grey8) {
        std::ranges::copy(values, pixels);
        return;
    }
    for (const uint8_t value : values) {
        std::fill_n(pixels, type.IsGrey() ? 1 : 3, value);
        pixels += type.SamplesPerPixel();
    }
}

} // namespace

void GreyToL8::operator()(const uint8_t* in, uint8_t* out) const {
    out[0] = LuminanceToL8(LineariseChannel(in[0] / 255.0, m_space));
}

CErrorRef BuildBorderMask(CProgressRange* parent, const CBandedImage* source, CBandedImage& target, bool insideSide,
                          uint8_t threshold, const ColorSpaceDesc& space) {
    using enum EPixelType;
    if (!source || !source->IsValid())
        return ECoreError::BadArgument;
    if (!target.IsValid() && target.CopyFrom(*source).Failed())
        return ECoreError::OutOfMemory;
    const CPixelType type = source->ViewType();
    if (type != Grey8 && type != GreyAlpha8 && type != Bgr8 && type != Bgra8)
        return ECoreError::UnsupportedType;
    if (target.ViewType() != type || !target.HasSameSize(*source))
        return ECoreError::BadArgument;

    const GreyToL8 greyLightness(space);
    const RGBtoL8 colorLightness(space);
    const CLut8 table = type.IsGrey() ? CLut8(1, &greyLightness) : CLut8(3, 1, kColorGridSize, &colorLightness);
    CLightnessRows rows(*source, table);
    std::vector<uint8_t> border(source->Width());
    const CErrorRef result = ForEachRow(parent, source->Height(), [&](int y) {
        rows.MoveDownTo(y + 1);
        rows.FindBorder(insideSide, threshold, border.data());
        WriteAsGrey(border, type, CRowLock(target, y).Data());
    });
    const ECoreError code = result.Code();
    if (code == ECoreError::Cancelled)
        target.Clear();
    return code;
}
