#include "ui/dialogs/WorkingImages.h"

bool MakePrivate(CBandedImage& image) {
    if (!image.IsShared())
        return true;
    const CBandedImage shared = image;
    return !image.CopyFrom(shared).Failed();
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
