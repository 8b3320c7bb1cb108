// The core's colour: red, green, blue and alpha of 8 bits each, a palette index, or both.
// Whatever is given a palette resolves the colour to that palette's nearest entry. Alpha never comes from a palette.
#pragma once

#include <cstdint>

#include "core/ErrorResult.h"
#include "core/color/ColorModels.h"
#include "core/color/Palette.h"
#include "core/image/PixelType.h"

enum class EColorMatchMode : int32_t {
    AnyColor = 0,
    PerChannel = 1,
    HueSaturation = 2,
    Luminance = 3,
    Opaque = 4,
    AlphaOnly = 5,
    HueOnly = 6,
};

class CColorValue {
public:
    // Neither a colour nor an index.
    CColorValue() = default;
    CColorValue(int red, int green, int blue, int alpha, Palette palette = {});

    // An index outside the palette gives an index without a colour.
    CColorValue(int index, Palette palette);

    // Copying and assigning leave the match mode behind.
    CColorValue(const CColorValue& other);
    CColorValue& operator=(const CColorValue& other);
    CColorValue& Assign(const CColorValue& other) { return *this = other; }
    virtual ~CColorValue() = default;

    static CColorValue FromGrey(int grey, int alpha = 255) { return {grey, grey, grey, alpha}; }

    // Setters keep the low byte of a level, and those without an alpha make the colour opaque.
    virtual void SetRgba(int red, int green, int blue, int alpha, Palette palette = {});
    void SetRgb(int red, int green, int blue, Palette palette = {});
    void SetBgr(const uint8_t* pixel, Palette palette = {});
    void SetBgra(const uint8_t* pixel, Palette palette = {});
    void SetColorRef(uint32_t color, Palette palette = {});      // 0x00BBGGRR
    void SetColorRefAlpha(uint32_t color, Palette palette = {}); // 0xAABBGGRR
    void SetGrey(int grey);
    void SetGreyAlpha(int grey, int alpha);
    void SetGreyBytes(const uint8_t* pixel);
    void SetGreyAlphaBytes(const uint8_t* pixel);
    virtual void SetIndexAlpha(int index, int alpha, Palette palette = {});
    void SetIndex(int index, Palette palette = {});
    void SetAlpha(int alpha);

    // Without a colour, or an index into the given palette, these answer BadArgument and write nothing.
    virtual CErrorRef GetRgbaBytes(uint8_t& red, uint8_t& green, uint8_t& blue, uint8_t& alpha,
                                   Palette palette = {}) const;
    CErrorRef GetRgbBytes(uint8_t& red, uint8_t& green, uint8_t& blue, Palette palette = {}) const;
    CErrorRef GetRgba(int& red, int& green, int& blue, int& alpha, Palette palette = {}) const;
    CErrorRef GetRgb(int& red, int& green, int& blue, Palette palette = {}) const;
    CErrorRef GetBgr(uint8_t* pixel, Palette palette = {}) const;
    CErrorRef GetBgra(uint8_t* pixel, Palette palette = {}) const;
    CErrorRef GetColorRef(uint32_t& color, Palette palette = {}) const;
    CErrorRef GetColorRefAlpha(uint32_t& color, Palette palette = {}) const;

    // -1 where GetRgbaBytes fails.
    int GetRed(Palette palette = {}) const;
    int GetGreen(Palette palette = {}) const;
    int GetBlue(Palette palette = {}) const;
    int GetAlpha(Palette palette = {}) const;

    // Without an index, or a colour and a palette, these answer BadArgument and write nothing.
    // Among equal entries the stored index wins.
    virtual CErrorRef GetIndexAlpha(int& index, int& alpha, Palette palette = {}) const;
    CErrorRef GetIndexAlphaBytes(uint8_t& index, uint8_t& alpha, Palette palette = {}) const;
    CErrorRef GetIndex(int& index, Palette palette = {}) const;
    CErrorRef GetIndexByte(uint8_t& index, Palette palette = {}) const;

    // Without a colour these answer BadArgument and write nothing.
    virtual CErrorRef GetGreyAlphaBytes(uint8_t& grey, uint8_t& alpha) const;
    CErrorRef GetGreyAlphaInts(int& grey, int& alpha) const;
    CErrorRef GetGreyAlphaPixel(uint8_t* pixel) const;
    CErrorRef GetGrey(int& grey) const;
    CErrorRef GetGreyByte(uint8_t& grey) const;

    // On a scale of 0 to 65535, whether there is a colour or not.
    void GetRgba16(int& red, int& green, int& blue, int& alpha) const;
    void GetGrey16(int& grey) const;

    // The tolerance runs from 0 (equal) to 200 (anything). Fully transparent colours match each other.
    bool Match(EColorMatchMode mode, int tolerance, const CColorValue& other) const;

    // Compares as SetMatchMode chose (per channel by default); `mode` only steers the early answers.
    // It takes both sides for colours without asking.
    bool MatchFast(EColorMatchMode mode, int tolerance, const CColorValue& other) const;
    void SetMatchMode(EColorMatchMode mode);

private:
    bool HasIndexIn(Palette palette) const;
    int GetChannel(EChannel channel, Palette palette) const;
    bool MatchWith(EColorMatchMode comparison, EColorMatchMode mode, int tolerance, const CColorValue& other) const;

    bool m_hasColor = false;
    bool m_hasIndex = false;
    Rgb8 m_color;
    uint8_t m_alpha = 0;
    int m_index = 0;
    EColorMatchMode m_matchMode = EColorMatchMode::PerChannel;
};
