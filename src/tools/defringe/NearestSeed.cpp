#include "tools/defringe/NearestSeed.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <vector>

#include "commands/CommandRunContext.h"
#include "core/image/RowLock.h"
#include "tools/Pixels.h"
#include "tools/RowLoop.h"

namespace {

// A pixel holds its seed's place, not the vector to it: a place always fits, and passes on unchanged.
// Both halves are in one word, which the compiler can move and select several at a time.
class CSeedPlace {
public:
    CSeedPlace(int x, int y) : m_packed(y << 16 | (x & 0xFFFF)) {}

    int X() const { return m_packed << 16 >> 16; }
    int Y() const { return m_packed >> 16; }
    int32_t SquaredDistanceTo(int x, int y) const { return (x - X()) * (x - X()) + (y - Y()) * (y - Y()); }
    bool operator==(const CSeedPlace&) const = default;

private:
    int32_t m_packed;
};

constexpr int kLargestSide = std::numeric_limits<int16_t>::max();

// Works in the distance image, whose pixels are CSeedPlaces until FinishRow.
class CSeedSweeper {
public:
    CSeedSweeper(CBandedImage& distances, const CBandedImage& seeds, uint8_t threshold)
        : m_distances(distances), m_seeds(seeds), m_threshold(threshold), m_width(seeds.Width()), m_best(m_width) {}

    void SweepDown(int y) {
        StartRow(y);
        TakeFromRow(y, std::max(y - 1, 0));
        TakeAlongRow<+1>(y);
        TakeAlongRow<-1>(y);
    }

    void SweepUp(int y) {
        TakeFromRow(y, std::min(y + 1, m_seeds.Height() - 1));
        TakeAlongRow<-1>(y);
        TakeAlongRow<+1>(y);
    }

    // Turns the row's places into squared distances and colours.
    void FinishRow(int y, const CBandedImage& colorSource, BgrPixel* colors) {
        CSeedPlace* places = Places(y);
        const int width = m_width;
        for (int x = 0; x < width; ++x) {
            const CSeedPlace place = places[x];
            if (x > 0 && place == places[x - 1])
                colors[x] = colors[x - 1];
            else if (place.X() >= 0 && place.Y() >= 0 &&
                     *CRowLock(m_seeds, place.Y(), place.X(), 1).Data() >= m_threshold)
                colors[x] = CRowLock(colorSource, place.Y(), place.X(), 1).Data<BgraPixel>()->Color();
        }
        // The imaginary seed of a square's last pixel lies on the first pixel, and wins the tie with a real one there.
        if (y > 0 && y == width - 1 && y == m_seeds.Height() - 1 && places[y] == CSeedPlace(0, 0))
            colors[y] = {};
        for (int x = 0; x < width; ++x)
            places[x] = std::bit_cast<CSeedPlace>(places[x].SquaredDistanceTo(x, y));
    }

private:
    CSeedPlace* Places(int y) const { return reinterpret_cast<CSeedPlace*>(m_distances.Row(y)); }

    // Any other pixel than a seed starts with an imaginary black one, the image's longer side away along both axes.
    void StartRow(int y) {
        const CRowLock seedRow(m_seeds, y);
        const uint8_t* values = seedRow.Data();
        const uint8_t threshold = m_threshold;
        const int width = m_width;
        const int farAway = std::max(width, m_seeds.Height()) - 1;
        CSeedPlace* places = Places(y);
        for (int x = 0; x < width; ++x) {
            const int offset = values[x] >= threshold ? 0 : farAway;
            places[x] = {x - offset, y - offset};
        }
    }

    // Here and along the row, a pixel takes its neighbour's seed only when that is strictly nearer.
    void TakeFromRow(int y, int neighbourRow) {
        CSeedPlace* places = Places(y);
        const CSeedPlace* neighbours = Places(neighbourRow);
        int32_t* best = m_best.data();
        const int width = m_width;
        for (int x = 0; x < width; ++x) {
            const CSeedPlace own = places[x];
            const CSeedPlace offered = neighbours[x];
            const int32_t ownDistance = own.SquaredDistanceTo(x, y);
            const int32_t offeredDistance = offered.SquaredDistanceTo(x, y);
            places[x] = offeredDistance < ownDistance ? offered : own;
            best[x] = std::min(offeredDistance, ownDistance);
        }
    }

    template <int Step>
    void TakeAlongRow(int y) {
        CSeedPlace* places = Places(y);
        int32_t* best = m_best.data();
        const int first = Step > 0 ? 0 : m_width - 1;
        const int end = Step > 0 ? m_width : -1;
        for (int x = first + Step; x != end; x += Step) {
            const CSeedPlace offered = places[x - Step];
            if (const int32_t distance = offered.SquaredDistanceTo(x, y); distance < best[x]) {
                places[x] = offered;
                best[x] = distance;
            }
        }
    }

    CBandedImage& m_distances;
    const CBandedImage& m_seeds;
    uint8_t m_threshold;
    int m_width;
    std::vector<int32_t> m_best; // the squared distances of the row in hand
};

CErrorRef Transform(CBandedImage& distances, CBandedImage& colors, const CBandedImage& seeds,
                    const CBandedImage& colorSource, uint8_t threshold, CProgressRange* parent) {
    const int width = seeds.Width();
    const int height = seeds.Height();
    if (seeds.ViewType() != EPixelType::Grey8 || colorSource.ViewType() != EPixelType::Bgra8 ||
        !colorSource.HasSameSize(seeds) || std::max(width, height) > kLargestSide)
        return ECoreError::BadArgument;
    distances.MakeBgra8(width, height);
    colors.MakeBgr8(width, height);

    CProgressRange progress(parent);
    progress.SetStepCount(3);
    CSeedSweeper sweeper(distances, seeds, threshold);
    ForEachRow(&progress, height, [&](int y) { sweeper.SweepDown(y); });
    ForEachRow(&progress, height, [&](int y) { sweeper.SweepUp(height - 1 - y); });
    return ForEachRow(&progress, height,
                      [&](int y) { sweeper.FinishRow(y, colorSource, reinterpret_cast<BgrPixel*>(colors.Row(y))); });
}

} // namespace

int NearestSeedTransform(CBandedImage& distances, CBandedImage& colors, const CBandedImage& seeds,
                         const CBandedImage& colorSource, uint8_t threshold, CProgressRange* parent) {
    return ToCode(
        CatchErrors([&] { return Transform(distances, colors, seeds, colorSource, threshold, parent); }).Code());
}
