#include "blend/MaskedRun.h"

#include "blend/RowOpDefRowBlend.h"
#include "core/image/RowLock.h"
#include "core/rowops/ImageRowOps.h"
#include "core/rowops/RowOpDefChannel.h"
#include "core/rowops/RowOpDefRowCopy.h"
#include "core/rowops/RowOpDefRowMask.h"
#include "core/rowops/RowOpRunner.h"

namespace {

RECT AtOrigin(const RECT& rect) {
    return {0, 0, rect.right - rect.left, rect.bottom - rect.top};
}

const CBandedImage& InputOf(const ImageOpParams& params) {
    return params.source ? *params.source : *params.destination;
}

bool CanMask(const CBandedImage* image, const RECT& rect) {
    return image && CRowOpDefRowMask::Serves(image->ViewType()) && RectFitsImage(*image, rect);
}

// With straight alpha: the mask scales only the alpha, which would brighten premultiplied colour.
CPixelType WorkTypeFor(CPixelType type) {
    if (type.EightBitTwin() == EPixelType::PremulBgra8)
        return type.Is16Bit() ? EPixelType::Bgra16 : EPixelType::Bgra8;
    return type.WithAlpha();
}

// Lays rows of the result over rows of the input, which are in the work type.
class CMaskedMerge {
public:
    // False when memory runs out, as for MergeRow.
    bool Init(const ImageOpParams& params, const CBandedImage& input) {
        const CPixelType workType = input.ViewType();
        const CPixelType alphaType = workType.Is16Bit() ? EPixelType::Grey16 : EPixelType::Grey8;
        m_width = input.Width();
        m_keepAlpha = params.keepAlpha;
        return m_masked.Allocate(workType.BytesFor(m_width)) == ECoreError::None &&
               m_alpha.Allocate(alphaType.BytesFor(m_width)) == ECoreError::None &&
               m_toWorkType.InitForImages(CRowOpDefRowCopy(), input, params.destination) &&
               m_fromWorkType.InitForImages(CRowOpDefRowCopy(), *params.destination, &input) &&
               m_applyMask.InitForImages(CRowOpDefRowMask(), input, params.mask) &&
               m_over.InitForTypes(CRowOpDefRowBlend(CompositeSubMode::Over), workType, workType) &&
               m_getAlpha.InitForTypes(CRowOpDefChannelGet(EChannel::Alpha, true), alphaType, workType) &&
               m_setAlpha.InitForTypes(CRowOpDefChannelSet(EChannel::Alpha, true), workType, alphaType);
    }

    bool MergeRow(uint8_t* result, const uint8_t* mask, uint8_t* input) {
        return m_toWorkType.Run(m_width, m_masked.Bytes(), result) &&               //
               m_applyMask.Run(m_width, m_masked.Bytes(), mask) &&                  //
               (!m_keepAlpha || m_getAlpha.Run(m_width, m_alpha.Bytes(), input)) && //
               m_over.Run(m_width, input, m_masked.Bytes()) &&                      //
               (!m_keepAlpha || m_setAlpha.Run(m_width, input, m_alpha.Bytes())) && //
               m_fromWorkType.Run(m_width, result, input);
    }

private:
    int m_width = 0;
    bool m_keepAlpha = false;
    CByteBuffer m_masked;
    CByteBuffer m_alpha;
    RowOpRunner m_toWorkType;
    RowOpRunner m_fromWorkType;
    RowOpRunner m_applyMask;
    RowOpRunner m_over;
    RowOpRunner m_getAlpha;
    RowOpRunner m_setAlpha;
};

ECoreError MergeThroughMask(const ImageOpParams& params, const CBandedImage& input) {
    CMaskedMerge merge;
    if (!merge.Init(params, input))
        return ECoreError::OutOfMemory;
    for (int y = 0; y < input.Height(); ++y) {
        const CRowLock result(params.destination, params.maskRect.top + y, params.maskRect.left, input.Width());
        const CRowLock mask(params.mask, y, 0, input.Width());
        if (!merge.MergeRow(result.Data(), mask.Data(), input.Row(y)))
            return ECoreError::OutOfMemory;
    }
    return ECoreError::None;
}

} // namespace

CErrorRef Execute(CImageOp& op, const ImageOpParams& params) {
    return params.mask ? RunMasked(op, params) : op.Run(params);
}

ECoreError RunMasked(CImageOp& op, const ImageOpParams& params) {
    const RECT& rect = params.maskRect;
    if (IsRectEmpty(&rect) || !CanMask(params.destination, rect) || !CanMask(params.mask, AtOrigin(rect)) ||
        !RectFitsImage(InputOf(params), rect))
        return ECoreError::BadArgument;

    const RECT size = AtOrigin(rect);
    CBandedImage input;
    if (const ECoreError code =
            input.Create(size.right, size.bottom, WorkTypeFor(params.destination->ViewType())).Code();
        code != ECoreError::None)
        return code;
    if (!input.ConvertRectFrom(size, InputOf(params), rect))
        return ECoreError::OutOfMemory;

    if (const ECoreError code = op.Run(params); code != ECoreError::None)
        return code;
    if (!CanMask(params.destination, rect)) // the operation may have made the destination anew
        return ECoreError::BadArgument;
    return MergeThroughMask(params, input);
}
