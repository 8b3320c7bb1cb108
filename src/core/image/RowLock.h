// Keeps one row of an image locked, in the view type, for the length of a scope.
#pragma once

#include "core/image/BandedImage.h"

class CRowLock {
public:
    // Locks nothing without an image, or for a row outside it. Any other failure is thrown.
    CRowLock(const CBandedImage* image, int row, int first = 0, int count = -1) : m_row(row), m_image(image) {
        if (image && row >= 0 && row < image->Height())
            m_rowPointer = image->LockRowAddress(row, first, count);
    }
    CRowLock(const CBandedImage& image, int row, int first = 0, int count = -1) : CRowLock(&image, row, first, count) {}
    CRowLock(const CRowLock&) = delete;
    CRowLock& operator=(const CRowLock&) = delete;
    ~CRowLock() {
        if (m_rowPointer)
            m_image->UnlockRow(m_row);
    }

    template <class Sample = uint8_t>
    Sample* Data() const {
        return reinterpret_cast<Sample*>(m_rowPointer);
    }

private:
    uint8_t* m_rowPointer = nullptr;
    int m_row;
    const CBandedImage* m_image;
};
