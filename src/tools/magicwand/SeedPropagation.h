// The Magic Wand's growth: a breadth-first flood from the foreground points, then one from the background points
// that takes pixels back. Every pixel is compared with the seed whose wave reached it, not with its neighbour.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "commands/Marks.h"

class BytePlane;
class CProgressRange;

// 0 to 510, between two blue-green-red pixels: the largest rise of a channel plus the largest fall.
// A change of brightness thus costs less than a change of hue.
constexpr int SeedColourDistance(const uint8_t* pixel, const uint8_t* seed) {
    const int blue = pixel[0] - seed[0];
    const int green = pixel[1] - seed[1];
    const int red = pixel[2] - seed[2];
    return std::max(std::max(blue, green), std::max(red, 0)) - std::min(std::min(blue, green), std::min(red, 0));
}

// What a growth starts from. Points outside the image are no seeds.
struct GrowthInputs {
    const CBandedImage& pixels; // Bgra8: the colours compared, and the alpha that grown pixels get
    const BytePlane& edges;     // the strength of the texture, which widens the tolerance
    const MarkPointList& backPoints;
    const MarkPointList& forePoints;
    int strength; // 0 to 100
};

class CSeedPropagation {
public:
    // The range of which Run takes one step.
    void SetProgress(CProgressRange* parent) { m_progress = parent; }

    // Writes the pixels that either flood reaches into the Grey8 mask, and leaves the others.
    // Answers 0, or the code BadArgument, OutOfMemory or Cancelled.
    int Run(const GrowthInputs& inputs, CBandedImage& mask);

    // The work arrays are otherwise kept for the next run of the same size.
    void FreeWorkArrays();

private:
    // How a pixel looks to the comparison.
    struct Look {
        uint8_t color[3];
        uint8_t edge;
    };

    // All that the floods know of a pixel lies together, since they are bound by the memory's latency.
    struct Cell {
        Look look;
        uint32_t claim; // the seed's number << 8 | the distance to its colour; or a special value
    };

    // A pixel waiting to be expanded, and the number in its own list of the seed whose wave reached it.
    struct Front {
        uint32_t cell;
        uint32_t seed;
    };

    class CForegroundPass;
    class CBackgroundPass;

    bool AllocateCells(int width, int height);
    uint32_t CellIndex(int x, int y) const { return (y + 1U) * m_stride + x; }
    void FillCells(const GrowthInputs& inputs, CProgressRange& parent);
    void GrowForeground(const GrowthInputs& inputs, CProgressRange& parent);
    void GrowBackground(const GrowthInputs& inputs, CProgressRange& parent);
    void PlantSeeds(const MarkPointList& points);
    template <class Pass>
    void Flood(Pass pass, CProgressRange& parent);
    void WriteMask(const CBandedImage& pixels, CBandedImage& mask, CProgressRange& parent) const;

    CProgressRange* m_progress = nullptr;
    int m_width = 0;
    int m_height = 0;
    // The image in a frame of cells that no flood enters: a row above, a row below and a column between the rows.
    std::unique_ptr<Cell[]> m_cells;
    uint32_t m_stride = 0;
    std::vector<Look> m_seedLooks;
    // The queue, as the wave that is being expanded and the one that this gives.
    std::vector<Front> m_wave;
    std::vector<Front> m_nextWave;
};
