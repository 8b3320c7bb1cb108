// One run of Magic Fill: a linear discriminant on colour, learnt from the marks and applied to every pixel.
#pragma once

#include "core/ErrorResult.h"
#include "tools/magicfill/TransferCurve.h"

class CBandedImage;
class CProgressRange;

// Input and output are Bgra8, and the output starts as a copy of the input. The marks and the work image are Grey8;
// in the work image, 255 is a pixel still undecided and 0 a settled one. All are of one size.
// Each operation takes one step of `parent`, which may be null.
class CFisherObj {
public:
    // The exponent runs from 1, the softest edge, to 5. `complicatedColor` settles more colours outright.
    CFisherObj(double curveExponent, bool complicatedColor)
        : m_curveExponent(curveExponent), m_complicatedColor(complicatedColor) {}

    // Gives the output its alpha, never more than the input's; only the first run does anything.
    // Answers 0: a failure or a request to stop is thrown as a CErrorResult.
    int Run(CProgressRange* parent, const CBandedImage& input, const CBandedImage& marks, CBandedImage& output);

    // ComputeDiscriminant, but an input of another type is left alone, and a failure is thrown.
    void RunDiscriminant(CProgressRange* parent, const CBandedImage& input, const CBandedImage& marks,
                         CBandedImage& output, CBandedImage& work);

    // Finds the axis and the thresholds, and settles with alpha 0 or 255 the pixels that need no curve.
    // Marks that cover the whole picture are taken as they are, with no learning. Otherwise, without a mark of
    // each kind there is nothing to learn: every pixel is then settled as it is.
    CErrorRef ComputeDiscriminant(CProgressRange* parent, const CBandedImage& input, const CBandedImage& marks,
                                  CBandedImage& output, CBandedImage& work);

    // Gives the undecided pixels the alpha of their place on the axis.
    CErrorRef ApplyTransferCurve(CProgressRange* parent, const CBandedImage& input, CBandedImage& output,
                                 const CBandedImage& work) const;

    const DoubleVector& Axis() const { return m_axis; }
    const CurveThresholds& Thresholds() const { return m_thresholds; }

private:
    double m_curveExponent;
    bool m_complicatedColor;
    DoubleVector m_axis = kDefaultAxis;
    CurveThresholds m_thresholds;
    bool m_done = false;
};
