#include "core/image/ContentBounds.h"

#include <algorithm>
#include <span>

#include "core/image/RowLock.h"

RECT FindContentBounds(CBandedImage image, bool whiteBackground) {
    if (!image.IsValid())
        return {};
    if (image.ViewType() != EPixelType::Grey8)
        image.SetViewType(EPixelType::Grey8, EViewAccess::AccessRead);
    const auto isContent = [background = whiteBackground ? 255 : 0](uint8_t grey) { return grey != background; };

    RECT bounds{image.Width() - 1, image.Height() - 1, 1, 1};
    for (LONG y = 0; y < image.Height(); ++y) {
        const CRowLock lock(image, y);
        const std::span row(lock.Data(), image.Width());
        const auto first = std::find_if(row.begin(), row.end(), isContent);
        if (first == row.end())
            continue;
        const auto end = std::find_if(row.rbegin(), row.rend(), isContent).base();
        bounds.left = std::min(bounds.left, static_cast<LONG>(first - row.begin()));
        bounds.right = std::max(bounds.right, static_cast<LONG>(end - row.begin()));
        bounds.top = std::min(bounds.top, y);
        bounds.bottom = y + 1;
    }
    return bounds;
}
