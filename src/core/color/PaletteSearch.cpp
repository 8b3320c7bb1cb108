#include "core/color/PaletteSearch.h"

#include <algorithm>
#include <limits>
#include <memory>

namespace {

constexpr int kBucketSide = 64; // levels
constexpr size_t kResultSlots = 4096;

// Unsigned, so that levels far outside 0 to 255 wrap instead of overflowing.
uint32_t Distance(const RGBQUAD& entry, int red, int green, int blue) {
    const auto squared = [](uint32_t a, int b) {
        const uint32_t difference = a - static_cast<uint32_t>(b);
        return difference * difference;
    };
    return squared(entry.rgbRed, red) + squared(entry.rgbGreen, green) + squared(entry.rgbBlue, blue);
}

struct NearestEntry {
    uint32_t distance = std::numeric_limits<uint32_t>::max();
    uint16_t index = 0;

    auto operator<=>(const NearestEntry&) const = default;
};

using CacheSlot = std::unique_ptr<PaletteCacheEntry>;

constinit std::array<CacheSlot, 4> cacheSlots;

CacheSlot* FindCacheSlot(Palette palette) {
    for (CacheSlot& slot : cacheSlots)
        if (slot && slot->palette.data() == palette.data())
            return &slot;
    return nullptr;
}

} // namespace

PaletteSearchAccel::PaletteSearchAccel(bool remembersResults) : m_results(remembersResults ? kResultSlots : 0) {}

uint16_t PaletteSearchAccel::Find(int red, int green, int blue, Palette palette) {
    if ((red | green | blue) & ~0xFF) // no bucket holds such a colour
        return NearestPaletteIndex(red, green, blue, palette);
    if (m_results.empty())
        return SearchBucket(red, green, blue, palette);
    const int32_t color = red << 16 | green << 8 | blue;
    Result& result = m_results[static_cast<size_t>((61 * red) ^ (25 * green) ^ (42 * blue)) % kResultSlots];
    if (result.color != color)
        result = {color, SearchBucket(red, green, blue, palette)};
    return result.index;
}

void PaletteSearchAccel::BuildPaletteBucket(int bucket, Palette palette) {
    const auto nearestLevel = [](int level, int box) {
        return std::clamp(level, box * kBucketSide, (box + 1) * kBucketSide - 1);
    };
    std::vector<Candidate>& candidates = m_buckets[bucket];
    candidates.reserve(palette.size());
    for (const RGBQUAD& entry : palette) {
        const uint32_t bound =
            Distance(entry, nearestLevel(entry.rgbRed, bucket >> 4), nearestLevel(entry.rgbGreen, (bucket >> 2) & 3),
                     nearestLevel(entry.rgbBlue, bucket & 3));
        candidates.push_back({bound, static_cast<uint16_t>(candidates.size())});
    }
    std::ranges::sort(candidates);
}

uint16_t PaletteSearchAccel::SearchBucket(int red, int green, int blue, Palette palette) {
    const int bucket = (red / kBucketSide) << 4 | (green / kBucketSide) << 2 | (blue / kBucketSide);
    if (m_buckets[bucket].empty())
        BuildPaletteBucket(bucket, palette);
    NearestEntry best;
    for (const Candidate& candidate : m_buckets[bucket]) {
        if (best.distance == 0 || best.distance < candidate.bound)
            break;
        best = std::min(best, {Distance(palette[candidate.index], red, green, blue), candidate.index});
    }
    return best.index;
}

void PaletteCache::Register(Palette palette) {
    if (palette.empty() || FindCacheSlot(palette) != nullptr)
        return;
    for (CacheSlot& slot : cacheSlots) {
        if (!slot) {
            slot = std::make_unique<PaletteCacheEntry>();
            slot->palette = palette;
            return;
        }
    }
}

void PaletteCache::Unregister(Palette palette) {
    if (CacheSlot* slot = FindCacheSlot(palette))
        slot->reset();
}

uint8_t PaletteCache::Lookup(PaletteCacheEntry& entry, int red, int green, int blue) {
    const auto cell = static_cast<uint16_t>((red >> 3) << 11 | (green >> 2) << 5 | (blue >> 3));
    if (!entry.computed[cell]) {
        entry.indexOf[cell] = static_cast<uint8_t>(NearestPaletteIndex(red, green, blue, entry.palette));
        entry.computed[cell] = true;
    }
    return entry.indexOf[cell];
}

uint16_t NearestPaletteIndex(int red, int green, int blue, Palette palette, PaletteSearchAccel* accel) {
    if (accel != nullptr)
        return accel->Find(red, green, blue, palette);
    NearestEntry best;
    for (size_t index = 0; index < palette.size() && best.distance != 0; ++index) {
        const uint32_t distance = Distance(palette[index], red, green, blue);
        if (distance < best.distance)
            best = {distance, static_cast<uint16_t>(index)};
    }
    return best.index;
}

int LookupPaletteIndex(int red, int green, int blue, Palette palette) {
    if (palette.empty())
        return -1;
    red &= 0xFF;
    green &= 0xFF;
    blue &= 0xFF;
    if (const CacheSlot* slot = FindCacheSlot(palette))
        return PaletteCache::Lookup(**slot, red, green, blue);
    return NearestPaletteIndex(red, green, blue, palette);
}
