#include "commands/SelectionMerge.h"

#include <gtest/gtest.h>

#include "support/TestImages.h"

namespace {

using enum EPixelType;

TEST(SelectionMerge, BlendsEightBitsToTheNearestLevelAndSixteenSlightlyLow) {
    for (uint32_t weight = 0; weight < 256; ++weight) {
        for (uint32_t a = 0; a < 256; a += 5) {
            for (uint32_t b = 0; b < 256; b += 3)
                ASSERT_EQ(BlendBySelection(a, b, weight), (a * (255 - weight) + b * weight + 127) / 255);
        }
    }
    EXPECT_EQ(BlendBySelection(0, 32896, 255), 32896U);
    EXPECT_EQ(BlendBySelection(0, 32897, 255), 32896U);
}

TEST(SelectionMerge, BlendsColourOnceAndAlphaTwiceInEveryStraightType) {
    const Bytes weights = {0, 1, 128, 200, 254, 255, 255, 0, 255};
    for (const CPixelType type : {Grey8, GreyAlpha8, Bgr8, Bgra8, Grey16, GreyAlpha16, Bgr16, Bgra16, PremulBgra8}) {
        const CBandedImage input = NoiseImage(3, 3, type, 1);
        const CBandedImage output = NoiseImage(3, 3, type, 2);
        CBandedImage work;
        MergeThroughSelection(input, output, work, ImageOfBytes(3, 3, Grey8, weights));

        const Bytes before = BytesOfImage(input), after = BytesOfImage(output), merged = BytesOfImage(work);
        const auto sample = [&](const Bytes& bytes, int i) -> uint32_t {
            return type.Is16Bit() ? bytes[2 * i] + 256 * bytes[2 * i + 1] : bytes[i];
        };
        const int samples = type.SamplesPerPixel();
        for (int i = 0; i < 9 * samples; ++i) {
            const int weight = type == PremulBgra8 ? 0 : weights[i / samples];
            const int blends = weight == 0 ? 0 : type.HasAlpha() && i % samples == samples - 1 ? 2 : 1;
            uint32_t expected = sample(before, i);
            for (int blend = 0; blend < blends; ++blend)
                expected = BlendBySelection(expected, sample(after, i), weight);
            ASSERT_EQ(sample(merged, i), expected) << type.Name() << ", sample " << i;
        }
    }
}

TEST(SelectionMerge, RefusesImagesThatDoNotMatch) {
    const CBandedImage image = NoiseImage(3, 3, Bgra8);
    const CBandedImage selection = NoiseImage(3, 3, Grey8);
    const std::pair<CBandedImage, CBandedImage> cases[] = {
        {{}, selection}, {NoiseImage(3, 3, Bgr8), selection}, {NoiseImage(2, 3, Bgra8), selection},
        {image, {}},     {image, NoiseImage(4, 3, Grey8)},    {image, NoiseImage(3, 4, Grey8)}};
    for (const auto& [output, weights] : cases) {
        CBandedImage work;
        EXPECT_TRUE(MergeThroughSelection(image, output, work, weights).Is(ECoreError::BadArgument));
        EXPECT_FALSE(work.IsValid());
    }
}

} // namespace
