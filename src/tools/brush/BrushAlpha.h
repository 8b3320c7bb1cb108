// The round brush of the Eraser and of Defringe: a mask of weights, and its outline for the cursor.
#pragma once

#include <windows.h>

#include <vector>

#include "core/image/BandedImage.h"
#include "platform/Handles.h"

class CBrushAlpha {
public:
    // `size` is the diameter in pixels; `hardness` (0 to 100) and `opacity` (1 to 100) are percentages.
    void Build(int size, int hardness, int opacity);

    // Build's two steps. The mask is a disc of weight `level` (0 to 255) that fades out beyond its hard core.
    // False, and no mask, for a brush that covers nothing.
    bool BuildMask(int size, int hardness, int level, bool oddSide);
    void BuildOutline();

    // The side of the mask in image pixels. A soft brush reaches further than its diameter.
    int Size() const { return m_size; }
    // Grey8; without storage until the first build.
    const CBandedImage& Mask() const { return m_mask; }
    // A closed polygon round the mask's non-zero pixels, in coordinates from 0 to Size().
    const std::vector<POINT>& Outline() const { return m_outline; }

    // The image pixels that a stamp at `centre` may change, not clipped to any image.
    RECT StampRect(POINT centre) const;

    // Inverts the outline round `cursor` (client coordinates), so that drawing it again removes it. Only lines are
    // drawn: the hatched brush that is selected meanwhile fills nothing.
    void DrawOutline(HDC dc, POINT cursor, double zoom) const;

private:
    std::vector<POINT> m_outline;
    CBandedImage m_mask;
    int m_size = 40;
    // Made at the first drawing, since the engine also runs where there is no GDI.
    mutable UniqueBrush m_previewBrush;
};
