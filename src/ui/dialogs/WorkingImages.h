// The result on screen and the working image, from which a run starts.
//
// A finished picture is never written to, so the result, the working image, the undo steps and a worker
// all share pixels freely. Whoever paints into an image calls MakePrivate first.
#pragma once

#include <cstdint>

#include "core/image/BandedImage.h"

// Gives an image pixels that no other image shares. False, and no change, when memory is short.
bool MakePrivate(CBandedImage& image);

// One state of the work. Equal ids mean equal pixels; the layer as it was read has id 0.
struct Picture {
    CBandedImage image;
    uint64_t id = 0;
};

class CWorkingImages {
public:
    // `result` is the host's image; it outlives this object.
    void Open(CBandedImage& result);

    Picture Result() const { return {*m_pResult, m_resultId}; }
    const Picture& Input() const { return m_workImage; }

    // The result image holds something new.
    void NoteNewResult() { m_resultId = ++m_newestId; }
    void RestoreResult(const Picture& picture);

    // The result becomes the working image. Until Commit, Revert brings the former one back.
    void AdoptResult() { m_workImage = Result(); }
    void Commit() { m_prevWorkImage = m_workImage; }
    void Revert() { m_workImage = m_prevWorkImage; }

private:
    CBandedImage* m_pResult = nullptr;
    uint64_t m_resultId = 0;
    uint64_t m_newestId = 0;
    Picture m_workImage;
    Picture m_prevWorkImage;
};
