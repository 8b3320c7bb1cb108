// Finding the palette entry nearest to a colour: by a plain scan, through an accelerator, or through a cache.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <vector>

#include "core/color/Palette.h"

// Speeds up many searches in one palette of up to 256 entries, and gives the answers of the plain scan.
// It serves one palette for life, and one thread at a time.
class PaletteSearchAccel {
public:
    // With `remembersResults`, a hash answers a repeated colour without any scan.
    explicit PaletteSearchAccel(bool remembersResults = true);

    uint16_t Find(int red, int green, int blue, Palette palette);

private:
    struct Candidate {
        uint32_t bound; // the entry's squared distance to the nearest colour of the bucket
        uint16_t index;

        auto operator<=>(const Candidate&) const = default;
    };

    struct Result {
        int32_t color = -1; // 0x00RRGGBB
        uint16_t index = 0;
    };

    void BuildPaletteBucket(int bucket, Palette palette);
    uint16_t SearchBucket(int red, int green, int blue, Palette palette);

    // The colour cube in 4 x 4 x 4 boxes, each with all entries by rising bound; built on first use.
    std::array<std::vector<Candidate>, 64> m_buckets;
    std::vector<Result> m_results;
};

// One remembered index for each RGB565 cell of a registered palette.
struct PaletteCacheEntry {
    static constexpr size_t kCells = 65536;

    Palette palette;
    std::array<uint8_t, kCells> indexOf{};
    std::bitset<kCells> computed;
};

// The process-wide cache of up to four palettes. It takes no lock: while a palette is registered, only one
// thread at a time may use the cache or LookupPaletteIndex.
class PaletteCache {
public:
    // Does nothing for no palette, for a registered one, or when the cache is full.
    static void Register(Palette palette);

    // Must be called before a registered palette is changed or freed.
    static void Unregister(Palette palette);

    // The first colour asked for in a cell decides the answer for the whole cell.
    static uint8_t Lookup(PaletteCacheEntry& entry, int red, int green, int blue);
};

// The lowest index among the entries at the smallest squared RGB distance; 0 for an empty palette.
uint16_t NearestPaletteIndex(int red, int green, int blue, Palette palette, PaletteSearchAccel* accel = nullptr);

// The index for the low bytes of the levels, through the cache when the palette is registered; -1 without a palette.
int LookupPaletteIndex(int red, int green, int blue, Palette palette);
