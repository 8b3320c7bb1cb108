#include "ui/views/ImageView.h"

#include <windowsx.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "ui/views/DisplayComposition.h"

namespace {

constexpr std::array kZoomLevels = {1.0 / 10, 1.0 / 9, 1.0 / 8, 1.0 / 7, 1.0 / 6, 1.0 / 5, 1.0 / 4,
                                    1.0 / 3,  1.0 / 2, 2.0 / 3, 1.0,     1.5,     2.0,     3.0,
                                    4.0,      5.0,     6.0,     7.0,     8.0,     9.0,     10.0};

// The image pixels behind a rectangle of the zoomed picture, and one to spare.
RECT SourceRect(const RECT& zoomed, double zoom, SIZE image) {
    const RECT whole = {0, 0, image.cx, image.cy};
    RECT source = {RoundDouble(std::floor(zoomed.left / zoom)), RoundDouble(std::floor(zoomed.top / zoom)),
                   RoundDouble(std::ceil(zoomed.right / zoom)) + 1, RoundDouble(std::ceil(zoomed.bottom / zoom)) + 1};
    IntersectRect(&source, &source, &whole);
    return source;
}

// Draws the composer's area, moved by the offset, in strips that stay in the processor's cache.
void DrawComposed(HDC dc, CDisplayComposer& composer, const RECT& area, POINT offset) {
    constexpr LONG kStripRows = 32;
    const LONG width = area.right - area.left;
    std::vector<uint32_t> strip(static_cast<size_t>(width) * kStripRows);
    for (LONG top = area.top; top < area.bottom; top += kStripRows) {
        const LONG rows = std::min(kStripRows, area.bottom - top);
        for (LONG row = 0; row < rows; ++row)
            std::ranges::copy(composer.Row(top + row), strip.begin() + row * width);
        BITMAPINFO format = {};
        format.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -rows, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        SetDIBitsToDevice(dc, offset.x + area.left, offset.y + top, width, rows, 0, 0, 0, rows, strip.data(), &format,
                          DIB_RGB_COLORS);
    }
}

} // namespace

void CImageView::OnInitialUpdate() {
    CScrollView::OnInitialUpdate();
    SetScrollSizes(GetImageSize());
    if (m_event)
        m_event->OnZoomChanged(m_zoom);
}

void CImageView::SetZoom(double zoom, POINT anchor) {
    // First, since a smaller scroll area moves the scroll position and the bars.
    const POINT anchoredPixel = ClientToImage(anchor);
    m_zoom = zoom;
    Invalidate();
    SetScrollSizes(GetScrollSize());
    if (anchor.x != kNoAnchor.x || anchor.y != kNoAnchor.y) {
        const POINT target = ImageToClient(anchoredPixel);
        const POINT scroll = GetScrollPosition();
        const SIZE client = ClientSize();
        ScrollToPosition({target.x + scroll.x - client.cx / 2, target.y + scroll.y - client.cy / 2});
    }
    if (m_event)
        m_event->OnZoomChanged(m_zoom);
}

void CImageView::StepZoom(EZoomStep direction, POINT anchor) {
    if (direction == EZoomStep::In) {
        if (const auto above = std::ranges::upper_bound(kZoomLevels, GetZoom()); above != kZoomLevels.end())
            SetZoom(*above, anchor);
    } else if (const auto notBelow = std::ranges::lower_bound(kZoomLevels, GetZoom());
               notBelow != kZoomLevels.begin()) {
        SetZoom(*std::prev(notBelow), anchor);
    }
}

double CImageView::GetFitZoom() const {
    // The scroll bars that the present zoom needs go at the fitting one.
    SIZE client = ClientSize();
    client.cx += (Style() & WS_VSCROLL) != 0 ? GetSystemMetrics(SM_CXVSCROLL) : 0;
    client.cy += (Style() & WS_HSCROLL) != 0 ? GetSystemMetrics(SM_CYHSCROLL) : 0;
    const SIZE image = GetImageSize();
    if (std::min({client.cx, client.cy, image.cx, image.cy}) <= 0)
        return 1.0;
    return std::min(static_cast<double>(client.cx) / image.cx, static_cast<double>(client.cy) / image.cy);
}

SIZE CImageView::GetImageSize() const {
    const CBandedImage* image = m_host ? m_host->GetResultImage() : nullptr;
    return image ? SIZE{image->Width(), image->Height()} : SIZE{};
}

POINT CImageView::GetImageOffset() const {
    const SIZE client = ClientSize();
    const SIZE display = GetDisplaySize();
    return {std::max<LONG>(0, client.cx - display.cx) / 2, std::max<LONG>(0, client.cy - display.cy) / 2};
}

POINT CImageView::ClientToImage(POINT client) const {
    const POINT offset = GetImageOffset();
    const POINT scroll = GetScrollPosition();
    const double scale = 1 / m_zoom;
    return {static_cast<LONG>((client.x + scroll.x - offset.x) * scale),
            static_cast<LONG>((client.y + scroll.y - offset.y) * scale)};
}

POINT CImageView::ImageToClient(POINT image) const {
    const POINT offset = GetImageOffset();
    const POINT scroll = GetScrollPosition();
    return {static_cast<LONG>(image.x * m_zoom) - scroll.x + offset.x,
            static_cast<LONG>(image.y * m_zoom) - scroll.y + offset.y};
}

void CImageView::TrackPan(POINT start) {
    SetCapture(Handle());
    POINT previous = start;
    while (HasCapture()) {
        MSG message;
        if (GetMessageW(&message, nullptr, 0, 0) <= 0) {
            PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        // The capture can go while the loop waits; the message is then someone else's.
        if (HasCapture() && message.message == WM_LBUTTONUP)
            break;
        if (HasCapture() && message.message == WM_MOUSEMOVE && message.hwnd == Handle()) {
            const POINT point = {GET_X_LPARAM(message.lParam), GET_Y_LPARAM(message.lParam)};
            const POINT scroll = GetScrollPosition();
            ScrollToPosition({scroll.x - (point.x - previous.x), scroll.y - (point.y - previous.y)});
            previous = point;
        } else {
            DispatchMessageW(&message);
        }
    }
    if (HasCapture())
        ReleaseCapture();
}

int CImageView::GetCurrentTool() const {
    return 0;
}

void CImageView::ExecuteToolCommand(int /*id*/) {}

bool CImageView::IsToolCommandEnabled(int /*id*/) const {
    return false;
}

void CImageView::HistoryBack() {}

void CImageView::HistoryForward() {}

uint64_t CImageView::ReleaseSnapshotData(HistoryStep& /*step*/) {
    return 0;
}

uint64_t CImageView::SaveSnapshotData(HistoryStep& /*step*/) {
    return 0;
}

void CImageView::RestoreSnapshotData(const HistoryStep& /*step*/) {}

void CImageView::OnDraw(HDC dc) {
    RECT clip = {};
    GetClipBox(dc, &clip);
    FillRect(dc, &clip, GetSysColorBrush(COLOR_WINDOW));
    // What cannot be composed, for lack of memory say, keeps the window's colour.
    CatchErrors([&] {
        ComposeVisible(GetPicture(), dc, clip);
        return CErrorRef();
    }).Code();
    SetViewportOrgEx(dc, 0, 0, nullptr);
}

void CImageView::OnPaint() {
    const CPaintDC screen(Handle());
    const SIZE client = ClientSize();
    if (!m_buffer || client.cx != m_bufferSize.cx || client.cy != m_bufferSize.cy) {
        m_buffer.emplace(screen, client);
        m_bufferSize = client;
    }
    // Without a buffer the view flickers, but works.
    HDC dc = *m_buffer ? static_cast<HDC>(*m_buffer) : screen;
    const RECT& damaged = screen.PaintRect();
    {
        const CSavedDC saved(dc);
        IntersectClipRect(dc, damaged.left, damaged.top, damaged.right, damaged.bottom);
        OnPrepareDC(dc);
        OnDraw(dc);
    }
    if (dc != screen) {
        BitBlt(screen, damaged.left, damaged.top, damaged.right - damaged.left, damaged.bottom - damaged.top, dc,
               damaged.left, damaged.top, SRCCOPY);
    }
}

bool CImageView::OnEraseBackground(HDC /*dc*/) {
    return true;
}

CBandedImage CImageView::GetPicture() const {
    const CBandedImage* image = nullptr;
    if (m_host)
        image = m_viewMode == EViewMode::Original ? m_host->GetOriginalImage() : m_host->GetResultImage();
    CBandedImage picture = image ? *image : CBandedImage();
    if (m_viewMode == EViewMode::Mask && picture.Type().HasAlpha())
        picture.SetChannelView(EChannel::Alpha, EViewAccess::AccessRead);
    return picture;
}

void CImageView::ComposeVisible(const CBandedImage& picture, HDC dc, RECT clip) const {
    const POINT offset = GetImageOffset();
    OffsetRect(&clip, -offset.x, -offset.y);
    const RECT area = ZoomedRect(SourceRect(clip, m_zoom, GetImageSize()), clip, m_zoom);
    if (!picture.IsValid() || IsRectEmpty(&area))
        return;
    const DisplayLook look = {.checkerSize = m_checkerSize,
                              .checkerColor1 = m_checkerColor1,
                              .checkerColor2 = m_checkerColor2,
                              .selection = m_host->GetSelectionMask(),
                              .selectionColor = m_selectionColor,
                              .overlay = m_overlay,
                              .overlayColor = m_overlayColor};
    CDisplayComposer composer(picture, area, m_zoom, look);
    DrawComposed(dc, composer, area, offset);
}

SIZE CImageView::GetScrollSize() const {
    const SIZE image = GetImageSize();
    const auto zoom = static_cast<float>(m_zoom);
    return {RoundFloat(static_cast<float>(image.cx) * zoom), RoundFloat(static_cast<float>(image.cy) * zoom)};
}

SIZE CImageView::GetDisplaySize() const {
    const SIZE image = GetImageSize();
    return {RoundDouble(std::ceil(image.cx * m_zoom)), RoundDouble(std::ceil(image.cy * m_zoom))};
}
