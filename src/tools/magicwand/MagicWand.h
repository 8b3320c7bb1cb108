// The Magic Wand's algorithm: from the marks and the original picture to the alpha of the output.
#pragma once

#include "commands/Marks.h"
#include "core/image/BandedImage.h"
#include "tools/filters/BytePlane.h"

class CProgressRange;
class CSeedPropagation;

// What depends on the original picture alone, so that a run with other marks or options starts at once.
// A part is either whole or empty.
struct MaskingCache {
    CBandedImage original; // shared, so that no other picture can turn up at the same address
    BytePlane edges;
    CBandedImage smoothedPixels;
    CBandedImage mask; // kept for its storage only: every run refills it
};

// One run's images, all of one size, and its options.
struct MaskingState {
    const CBandedImage& m_original;
    const CBandedImage& m_input;
    CBandedImage& m_output;
    const CBandedImage& m_runMarks;  // this run's points; read only without a mark image
    const CBandedImage* m_markImage; // all points so far; may be null
    const MarkPointList& m_backPoints;
    const MarkPointList& m_forePoints;
    int m_strength;
    bool m_fillHoles;
    bool m_texturedBackground;
    MaskingCache& m_cache;
};

// Takes one step of `parent`. Answers 0 or an ECoreError; the output's alpha is written only on success.
int RunMagicWand(CProgressRange* parent, const MaskingState& state, CSeedPropagation& propagation);
