#include "tools/filters/AlphaChannel.h"

#include "core/image/ChannelCopy.h"

CBandedImage CopyOfAlpha(const CBandedImage& image) {
    CBandedImage alpha;
    alpha.CopyFrom(ChannelOf(image, EChannel::Alpha, EViewAccess::AccessRead));
    return alpha;
}

void ReplaceAlpha(CBandedImage& image, const CBandedImage& mask) {
    CopyChannel(image, mask, image.Type().SampleOfChannel(EChannel::Alpha), 0);
}

CBandedImage ChannelOf(const CBandedImage& image, EChannel channel, EViewAccess access) {
    CBandedImage view;
    view.ShareStorage(image);
    view.SetChannelView(channel, access);
    return view;
}
