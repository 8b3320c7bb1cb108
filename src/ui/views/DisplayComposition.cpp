#include "ui/views/DisplayComposition.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/image/RowLock.h"
#include "core/image/SampleMath.h"

namespace {

using enum EPixelType;

constexpr int kZoomScale = 10000;
constexpr uint32_t kOpaque = 0xFF000000;
constexpr uint32_t kColorBits = 0x00FFFFFF;

// Four pixels, and the same bits as eight lanes that each have room for a product of two samples.
using Block = uint32_t __attribute__((vector_size(16)));
using Lanes = uint16_t __attribute__((vector_size(16)));
constexpr size_t kBlockPixels = sizeof(Block) / sizeof(uint32_t);

// (from * (255 - weight) + to * weight + 128) / 255, which is exact at the weights 0 and 255.
Lanes Mix(Lanes from, Lanes to, Lanes weight) {
    const Lanes sum = from * (255 - weight) + to * weight + 128;
    return (sum + 1 + (sum >> 8)) >> 8;
}

// Mixes each pixel of `above`, by its alpha, into the one below. `below` may be `result`.
void LayOver(uint32_t* result, const uint32_t* below, std::span<const uint32_t> above) {
    for (size_t x = 0; x < above.size(); x += kBlockPixels) {
        Lanes from;
        Block top;
        std::memcpy(&from, below + x, sizeof from);
        std::memcpy(&top, &above[x], sizeof top);
        const auto to = reinterpret_cast<Lanes>(top);
        const auto weight = reinterpret_cast<Lanes>((top >> 24) | (top >> 24 << 16));
        const Lanes mixed = Mix(from & 0xFF, to & 0xFF, weight) | Mix(from >> 8, to >> 8, weight) << 8;
        std::memcpy(result + x, &mixed, sizeof mixed);
    }
}

template <class Function>
std::array<uint32_t, 256> Tabulate(Function wordOf) {
    std::array<uint32_t, 256> words;
    for (uint32_t value = 0; value < words.size(); ++value)
        words[value] = wordOf(value);
    return words;
}

// The colour, with its opacity scaled by amount / 255.
uint32_t TintWord(uint32_t color, uint32_t amount) {
    return (SwapRedBlue(color) & kColorBits) | DividePremultiplied(amount * (color >> 24)) << 24;
}

bool Covers(const CBandedImage* tint, const CBandedImage& picture) {
    return tint && tint->IsValid() && tint->ViewType().Is8Bit() && tint->Width() >= picture.Width() &&
           tint->Height() >= picture.Height();
}

// The type that a picture is read as: one of the three that the composer knows.
CPixelType ReadableType(CPixelType type) {
    return type == Grey8 || type == Bgr8 ? type : CPixelType(Bgra8);
}

bool Render(const CBandedImage& picture, const RECT& area, double zoom, const DisplayLook& look, CPixelType type,
            CBandedImage& output, POINT& corner) {
    if (!picture.IsValid() || IsRectEmpty(&area))
        return false;
    CDisplayComposer composer(picture, area, zoom, look);
    output.Create(area.right - area.left, area.bottom - area.top, type);
    corner = {area.left, area.top};
    for (int y = area.top; y < area.bottom; ++y) {
        uint8_t* pixel = output.Row(y - area.top);
        for (const uint32_t word : composer.Row(y)) {
            type.StoreColor(pixel, SwapRedBlue(word));
            pixel += type.SamplesPerPixel();
        }
    }
    return true;
}

} // namespace

RECT ZoomedRect(const RECT& source, const RECT& visible, double zoom) {
    const RECT zoomed = {
        static_cast<LONG>(std::floor(source.left * zoom)), static_cast<LONG>(std::floor(source.top * zoom)),
        static_cast<LONG>(std::ceil(source.right * zoom)), static_cast<LONG>(std::ceil(source.bottom * zoom))};
    RECT area;
    IntersectRect(&area, &zoomed, &visible);
    return area;
}

CDisplayComposer::CDisplayComposer(const CBandedImage& picture, const RECT& area, double zoom, const DisplayLook& look)
    : m_fixedZoom(std::max<int64_t>(1, static_cast<int64_t>(zoom * kZoomScale))),
      m_checkerSize(std::max(1, look.checkerSize)),
      m_width(static_cast<size_t>(area.right - area.left)) {
    m_layers.push_back(PictureLayer(picture));
    if (Covers(look.overlay, picture)) {
        const bool everywhere = look.overlay->ViewType() == Bgr8;
        const auto wordOf = [&](uint32_t amount) { return TintWord(look.overlayColor, everywhere ? 255 : amount); };
        m_layers.push_back(TintLayer(*look.overlay, Tabulate(wordOf)));
    }
    if (Covers(look.selection, picture)) {
        const auto wordOf = [&](uint32_t selected) { return TintWord(look.selectionColor, 255 - selected); };
        m_layers.push_back(TintLayer(*look.selection, Tabulate(wordOf)));
    }

    const size_t padded = (m_width + kBlockPixels - 1) / kBlockPixels * kBlockPixels;
    m_samples.resize(padded);
    m_row.resize(padded);
    const std::array<uint32_t, 2> cells = {SwapRedBlue(look.checkerColor2), SwapRedBlue(look.checkerColor1)};
    for (int x = area.left; m_columns.size() < padded; ++x) {
        m_columns.push_back(SourcePosition(x, picture.Width()));
        const int parity = x / m_checkerSize & 1;
        m_checkerRows[0].push_back(cells[parity]);
        m_checkerRows[1].push_back(cells[1 - parity]);
    }
}

std::span<const uint32_t> CDisplayComposer::Row(int y) {
    const int sourceRow = SourcePosition(y, m_layers.front().image.Height());
    const int parity = y / m_checkerSize & 1;
    if (sourceRow != m_sourceRow || parity != m_checkerParity) {
        const uint32_t* below = m_checkerRows[parity].data();
        for (const Layer& layer : m_layers) {
            Sample(layer, sourceRow);
            LayOver(m_row.data(), below, m_samples);
            below = m_row.data();
        }
        m_sourceRow = sourceRow;
        m_checkerParity = parity;
    }
    return {m_row.data(), m_width};
}

CDisplayComposer::Layer CDisplayComposer::PictureLayer(const CBandedImage& picture) {
    Layer layer;
    const CPixelType type = ReadableType(picture.ViewType());
    if (picture.Channel() != EChannel::NoChannel && type == Grey8) {
        // Straight from the stored pixels: the view would convert every column, visible or not.
        layer.image.ShareStorage(picture);
        layer.byteOffset = picture.ChannelOffset();
    } else {
        layer.image.Assign(picture);
        if (type != picture.ViewType())
            layer.image.SetViewType(type, EViewAccess::AccessRead);
        else if (picture.HasView())
            layer.image.SetAccessMode(EViewAccess::AccessRead);
    }
    layer.pixelBytes = layer.image.ViewType().SamplesPerPixel();
    if (type == Grey8)
        layer.words = Tabulate([](uint32_t grey) { return kOpaque | grey * 0x010101; });
    return layer;
}

CDisplayComposer::Layer CDisplayComposer::TintLayer(const CBandedImage& image, const WordOfByte& words) {
    const CPixelType type = image.ViewType();
    return {image, type.SamplesPerPixel(), words, type.SampleOfChannel(EChannel::Alpha)};
}

int CDisplayComposer::SourcePosition(int zoomed, int length) const {
    return static_cast<int>(std::clamp<int64_t>(int64_t{zoomed} * kZoomScale / m_fixedZoom, 0, length - 1));
}

void CDisplayComposer::Sample(const Layer& layer, int sourceRow) {
    const CRowLock lock(layer.image, sourceRow);
    const uint8_t* pixels = lock.Data() + layer.byteOffset;
    const ptrdiff_t pixelBytes = layer.pixelBytes;
    const auto gather = [&](auto wordAt) {
        std::ranges::transform(m_columns, m_samples.begin(),
                               [=](int column) { return wordAt(pixels + column * pixelBytes); });
    };
    if (layer.words) {
        gather([words = layer.words->data()](const uint8_t* pixel) { return words[*pixel]; });
    } else if (layer.image.ViewType() == Bgr8) {
        gather([](const uint8_t* pixel) { return kOpaque | pixel[0] | pixel[1] << 8 | pixel[2] << 16; });
    } else {
        gather([](const uint8_t* pixel) {
            uint32_t word;
            std::memcpy(&word, pixel, sizeof word);
            return word;
        });
    }
}

bool RenderZoomedImage(const CBandedImage& picture, const RECT& source, const RECT& visible, double zoom,
                       CBandedImage& output, POINT& corner) {
    const CPixelType type = picture.ViewType() == Grey8 || picture.ViewType() == Indexed1 ? Grey8 : Bgr8;
    return Render(picture, ZoomedRect(source, visible, zoom), zoom, {}, type, output, corner);
}

bool RenderCompositeImage(const CBandedImage& picture, const RECT& source, const RECT& visible, double zoom,
                          const DisplayLook& look, CBandedImage& output, POINT& corner) {
    return Render(picture, ZoomedRect(source, visible, zoom), zoom, look, Bgr8, output, corner);
}
