// An operation that makes a destination image from a source image as one unit.
#pragma once

#include <array>

#include "core/ErrorResult.h"
#include "core/Geometry.h"

class CBandedImage;
class CProgressRange;

enum class EImageOpId : int32_t { Transform90 = 24 };

struct ImageOpParams {
    CBandedImage* destination = nullptr;
    const CBandedImage* source = nullptr;

    // For a run through a mask, whose rows and columns count from the top left of maskRect.
    const CBandedImage* mask = nullptr;
    RECT maskRect{}; // in the destination
    bool keepAlpha = false;

    // For operations of their own: no operation of the core reads these. Apply sets the rectangles to the
    // destination's size.
    std::array<RECT, 3> rects{};
    void* userData = nullptr;
    double scale = 1.0;
    int32_t option1 = 0;
    int64_t option2 = 0;
    int32_t option3 = 0;
};

// It keeps no state between runs. The images and the progress range belong to the caller.
class CImageOp {
public:
    explicit CImageOp(EImageOpId id) : m_opId(id) {}
    virtual ~CImageOp() = default;

    EImageOpId Id() const { return m_opId; }
    RectD GetRegion() const { return m_region; }
    void SetProgress(CProgressRange* progress) { m_progress = progress; }
    CProgressRange* GetProgress() const { return m_progress; }

    // Runs without a mask. The destination may be empty if the operation creates it.
    CErrorRef Apply(CBandedImage* destination, const CBandedImage* source);

    virtual bool MapRect(RectD& output, const RectD& input) const;
    virtual double EstimateTime(int width, int height) const; // seconds
    virtual bool IsSupported() const = 0;
    virtual ECoreError Run(const ImageOpParams& params) = 0;

protected:
    RectD m_region{0, 0, 1, 1};
    double m_cost = 60; // microseconds per pixel at speed factor 1

private:
    EImageOpId m_opId;
    CProgressRange* m_progress = nullptr;
};
