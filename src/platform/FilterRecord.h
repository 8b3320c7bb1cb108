// The filter protocol between an editor and a plug-in: selectors, result codes and the host's record.
#pragma once

#include <cstddef>
#include <cstdint>

enum class EFilterSelector : int16_t {
    filterSelectorAbout = 0, // comes without a filter record
    filterSelectorParameters = 1,
    filterSelectorPrepare = 2,
    filterSelectorStart = 3,
    filterSelectorContinue = 4,
    filterSelectorFinish = 5,
};

enum class EFilterResult : int16_t {
    noErr = 0,
    ioErr = -36,
    userCanceledErr = -128,
};

// In the 16-bit modes a sample runs from 0 to kFullScale16.
enum class EImageMode : int16_t {
    plugInModeGrayScale = 1,
    plugInModeRGBColor = 3,
    plugInModeGray16 = 10,
    plugInModeRGB48 = 11,
};

constexpr uint16_t kFullScale16 = 32768;

#pragma pack(push, 4)

struct HostPoint {
    int16_t v, h;
};

struct HostRect {
    int16_t top, left, bottom, right;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return Width() <= 0 || Height() <= 0; }
};

// A size or an offset that differs between the 32- and the 64-bit record.
constexpr size_t ByPointerSize(size_t narrow, size_t wide) {
    return sizeof(void*) == 4 ? narrow : wide;
}

// The start of the record, whose length differs between hosts: never copy or clear one whole.
// The planes of a pixel are interleaved: red, green, blue (or grey), then transparency and masks.
struct FilterRecord {
    uint8_t reserved1[ByPointerSize(16, 28)];
    HostPoint imageSize;
    int16_t planes;
    HostRect filterRect;
    uint8_t reserved2[22];
    HostRect inRect;
    int16_t inLoPlane, inHiPlane;
    HostRect outRect;
    int16_t outLoPlane, outHiPlane;
    void* inData;
    int32_t inRowBytes;
    void* outData;
    int32_t outRowBytes;
    uint8_t isFloating, haveMask, autoMask;
    HostRect maskRect;
    void* maskData;
    int32_t maskRowBytes;
    uint8_t reserved3[ByPointerSize(16, 20)];
    EImageMode imageMode;
    uint8_t reserved4[58];
    void* platformData;
    uint8_t reserved5[ByPointerSize(24, 44)];
    int16_t filterCase;
    uint8_t reserved6[ByPointerSize(42, 58)];
    int16_t inLayerPlanes, inTransparencyMask, inLayerMasks;
};

#pragma pack(pop)

using FilterEntryPoint = void (*)(int16_t selector, FilterRecord* record, intptr_t* data, int16_t* result);

static_assert(offsetof(FilterRecord, imageSize) == ByPointerSize(16, 28));
static_assert(offsetof(FilterRecord, planes) == ByPointerSize(20, 32));
static_assert(offsetof(FilterRecord, filterRect) == ByPointerSize(22, 34));
static_assert(offsetof(FilterRecord, inRect) == ByPointerSize(52, 64));
static_assert(offsetof(FilterRecord, inLoPlane) == ByPointerSize(60, 72));
static_assert(offsetof(FilterRecord, inHiPlane) == ByPointerSize(62, 74));
static_assert(offsetof(FilterRecord, outRect) == ByPointerSize(64, 76));
static_assert(offsetof(FilterRecord, outLoPlane) == ByPointerSize(72, 84));
static_assert(offsetof(FilterRecord, outHiPlane) == ByPointerSize(74, 86));
static_assert(offsetof(FilterRecord, inData) == ByPointerSize(76, 88));
static_assert(offsetof(FilterRecord, inRowBytes) == ByPointerSize(80, 96));
static_assert(offsetof(FilterRecord, outData) == ByPointerSize(84, 100));
static_assert(offsetof(FilterRecord, outRowBytes) == ByPointerSize(88, 108));
static_assert(offsetof(FilterRecord, isFloating) == ByPointerSize(92, 112));
static_assert(offsetof(FilterRecord, haveMask) == ByPointerSize(93, 113));
static_assert(offsetof(FilterRecord, autoMask) == ByPointerSize(94, 114));
static_assert(offsetof(FilterRecord, maskRect) == ByPointerSize(96, 116));
static_assert(offsetof(FilterRecord, maskData) == ByPointerSize(104, 124));
static_assert(offsetof(FilterRecord, maskRowBytes) == ByPointerSize(108, 132));
static_assert(offsetof(FilterRecord, imageMode) == ByPointerSize(128, 156));
static_assert(offsetof(FilterRecord, platformData) == ByPointerSize(188, 216));
static_assert(offsetof(FilterRecord, filterCase) == ByPointerSize(216, 268));
static_assert(offsetof(FilterRecord, inLayerPlanes) == ByPointerSize(260, 328));
static_assert(offsetof(FilterRecord, inTransparencyMask) == ByPointerSize(262, 330));
static_assert(offsetof(FilterRecord, inLayerMasks) == ByPointerSize(264, 332));
