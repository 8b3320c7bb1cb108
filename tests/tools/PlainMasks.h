// The mask filters, the Magic Wand and Magic Fill in their plainest, slowest form, as a yardstick for the real ones.
#pragma once

#include <array>
#include <vector>

#include "commands/Marks.h"
#include "core/image/BandedImage.h"
#include "tools/filters/Components.h"

namespace plain {

// One channel, row after row.
struct Plane {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> bytes;

    Plane(int columns, int rows, uint8_t value = 0) : width(columns), height(rows), bytes(columns * rows, value) {}
    uint8_t& At(int x, int y) { return bytes[y * width + x]; }
    uint8_t At(int x, int y) const { return bytes[y * width + x]; }
};

// Of an 8-bit image's stored pixels.
Plane PlaneOf(const CBandedImage& image, int channel = 0);
CBandedImage ImageOf(const std::vector<Plane>& channels);
// Patches of the given values (or of any), `grain` pixels wide and high.
Plane RandomPlane(int width, int height, const std::vector<uint8_t>& values, unsigned seed, int grain = 1);

Plane Mean(const Plane& source, int window);
Plane Deviation(const Plane& source, int window);
Plane Contract(const Plane& mask);
Plane Expand(const Plane& mask, const Plane& alphas);
std::vector<int32_t> Labels(const Plane& mask, const PixelCompareFn& compare, int threshold);
Plane RemoveRegions(const Plane& mask, const Plane& marks, const PixelCompareFn& compare, int threshold, int limit);
Plane FillHoles(const Plane& mask, const Plane& marks, const PixelCompareFn& compare, int threshold, int limit,
                const Plane& alphas);

struct WandOptions {
    int strength = 30;
    bool textured = false;
    bool fillHoles = false;
    int contract = 0;
    int feathering = 1;
    bool lendsMarks = false; // whether `marks` is the view's mark image
};

// The output's alpha. The points are added to `marks`.
Plane MagicWand(const CBandedImage& original, const Plane& inputAlpha, const MarkPointList& background,
                const MarkPointList& foreground, Plane& marks, const WandOptions& options);

struct FillOptions {
    int sharpness = 5;
    bool complicatedColor = false;
};

// Which of Magic Fill's ways a run went, so that a set of scenes can show that it tried them all.
struct FillPaths {
    bool direct = false;
    bool nothingToLearn = false;
    bool noLargestEigenvalue = false;
    bool fullForm = false;
    bool twoChannelForm = false;
    bool identityForm = false;
    bool principalAxis = false;
    bool identicalRanges = false;
    bool peeled = false;
    bool classRunsOut = false;
    bool disjointRanges = false;
    bool equalMedians = false;
};

// The output's alpha.
Plane MagicFill(const CBandedImage& input, const MarkPointList& background, const MarkPointList& foreground,
                const FillOptions& options, FillPaths& paths);

} // namespace plain
