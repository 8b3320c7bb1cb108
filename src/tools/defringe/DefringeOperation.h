// Defringe's run: estimates, from both sides of a band, what colours meet in it, and unmixes its pixels.
#pragma once

#include "core/image/BandedImage.h"

class CProgressRange;

// All of the input's size, and not owned.
struct DefringeInputs {
    const CBandedImage* trimap = nullptr;   // Grey8 EMarkValue; Unknown is the band
    const CBandedImage* original = nullptr; // Bgra8: the colours as they were observed
    const CBandedImage* marks = nullptr;    // Grey8 EMarkValue: further samples of either side
};

// Input and output are Bgra8. Each operation takes one step of its parent range, which may be null.
class CDefringeOperation {
public:
    explicit CDefringeOperation(const DefringeInputs& inputs) : m_inputs(inputs) {}

    void SetInputs(const DefringeInputs& inputs) { m_inputs = inputs; }
    void SetProgress(CProgressRange* parent) { m_progress = parent; }

    // Prepare, then Compose. Answers 0 or an ECoreError.
    int Run(const CBandedImage& input, CBandedImage& output);

    // Makes both colour estimates. BadArgument when a side neither borders on anything nor has a mark.
    CErrorRef Prepare(CProgressRange* parent, const CBandedImage& input);

    // Unmixes the band and copies the rest. BadArgument for a trimap byte that is no EMarkValue.
    CErrorRef Compose(CProgressRange* parent, const CBandedImage& input, CBandedImage& output) const;

private:
    void EstimateColors(CProgressRange& progress, CBandedImage seeds, CBandedImage& distances,
                        CBandedImage& colors) const;
    void ComposeRow(int y, const CBandedImage& input, CBandedImage& output) const;

    DefringeInputs m_inputs;
    CBandedImage m_backColors; // both Bgr8, covering m_workRect
    CBandedImage m_foreColors;
    RECT m_workRect{}; // around all seeds, from the input's top-left corner
    CProgressRange* m_progress = nullptr;
};

// Blurs `colors` in place, each pixel the more the larger its int32 squared distance is.
CErrorRef BlurByDistance(CProgressRange* parent, CBandedImage& colors, const CBandedImage& distances);

// Answers 0 or an ECoreError.
int RunDefringe(CProgressRange* parent, const CBandedImage& original, const CBandedImage& input,
                const CBandedImage& trimap, const CBandedImage& marks, CBandedImage& output);
