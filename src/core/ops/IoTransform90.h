// Rotation by multiples of 90 degrees, and mirroring.
#pragma once

#include "core/image/PixelType.h"
#include "core/ops/ImageOp.h"

// For a source of W x H, the destination's pixel (x, y) is the source's at
//     column = offsetX * (W - 1) + m00 * x + m10 * y
//     row    = offsetY * (H - 1) + m01 * x + m11 * y
// The matrix must be one of the eight orientations, with an offset on just the axes that run backwards.
class CIoTransform90 : public CImageOp {
public:
    // Direction 1 copies from the row's beginning; with any other, pixel i is the source's pixel start - i.
    using CopyKernel = void (*)(uint8_t* destination, int count, const uint8_t* source, int start, int direction);
    // Pixel i is the one at `column` in rows[firstRow + i * rowStep].
    using GatherKernel = void (*)(uint8_t* destination, int count, const uint8_t* const* rows, int firstRow,
                                  int rowStep, int column);

    CIoTransform90() : CIoTransform90(false, false, 1, 0, 0, 1) {}
    CIoTransform90(bool offsetX, bool offsetY, int m00, int m01, int m10, int m11);

    // Anticlockwise. An angle that is no multiple of 90 changes nothing.
    void SetRotation(int degrees);
    void SetInverseRotation(int degrees);

    bool IsSupported() const override { return true; }

    // An empty destination is created like the source. Any other needs the source's view type, the
    // result's size and pixels of its own. Rows written before a cancellation stay.
    ECoreError Run(const ImageOpParams& params) override;

    // Null for the packed and the float types, and for PremulBgra16.
    static CopyKernel SelectCopyKernel(CPixelType type);
    static GatherKernel SelectGatherKernel(CPixelType type);

private:
    struct Orientation {
        bool offsetX;
        bool offsetY;
        int m00;
        int m01;
        int m10;
        int m11;

        bool IsValid() const;
        bool SwapsAxes() const { return m01 != 0; }
    };

    ECoreError CopyRows(CBandedImage& destination, const CBandedImage& source, CProgressRange& progress) const;
    ECoreError GatherColumns(CBandedImage& destination, const CBandedImage& source, CProgressRange& progress) const;

    Orientation m_orientation;
};
