// The layer blend between 8-bit rows of one family: both colour or both grey, each with or without alpha.
#pragma once

#include "blend/RowOpDefLayerBlend.h"

// NoOpRowKernel for the special modes, and for the colour-model modes on grey rows.
RowKernel SelectBlendRowFn(ELayerBlendMode mode, EPixelType dstType);
