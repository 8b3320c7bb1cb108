// What the user has drawn over the picture, and the editing of its point lists.
//
// In a list, the points of one stroke are neighbouring pixels, and a separator follows each finished stroke.
#pragma once

#include "commands/Marks.h"
#include "core/image/BandedImage.h"

struct ViewMarks {
    MarkPointList back;
    MarkPointList fore;
    // Grey8, 255 in the band that Defringe recomputes; empty when there is none.
    CBandedImage annotation;
};

// Whether the list ends in a stroke that can go on.
bool HasOpenStroke(const MarkPointList& list);

// Begins a stroke, or continues the open one with every pixel of the line to the point.
void ExtendStroke(MarkPointList& list, MarkPoint point);
void EndStroke(MarkPointList& list);

// Turns the points within a radius into separators, and so cuts a stroke in two.
void EraseMarksWithin(MarkPointList& list, MarkPoint centre, int radius);
// Drops the separators that end no stroke.
void CompactStrokes(MarkPointList& list);
