// The mean and the standard deviation of a square window around every 8-bit sample. Borders are mirrored
// without repeating the edge, and the cost does not depend on the window.
#pragma once

#include "core/ErrorResult.h"
#include "tools/filters/BytePlane.h"

class CBandedImage;
class CProgressRange;

// Each of these takes one step of `parent`, which may be null.

// Source and destination are seen as Grey8, GreyAlpha8, Bgr8 or Bgra8, and may be one image. Colour is averaged
// premultiplied. An empty destination is made first. `window` becomes odd, from 3 to 31; when half of it does not
// fit into the image, nothing is filtered.
CErrorRef BoxMeanFilter(CProgressRange* parent, const CBandedImage& source, CBandedImage& destination, int& window);

// Likewise, with `window` up to 101. The destination is always made anew, unless it is the source.
// Bgra8 is not premultiplied and keeps its alpha.
CErrorRef LocalDeviationFilter(CProgressRange* parent, const CBandedImage& source, CBandedImage& destination,
                               int& window);

// Per pixel, the largest of the three samples that LocalDeviationFilter would give a Bgr8 source, without
// an image of them all. Failures are thrown.
BytePlane LargestLocalDeviation(CProgressRange* parent, const CBandedImage& source, int window);

// The filters' steps for one layout. Windows are odd and at most 101, with half of them smaller than the image.
// The status is 0 or Cancelled.
int BoxMeanGrey(const CBandedImage& source, CBandedImage& destination, int window, CProgressRange* parent);
int BoxMeanRgb(const CBandedImage& source, CBandedImage& destination, int window, CProgressRange* parent);
int LocalDeviationGrey(const CBandedImage& source, CBandedImage& destination, int window, CProgressRange* parent);
int LocalDeviationRgb(const CBandedImage& source, CBandedImage& destination, int window, CProgressRange* parent);
BytePlane BoxMeanPlane(int windowWidth, int windowHeight, const BytePlane& source, int& status, CProgressRange* parent);
BytePlane LocalDeviationPlane(int windowWidth, int windowHeight, const BytePlane& source, int& status,
                              CProgressRange* parent);
