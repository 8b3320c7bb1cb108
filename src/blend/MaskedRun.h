// Runs an image operation through a mask. It lives above the core because it needs the Over composite.
#pragma once

#include "core/ops/ImageOp.h"

// Through the parameters' mask when they have one, else plainly.
CErrorRef Execute(CImageOp& op, const ImageOpParams& params);

// Inside maskRect the destination ends as the input (the source, or without one the destination as it was) with
// the operation's result laid over it in proportion to the mask.
// BadArgument, before anything changes, for an indexed destination or mask, or a maskRect that is empty or does
// not fit the images and the mask.
ECoreError RunMasked(CImageOp& op, const ImageOpParams& params);
