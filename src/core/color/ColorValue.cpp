#include "core/color/ColorValue.h"

#include <array>

#include "core/color/PaletteSearch.h"
#include "core/image/SampleMath.h"

namespace {

constexpr int kOpaque = 255;

Rgb8 ColorOf(const RGBQUAD& entry) {
    return {entry.rgbRed, entry.rgbGreen, entry.rgbBlue};
}

int NearestIndex(Rgb8 color, Palette palette) {
    return NearestPaletteIndex(color.red, color.green, color.blue, palette);
}

// Hands a failure on, and stores a getter's results only after a success.
template <class Function>
CErrorRef OnSuccess(const CErrorRef& result, Function store) {
    if (!result.Failed())
        store();
    return result.Code();
}

} // namespace

CColorValue::CColorValue(int red, int green, int blue, int alpha, Palette palette) {
    CColorValue::SetRgba(red, green, blue, alpha, palette);
}

CColorValue::CColorValue(int index, Palette palette) {
    CColorValue::SetIndexAlpha(index, kOpaque, palette);
}

CColorValue::CColorValue(const CColorValue& other) {
    *this = other;
}

CColorValue& CColorValue::operator=(const CColorValue& other) {
    if (this != &other) {
        m_hasColor = other.m_hasColor;
        m_hasIndex = other.m_hasIndex;
        m_color = other.m_color;
        m_alpha = other.m_alpha;
        m_index = other.m_index;
    }
    return *this;
}

void CColorValue::SetRgba(int red, int green, int blue, int alpha, Palette palette) {
    m_hasColor = true;
    m_hasIndex = !palette.empty();
    if (m_hasIndex) {
        m_index = NearestPaletteIndex(red, green, blue, palette);
        m_color = ColorOf(palette[m_index]);
    } else {
        m_color = {static_cast<uint8_t>(red), static_cast<uint8_t>(green), static_cast<uint8_t>(blue)};
    }
    SetAlpha(alpha);
}

void CColorValue::SetRgb(int red, int green, int blue, Palette palette) {
    SetRgba(red, green, blue, kOpaque, palette);
}

void CColorValue::SetBgr(const uint8_t* pixel, Palette palette) {
    SetRgb(pixel[2], pixel[1], pixel[0], palette);
}

void CColorValue::SetBgra(const uint8_t* pixel, Palette palette) {
    SetRgba(pixel[2], pixel[1], pixel[0], pixel[3], palette);
}

void CColorValue::SetColorRef(uint32_t color, Palette palette) {
    SetColorRefAlpha(color | 0xFF000000, palette);
}

void CColorValue::SetColorRefAlpha(uint32_t color, Palette palette) {
    const auto byte = [color](int position) { return static_cast<uint8_t>(color >> 8 * position); };
    SetRgba(byte(0), byte(1), byte(2), byte(3), palette);
}

void CColorValue::SetGrey(int grey) {
    SetGreyAlpha(grey, kOpaque);
}

void CColorValue::SetGreyAlpha(int grey, int alpha) {
    SetRgba(grey, grey, grey, alpha);
}

void CColorValue::SetGreyBytes(const uint8_t* pixel) {
    SetGrey(pixel[0]);
}

void CColorValue::SetGreyAlphaBytes(const uint8_t* pixel) {
    SetGreyAlpha(pixel[0], pixel[1]);
}

void CColorValue::SetIndexAlpha(int index, int alpha, Palette palette) {
    m_index = index;
    m_hasIndex = true;
    m_hasColor = HasIndexIn(palette);
    if (m_hasColor)
        m_color = ColorOf(palette[index]);
    SetAlpha(alpha);
}

void CColorValue::SetIndex(int index, Palette palette) {
    SetIndexAlpha(index, kOpaque, palette);
}

void CColorValue::SetAlpha(int alpha) {
    m_alpha = static_cast<uint8_t>(alpha);
}

CErrorRef CColorValue::GetRgbaBytes(uint8_t& red, uint8_t& green, uint8_t& blue, uint8_t& alpha,
                                    Palette palette) const {
    if (!m_hasColor && !HasIndexIn(palette))
        return ECoreError::BadArgument;
    const Rgb8 color =
        palette.empty() ? m_color : ColorOf(palette[m_hasColor ? NearestIndex(m_color, palette) : m_index]);
    red = color.red;
    green = color.green;
    blue = color.blue;
    alpha = m_alpha;
    return {};
}

CErrorRef CColorValue::GetRgbBytes(uint8_t& red, uint8_t& green, uint8_t& blue, Palette palette) const {
    uint8_t alpha = 0;
    return GetRgbaBytes(red, green, blue, alpha, palette);
}

CErrorRef CColorValue::GetRgba(int& red, int& green, int& blue, int& alpha, Palette palette) const {
    std::array<uint8_t, 4> pixel{};
    return OnSuccess(GetBgra(pixel.data(), palette), [&] {
        blue = pixel[0];
        green = pixel[1];
        red = pixel[2];
        alpha = pixel[3];
    });
}

CErrorRef CColorValue::GetRgb(int& red, int& green, int& blue, Palette palette) const {
    int alpha = 0;
    return GetRgba(red, green, blue, alpha, palette);
}

CErrorRef CColorValue::GetBgr(uint8_t* pixel, Palette palette) const {
    return GetRgbBytes(pixel[2], pixel[1], pixel[0], palette);
}

CErrorRef CColorValue::GetBgra(uint8_t* pixel, Palette palette) const {
    return GetRgbaBytes(pixel[2], pixel[1], pixel[0], pixel[3], palette);
}

CErrorRef CColorValue::GetColorRef(uint32_t& color, Palette palette) const {
    return OnSuccess(GetColorRefAlpha(color, palette), [&] { color &= 0x00FFFFFF; });
}

CErrorRef CColorValue::GetColorRefAlpha(uint32_t& color, Palette palette) const {
    std::array<uint8_t, 4> pixel{};
    return OnSuccess(GetBgra(pixel.data(), palette),
                     [&] { color = MakeColorWord(pixel[2], pixel[1], pixel[0], pixel[3]); });
}

int CColorValue::GetRed(Palette palette) const {
    return GetChannel(EChannel::Red, palette);
}

int CColorValue::GetGreen(Palette palette) const {
    return GetChannel(EChannel::Green, palette);
}

int CColorValue::GetBlue(Palette palette) const {
    return GetChannel(EChannel::Blue, palette);
}

int CColorValue::GetAlpha(Palette palette) const {
    return GetChannel(EChannel::Alpha, palette);
}

CErrorRef CColorValue::GetIndexAlpha(int& index, int& alpha, Palette palette) const {
    if (m_hasColor && !palette.empty()) {
        const bool indexFits = HasIndexIn(palette) && ColorOf(palette[m_index]) == m_color;
        index = indexFits ? m_index : NearestIndex(m_color, palette);
    } else if (m_hasIndex) {
        index = m_index;
    } else {
        return ECoreError::BadArgument;
    }
    alpha = m_alpha;
    return {};
}

CErrorRef CColorValue::GetIndexAlphaBytes(uint8_t& index, uint8_t& alpha, Palette palette) const {
    int wideIndex = 0;
    int wideAlpha = 0;
    return OnSuccess(GetIndexAlpha(wideIndex, wideAlpha, palette), [&] {
        index = static_cast<uint8_t>(wideIndex);
        alpha = static_cast<uint8_t>(wideAlpha);
    });
}

CErrorRef CColorValue::GetIndex(int& index, Palette palette) const {
    int alpha = 0;
    return GetIndexAlpha(index, alpha, palette);
}

CErrorRef CColorValue::GetIndexByte(uint8_t& index, Palette palette) const {
    uint8_t alpha = 0;
    return GetIndexAlphaBytes(index, alpha, palette);
}

CErrorRef CColorValue::GetGreyAlphaBytes(uint8_t& grey, uint8_t& alpha) const {
    if (!m_hasColor)
        return ECoreError::BadArgument;
    grey = static_cast<uint8_t>(GreyFromRgb(m_color.red, m_color.green, m_color.blue));
    alpha = m_alpha;
    return {};
}

CErrorRef CColorValue::GetGreyAlphaInts(int& grey, int& alpha) const {
    std::array<uint8_t, 2> pixel{};
    return OnSuccess(GetGreyAlphaPixel(pixel.data()), [&] {
        grey = pixel[0];
        alpha = pixel[1];
    });
}

CErrorRef CColorValue::GetGreyAlphaPixel(uint8_t* pixel) const {
    return GetGreyAlphaBytes(pixel[0], pixel[1]);
}

CErrorRef CColorValue::GetGrey(int& grey) const {
    int alpha = 0;
    return GetGreyAlphaInts(grey, alpha);
}

CErrorRef CColorValue::GetGreyByte(uint8_t& grey) const {
    uint8_t alpha = 0;
    return GetGreyAlphaBytes(grey, alpha);
}

void CColorValue::GetRgba16(int& red, int& green, int& blue, int& alpha) const {
    red = WidenSample(m_color.red);
    green = WidenSample(m_color.green);
    blue = WidenSample(m_color.blue);
    alpha = WidenSample(m_alpha);
}

void CColorValue::GetGrey16(int& grey) const {
    grey =
        static_cast<int>(GreyFromRgb(WidenSample(m_color.red), WidenSample(m_color.green), WidenSample(m_color.blue)));
}

bool CColorValue::HasIndexIn(Palette palette) const {
    return m_hasIndex && m_index >= 0 && m_index < std::ssize(palette);
}

int CColorValue::GetChannel(EChannel channel, Palette palette) const {
    std::array<uint8_t, 4> pixel{};
    return GetBgra(pixel.data(), palette).Failed() ? -1 : pixel[static_cast<size_t>(channel)];
}
