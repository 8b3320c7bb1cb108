// The layer blend's Normal mode.
#pragma once

#include "blend/RowOpDefLayerBlend.h"

// NoOpRowKernel when the row's two types have no kernel. Between types without alpha Normal is a plain copy.
RowKernel NormalKernelSelect(const CRowOpDefLayerBlend& layer, const RowDesc& row);
