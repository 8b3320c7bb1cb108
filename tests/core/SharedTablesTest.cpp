#include "core/SharedTables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "core/Clock.h"
#include "core/Numeric.h"
#include "core/image/AlphaRows.h"
#ifndef _WIN32
#include "FailingCalls.h"
#endif

TEST(SharedTables, HoldTheirValuesWithoutAStartAndLeaveRandAlone) {
    std::srand(7);
    const int next = std::rand();
    std::srand(7);
    EXPECT_EQ((std::array{GetNoiseTable()[0][0], GetNoiseTable()[0][1], GetNoiseTable()[0][2]}),
              (std::array<uint8_t, 3>{41, 179, 238}));
    EXPECT_EQ(std::rand(), next);

    EXPECT_EQ(GetDiv255Table()[126], 0);
    EXPECT_EQ(GetDiv255Table()[127], 1);
    EXPECT_EQ(GetSqrtTable()[1], 15);
    EXPECT_EQ(GetSqrtTable()[255], 255);
    EXPECT_EQ(GetReciprocalTable()[1][3], 21845u);
    EXPECT_EQ(GetUnpremultiplyTable()[128][64], 127);
    EXPECT_EQ(GetUnpremultiplyTable()[9][200], 255);
    EXPECT_EQ(GetUnpremultiplyTable()[0][200], 0);
}

TEST(SharedTables, ComeFromASupplierUntilTheCoreStops) {
    static const ReciprocalTable lent{};
    const auto lends = [](const auto& table) { return static_cast<const void*>(&table) == &lent; };
    const auto lacksOne = [](ESharedTable table) -> const void* {
        return table == ESharedTable::Sqrt ? nullptr : &lent;
    };
    EXPECT_EQ(StartImagingCore(lacksOne), ECoreError::BadArgument);
    EXPECT_FALSE(lends(GetNoiseTable()));

    EXPECT_EQ(StartImagingCore([](ESharedTable) -> const void* { return &lent; }), ECoreError::None);
    EXPECT_EQ(StartImagingCore(), ECoreError::None);
    EXPECT_TRUE(lends(GetReciprocalTable()));
    StopImagingCore();
    EXPECT_FALSE(lends(GetReciprocalTable()));
}

TEST(Clock, MeasuresSinceAStoredTime) {
    SetClockSource([] { return 5.0; });
    double stored = 2;
    EXPECT_EQ(SecondsNow(&stored), 3);
    EXPECT_EQ(stored, 5);
    SetClockSource(nullptr);
}

TEST(Clock, KnowsTheProcessorOnlyInThe32BitBuild) {
    EXPECT_TRUE(std::isfinite(MeasureProcessorMHz()));
    EXPECT_EQ(GetSpeedFactor() == 1, sizeof(void*) == 8);
    EXPECT_EQ(IsProcessorFastPathAvailable(), sizeof(void*) == 4);
}

#ifndef _WIN32
TEST(Clock, DividesByNoMissingFrequency) {
    FailNextCall("QueryPerformanceFrequency");
    EXPECT_EQ(MeasureProcessorMHz(), 0);
    FailNextCall("QueryPerformanceFrequency");
    EXPECT_TRUE(std::isfinite(SecondsNow()));
}
#endif

TEST(Numeric, HandlesTheEndsOfItsRanges) {
    EXPECT_EQ(Log2OfPowerOfTwo(INT32_MIN), 31);
    EXPECT_EQ(Log2OfPowerOfTwo(12), -1);
    EXPECT_EQ(Log2OfPowerOfTwo(0), -1);
    EXPECT_EQ(UnitToByte(0.5), 128);
    EXPECT_EQ(UnitToByte(-0.5), -128);
}

TEST(AlphaRows, ScaleStraightAndPremultipliedPixels) {
    std::array<uint8_t, 4> straight{200, 100, 50, 255};
    std::array<uint8_t, 4> premultiplied = straight;
    SelectOpacityRow(EPixelType::Bgra8)(straight.data(), 1, 128);
    SelectOpacityRow(EPixelType::PremulBgra8)(premultiplied.data(), 1, 128);
    EXPECT_EQ(straight, (std::array<uint8_t, 4>{200, 100, 50, 128}));
    EXPECT_EQ(premultiplied, (std::array<uint8_t, 4>{100, 50, 25, 128}));
    EXPECT_EQ(AlphaOfBgra8(straight.data(), 16), 128 * 257);
}
