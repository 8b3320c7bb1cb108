// The separable, dodge, burn and soft-light layer modes as one kernel per pair of types, at 8 and 16 bits.
// The layer always has alpha, and the depth and colour model of the underlying image.
#pragma once

#include "blend/RowOpDefLayerBlend.h"

// Empty for the other modes.
RowKernelRegistry GetPairKernels(ELayerBlendMode mode);
