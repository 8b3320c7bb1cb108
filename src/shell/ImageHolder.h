// The images of one invocation, and their way from and to the host's buffers.
#pragma once

#include "core/image/BandedImage.h"
#include "platform/FilterRecord.h"
#include "ui/views/ImageViewHost.h"

enum class ECropMode : int32_t {
    IgnoreSelection = 0,
    WholeLayer = 1,
    CropToSelection = 2,
};

class CImageHolder : public VImageViewHost {
public:
    explicit CImageHolder(ECropMode cropMode = ECropMode::CropToSelection) : m_cropMode(cropMode) {}

    CBandedImage* GetResultImage() override { return &m_resultImage; }
    CBandedImage* GetSelectionMask() override { return &m_selectionMask; }
    CBandedImage* GetOriginalImage() override { return &m_originalImage; }

    void SetFilterRecord(const FilterRecord* record) { m_pFilterRecord = record; }

    // False without a record, its pixels or a layout for them. An empty selection is read, and gives no image.
    // Throws when memory is short.
    bool ReadFromHost();
    // Fills the whole output buffer. It needs no memory, and writes nothing when it answers false.
    bool WriteToHost() const;
    // Forgets the record and frees the images.
    void Clear();

    bool HasImage() const;
    bool HasSelection() const { return m_hasSelection; }
    // The working image's place in the layer.
    const RECT& CropRect() const { return m_cropRect; }

private:
    void ClearImages();
    void ReadSelection();

    const FilterRecord* m_pFilterRecord = nullptr;
    ECropMode m_cropMode;
    CBandedImage m_resultImage;
    CBandedImage m_selectionMask;
    CBandedImage m_originalImage;
    bool m_hasSelection = false;
    RECT m_cropRect{};
};
