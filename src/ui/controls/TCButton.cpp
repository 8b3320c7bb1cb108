#include "ui/controls/TCButton.h"

#include <algorithm>

#include "blend/RowOpDefLayerBlend.h"
#include "core/color/ColorValue.h"
#include "core/image/Dib.h"
#include "core/rowops/ImageRowOps.h"
#include "framework/Dpi.h"
#include "framework/Drawing.h"
#include "framework/Resources.h"
#include "ui/Pictures.h"
#include "ui/controls/ClassicLook.h"

namespace {

// Lengths at 96 DPI.
constexpr int kMargin = 4;
constexpr int kCornerSize = 15;
constexpr int kPressedPictureShift = 1;
constexpr int kPressedCaptionShift = 2;
constexpr int kCaptionHeight = 24;
constexpr int kSmallCaptionHeight = 20;

constexpr int kRestingOpacity = 200;
constexpr int kDisabledOpacity = 100;

constexpr COLORREF Grey(int level) {
    return RGB(level, level, level);
}

void DrawFlatFrame(HDC dc, const RECT& rect, EButtonState state, bool focused) {
    constexpr COLORREF kFocusColor = RGB(0x87, 0xB0, 0x7E);
    constexpr COLORREF kDarkColor = Grey(0x3C);
    constexpr int kTopGrey = 180;
    constexpr int kGreyRange = 40;

    if (state == EButtonState::Pressed) {
        Draw3dRect(dc, rect, kDarkColor, kDarkColor);
        const RECT inside = Shrunk(rect, 1);
        for (LONG y = inside.top; y < inside.bottom; ++y) {
            const int level = kTopGrey + kGreyRange * (y - inside.top) / (inside.bottom - inside.top);
            FillSolidRect(dc, {inside.left, y, inside.right, y + 1}, Grey(level));
        }
    } else if (focused && state != EButtonState::Hot) {
        const COLORREF color = state == EButtonState::Disabled ? kDarkColor : kFocusColor;
        Draw3dRect(dc, rect, color, color);
    }
}

void DrawBevelFrame(HDC dc, const RECT& rect, bool pressed) {
    constexpr COLORREF kLight = Grey(0xFF);
    constexpr COLORREF kMiddle = Grey(0x80);
    constexpr COLORREF kDark = Grey(0x28);
    {
        const auto [l, t, r, b] = Shrunk(rect, 1);
        DrawPolyline(dc, pressed ? kDark : kLight, {{l, b - 1}, {l, t + 2}, {l + 2, t}, {r - 1, t}});
        DrawPolyline(dc, pressed ? kLight : kDark, {{l, b}, {r - 2, b}, {r, b - 2}, {r, t - 1}});
    }
    const auto [l, t, r, b] = Shrunk(rect, 2);
    if (pressed) {
        DrawPolyline(dc, kMiddle, {{l, b}, {l, t + 2}, {l + 2, t}, {r + 1, t}});
        DrawLine(dc, {l, t + 1}, {l + 1, t}, kMiddle);
    } else {
        DrawPolyline(dc, kMiddle, {{l, b}, {r - 1, b}, {r, b - 1}, {r, t - 1}});
        DrawLine(dc, {r - 2, b}, {r, b - 2}, kMiddle);
    }
}

// What has been drawn so far, as an opaque Bgra8 image.
CBandedImage CaptureOpaque(HBITMAP bitmap) {
    CBandedImage captured;
    CaptureDib(bitmap, nullptr, captured);

    const CColorValue white = CColorValue::FromGrey(UINT8_MAX);
    CBandedImage opaque;
    opaque.MakeBgra8(captured.Width(), captured.Height(), &white);
    opaque.SetChannelView(EChannel::ColorNoAlpha);
    CopyImagePixels(opaque, captured);
    opaque.SetChannelView(EChannel::NoChannel);
    return opaque;
}

// The picture goes to the middle, moved right and down by `shift`; what reaches outside is left out.
void BlendCentred(const CRowOpDef& blend, CBandedImage& face, const CBandedImage& picture, int shift) {
    const int left = (face.Width() - picture.Width()) / 2 + shift;
    const int top = (face.Height() - picture.Height()) / 2 + shift;
    const RECT place = {left, top, left + picture.Width(), top + picture.Height()};
    const RECT destination = ClipRectToImage(face, &place);
    if (IsRectEmpty(&destination))
        return;
    RECT source = destination;
    OffsetRect(&source, -left, -top);
    ApplyRowOpToRect(blend, face, picture, &destination, &source);
}

CErrorRef LoadForScreen(UINT pictureId, CBandedImage& image) {
    return CatchErrors([&]() -> CErrorRef {
        const ECoreError error = LoadPngResourceForDpi(pictureId, GetScreenDpi(), image);
        return error == ECoreError::None ? CErrorRef() : CErrorRef(error);
    });
}

} // namespace

CTCButton::CTCButton() {
    EnableButtonThemes(true);
}

bool CTCButton::Attach(const CWindow& parent, const PictureButtonSetup& setup) {
    if (!SubclassDlgItem(setup.control, parent))
        return false;

    m_image.Clear();
    m_pressedImage.Clear();
    const bool plain = LoadImage(setup.picture).Failed();
    if (!plain && setup.pressedPicture != 0 && LoadPressedImage(setup.pressedPicture).Failed())
        m_pressedImage = m_image;

    SetTooltipId(setup.tooltip);
    m_style = setup.style;
    m_caption = setup.caption != 0 ? LoadResourceString(setup.caption) : std::wstring();
    m_smallCaption = setup.smallCaption;
    m_captionFromText = setup.captionFromText;
    return true;
}

CErrorRef CTCButton::LoadImage(UINT pictureId) {
    return LoadForScreen(pictureId, m_image);
}

CErrorRef CTCButton::LoadPressedImage(UINT pictureId) {
    return LoadForScreen(pictureId, m_pressedImage);
}

void CTCButton::SetTooltipId(UINT stringId) {
    m_tooltipId = stringId;
    m_tooltipText.clear();
}

void CTCButton::FitToPicture() const {
    if (!HasWindow() || !m_image.IsValid())
        return;
    const int margin = ScaleForDpi(kMargin);
    SetWindowPos(Handle(), nullptr, 0, 0, m_image.Width() + margin, m_image.Height() + margin,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
}

void CTCButton::DrawItem(const DRAWITEMSTRUCT& item) {
    const SIZE size = ClientSize();
    const CMemoryDC buffer(item.hDC, size);
    if (!m_image.IsValid() || !buffer.Bitmap()) {
        CXPButton::DrawItem(item);
        return;
    }
    DrawBackground(buffer);
    DrawFrame(buffer, item);

    CBandedImage face = CaptureOpaque(buffer.Bitmap());
    BlendPictureOnto(face);
    face.DrawAt(buffer, 0, 0);

    DrawCaption(buffer);
    BitBlt(item.hDC, 0, 0, size.cx, size.cy, buffer, 0, 0, SRCCOPY);
}

void CTCButton::DrawBackground(HDC dc) const {
    FillSolidRect(dc, ClientRect(), GetSysColor(COLOR_BTNFACE)); // for a parent that erases nothing

    const CSavedDC saved(dc);
    POINT origin = {};
    MapWindowPoints(Parent(), Handle(), &origin, 1);
    SetViewportOrgEx(dc, origin.x, origin.y, nullptr);
    SendMessageW(Parent(), WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
}

void CTCButton::DrawFrame(HDC dc, const DRAWITEMSTRUCT& item) const {
    const EButtonState state = StateOf(item);
    const bool focused = (item.itemState & ODS_FOCUS) != 0;
    switch (m_style) {
        case EPictureButtonStyle::StyleThemed: DrawButtonFrame(dc, state, item.rcItem, focused); break;
        case EPictureButtonStyle::StyleFlat: DrawFlatFrame(dc, item.rcItem, state, focused); break;
        case EPictureButtonStyle::StyleBevel: DrawBevelFrame(dc, item.rcItem, state == EButtonState::Pressed); break;
        case EPictureButtonStyle::StylePictureOnly: break;
    }
}

void CTCButton::BlendPictureOnto(CBandedImage& face) const {
    CRowOpDefLayerBlend blend(ELayerBlendMode::Normal);
    if (!IsEnabled()) {
        blend.m_mode = ELayerBlendMode::Luminosity;
        blend.m_opacity = kDisabledOpacity;
    } else if (m_pressed && m_style != EPictureButtonStyle::StyleThemed) {
        blend.m_mode = ELayerBlendMode::Multiply;
    } else if (!m_pressed && !m_hot) {
        blend.m_opacity = kRestingOpacity;
    }

    if (!m_pressed)
        BlendCentred(blend, face, m_image, 0);
    else if (m_style != EPictureButtonStyle::StylePictureOnly)
        BlendCentred(blend, face, m_image, ScaleForDpi(kPressedPictureShift));
    else if (m_pressedImage.IsValid())
        BlendCentred(blend, face, m_pressedImage, 0);
}

UniqueFont CTCButton::CreateCaptionFont() const {
    return UniqueFont(CreateFontW(ScaleForDpi(m_smallCaption ? kSmallCaptionHeight : kCaptionHeight), 0, 0, 0,
                                  FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                  DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, L"Microsoft Sans Serif"));
}

void CTCButton::DrawCaption(HDC dc) const {
    const std::wstring caption = m_captionFromText ? GetText() : m_caption;
    if (caption.empty())
        return;
    const UniqueFont font = CreateCaptionFont();
    const CSelectObject selected(dc, font.Get());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, Grey(m_hot ? 0x33 : 0x55));

    const int length = static_cast<int>(std::min(caption.size(), kMaxCaptionLength));
    SIZE extent = {};
    GetTextExtentPoint32W(dc, caption.c_str(), length, &extent);
    RECT rect = ClientRect();
    const int shift = m_pressed ? ScaleForDpi(kPressedCaptionShift) : 0;
    OffsetRect(&rect, shift, (rect.bottom - extent.cy) / 2 + shift);
    DrawTextW(dc, caption.c_str(), length, &rect, DT_CENTER | DT_NOCLIP | DT_NOPREFIX);
}

void CTCButton::OnDestroy() {
    m_tip.OnDestroy();
}

void CTCButton::OnTimer(UINT_PTR id) {
    if (id == CHoverTip::kTimer)
        m_tip.OnTimer(m_tooltipId != 0 ? LoadResourceString(m_tooltipId) : m_tooltipText);
    Default();
}

// Unlike a plain button, it stays hot under the pointer when the focus goes elsewhere.
void CTCButton::OnKillFocus(HWND /*next*/) {
    m_tip.Dismiss();
    Default();
}

void CTCButton::OnMouseMove(UINT keys, POINT point) {
    m_tip.OnMouseMove();
    CXPButton::OnMouseMove(keys, point);
}

void CTCButton::OnLButtonDown(UINT keys, POINT point) {
    m_tip.OnClick();
    CXPButton::OnLButtonDown(keys, point);
    const SIZE size = ClientSize();
    const int corner = ScaleForDpi(kCornerSize);
    m_cornerClicked = size.cx - point.x < corner && size.cy - point.y < corner;
}
