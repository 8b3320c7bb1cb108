// One row of pixels between guard bytes, for the tests of row kernels.
#pragma once

#include <cstdint>
#include <vector>

#include "core/image/BandedImage.h"
#include "core/rowops/RowDesc.h"

class CRowOpDef;

using Samples = std::vector<uint32_t>; // of one pixel or of a run of pixels, in stored order

class CTestRow {
public:
    // Noise, with more than its share of 0 and full scale. An indexed row gets a built-in palette.
    static CTestRow Noise(CPixelType type, int count, uint32_t seed, int x = 0);
    CTestRow(CPixelType type, const Samples& samples, int x = 0);

    Samples Pixel(int index) const;
    void SetPixel(int index, const Samples& pixel);
    Samples AllSamples() const;
    // The guards, and the neighbours of a packed row in its first and last byte, are part of it.
    const std::vector<uint8_t>& Memory() const { return m_memory; }

    RowSide Side() const;

private:
    CTestRow(CPixelType type, int count, int x, uint32_t seed);

    RowSide m_side;
    std::vector<uint8_t> m_memory;
};

// Binds the definition for this one row; false when it cannot be run. A fill has no source.
bool RunRowOp(const CRowOpDef& definition, CTestRow& destination, const CTestRow* source);

// The row after the operation, whose guards must have survived; nothing when it cannot be run.
Samples ResultOf(const CRowOpDef& definition, CTestRow destination, const CTestRow& source);

// The row as a one-row image of its own type.
CBandedImage ImageOfRow(const CTestRow& row);

// As ResultOf, but the whole way through images.
Samples ResultThroughImages(const CRowOpDef& definition, CTestRow destination, const CTestRow& source);

// Types 1 to 14.
std::vector<CPixelType> StorableTypes();
