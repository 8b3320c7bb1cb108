#include "blend/RowOpDefRowBlend.h"

#include "blend/OverKernels.h"
#include "core/rowops/RowOpDefRowCopy.h"

namespace {

using enum EPixelType;

// ---- Over, on straight alpha

template <class Dst, class Src>
void OverRow(const CRowOpDef& /*definition*/, const RowDesc& row) {
    ForEachPixel<Dst, Src>(row, [](Dst& below, const Src& source) {
        const auto above = source.template As<LayerPixelFor<Dst>>();
        below.SetAlpha(LayColorOver(below, above, above.Alpha()));
    });
}

template <EPixelType Dst, EPixelType Src>
constexpr RowKernelEntry kOver{Dst, Src, OverRow<RowPixel<Dst>, RowPixel<Src>>};

constexpr std::array kOverRegistry{
    RowKernelEntry{Grey8, GreyAlpha8, NormalOverRow<PixelGrey8>},
    RowKernelEntry{Bgr8, Bgra8, NormalOverRow<PixelBgr8>},
    kOver<Bgr8, Bgra16>,
    kOver<GreyAlpha8, GreyAlpha8>,
    kOver<GreyAlpha16, GreyAlpha8>,
    kOver<GreyAlpha16, Bgra8>,
    kOver<Bgra8, Bgra8>,
    kOver<Bgra8, Bgra16>,
    kOver<Bgra16, Bgra8>,
    kOver<Bgra16, Bgra16>,
    kCopyEntry<Bgr8>,
    kCopyEntry<Grey8>,
    kCopyEntry<Indexed8>,
    kCopyEntry<Indexed4>,
    kCopyEntry<Indexed1>,
};

// ---- The other composites, on premultiplied colour. Each term is rounded before the sum.

struct Term {
    uint32_t level; // premultiplied
    uint32_t alpha;

    uint32_t Inside(Term other) const { return PremultiplySample(level, other.alpha); }
    uint32_t Outside(Term other) const { return PremultiplySample(level, 255 - other.alpha); }
};

// The alpha of the four modes that show both pixels; the others treat alpha like a colour.
struct ShowsBoth {};

struct Multiply : ShowsBoth {
    static uint32_t Combine(Term below, Term above) {
        return below.Outside(above) + above.Outside(below) + PremultiplySample(below.level, above.level);
    }
};

struct Screen : ShowsBoth {
    static uint32_t Combine(Term below, Term above) {
        return below.level + above.level - PremultiplySample(below.level, above.level);
    }
};

struct Darken : ShowsBoth {
    static uint32_t Combine(Term below, Term above) {
        return std::min(above.level + below.Outside(above), below.level + above.Outside(below));
    }
};

struct Lighten : ShowsBoth {
    static uint32_t Combine(Term below, Term above) {
        return std::max(above.level + below.Outside(above), below.level + above.Outside(below));
    }
};

struct Atop {
    static uint32_t Combine(Term below, Term above) { return above.Inside(below) + below.Outside(above); }
};

struct In {
    static uint32_t Combine(Term below, Term above) { return above.Inside(below); }
};

struct Out {
    static uint32_t Combine(Term below, Term above) { return above.Outside(below); }
};

struct Xor {
    static uint32_t Combine(Term below, Term above) { return above.Outside(below) + below.Outside(above); }
};

template <class Pixel>
Term ColorTerm(Pixel pixel, int c) {
    const bool isStraight = Pixel::kHasAlpha && !Pixel::kPremultiplied;
    return {isStraight ? PremultiplySample(pixel[c], pixel.Alpha()) : pixel[c], pixel.Alpha()};
}

template <class Mode, class Dst, class Src>
void CompositeRow(const CRowOpDef& /*definition*/, const RowDesc& row) {
    using AlphaMode = std::conditional_t<std::is_base_of_v<ShowsBoth, Mode>, Screen, Mode>;
    ForEachPixel<Dst, Src>(row, [](Dst& below, const Src& above) {
        for (int c = 0; c < Dst::kColors; ++c)
            below.Set(c, Mode::Combine(ColorTerm(below, c), ColorTerm(above, c)));
        below.SetAlpha(AlphaMode::Combine({below.Alpha(), below.Alpha()}, {above.Alpha(), above.Alpha()}));
    });
    if constexpr (Dst::kType == Bgra8)
        row.UnpremultiplyDst();
}

template <class Mode, EPixelType Dst, EPixelType Src, EKernelKind Kind = EKernelKind::Plain>
constexpr RowKernelEntry kComposite{Dst, Src, CompositeRow<Mode, RowPixel<Dst>, RowPixel<Src>>, Kind};

template <class Mode>
constexpr std::array kBlendRegistry{
    kComposite<Mode, Bgr8, Bgra8>,
    kComposite<Mode, Bgr8, PremulBgra8>,
    kComposite<Mode, Bgra8, Bgra8>,
    kComposite<Mode, PremulBgra8, PremulBgra8>,
};

// The compiler vectorises the plain kernel, so that serves as the fast one too.
template <class Mode>
constexpr std::array kCoverageRegistry{
    kComposite<Mode, Bgra8, Bgra8>,
    kComposite<Mode, PremulBgra8, PremulBgra8>,
    kComposite<Mode, PremulBgra8, PremulBgra8, EKernelKind::Fast>,
};

} // namespace

RowKernelRegistry GetCompositeRegistry(CompositeSubMode subMode) {
    switch (subMode) {
        case CompositeSubMode::Over:
        case CompositeSubMode::OverAlias: return kOverRegistry;
        case CompositeSubMode::Multiply: return kBlendRegistry<Multiply>;
        case CompositeSubMode::Screen: return kBlendRegistry<Screen>;
        case CompositeSubMode::Darken: return kBlendRegistry<Darken>;
        case CompositeSubMode::Lighten: return kBlendRegistry<Lighten>;
        case CompositeSubMode::Atop: return kCoverageRegistry<Atop>;
        case CompositeSubMode::In: return kCoverageRegistry<In>;
        case CompositeSubMode::Out: return kCoverageRegistry<Out>;
        case CompositeSubMode::Xor: return kCoverageRegistry<Xor>;
    }
    return {};
}
