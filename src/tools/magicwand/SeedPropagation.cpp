#include "tools/magicwand/SeedPropagation.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "commands/CommandRunContext.h"
#include "core/image/RowLock.h"
#include "tools/RowLoop.h"
#include "tools/filters/BytePlane.h"

namespace {

constexpr uint32_t MakeClaim(uint32_t seed, int distance) {
    return seed << 8 | static_cast<uint32_t>(distance);
}

constexpr uint32_t SeedOf(uint32_t claim) {
    return claim >> 8;
}

constexpr int DistanceOf(uint32_t claim) {
    return static_cast<int>(claim & 0xFF);
}

// No seed has this number or the next.
constexpr uint32_t kSeedLimit = 0xFFFFFE;
// Also the frame's claim. Nothing is nearer than its distance of 0, so it is never taken again.
constexpr uint32_t kBackground = MakeClaim(kSeedLimit, 0);
constexpr uint32_t kUnreached = MakeClaim(kSeedLimit + 1, 255);

// The largest colour distance that a flood accepts, from 0 to 255. It grows with the texture at the pixel,
// and shrinks when that differs from the texture at the seed.
class CTolerance {
public:
    explicit CTolerance(double strength)
        : m_floor(static_cast<int>(std::min(strength, 75.0))),
          m_factor(static_cast<int>(std::lround(strength * (5.0 / 32)))) {}

    int At(int edge, int seedEdge) const {
        return ((256 - std::abs(edge - seedEdge)) * std::max(edge, m_floor) * m_factor) >> 12;
    }

private:
    int m_floor;
    int m_factor;
};

} // namespace

// Takes what no wave has reached yet.
class CSeedPropagation::CForegroundPass : public CTolerance {
public:
    explicit CForegroundPass(int strength) : CTolerance(strength / 1.5) {}

    static bool IsOpen(uint32_t claim, uint32_t /*seed*/) { return claim == kUnreached; }
    static bool Beats(uint32_t /*claim*/, int /*distance*/) { return true; }
    static uint32_t Claim(uint32_t seed, int distance) { return MakeClaim(seed, distance); }
};

// Also takes foreground that is nearer to its own seed's colour. The two lists share their seeds' numbers,
// and a wave stops at foreground of its own number.
class CSeedPropagation::CBackgroundPass : public CTolerance {
public:
    explicit CBackgroundPass(int strength) : CTolerance(strength) {}

    static bool IsOpen(uint32_t claim, uint32_t seed) { return DistanceOf(claim) > 0 && SeedOf(claim) != seed; }
    static bool Beats(uint32_t claim, int distance) { return claim == kUnreached || distance < DistanceOf(claim); }
    static uint32_t Claim(uint32_t /*seed*/, int /*distance*/) { return kBackground; }
};

int CSeedPropagation::Run(const GrowthInputs& inputs, CBandedImage& mask) {
    CProgressRange progress(m_progress);
    progress.SetStepCount(4);
    const CBandedImage& pixels = inputs.pixels;
    if (pixels.ViewType() != EPixelType::Bgra8 || mask.ViewType() != EPixelType::Grey8 || !mask.HasSameSize(pixels) ||
        inputs.edges.Width() != pixels.Width() || inputs.edges.Rows() != pixels.Height())
        return ToCode(ECoreError::BadArgument);
    if (std::max(inputs.backPoints.size(), inputs.forePoints.size()) > kSeedLimit)
        return ToCode(ECoreError::OutOfMemory);

    const auto grow = [&]() -> CErrorRef {
        if (!AllocateCells(pixels.Width(), pixels.Height()))
            return ECoreError::OutOfMemory;
        FillCells(inputs, progress);
        GrowForeground(inputs, progress);
        GrowBackground(inputs, progress);
        WriteMask(pixels, mask, progress);
        return {};
    };
    return ToCode(CatchErrors(grow).Code());
}

void CSeedPropagation::FreeWorkArrays() {
    *this = {};
}

bool CSeedPropagation::AllocateCells(int width, int height) {
    if (m_cells && width == m_width && height == m_height)
        return true;
    m_cells.reset();
    const uint64_t count = (width + uint64_t{1}) * (height + uint64_t{2});
    if (count > std::min<uint64_t>(UINT32_MAX, PTRDIFF_MAX / sizeof(Cell)))
        return false;
    m_cells = std::make_unique_for_overwrite<Cell[]>(static_cast<size_t>(count));
    m_width = width;
    m_height = height;
    m_stride = width + 1;
    return true;
}

void CSeedPropagation::FillCells(const GrowthInputs& inputs, CProgressRange& parent) {
    static constexpr Cell kFrame{{}, kBackground};
    std::fill_n(&m_cells[CellIndex(0, -1)], m_stride, kFrame);
    std::fill_n(&m_cells[CellIndex(0, m_height)], m_stride, kFrame);
    ForEachRow(&parent, m_height, [&](int y) {
        const int width = m_width;
        const CRowLock row(inputs.pixels, y);
        const uint8_t* pixels = row.Data();
        const uint8_t* edges = inputs.edges.Row(y).data();
        Cell* cells = &m_cells[CellIndex(0, y)];
        for (int x = 0; x < width; ++x) {
            std::memcpy(&cells[x].look, pixels + 4 * x, sizeof(Look));
            cells[x].look.edge = edges[x];
            cells[x].claim = kUnreached;
        }
        cells[width] = kFrame;
    });
}

void CSeedPropagation::GrowForeground(const GrowthInputs& inputs, CProgressRange& parent) {
    PlantSeeds(inputs.forePoints);
    Flood(CForegroundPass(inputs.strength), parent);
}

void CSeedPropagation::GrowBackground(const GrowthInputs& inputs, CProgressRange& parent) {
    PlantSeeds(inputs.backPoints);
    for (const Front& seed : m_wave)
        m_cells[seed.cell].claim = kBackground;
    Flood(CBackgroundPass(inputs.strength), parent);
}

// A pixel that the list names several times waits at its first point's place, with its last point's number.
void CSeedPropagation::PlantSeeds(const MarkPointList& points) {
    const auto forEachSeed = [&](const auto& visit) {
        for (uint32_t seed = 0; seed < points.size(); ++seed) {
            if (points[seed].IsInside(m_width, m_height))
                visit(Front{CellIndex(points[seed].x, points[seed].y), seed});
        }
    };
    m_wave.clear();
    m_seedLooks.resize(points.size());
    forEachSeed([this](Front seed) { m_cells[seed.cell].claim = kUnreached; });
    forEachSeed([this](Front seed) {
        Cell& cell = m_cells[seed.cell];
        if (cell.claim == kUnreached)
            m_wave.push_back(seed);
        cell.claim = MakeClaim(seed.seed, 0);
        m_seedLooks[seed.seed] = cell.look;
    });
    for (Front& front : m_wave)
        front.seed = SeedOf(m_cells[front.cell].claim);
}

template <class Pass>
void CSeedPropagation::Flood(Pass pass, CProgressRange& parent) {
    constexpr uint32_t kPixelsPerReport = 1 << 14;
    CProgressRange progress(&parent);
    progress.SetStepLength(m_height);
    Cell* const cells = m_cells.get();
    const uint32_t stride = m_stride;
    uint32_t expanded = 0;
    while (!m_wave.empty()) {
        m_nextWave.clear();
        for (const Front front : m_wave) {
            const Look seed = m_seedLooks[front.seed];
            // `beyond` is where the wave will go next, and is fetched ahead of time.
            const auto visit = [&](uint32_t index, uint32_t beyond) {
                Cell& cell = cells[index];
                if (!Pass::IsOpen(cell.claim, front.seed))
                    return;
                const int distance = SeedColourDistance(cell.look.color, seed.color);
                if (distance > pass.At(cell.look.edge, seed.edge) || !Pass::Beats(cell.claim, distance))
                    return;
                cell.claim = Pass::Claim(front.seed, distance);
                m_nextWave.push_back({index, front.seed});
                __builtin_prefetch(cells + beyond);
            };
            visit(front.cell - stride, front.cell - 2 * stride);
            visit(front.cell + stride, front.cell + 2 * stride);
            visit(front.cell + 1, front.cell + 2);
            visit(front.cell - 1, front.cell - 2);
            if (expanded++ % kPixelsPerReport == 0 && progress.Report(static_cast<int>(expanded / stride)))
                throw CErrorResult(ECoreError::Cancelled);
        }
        m_wave.swap(m_nextWave);
    }
}

void CSeedPropagation::WriteMask(const CBandedImage& pixels, CBandedImage& mask, CProgressRange& parent) const {
    ForEachRow(&parent, m_height, [&](int y) {
        const int width = m_width;
        const CRowLock pixelRow(pixels, y);
        const CRowLock maskRow(mask, y);
        const auto* colors = pixelRow.Data<uint32_t>();
        uint8_t* alphas = maskRow.Data();
        const Cell* cells = &m_cells[CellIndex(0, y)];
        for (int x = 0; x < width; ++x) {
            const uint32_t claim = cells[x].claim;
            const uint32_t kept = alphas[x];
            const uint32_t grown = colors[x] >> 24; // its alpha
            alphas[x] = static_cast<uint8_t>(claim == kUnreached ? kept : claim == kBackground ? 0 : grown);
        }
    });
}
