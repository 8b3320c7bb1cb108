// The layer modes that composite in premultiplied terms or paint through the layer's alpha. They ignore
// m_keepDstAlpha: Behind always writes the new alpha, and the others never do.
#pragma once

#include "blend/RowOpDefLayerBlend.h"

// Each answers null unless both types are 8-bit colour or both 8-bit grey, with straight alpha or none.
RowKernel SelectBehindKernel(EPixelType dstType, EPixelType srcType);
RowKernel SelectLinearDodgeKernel(EPixelType dstType, EPixelType srcType);
RowKernel SelectLinearBurnKernel(EPixelType dstType, EPixelType srcType);
RowKernel SelectDodgeKernel(EPixelType dstType, EPixelType srcType, ETonalRange range);
RowKernel SelectBurnKernel(EPixelType dstType, EPixelType srcType, ETonalRange range);
