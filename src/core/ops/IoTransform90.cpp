#include "core/ops/IoTransform90.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "core/ProgressRange.h"
#include "core/image/RowLock.h"

namespace {

template <int PixelBytes>
void CopyPixels(uint8_t* destination, int count, const uint8_t* source, int start, int direction) {
    if (direction == 1) {
        std::copy_n(source, ptrdiff_t{count} * PixelBytes, destination);
        return;
    }
    for (ptrdiff_t i = 0; i < count; ++i)
        std::memcpy(destination + i * PixelBytes, source + (start - i) * PixelBytes, PixelBytes);
}

template <int PixelBytes>
void GatherPixels(uint8_t* destination, int count, const uint8_t* const* rows, int firstRow, int rowStep, int column) {
    const ptrdiff_t offset = ptrdiff_t{column} * PixelBytes;
#pragma GCC unroll 4
    for (ptrdiff_t i = 0; i < count; ++i)
        std::memcpy(destination + i * PixelBytes, rows[firstRow + i * rowStep] + offset, PixelBytes);
}

struct Kernels {
    CIoTransform90::CopyKernel copy = nullptr;
    CIoTransform90::GatherKernel gather = nullptr;
};

template <int PixelBytes>
constexpr Kernels kKernels{CopyPixels<PixelBytes>, GatherPixels<PixelBytes>};

Kernels KernelsFor(EPixelType type) {
    using enum EPixelType;
    switch (type) {
        case Indexed8:
        case Grey8: return kKernels<1>;
        case IndexedAlpha8:
        case GreyAlpha8:
        case Grey16: return kKernels<2>;
        case Bgr8: return kKernels<3>;
        case Bgra8:
        case PremulBgra8:
        case GreyAlpha16: return kKernels<4>;
        case Bgr16: return kKernels<6>;
        case Bgra16: return kKernels<8>;
        default: return {};
    }
}

// Consecutive rows or columns.
struct Stretch {
    int first;
    int count;

    // Where the stretch lies in the source, along an axis of `size` that runs in `direction`.
    Stretch Mapped(int direction, int size) const { return {direction > 0 ? first : size - first - count, count}; }
};

// A small square of the source. Walking down an image's column misses the cache at every pixel;
// walking down a column of this copy does not.
class CTile {
public:
    static constexpr int kSide = 128;

    explicit CTile(CPixelType type) : m_type(type) {
        constexpr size_t kCacheLine = 64; // as padding, it spreads a column over the cache's sets
        const size_t stride = static_cast<size_t>(type.BytesFor(kSide)) + kCacheLine;
        m_pixels.resize(stride * kSide);
        for (size_t row = 0; row < m_rows.size(); ++row)
            m_rows[row] = &m_pixels[row * stride];
    }

    void Load(const CBandedImage& source, Stretch columns, Stretch rows) {
        const auto bytes = static_cast<size_t>(m_type.BytesFor(columns.count));
        for (int row = 0; row < rows.count; ++row)
            std::memcpy(m_rows[row], CRowLock(source, rows.first + row, columns.first, columns.count).Data(), bytes);
    }

    const uint8_t* const* Rows() const { return m_rows.data(); }

private:
    CPixelType m_type;
    std::vector<uint8_t> m_pixels;
    std::array<uint8_t*, kSide> m_rows{};
};

} // namespace

bool CIoTransform90::Orientation::IsValid() const {
    const auto step = [](bool backwards) { return backwards ? -1 : 1; };
    if (SwapsAxes())
        return m00 == 0 && m11 == 0 && m10 == step(offsetX) && m01 == step(offsetY);
    return m10 == 0 && m00 == step(offsetX) && m11 == step(offsetY);
}

CIoTransform90::CIoTransform90(bool offsetX, bool offsetY, int m00, int m01, int m10, int m11)
    : CImageOp(EImageOpId::Transform90), m_orientation{offsetX, offsetY, m00, m01, m10, m11} {}

void CIoTransform90::SetRotation(int degrees) {
    constexpr std::array<Orientation, 4> kQuarterTurns{{
        {false, false, 1, 0, 0, 1},
        {true, false, 0, 1, -1, 0},
        {true, true, -1, 0, 0, -1},
        {false, true, 0, -1, 1, 0},
    }};
    if (degrees % 90 == 0)
        m_orientation = kQuarterTurns[(degrees % 360 + 360) % 360 / 90];
}

void CIoTransform90::SetInverseRotation(int degrees) {
    SetRotation(-(degrees % 360));
}

CIoTransform90::CopyKernel CIoTransform90::SelectCopyKernel(CPixelType type) {
    return KernelsFor(type).copy;
}

CIoTransform90::GatherKernel CIoTransform90::SelectGatherKernel(CPixelType type) {
    return KernelsFor(type).gather;
}

ECoreError CIoTransform90::Run(const ImageOpParams& params) {
    if (!params.destination || !params.source || !params.source->IsValid() || !m_orientation.IsValid())
        return ECoreError::BadArgument;
    const CBandedImage& source = *params.source;
    CBandedImage& destination = *params.destination;
    if (!SelectCopyKernel(source.ViewType()))
        return ECoreError::UnsupportedType;

    const bool swapsAxes = m_orientation.SwapsAxes();
    const int width = swapsAxes ? source.Height() : source.Width();
    const int height = swapsAxes ? source.Width() : source.Height();
    if (!destination.IsValid()) {
        const CErrorRef error = destination.CreateLike(width, height, source, EViewAccess::AccessReadWrite);
        if (error.Failed())
            return error.Code();
    }
    if (destination.ViewType() != source.ViewType() || destination.Width() != width || destination.Height() != height ||
        destination.SharesStorageWith(source))
        return ECoreError::BadArgument;

    CProgressRange progress(GetProgress());
    progress.SetStepLength(height);
    return swapsAxes ? GatherColumns(destination, source, progress) : CopyRows(destination, source, progress);
}

ECoreError CIoTransform90::CopyRows(CBandedImage& destination, const CBandedImage& source,
                                    CProgressRange& progress) const {
    const CopyKernel copy = SelectCopyKernel(source.ViewType());
    const int width = source.Width();
    const int height = source.Height();
    for (int y = 0; y < height; ++y) {
        const int sourceRow = m_orientation.offsetY ? height - 1 - y : y;
        copy(CRowLock(destination, y).Data(), width, CRowLock(source, sourceRow).Data(), width - 1, m_orientation.m00);
        if (progress.Report(y))
            return ECoreError::Cancelled;
    }
    return ECoreError::None;
}

ECoreError CIoTransform90::GatherColumns(CBandedImage& destination, const CBandedImage& source,
                                         CProgressRange& progress) const {
    const GatherKernel gather = SelectGatherKernel(source.ViewType());
    const int rowStep = m_orientation.m01;
    const int columnStep = m_orientation.m10;
    CTile tile(source.ViewType());

    const auto gatherTile = [&](Stretch columns, Stretch rows) {
        tile.Load(source, rows.Mapped(columnStep, source.Width()), columns.Mapped(rowStep, source.Height()));
        for (int y = 0; y < rows.count; ++y) {
            const CRowLock row(destination, rows.first + y, columns.first, columns.count);
            gather(row.Data(), columns.count, tile.Rows(), rowStep > 0 ? 0 : columns.count - 1, rowStep,
                   columnStep > 0 ? y : rows.count - 1 - y);
        }
    };

    // The first strip is a single row, so that a run which is already cancelled ends at once.
    for (int top = 0, bottom = 1; top < destination.Height();) {
        for (int left = 0; left < destination.Width(); left += CTile::kSide)
            gatherTile({left, std::min(CTile::kSide, destination.Width() - left)}, {top, bottom - top});
        if (progress.Report(bottom - 1))
            return ECoreError::Cancelled;
        top = bottom;
        bottom = std::min((top / CTile::kSide + 1) * CTile::kSide, destination.Height());
    }
    return ECoreError::None;
}
