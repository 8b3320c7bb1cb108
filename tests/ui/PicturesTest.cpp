#include "ui/Pictures.h"

#include <objbase.h>

#include <fstream>
#include <thread>

#include "platform/PngDecoder.h"
#include "support/TestImages.h"
#include "ui/pictures/TestPicturesScope.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes ReadRgbaFile() {
    std::ifstream file(VELTRACE_SOURCE_DIR "/tests/ui/pictures/rgba.png", std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

class Pictures : public testing::Test {
protected:
    CTestPicturesScope m_module;
    CBandedImage m_image;
};

TEST_F(Pictures, KeepTheirKindAndAlphaWithTheTopRowFirst) {
    const struct {
        UINT id;
        EPixelType type;
        Bytes bytes;
    } cases[] = {
        {IDP_TEST_RGBA, EPixelType::Bgra8, {30, 20, 10, 255, 60, 50, 40, 128, 90, 80, 70, 0, 120, 110, 100, 7}},
        {IDP_TEST_RGB, EPixelType::Bgr8, {30, 20, 10, 60, 50, 40}},
        {IDP_TEST_GREY, EPixelType::Grey8, {10, 200}},
        {IDP_TEST_GREY_ALPHA, EPixelType::GreyAlpha8, {10, 255, 200, 128}},
        {IDP_TEST_PALETTE, EPixelType::Bgra8, {60, 50, 40, 255, 30, 20, 10, 128}},
    };
    for (const auto& [id, type, bytes] : cases) {
        SCOPED_TRACE(id);
        ASSERT_EQ(LoadPngResource(id, m_image), ECoreError::None);
        EXPECT_TRUE(m_image.Type() == type);
        EXPECT_EQ(m_image.Height(), 2);
        EXPECT_EQ(BytesOfImage(m_image), bytes);
    }
}

TEST_F(Pictures, AMissingOrUndecodableResourceLeavesTheImageAlone) {
    LoadPngResource(IDP_TEST_GREY, m_image);
    EXPECT_EQ(LoadPngResource(IDP_TEST_MISSING, m_image), ECoreError::ResourceMissing);
    EXPECT_EQ(LoadPngResource(IDP_TEST_NOT_PNG, m_image), ECoreError::None);
    EXPECT_EQ(BytesOfImage(m_image), (Bytes{10, 200}));
}

TEST_F(Pictures, GrowWithTheDpiFromTheirTwinWithoutAFringe) {
    LoadPngResourceForDpi(IDP_TEST_RGBA, 192, m_image);
    EXPECT_EQ(m_image.Width(), 4);

    // The last of three columns covers one third of an orange pixel and all of the invisible green one.
    LoadPngResourceForDpi(IDP_TEST_RGBA, 144, m_image);
    ASSERT_EQ(m_image.Width(), 3);
    EXPECT_EQ(Bytes(m_image.Row(2), m_image.Row(2) + 12), (Bytes{40, 80, 200, 255, 40, 80, 200, 255, 40, 80, 200, 64}));

    LoadPngResourceForDpi(IDP_TEST_GREY, 192, m_image); // it has no twin
    EXPECT_EQ(BytesOfImage(m_image), (Bytes{10, 10, 10, 10, 200, 200, 200, 200}));
}

TEST(PngDecoder, DamagedFilesGiveNothingOrTheWholePicture) {
    const Bytes whole = ReadRgbaFile();
    const Bytes pixels = DecodePng(whole).value().pixels;
    for (size_t at = 0; at < whole.size(); ++at) {
        Bytes flipped = whole;
        flipped[at] ^= 0x40;
        if (const auto picture = DecodePng(flipped)) {
            EXPECT_EQ(picture->pixels.size(), pixels.size()) << "flipped at " << at;
        }
        if (const auto picture = DecodePng(std::span(whole).first(at))) {
            EXPECT_EQ(picture->pixels, pixels) << "cut at " << at;
        }
    }
}

TEST(PngDecoder, LeavesTheThreadsComStateAsFound) {
    std::thread([] {
        const Bytes file = ReadRgbaFile();
        EXPECT_TRUE(DecodePng(file));
        // S_OK only for a thread that is in no apartment.
        ASSERT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);

        EXPECT_TRUE(DecodePng(file));
        EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_FALSE);
        CoUninitialize();
        CoUninitialize();
    }).join();
}

} // namespace
