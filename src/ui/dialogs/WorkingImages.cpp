#include "ui/dialogs/WorkingImages.h"

#include <cstring>

#include "core/ParallelRows.h"

bool MakePrivate(CBandedImage& image) {
    if (!image.IsShared())
        return true;
    CBandedImage copy;
    if (CatchErrors([&] { return copy.CreateLike(image.Width(), image.Height(), image, image.Access()); }).Failed())
        return false;
    const auto rowBytes = static_cast<size_t>(image.Type().BytesFor(image.Width()));
    ForEachRowInParallel(image.Width(), image.Height(),
                         [&](int y) { std::memcpy(copy.Row(y), image.Row(y), rowBytes); });
    image = std::move(copy);
    return true;
}

void CWorkingImages::Open(CBandedImage& result) {
    m_pResult = &result;
    AdoptResult();
    Commit();
}

void CWorkingImages::RestoreResult(const Picture& picture) {
    *m_pResult = picture.image;
    m_resultId = picture.id;
}
