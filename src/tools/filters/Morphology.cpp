#include "tools/filters/Morphology.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "core/image/RowLock.h"
#include "tools/Pixels.h"
#include "tools/RowLoop.h"

namespace {

enum class ESought { Clear, Set };

// Takes a mask's rows from the top, and knows where a sought pixel lies within `radius` in any direction.
// That knowledge lags `radius` rows behind, so the mask can be changed in place.
class CNeighbourhood {
public:
    CNeighbourhood(int width, int radius, ESought sought)
        : m_radius(radius),
          m_soughtIsSet(sought == ESought::Set),
          m_found(width + 2 * static_cast<size_t>(radius)),
          m_widened(m_found.size()),
          m_rowsLeft(width) {}

    // A null row lies below the image.
    void TakeRow(const uint8_t* row) {
        std::ranges::fill(m_found, 0);
        if (row)
            FindInRow(row);
        const int side = 2 * m_radius + 1;
        const uint8_t* found = m_found.data();
        for (int& rowsLeft : m_rowsLeft)
            rowsLeft = *found++ ? side : rowsLeft - 1;
    }

    // Above 0 for the columns that have a sought pixel near.
    const int* Near() const { return m_rowsLeft.data(); }

private:
    // Each pass doubles the stretch of columns that an entry stands for.
    void FindInRow(const uint8_t* row) {
        std::transform(row, row + m_rowsLeft.size(), m_found.begin() + m_radius,
                       [soughtIsSet = m_soughtIsSet](uint8_t value) { return (value != 0) == soughtIsSet; });
        const int side = 2 * m_radius + 1;
        for (int covered = 1; covered < side; covered *= 2) {
            const int shift = std::min(covered, side - covered);
            std::transform(m_found.begin() + shift, m_found.end(), m_found.begin(), m_widened.begin(), std::bit_or());
            m_found.swap(m_widened);
        }
    }

    int m_radius;
    bool m_soughtIsSet;
    std::vector<uint8_t> m_found; // a row with `radius` columns of margin on both sides
    std::vector<uint8_t> m_widened;
    std::vector<int> m_rowsLeft; // per column, for how many more rows the last find counts
};

// Calls change(y, row, near) for every row; `near` tells of the mask as it was before any change.
template <class Change>
void ChangeRows(CBandedImage& mask, int radius, ESought sought, CProgressRange* parent, const Change& change) {
    if (mask.ViewType().BitsPerPixel() != 8)
        throw CErrorResult(ECoreError::BadArgument);
    CNeighbourhood neighbourhood(mask.Width(), radius, sought);
    ForEachRow(parent, mask.Height() + radius, [&](int y) {
        neighbourhood.TakeRow(CRowLock(mask, y).Data());
        if (y >= radius)
            change(y - radius, CRowLock(mask, y - radius).Data(), neighbourhood.Near());
    });
}

} // namespace

void ContractMask(CBandedImage& mask, int times, CProgressRange* parent) {
    const int width = mask.Width();
    const int radius = std::clamp(times, 0, std::max(width, mask.Height()));
    ChangeRows(mask, radius, ESought::Clear, parent, [width](int /*y*/, uint8_t* row, const int* nearClear) {
        std::transform(row, row + width, nearClear, row,
                       [](uint8_t value, int isNear) { return isNear > 0 ? 0 : value; });
    });
}

void ExpandMask(CBandedImage& mask, const CBandedImage* colorSource) {
    if (colorSource && (colorSource->ViewType().BitsPerPixel() != 32 || !colorSource->HasSameSize(mask)))
        throw CErrorResult(ECoreError::BadArgument);
    const int width = mask.Width();
    ChangeRows(mask, 1, ESought::Set, nullptr, [width, colorSource](int y, uint8_t* row, const int* nearSet) {
        const CRowLock colors(colorSource, y);
        for (int x = 0; x < width; ++x) {
            if (row[x] == 0 && nearSet[x] > 0)
                row[x] = colorSource ? colors.Data<BgraPixel>()[x].alpha : 255;
        }
    });
}
