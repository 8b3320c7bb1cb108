#include "blend/BlendIfWeight.h"

#include "blend/BlendMath.h"

namespace {

struct GenericRule : TableMath {
    static uint32_t Luminance(PixelBgra8 pixel) {
        return (30 * pixel.Red() + 59 * pixel.Green() + 11 * pixel.Blue()) / 100;
    }
};

struct NormalRule : RoundedMath<8> {
    static uint32_t Luminance(PixelBgra8 pixel) { return pixel.Grey(); }
};

// Every step rounds, so the order of the tests matters.
template <class Rule, class Pixel>
uint32_t Weigh(Pixel below, Pixel above, const BlendIfRanges& ranges, uint32_t amount) {
    uint32_t weight = 255;
    const auto test = [&](Pixel pixel, const BlendIfTable& table, uint32_t level) {
        if (pixel.Alpha() != 0)
            weight = Rule::Divide(weight * table[level]);
    };

    if constexpr (Pixel::kColors == 3) {
        if (!ranges.m_thisCompositeOff)
            test(above, ranges.m_thisComposite, Rule::Luminance(above));
        if (!ranges.m_underCompositeOff)
            test(below, ranges.m_underComposite, Rule::Luminance(below));
        test(above, ranges.m_thisRed, above.Red());
        test(above, ranges.m_thisGreen, above.Green());
        test(above, ranges.m_thisBlue, above.Blue());
        test(below, ranges.m_underRed, below.Red());
        test(below, ranges.m_underGreen, below.Green());
        test(below, ranges.m_underBlue, below.Blue());
    } else {
        test(above, ranges.m_thisRed, above.Grey());
        test(below, ranges.m_underRed, below.Grey());
    }
    return Rule::Divide(weight * amount);
}

} // namespace

uint32_t BlendIfWeightColor8(PixelBgra8 below, PixelBgra8 above, const BlendIfRanges& ranges, uint32_t amount) {
    return Weigh<GenericRule>(below, above, ranges, amount);
}

uint32_t BlendIfWeightGrey8(PixelGreyAlpha8 below, PixelGreyAlpha8 above, const BlendIfRanges& ranges,
                            uint32_t amount) {
    return Weigh<GenericRule>(below, above, ranges, amount);
}

uint32_t NormalBlendIfWeightColor(PixelBgra8 below, PixelBgra8 above, const BlendIfRanges& ranges, uint32_t amount) {
    return Weigh<NormalRule>(below, above, ranges, amount);
}

uint32_t NormalBlendIfWeightGrey(PixelGreyAlpha8 below, PixelGreyAlpha8 above, const BlendIfRanges& ranges,
                                 uint32_t amount) {
    return Weigh<NormalRule>(below, above, ranges, amount);
}
