// Scales the visible part of an image to the view's zoom (nearest pixel), lays it over a checkerboard and
// tints it. The images are only read, through handles of their own, so a worker may be reading them too.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/image/BandedImage.h"

// Colours are 0xAABBGGRR; only the tints use the opacity. A selection or an overlay that is missing,
// empty or smaller than the picture tints nothing.
struct DisplayLook {
    // In screen pixels, counted from the zoomed picture's corner. The cell there has the second colour.
    int checkerSize = 1;
    uint32_t checkerColor1 = 0;
    uint32_t checkerColor2 = 0;
    // Grey8: the less selected, the more tint.
    const CBandedImage* selection = nullptr;
    uint32_t selectionColor = 0;
    // Its alpha, or a Grey8 image's value, is the amount of tint; a Bgr8 image tints everything.
    const CBandedImage* overlay = nullptr;
    uint32_t overlayColor = 0;
};

// What a rectangle of image pixels covers of `visible`, in zoomed coordinates. It may be empty.
RECT ZoomedRect(const RECT& source, const RECT& visible, double zoom);

// Composes a rectangle of the zoomed picture a row at a time, in the screen's own format.
class CDisplayComposer {
public:
    // The picture must hold pixels, and is shown through its view. A channel view costs no conversion.
    // `area` is in zoomed coordinates and not empty.
    CDisplayComposer(const CBandedImage& picture, const RECT& area, double zoom, const DisplayLook& look);

    // Row y of the zoomed picture as 0x..RRGGBB words, valid until the next call.
    std::span<const uint32_t> Row(int y);

private:
    using WordOfByte = std::array<uint32_t, 256>;

    // An image that is read as 0xAARRGGBB words and laid over what is there already.
    struct Layer {
        CBandedImage image;
        int pixelBytes = 0;
        // With a table, one byte of each pixel stands for the whole word.
        std::optional<WordOfByte> words;
        int byteOffset = 0;
    };

    static Layer PictureLayer(const CBandedImage& picture);
    static Layer TintLayer(const CBandedImage& image, const WordOfByte& words);
    int SourcePosition(int zoomed, int length) const;
    void Sample(const Layer& layer, int sourceRow);

    int64_t m_fixedZoom;
    int m_checkerSize;
    size_t m_width;
    std::vector<Layer> m_layers;
    // These five are padded to whole blocks of pixels.
    std::vector<int> m_columns;
    std::array<std::vector<uint32_t>, 2> m_checkerRows;
    std::vector<uint32_t> m_samples;
    std::vector<uint32_t> m_row;
    // What m_row holds, so that a row which zooming repeats is composed once.
    int m_sourceRow = -1;
    int m_checkerParity = 0;
};

// Both render ZoomedRect(source, visible, zoom) into a new image and give its top-left corner; false when
// it is empty. The first is for pictures without alpha and keeps a grey one grey; otherwise the output is Bgr8.
bool RenderZoomedImage(const CBandedImage& picture, const RECT& source, const RECT& visible, double zoom,
                       CBandedImage& output, POINT& corner);
bool RenderCompositeImage(const CBandedImage& picture, const RECT& source, const RECT& visible, double zoom,
                          const DisplayLook& look, CBandedImage& output, POINT& corner);
