// Conversions and layer blends over whole pictures. The conversions are judged against the plain copy.
#include <random>
#include <stdexcept>

#include "bench/Bench.h"
#include "blend/RowOpDefLayerBlend.h"
#include "core/image/BandedImage.h"
#include "core/rowops/ImageRowOps.h"
#include "core/rowops/RowOpDefRowCopy.h"

namespace {

using enum EPixelType;

// Random alphas too, so that no kernel profits from opaque or transparent runs.
CBandedImage MakeNoise(const CBench& bench, CPixelType type, unsigned seed) {
    CBandedImage image;
    image.Create(bench.Width(), bench.Height(), type);
    std::minstd_rand random(seed);
    for (int y = 0; y < image.Height(); ++y)
        std::generate_n(image.Row(y), type.BytesFor(image.Width()), [&] { return random() >> 8; });
    return image;
}

auto RowOpCase(auto definition, EPixelType dstType, EPixelType srcType) {
    return [=](CBench& bench) {
        const CBandedImage source = MakeNoise(bench, srcType, 1);
        const CBandedImage before = MakeNoise(bench, dstType, 2);
        CBandedImage destination;
        destination.CopyFrom(before);
        bench.Measure(
            [&] {
                if (!ApplyRowOpToRect(definition, destination, source))
                    throw std::runtime_error("the row operation did not run");
            },
            [&] { CopyImagePixels(destination, before); });
    };
}

const CBenchCase kCopy("rows/copy-bgra8", RowOpCase(CRowOpDefRowCopy(), Bgra8, Bgra8));
const CBenchCase kAddAlpha("rows/bgr8-to-bgra8", RowOpCase(CRowOpDefRowCopy(), Bgra8, Bgr8));
const CBenchCase kDropAlpha("rows/bgra8-to-bgr8", RowOpCase(CRowOpDefRowCopy(), Bgr8, Bgra8));
const CBenchCase kPremultiply("rows/premultiply", RowOpCase(CRowOpDefRowCopy(), PremulBgra8, Bgra8));
const CBenchCase kNormal("blend/normal", RowOpCase(CRowOpDefLayerBlend(ELayerBlendMode::Normal), Bgra8, Bgra8));
const CBenchCase kMultiply("blend/multiply", RowOpCase(CRowOpDefLayerBlend(ELayerBlendMode::Multiply), Bgra8, Bgra8));

} // namespace
