#include "blend/MaskedRun.h"

#include <gtest/gtest.h>

#include "support/TestImages.h"

namespace {

using enum EPixelType;

// Turns the whole destination into one picture.
class CReplace : public CImageOp {
public:
    explicit CReplace(CBandedImage result, ECoreError code = ECoreError::None)
        : CImageOp(EImageOpId::Transform90), m_result(std::move(result)), m_code(code) {}

    bool IsSupported() const override { return true; }
    ECoreError Run(const ImageOpParams& params) override {
        ++m_runs;
        params.destination->CopyFrom(m_result);
        return m_code;
    }

    int m_runs = 0;

private:
    CBandedImage m_result;
    ECoreError m_code;
};

CBandedImage Converted(const CBandedImage& image, CPixelType type) {
    CBandedImage converted;
    converted.Create(image.Width(), image.Height(), type);
    EXPECT_TRUE(converted.ConvertFrom(image));
    return converted;
}

TEST(MaskedRun, LaysTheResultOverTheInputInProportionToTheMask) {
    const CBandedImage mask = ImageOfBytes(3, 1, Grey8, {0, 102, 255});
    for (const CPixelType type :
         {Grey8, GreyAlpha8, Bgr8, Bgra8, PremulBgra8, Grey16, GreyAlpha16, Bgr16, Bgra16, PremulBgra16}) {
        CBandedImage image = Converted(ImageOfBytes(4, 2, Grey8, Bytes(8, 50)), type);
        CReplace op(Converted(ImageOfBytes(4, 2, Grey8, Bytes(8, 150)), type));
        ASSERT_FALSE(Execute(op, {.destination = &image, .mask = &mask, .maskRect = {1, 1, 4, 2}}).Failed());
        EXPECT_EQ(BytesOfImage(Converted(image, Grey8)), (Bytes{150, 150, 150, 150, 150, 50, 90, 150})) << type.Name();
    }
}

TEST(MaskedRun, TakesTheInputFromTheSourceAndCanKeepItsAlpha) {
    const CBandedImage source = ImageOfBytes(2, 1, GreyAlpha8, {10, 20, 30, 40});
    const CBandedImage mask = ImageOfBytes(2, 1, Grey8, {0, 255});
    CReplace op(ImageOfBytes(2, 1, GreyAlpha8, {200, 255, 200, 255}));
    for (const bool keepAlpha : {false, true}) {
        CBandedImage image = NoiseImage(2, 1, GreyAlpha8);
        ASSERT_EQ(RunMasked(op, {&image, &source, &mask, {0, 0, 2, 1}, keepAlpha}), ECoreError::None);
        EXPECT_EQ(BytesOfImage(image), (Bytes{10, 20, 200, keepAlpha ? uint8_t{40} : uint8_t{255}}));
    }
}

TEST(MaskedRun, RefusesWhatDoesNotFitBeforeItRuns) {
    CBandedImage image = NoiseImage(4, 4, Bgr8);
    CBandedImage indexed = NoiseImage(4, 4, Indexed8);
    const CBandedImage large = NoiseImage(9, 9, Grey8);
    const CBandedImage small = NoiseImage(4, 3, Grey8);
    const RECT all{0, 0, 4, 4};
    const ImageOpParams kCases[] = {
        {&image, nullptr, &large, {2, 2, 2, 4}},  {&image, &large, &large, {1, 0, 5, 4}},
        {&image, nullptr, &large, {-1, 0, 3, 4}}, {&image, &small, &large, all},
        {&image, nullptr, &small, all},           {&image, nullptr, &indexed, all},
        {&indexed, nullptr, &large, all},         {nullptr, &large, &large, all},
    };
    CReplace op(image);
    for (const ImageOpParams& params : kCases)
        EXPECT_EQ(Execute(op, params).Code(), ECoreError::BadArgument) << &params - kCases;
    EXPECT_EQ(op.m_runs, 0);
}

TEST(MaskedRun, PassesFailuresOnAndNoticesADestinationThatShrank) {
    CBandedImage image = NoiseImage(4, 4, Bgr8);
    const CBandedImage mask = NoiseImage(4, 4, Grey8);
    const ImageOpParams masked{&image, nullptr, &mask, {0, 0, 4, 4}};

    CReplace cancelled(image, ECoreError::Cancelled);
    EXPECT_EQ(Execute(cancelled, masked).Code(), ECoreError::Cancelled);
    EXPECT_EQ(Execute(cancelled, {.destination = &image}).Code(), ECoreError::Cancelled);

    CReplace shrinking(NoiseImage(2, 2, Bgr8));
    EXPECT_EQ(Execute(shrinking, masked).Code(), ECoreError::BadArgument);
}

} // namespace
